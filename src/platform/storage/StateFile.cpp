#include "platform/storage/StateFile.h"

#include "platform/core/Log.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"

namespace glim {
namespace {

enum class Error { notFound = 1, malformed, checkFailed, notWritten };

Json fail(Error error) {
    log::info("error code {}", static_cast<int>(error));
    return Json::object();
}

}  // namespace

Json StateFile::load() const {
    const auto bytes = readFile(file_);
    if (!bytes) return fail(Error::notFound);

    const Json stored = Json::parse(*bytes).value_or(Json());
    if (!stored["data"].isText()) return fail(Error::malformed);
    const std::string data = stored["data"].text();
    if (stored["check"] != md5(data + key_)) return fail(Error::checkFailed);

    const auto record = Json::parse(xxteaDecipher(fromHex(data).value_or(""), key_).value_or(""));
    return record && record->isObject() ? *record : fail(Error::malformed);
}

bool StateFile::save(const Json& record) const {
    const std::string data = toHex(xxteaEncipher(record.dump(), key_));
    const bool saved = writeFile(file_, Json::object({{"data", data}, {"check", md5(data + key_)}}).dump());
    if (!saved) fail(Error::notWritten);
    return saved;
}

}  // namespace glim

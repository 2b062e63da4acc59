/*
 * Wraps a shared nlohmann value. Indexing gives a Json that points into the same tree and keeps it
 * alive, while changes go through write, which copies the data first if anyone else holds it.
 * Readers check the kind through expect, whose error names the key the value was read under.
 */
#include "platform/core/Json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace glim {
namespace {

// Copying and printing recurse, so depth from outside must be bounded.
bool nestsTooDeep(std::string_view text) {
    constexpr int deepest = 100;
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inText = !inText;
        if (inText) {
            // Skips the escaped character, so that an escaped quote does not end the text.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            // A hundred open brackets pass and the next one fails. Whether brackets match is left
            // to the parser.
            if (++depth > deepest) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

// The text becomes a JSON string; it is not parsed.
Json::Json(std::string_view text) : Json(of(text)) {}

Json::Json(double number) : Json(of(number)) {}

Json Json::of(nlohmann::json value) {
    return Json(std::make_shared<nlohmann::json>(std::move(value)), {});
}

Json Json::ofBool(bool value) {
    return of(value);
}

Json Json::ofInteger(std::int64_t value) {
    return of(value);
}

Json Json::object(std::initializer_list<Member> members) {
    Json json = of(nlohmann::json::object());
    for (const auto& [key, value] : members) json.set(key, value);
    return json;
}

Json Json::array(std::initializer_list<Json> items) {
    Json json = of(nlohmann::json::array());
    for (const Json& item : items) json.push(item);
    return json;
}

std::optional<Json> Json::parse(std::string_view text) {
    if (nestsTooDeep(text)) return std::nullopt;
    // The last argument turns exceptions off, so bad input comes back as a discarded value.
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return of(std::move(value));
}

std::string Json::dump() const {
    // Invalid UTF-8 is replaced rather than making the dump throw.
    return read().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::isNull() const {
    return read().is_null();
}

bool Json::isBool() const {
    return read().is_boolean();
}

bool Json::isNumber() const {
    return read().is_number();
}

bool Json::isText() const {
    return read().is_string();
}

bool Json::isArray() const {
    return read().is_array();
}

bool Json::isObject() const {
    return read().is_object();
}

Json Json::operator[](std::string_view key) const {
    if (!isObject()) return Json(nullptr, key);
    const auto member = value_->find(key);
    // Even an absent member keeps its key, so that a reader's error can name it.
    if (member == value_->end()) return Json(nullptr, key);
    // The pointer aims at the member but shares ownership of the whole tree.
    return Json({value_, &*member}, key);
}

Json Json::operator[](std::size_t index) const {
    if (!isArray() || index >= value_->size()) return Json(nullptr, key_);
    // An item has no key of its own and carries its list's.
    return Json({value_, &(*value_)[index]}, key_);
}

std::size_t Json::size() const {
    return read().is_structured() ? read().size() : 0;
}

std::vector<Json> Json::items() const {
    expect(isNull() || isArray(), "a list");
    std::vector<Json> list;
    list.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) list.push_back((*this)[i]);
    return list;
}

std::vector<Json::Member> Json::members() const {
    expect(isNull() || isObject(), "an object");
    std::vector<Member> list;
    for (const auto& member : read().items()) list.emplace_back(member.key(), (*this)[member.key()]);
    return list;
}

bool Json::boolean() const {
    expect(isBool(), "true or false");
    return read().get<bool>();
}

int Json::integer() const {
    // Checked before the cast, which is undefined for a double out of range. The cast cuts towards
    // zero: 2.9 gives 2 and -2.9 gives -2.
    expect(std::abs(number()) < 0x1p30, "a small whole number");
    return static_cast<int>(number());
}

std::int64_t Json::int64() const {
    // Below 2^53 a double holds every whole number exactly.
    expect(std::abs(number()) < 0x1p53, "a whole number");
    return static_cast<std::int64_t>(number());
}

double Json::number() const {
    expect(isNumber(), "a number");
    return read().get<double>();
}

std::string Json::text() const {
    expect(isText(), "a text");
    return read().get<std::string>();
}

Json& Json::set(std::string_view key, const Json& value) {
    expect(isNull() || isObject(), "an object");
    if (!value.isNull()) {
        // Copied before the write, so that a value can be set as a member of itself.
        nlohmann::json copy = value.read();
        // On a null value this creates the object.
        write()[std::string(key)] = std::move(copy);
    } else if (isObject()) {
        write().erase(std::string(key));
    }
    return *this;
}

Json& Json::push(const Json& item) {
    expect(isNull() || isArray(), "a list");
    write().push_back(nlohmann::json(item.read()));
    return *this;
}

bool Json::operator==(const Json& other) const {
    return read() == other.read();
}

const nlohmann::json& Json::read() const {
    static const nlohmann::json null;
    return value_ ? *value_ : null;
}

nlohmann::json& Json::write() {
    // A sole holder is changed in place. A member taken from a living parent shares its count, so
    // changing the member copies it and leaves the parent as it was. A null Json has a count of 0
    // and gets fresh data here.
    if (value_.use_count() != 1) value_ = std::make_shared<nlohmann::json>(read());
    return *value_;
}

void Json::expect(bool holds, std::string_view kind) const {
    if (!holds) throw JsonError(fmt::format("\"{}\" is not {}", key_, kind));
}

void PrintTo(const Json& json, std::ostream* out) {
    *out << json.dump();
}

}  // namespace glim

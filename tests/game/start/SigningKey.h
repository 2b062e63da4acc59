// A fresh key pair, and code packages signed with it.
#pragma once

#include <openssl/evp.h>
#include <zip.h>

#include <map>

#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "tests/support/TempDir.h"

namespace glim::test {

// Each new object generates its own Ed25519 pair, so a package signed by one does not verify with
// the key of another; copies share the pair.
class SigningKey {
public:
    std::string publicHex() const {
        // A raw Ed25519 public key is 32 bytes long.
        std::string bytes(32, '\0');
        std::size_t size = bytes.size();
        EVP_PKEY_get_raw_public_key(key_.get(), raw(bytes), &size);
        return toHex(bytes);
    }

    std::string sign(std::string archive) const {
        const std::shared_ptr<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        std::string signature(64, '\0');
        std::size_t size = signature.size();
        // Ed25519 takes no separate digest, hence the null type, and signs the whole message in
        // one call.
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
        EVP_DigestSign(context.get(), raw(signature), &size, raw(archive), archive.size());
        // The signature forms the last 64 bytes of the package, after the unchanged archive.
        return archive + signature;
    }

private:
    static unsigned char* raw(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

    std::shared_ptr<EVP_PKEY> key_{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free};
};

inline std::string zipOf(const std::map<std::string, std::string>& files) {
    const TempDir folder;
    const auto path = folder.path() / "package.zip";
    zip_t* const archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    // libzip reads these buffers only in zip_close, so the map must stay unchanged until then; the
    // final 0 of the source leaves the bytes in the map's ownership.
    for (const auto& [name, bytes] : files)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_close(archive);
    return readFile(path).value();
}

}  // namespace glim::test

/*
 * Turns bytes into two hexadecimal digits each, whether they come from an OpenSSL digest or from
 * its random generator. A failed call to either is thrown as a std::runtime_error.
 */
#include "server/world/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace practice {
namespace {

std::string hex(const std::vector<unsigned char>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string digest(const EVP_MD* kind, std::string_view text) {
    // EVP_Digest is given no buffer length, so the buffer must already have the digest's full
    // size: 16 bytes for MD5, which become 32 digits.
    std::vector<unsigned char> bytes(EVP_MD_get_size(kind));
    if (!EVP_Digest(text.data(), text.size(), bytes.data(), nullptr, kind, nullptr))
        throw std::runtime_error("cannot compute a digest");
    return hex(bytes);
}

}  // namespace

std::string md5(std::string_view text) {
    return digest(EVP_md5(), text);
}

std::string sha256(std::string_view text) {
    return digest(EVP_sha256(), text);
}

std::string randomKey() {
    std::vector<unsigned char> bytes(16);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("cannot make a random key");
    return hex(bytes);
}

}  // namespace practice

#include "platform/storage/Crypto.h"

#include <openssl/evp.h>

#include <charconv>

namespace glim {
namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t delta = 0x9e3779b9;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Little-endian, cut or padded with zeros.
Words toWords(std::string_view bytes, std::size_t count) {
    Words words(count);
    for (std::size_t i = 0; i < std::min(bytes.size(), count * 4); ++i)
        words[i / 4] |= std::uint32_t{bytesOf(bytes)[i]} << (i % 4 * 8);
    return words;
}

std::string toBytes(const Words& words, std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

std::uint32_t roundsFor(const Words& words) {
    return static_cast<std::uint32_t>(6 + 52 / words.size());
}

// What a round adds to one word, from its two neighbours.
std::uint32_t mixAt(const Words& words, std::size_t place, std::uint32_t round, const Words& key) {
    const std::uint32_t sum = round * delta;
    const std::uint32_t y = words[(place + 1) % words.size()];
    const std::uint32_t z = words[(place + words.size() - 1) % words.size()];
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^
           ((sum ^ y) + (key[(place ^ (sum >> 2)) & 3] ^ z));
}

}  // namespace

std::string toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(bytesOf(bytes), bytesOf(bytes) + bytes.size(), ""));
}

std::optional<std::string> fromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        unsigned char byte = 0;
        const char* pair = digits.data() + i;
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string md5(std::string_view bytes) {
    std::string digest(16, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr,
                    EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return toHex(digest);
}

// The last word holds the length of the text.
std::string xxteaEncipher(std::string_view plain, std::string_view key) {
    Words words = toWords(plain, plain.size() / 4 + 2);
    words.back() = static_cast<std::uint32_t>(plain.size());
    const Words keyWords = toWords(key, 4);
    for (std::uint32_t round = 1; round <= roundsFor(words); ++round)
        for (std::size_t place = 0; place < words.size(); ++place)
            words[place] += mixAt(words, place, round, keyWords);
    return toBytes(words, words.size() * 4);
}

std::optional<std::string> xxteaDecipher(std::string_view cipher, std::string_view key) {
    if (cipher.size() < 8 || cipher.size() % 4 != 0) return std::nullopt;
    Words words = toWords(cipher, cipher.size() / 4);
    const Words keyWords = toWords(key, 4);
    for (std::uint32_t round = roundsFor(words); round > 0; --round)
        for (std::size_t place = words.size(); place-- > 0;)
            words[place] -= mixAt(words, place, round, keyWords);
    if (words.back() / 4 + 2 != words.size()) return std::nullopt;
    return toBytes(words, words.back());
}

bool verifyEd25519(std::string_view message, std::string_view signature, std::string_view publicKey) {
    const std::shared_ptr<EVP_PKEY> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytesOf(publicKey), publicKey.size()),
        EVP_PKEY_free);
    const std::shared_ptr<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(message),
                            message.size()) == 1;
}

}  // namespace glim

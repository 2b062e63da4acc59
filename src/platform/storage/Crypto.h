// Digests, the state file's cipher, and signatures. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glim {

// Lower case.
std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view digits);

// 32 hexadecimal digits in lower case.
std::string md5(std::string_view bytes);

// The first 16 bytes of the key count. This keeps a file from idle eyes, and no more.
std::string xxteaEncipher(std::string_view plain, std::string_view key);
std::optional<std::string> xxteaDecipher(std::string_view cipher, std::string_view key);

// The key has 32 bytes and the signature 64; any other length fails.
bool verifyEd25519(std::string_view message, std::string_view signature, std::string_view publicKey);

}  // namespace glim

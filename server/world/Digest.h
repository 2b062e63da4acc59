// Hashes and secret keys, as lower-case hexadecimal texts.
#pragma once

#include <string>
#include <string_view>

namespace practice {

std::string md5(std::string_view text);
std::string sha256(std::string_view text);
/// 128 bits from the system's generator: no seed tells it.
std::string randomKey();

}  // namespace practice

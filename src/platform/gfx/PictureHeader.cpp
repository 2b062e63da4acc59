#include "platform/gfx/PictureHeader.h"

namespace glim {
namespace {

// High byte first.
std::uint32_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(offset, length))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

std::optional<Size> jpegSize(std::string_view bytes) {
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + numberAt(bytes, at + 2, 2)) {
        const std::uint32_t marker = numberAt(bytes, at, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2)
            return Size{numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2)};
        const bool tableOrNote = marker == 0xffc4 || (marker >= 0xffdb && marker <= 0xfffe);
        if (!tableOrNote) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Size> pictureSize(std::string_view bytes) {
    if (bytes.size() < 24) return std::nullopt;
    if (bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR")
        return Size{numberAt(bytes, 16, 4), numberAt(bytes, 20, 4)};
    if (bytes.starts_with("\xff\xd8")) return jpegSize(bytes);
    if (!bytes.starts_with("GIF8")) return std::nullopt;
    const auto lowFirst = [&](std::size_t at) {
        return numberAt(bytes, at, 1) | numberAt(bytes, at + 1, 1) << 8;
    };
    return Size{lowFirst(6), lowFirst(8)};
}

}  // namespace glim

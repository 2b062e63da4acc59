/*
 * Tells a picture's format by its opening bytes, then reads the size from fixed offsets in a PNG,
 * or walks a JPEG's or GIF's blocks by their stated lengths to reach it. Bytes that end too soon
 * give nothing.
 */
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

std::uint32_t lowFirstAt(std::string_view bytes, std::size_t offset) {
    return numberAt(bytes, offset, 1) | numberAt(bytes, offset + 1, 1) << 8;
}

std::optional<Size> jpegSize(std::string_view bytes) {
    // A segment's length counts its own two bytes but not the marker's, so a length of 16 moves
    // `at` on by 18. The nine bytes required reach to the end of a frame header's width, which
    // follows its height.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + numberAt(bytes, at + 2, 2)) {
        const std::uint32_t marker = numberAt(bytes, at, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2)
            return Size{numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2)};
        const bool tableOrNote = marker == 0xffc4 || (marker >= 0xffdb && marker <= 0xfffe);
        if (!tableOrNote) break;
    }
    return std::nullopt;
}

// The decoder makes a picture the size of the first frame, which may be larger than the screen it claims
// to be drawn on; so the blocks before that frame are walked to find it.
std::optional<Size> gifSize(std::string_view bytes) {
    constexpr std::size_t screenEnd = 13;
    const auto colourTable = [&](std::size_t flagsAt) {
        const std::uint32_t flags = numberAt(bytes, flagsAt, 1);
        // The low three bits set the table's length: 7 gives 3 << 8, or 768 bytes for 256 colours.
        return flags & 0x80 ? std::size_t{3} << ((flags & 7) + 1) : 0;
    };
    std::size_t at = screenEnd + colourTable(10);
    while (at < bytes.size()) {
        const char block = bytes[at];
        if (block == ',') {
            if (at + 10 > bytes.size()) break;
            return Size{lowFirstAt(bytes, at + 5), lowFirstAt(bytes, at + 7)};
        }
        if (block != '!') break;
        // After the two bytes that open an extension come sub-blocks, each led by its length; a
        // zero ends them.
        for (at += 2; at < bytes.size() && bytes[at] != 0; at += 1 + numberAt(bytes, at, 1)) {
        }
        ++at;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureShape> pictureShape(std::string_view bytes) {
    // A PNG's height ends at byte 24, so the fixed offsets read below lie within the bytes.
    if (bytes.size() < 24) return std::nullopt;
    const auto shape = [](PictureFormat format, std::optional<Size> size) {
        return size ? std::optional(PictureShape{format, *size}) : std::nullopt;
    };
    if (bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR")
        return shape(PictureFormat::png, Size{numberAt(bytes, 16, 4), numberAt(bytes, 20, 4)});
    if (bytes.starts_with("\xff\xd8")) return shape(PictureFormat::jpeg, jpegSize(bytes));
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))
        return shape(PictureFormat::gif, gifSize(bytes));
    return std::nullopt;
}

}  // namespace glim

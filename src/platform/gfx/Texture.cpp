#include "platform/gfx/Texture.h"

#include <fstream>

#include "platform/core/Faults.h"
#include "platform/gfx/Decoders.h"
#include "platform/gfx/PictureHeader.h"

namespace glim {
namespace {

constexpr double worthAThread = 48 * 48;  // pixels

Size announcedSize(const std::filesystem::path& file) {
    char start[1024];
    const auto length = std::ifstream(file, std::ios::binary).read(start, sizeof start).gcount();
    return pictureSize({start, static_cast<std::size_t>(length)}).value_or(Size());
}

// The weights add up to 1.2, so what is out of play looks pale rather than dark.
Pixel toGrey(Pixel pixel) {
    const std::uint32_t sum = (pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff);
    return (pixel & 0xff000000) | std::min(255u, sum * 2 / 5) * 0x010101;
}

}  // namespace

struct Texture::Decoding {
    std::filesystem::path file;
    Bitmap result;
    std::shared_future<void> done;
};

std::shared_ptr<Texture> Texture::from(Bitmap bitmap) {
    if (bitmap.pixels.empty()) return nullptr;
    std::shared_ptr<Texture> texture(new Texture({bitmap.width, bitmap.height}));
    texture->adopt(std::move(bitmap));
    return texture;
}

std::shared_ptr<Texture> Texture::beginLoading(const std::filesystem::path& file) {
    const Size size = announcedSize(file);
    if (size.width * size.height < worthAThread || std::max(size.width, size.height) > Bitmap::largestSide)
        return load(file);
    std::shared_ptr<Texture> texture(new Texture(size));
    texture->decoding_ = std::make_shared<Decoding>(file);

    texture->decoding_->done = Decoders::shared().add([wanted = std::weak_ptr(texture->decoding_)] {
        if (const auto decoding = wanted.lock()) decoding->result = Bitmap::load(decoding->file);
    });
    return texture;
}

Texture::~Texture() {
    totalBytes_ -= bytes();
}

void Texture::adopt(Bitmap bitmap) const {
    bitmap_ = std::move(bitmap);
    const auto& pixels = bitmap_.pixels;
    if (!pixels.empty() && std::equal(pixels.begin() + 1, pixels.end(), pixels.begin())) uniform_ = pixels[0];
}

const Bitmap& Texture::bitmap() const {
    if (const auto decoding = std::move(decoding_)) {
        decoding->done.get();
        Bitmap decoded = std::move(decoding->result);
        if (Size{decoded.width, decoded.height} != size_) {
            reportMissing(decoding->file.filename().string());
            decoded = Bitmap::blank(static_cast<int>(size_.width), static_cast<int>(size_.height));
        }
        adopt(std::move(decoded));
    }
    return bitmap_;
}

std::optional<Color> Texture::solid() const {
    if (!uniform() || *uniform_ >> 24 != 0xff) return {};
    return Color::hex(static_cast<int>(*uniform_ & 0xffffff));
}

std::optional<Pixel> Texture::uniform() const {
    bitmap();
    return uniform_;
}

const std::shared_ptr<const Texture>& Texture::grey() const {
    if (!grey_) {
        Bitmap copy = bitmap();
        for (Pixel& pixel : copy.pixels) pixel = toGrey(pixel);
        grey_ = from(std::move(copy));
    }
    return grey_;
}

}  // namespace glim

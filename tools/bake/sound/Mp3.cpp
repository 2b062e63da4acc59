#include "tools/bake/sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>

namespace bake::sound {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;
using Bytes = std::vector<unsigned char>;

/// A loop is encoded between a frame of its own end and one of its beginning. Otherwise the encoder would
/// see a jump from silence at the seam, and blur it into a click.
constexpr size_t loopMargin = 1152;

Encoder openEncoder() {
    static std::mutex sharedTables;  // LAME fills global tables while it sets up
    const std::lock_guard lock(sharedTables);
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) throw std::runtime_error("the MP3 encoder does not start");
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_brate(encoder.get(), 128);
    lame_set_quality(encoder.get(), 7);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder refuses its settings");
    return encoder;
}

Wave withMargins(const Wave& loop, size_t margin) {
    Wave wave(loop.size() + 2 * margin);
    const size_t start = loop.size() - margin % loop.size();
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = loop[(start + i) % loop.size()];
    return wave;
}

unsigned crc16(std::span<const unsigned char> bytes) {
    unsigned crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xa001 : 0);
    }
    return crc;
}

/// Fills in the first frame, counting the margins among the samples that a decoder skips at either end.
void writeHeader(const Encoder& encoder, size_t margin, Bytes& file) {
    constexpr size_t skipsAt = 177, checksumAt = 190;
    lame_get_lametag_frame(encoder.get(), file.data(), file.size());
    const size_t skips = (lame_get_encoder_delay(encoder.get()) + margin) << 12 |
                         (lame_get_encoder_padding(encoder.get()) + margin);
    for (int i = 0; i < 3; ++i) file[skipsAt + i] = skips >> (16 - 8 * i);
    const unsigned checksum = crc16({file.data(), checksumAt});
    file[checksumAt] = checksum >> 8;
    file[checksumAt + 1] = checksum;
}

}  // namespace

std::string encodeMp3(const Stereo& sound, bool loops) {
    const size_t margin = loops ? loopMargin : 0;
    const Wave left = withMargins(sound.left, margin), right = withMargins(sound.right, margin);
    const Encoder encoder = openEncoder();

    Bytes file(left.size() * 5 / 4 + 2 * 7200);  // the worst case that LAME documents, with the flush
    const int body = lame_encode_buffer_ieee_float(encoder.get(), left.data(), right.data(), left.size(),
                                                   file.data(), file.size());
    const int rest = body < 0 ? body : lame_encode_flush(encoder.get(), &file[body], file.size() - body);
    if (rest < 0) throw std::runtime_error("the MP3 encoder failed");
    writeHeader(encoder, margin, file);
    return {file.begin(), file.begin() + body + rest};
}

}  // namespace bake::sound

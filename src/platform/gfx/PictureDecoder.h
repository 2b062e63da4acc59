// Turns pictures from outside into textures on the decoding threads, so that a slow one never holds up a
// frame, and hands them over on the game's thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/gfx/PictureHeader.h"
#include "platform/gfx/Texture.h"

namespace glim {

class PictureDecoder : public Owner {
public:
    using Then = std::function<void(const std::shared_ptr<const Texture>&)>;

    // `then` comes in a later frame, with nothing when the bytes are not a picture of that kind and size.
    void decode(std::shared_ptr<const std::string> bytes, PictureShape shape, Then then);

    // Blocks until everything begun is decoded, so that a game on a virtual clock repeats exactly. The
    // pictures are still handed over in the next frame.
    void finish();

private:
    struct Work;

    void handOver();

    std::vector<std::shared_ptr<Work>> pending_;
    Job polling_;
};

}  // namespace glim

/*
 * Each picture is a shared piece of work: a decoding job fills its bitmap and then sets a flag,
 * and a poll run each frame, while work is pending, turns finished ones into textures for their
 * callbacks.
 */
#include "platform/gfx/PictureDecoder.h"

#include <atomic>
#include <future>

#include "platform/core/Runtime.h"
#include "platform/gfx/Decoders.h"

namespace glim {

struct PictureDecoder::Work {
    std::shared_ptr<const std::string> bytes;
    PictureShape shape;
    Then then;
    Bitmap bitmap;
    std::atomic<bool> done = false;
    Seconds begun = scheduler().frameEnd();  // it is handed over in a later frame, whatever the jobs' order
    std::shared_future<void> finished;
};

void PictureDecoder::decode(std::shared_ptr<const std::string> bytes, PictureShape shape, Then then) {
    const auto work = std::make_shared<Work>(std::move(bytes), shape, std::move(then));
    // The job holds only a weak reference, so once the decoder is gone, one still queued finds
    // nothing and decodes nothing.
    work->finished = Decoders::shared().add([wanted = std::weak_ptr(work)] {
        if (const auto work = wanted.lock()) {
            work->bitmap = Bitmap::decode(*work->bytes, work->shape);
            work->done = true;
        }
    });
    pending_.push_back(work);
    if (!polling_.active()) polling_ = eachFrame([this](Seconds) { handOver(); });
}

void PictureDecoder::finish() {
    for (const auto& work : pending_) work->finished.wait();
}

void PictureDecoder::handOver() {
    std::vector<std::shared_ptr<Work>> ready;
    std::erase_if(pending_, [&](const std::shared_ptr<Work>& work) {
        if (scheduler().frameEnd() == work->begun || !work->done) return false;
        ready.push_back(work);
        return true;
    });
    // Done before the callbacks: one that calls decode() adds to `pending_` and must be able to
    // start the poll again.
    if (pending_.empty()) polling_.cancel();
    for (const auto& work : ready) work->then(Texture::from(std::move(work->bitmap)));
}

}  // namespace glim

/*
 * Collects bytes until a "#" completes a frame; an unfinished one waits in the object for the next
 * call, so "ab" and then "c#" give "abc". An overlong frame is skipped to its end.
 */
#include "server/net/FrameCutter.h"

#include "platform/core/Log.h"

namespace practice {

std::vector<std::string> FrameCutter::cut(std::string_view bytes) {
    std::vector<std::string> frames;
    for (const char byte : bytes) {
        if (byte == '#') {
            if (!frame_.empty() && !overlong_) frames.push_back(frame_);
            frame_.clear();
            overlong_ = false;
        } else if (frame_.size() < longestFrame) {
            frame_ += byte;
        } else if (!overlong_) {
            overlong_ = true;
            glim::log::warn("practice server: dropped a frame longer than {} bytes", longestFrame);
        }
    }
    return frames;
}

}  // namespace practice

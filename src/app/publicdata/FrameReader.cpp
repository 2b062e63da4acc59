/*
 * Gathers bytes in a buffer that outlives each call, so a frame may span several chunks; feed cuts
 * at the terminator, and append enforces the size limit.
 */
#include "app/publicdata/FrameReader.h"

#include "platform/core/Log.h"

namespace glim {

std::vector<std::string> FrameReader::feed(std::string_view chunk) {
    std::vector<std::string> frames;
    for (auto end = chunk.find(terminator); end != chunk.npos; end = chunk.find(terminator)) {
        append(chunk.substr(0, end));
        if (!tmpdata_.empty()) frames.push_back(std::move(tmpdata_));
        // The move leaves the buffer's content unspecified, and a dropped frame stops dropping at
        // its terminator, so both are reset here.
        clear();
        chunk.remove_prefix(end + 1);
    }
    append(chunk);
    return frames;
}

void FrameReader::clear() {
    tmpdata_.clear();
    dropping_ = false;
}

void FrameReader::append(std::string_view piece) {
    if (dropping_) return;
    tmpdata_ += piece;
    if (tmpdata_.size() <= maxFrameBytes_) return;
    log::warn("dropped a frame of more than {} bytes", maxFrameBytes_);
    tmpdata_.clear();
    dropping_ = true;
}

}  // namespace glim

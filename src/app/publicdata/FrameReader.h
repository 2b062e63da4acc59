// Cuts the game server's byte stream into frames, each of which ends with "#".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glim {

class FrameReader {
public:
    static constexpr char terminator = '#';

    // A longer frame is dropped up to its terminator, so one that never ends cannot fill the memory.
    explicit FrameReader(std::size_t maxFrameBytes = 1 << 20) : maxFrameBytes_(maxFrameBytes) {}

    // The frames that this chunk completes, empty ones left out.
    std::vector<std::string> feed(std::string_view chunk);
    // Forgets the frame that has begun.
    void clear();

private:
    void append(std::string_view piece);

    std::size_t maxFrameBytes_;
    std::string tmpdata_;
    bool dropping_ = false;
};

}  // namespace glim

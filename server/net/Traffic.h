// What has crossed the game connections that are open now. The network has settled when these equal the
// clients' own counts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace practice {

struct Traffic {
    std::size_t connections = 0;
    std::uint64_t bytesReceived = 0;
    std::uint64_t bytesSent = 0;  // includes what still waits for room in the socket
};

}  // namespace practice

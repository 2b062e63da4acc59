// Cuts a byte stream into "#"-terminated frames of a bounded length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace practice {

class FrameCutter {
public:
    static constexpr std::size_t longestFrame = 64 * 1024;

    /// The frames that these bytes complete, without the empty and the overlong ones.
    std::vector<std::string> cut(std::string_view bytes);

private:
    std::string frame_;
    bool overlong_ = false;
};

}  // namespace practice

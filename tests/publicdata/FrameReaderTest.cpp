/*
 * Cuts one random stream of frames at random places and checks that the reader finds the same
 * frames each time, whatever the size of the chunks.
 */
#include <gmock/gmock.h>

#include "app/publicdata/FrameReader.h"
#include "platform/core/Random.h"

namespace glim {
namespace {

TEST(FrameReader, FindsTheSameFramesHoweverTheStreamIsCut) {
    constexpr int longest = 20;
    Random random(7);
    std::string stream;
    std::vector<std::string> expected;
    for (int i = 0; i < 300; ++i) {
        std::string frame(random.between(0, longest + 3), '\0');
        // Starts above '#', so no frame holds the end mark itself.
        for (char& byte : frame) byte = static_cast<char>(random.between('#' + 1, 256));
        stream += frame + '#';
        // Empty frames and those over the limit of 20 are to be skipped without harm to their
        // neighbours.
        if (!frame.empty() && frame.size() <= longest) expected.push_back(frame);
    }
    stream += "unfinished";

    for (const int largestChunk : {1, 7, 60, 10'000}) {
        FrameReader reader(longest);
        std::vector<std::string> frames;
        for (std::size_t at = 0; at < stream.size();) {
            const std::string chunk = stream.substr(at, random.between(0, largestChunk));
            for (const std::string& frame : reader.feed(chunk)) frames.push_back(frame);
            at += chunk.size();
        }
        EXPECT_EQ(frames, expected) << largestChunk;
    }
}

}  // namespace
}  // namespace glim

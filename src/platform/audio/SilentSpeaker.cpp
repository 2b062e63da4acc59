/*
 * Plays nothing, but still tells damaged files from good ones by their first three bytes,
 * remembering those that passed.
 */
#include <fstream>
#include <set>

#include "platform/audio/Speaker.h"

namespace glim {
namespace {

bool startsLikeMp3(const std::filesystem::path& file) {
    char head[3] = {};
    std::ifstream(file, std::ios::binary).read(head, sizeof head);
    // An MPEG frame starts with eleven set bits. The masks matter because char may be signed. A
    // missing or short file leaves zeros, which match neither form.
    const bool frameSync = (head[0] & 0xff) == 0xff && (head[1] & 0xe0) == 0xe0;
    return frameSync || std::string_view(head, sizeof head) == "ID3";
}

class SilentSpeaker : public Speaker {
public:
    bool playMusic(const Path& file) override { return check(file); }
    bool playEffect(const Path& file, EffectHandle, Audio::Repeat) override { return check(file); }

private:
    bool check(const Path& file) {
        if (!intact_.contains(file) && startsLikeMp3(file)) intact_.insert(file);
        return intact_.contains(file);
    }

    std::set<Path> intact_;
};

}  // namespace

std::unique_ptr<Speaker> openSilentSpeaker() {
    return std::make_unique<SilentSpeaker>();
}

}  // namespace glim

// The picture hunt: six framed pictures in the mine's gallery, each under three to five slabs of rock, and
// three blasters. Whichever blaster is fired, the k-th shot takes off the k-th slab of the server's list; the
// picture that comes clear first pays.
#pragma once

#include <array>

#include "app/machine/FeatureScreen.h"
#include "app/machine/SpinReply.h"

namespace glim::theme1025 {

constexpr int pictureCount = 6;

// The fixed table of the pictures, from 1.
struct PictureKind {
    int bet;  // the multiplier of the base win
    int fragments;
    std::string_view fragmentPrefix;
    std::array<double, 5> shotOffsets;  // above the frame's bottom, by fragment
};
const PictureKind& pictureKind(int picture);

struct PicturePick {
    int picType;
    int picPos;

    bool operator==(const PicturePick&) const = default;
};

struct HuntResult {
    Coins winTotleBet = 0;
    int winPicType = 1;
    std::vector<PicturePick> choosePics;  // in the order that they are uncovered

    // A pick that names no slab, or one already taken, is left out. Throws JsonError.
    static HuntResult parse(const Json& result);
    // That of a picture of the given multiplier, when the winner's pays the total.
    double prizeOf(int picture) const;
};

class BonusGameLayer : public FeatureScreen {
public:
    explicit BonusGameLayer(const HuntResult& hunt);

    // Ends half a second after the last slab has gone.
    Task play();

private:
    void addFrame(int picture);
    void addLauncher(int index);
    Task shoot(int launcher, PicturePick pick);
    void removeFragment(PicturePick pick);
    void openInput(bool open);
    Vec2 frameCorner(int picture) const;

    HuntResult hunt_;
    Size frameSize_;
    std::array<std::vector<Handle<Sprite>>, pictureCount> fragments_;
    std::vector<Button*> launchers_;
    Event<> fired_;
    int firedBy_ = 0;  // the launcher of the last shot, from 0
    int touchCount = 0;
};

}  // namespace glim::theme1025

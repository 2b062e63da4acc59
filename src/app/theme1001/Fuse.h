// The fuse along the top of the reels and the bomb at its end, which a big win sets off.
#pragma once

#include <vector>

#include "app/machine/BigWinLayer.h"

namespace glim::theme1001 {

class Fuse : public Node {
public:
    Fuse();

    // Ends as the bomb goes off.
    Task burn();
    // Leaves the spark and the ash where they are.
    void smother();
    void restore();

private:
    Sprite& bomb_;
    Armature& spark_;
    std::vector<Sprite*> ashArray_;  // rightmost first
};

class FuseBigWin : public BigWinLayer {
public:
    FuseBigWin(MachineHost& host, const BigWinStyle& style, BigWin win, Fuse& fuse,
               std::function<void()> hideLines);
    ~FuseBigWin() override;

private:
    Task prelude() override;
    void onTitle(Armature& title, Label& score, bool halted) override;

    Handle<Fuse> fuse_;
    std::function<void()> hideLines_;
    Handle<Armature> blast_;
};

}  // namespace glim::theme1001

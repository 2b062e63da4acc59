// A jackpot's pool on show. It climbs slowly to a higher value, and drops to a lower one at once.
#pragma once

#include "app/layer/common/CoinUI.h"
#include "app/layer/common/CountUp.h"

namespace glim {

class PoolDisplay : public Layout {
public:
    Coins jpnum() const { return pool_.value(); }
    void setJPNum(Coins pool) { pool_.set(pool); }
    void prepareNewNum(Coins pool);
    void setJackpotPos(Vec2 center) { setPosition(center); }

protected:
    PoolDisplay(std::string_view layoutName, Coins pool, FrameRate rate, IdleRhythm rhythm);

    bool counting() const { return pool_.running(); }

private:
    FrameRate rate_;
    CountUp pool_;
};

// The badge on a cover in the lobby.
class JackpotCover : public PoolDisplay {
public:
    explicit JackpotCover(Coins pool);

    void prepareToUpdateJpNum(Coins pool) { prepareNewNum(pool); }
};

// The rule of the line above the reels: a rate's fraction kept, and a rise spread over whole frames.
constexpr FrameRate titleFrameRate{.above60 = 59, .wholeFrames = true};

// The line above the reels. Unless the server speaks first, it adds a little by itself, once.
class JackpotTitle : public PoolDisplay {
public:
    explicit JackpotTitle(Coins pool);

private:
    void updatePool();
};

}  // namespace glim

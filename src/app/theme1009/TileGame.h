// The tile hunt. Fourteen tiles lie face down; each turn shows an elephant with coins, until a lion's tile
// ends the hunt. Whichever tile is turned k-th shows the server's k-th pick, and once a lion has come up the
// tiles left turn all at once on what they hid, in an order drawn at random.
#pragma once

#include "app/machine/FeatureScreen.h"
#include "app/machine/kits/ScriptedPick.h"
#include "platform/core/Json.h"

namespace glim::theme1009 {

// The server's codes.
enum TileType { ELEPHANT_TYPE_1009 = 1, LION_TYPE_1009 = 2 };

struct TileAward {
    int type = ELEPHANT_TYPE_1009;
    Coins betNum = 0;     // printed on the tile
    Coins winBetNum = 0;  // what turning it adds to the win

    // Throws JsonError.
    static TileAward parse(const Json& json);
};

struct TileOutcome {
    std::vector<TileAward> winAwards;  // the player's picks, up to the lion
    std::vector<TileAward> awards;     // what the tiles left hid
    Coins winTotleBet = 0;

    // Throws JsonError.
    static TileOutcome parse(const Json& result);
};

class BonusGameLayer : public FeatureScreen {
public:
    explicit BonusGameLayer(TileOutcome outcome);

    // Ends 3 s after the lion, or after the last pick where the list holds none.
    Task play();

private:
    void initSelf();
    void addTiles();
    Task onTileTouched(int tile);
    void revealLeft();
    void turnOver(int tile, Vec2 place);
    void addNumber(Coins number, Vec2 place, const std::string& atlas);

    const TileOutcome outcome_;
    std::vector<Sprite*> arrAwardSp;  // in tile order
    ScriptedPick* pick_ = nullptr;
    int openNum = 0;
    Coins changeNum = 0;
    bool endTouch = false;
    Handle<Label> pickCount_;
    Handle<Label> winLabel_;
};

}  // namespace glim::theme1009

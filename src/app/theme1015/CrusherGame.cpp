/*
 * Turns the server's reply into a CrusherOutcome and plays it on a beach of castles beside a table
 * of prizes. The board reports each opened castle to readCurReward, which shows the next find and
 * marks its row of the table; the marks are tallied by kind as they come. No sum moves during the
 * picks: play() counts up the whole win afterwards while crumble() clears the castles that are
 * left. Positions depend on tablet(), and the castles, prizes and marks share the beach's
 * coordinates.
 */
#include "app/theme1015/CrusherGame.h"

#include <fmt/format.h>

#include "app/machine/FeaturePopup.h"
#include "app/machine/SpinReply.h"
#include "app/machine/kits/ScriptedPick.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1015/Descriptor.h"

namespace glim::theme1015 {
namespace {

const Animation crushing{"1015_extract_effect_item_1", "1015_extract_effect_item_1"};
const Animation coinFound{"1015_extract_item_6", "1015_extract_item_6"};
constexpr Seconds countTime = 2s;
constexpr Seconds beforeReveal = 0.5s;
constexpr Seconds afterCount = 2s;
// In the order of the table's rows: tick() puts a kind on row kind - 2, so reordering these would
// set the marks against the wrong prizes. The coin's prize is placed apart from them, in the
// constructor.
constexpr std::array<Coins, 4> prizes{7500, 4000, 2600, 1500};  // bottle to conch

bool tablet() {
    return config().Device_Is_Ipad;
}

}  // namespace

CrusherOutcome CrusherOutcome::parse(const Json& result) {
    const auto kind = [](const Json& entry) { return static_cast<int>(entry.integer()); };
    CrusherOutcome outcome{result["openPicsType"].map(kind), result["leftPicsType"].map(kind),
                           parseAmount(result["winBet"]), parseAmount(result["winTotalBet"])};
    if (outcome.openPicsType.empty()) throw JsonError("the crusher has no finds");
    // The finds are checked because readCurReward uses kind - 1 as an index. The kinds in
    // leftPicsType merely choose a picture, and getImgName answers an unknown one with the plain
    // castle.
    for (const int found : outcome.openPicsType)
        if (found < WIN_COIN || found > WIN_CONCH) throw JsonError("a castle hides something unknown");
    return outcome;
}

// A list longer than the number of castles is cut to it, so there is a castle for each pick.
int CrusherOutcome::picks() const {
    return std::min<int>(static_cast<int>(openPicsType.size()), totalRounds);
}

std::string getImgName(int kind) {
    switch (kind) {
        case WIN_COIN: return "1015_extract_poin_2.png";
        case WIN_BOTTLE: return "1015_extract_item_5.png";
        case WIN_EGG: return "1015_extract_item_4.png";
        case WIN_CRAB: return "1015_extract_item_3.png";
        case WIN_CONCH: return "1015_extract_item_2.png";
        default: return "1015_extract_item_1.png";
    }
}

// The beach holds everything in its own coordinates; on a 4:3 screen the castles and the table stand
// closer in.
CrusherGame::CrusherGame(CrusherOutcome outcome)
    : FeatureScreen(Beneath::live),
      outcome_(std::move(outcome)),
      bgimg_(addChild<Sprite>(0, tablet() ? "1015_bg_3.png" : "1015_bg_2.png", screenCenter())),
      winlabel_(bgimg_.addChild<GlyphLabel>(1, "0", sandDigits.image, sandDigits.cell)),
      count_(*this, [this](Coins shown) { showAmount(winlabel_, shown); }) {
    const double width = screenSize().width;
    const double inset = tablet() ? 56 : 0;
    std::vector<Node*> castles;
    for (int i = 1; i <= totalRounds; ++i) {
        // Five castles a row, counted from 1: i = 5 gives row 1, column 5, and i = 6 gives row 2,
        // column 1, which without the inset stands at 322, 488.
        const int r = (i + 4) / 5;
        const int c = i % 5 == 0 ? 5 : i % 5;
        const Vec2 place{322 + 122 * (c - 1) - inset, 590 - 102.0 * (r - 1)};
        castles.push_back(&bgimg_.addChild<Sprite>(0, "1015_extract_item_1.png", place));
    }
    board_ = &bgimg_.addChild<TokenBoard>(5, std::move(castles), crushing);
    board_->onPicked = [](int) { musicPlay().playThemeSound("bonus_fp"); };

    winlabel_.setName("win_label").setPosition({604 - (tablet() ? 60.0 : 0.0), 195}).setScale(0.6);
    const auto prizeLabel = [this](Coins prize, Vec2 place) {
        Label& label = bgimg_.addChild<GlyphLabel>(1, "", sandDigits.image, sandDigits.cell);
        showAmount(label, prize);
        label.setName("prize_label").setPosition(place).setScale(0.4);
    };
    prizeLabel(20'000, tablet() ? Vec2{80, 492} : Vec2{100, 438});
    // The row steps, 180 and 122, are also those of tick(), whose marks stand 40 points above the
    // prize on a tablet and 50 elsewhere, so the two have to change together.
    for (int k = 1; k <= 4; ++k) {
        prizeLabel(prizes[k - 1], tablet() ? Vec2{width - 75, 551 - 180.0 * (k - 1)}
                                           : Vec2{width - 55, 559 - 122.0 * (k - 1)});
    }
    count_.set(0);
}

Task CrusherGame::play() {
    const TokenBoard::Show show = [this](int tile, int entry) { return readCurReward(tile, entry); };
    co_await board_->play(outcome_.picks(), show);

    // The one count-up of the game; the castles left crumble half a second into it.
    Job counting = count_.countTo(outcome_.winBet, countTime, gameFrameRate);
    co_await wait(beforeReveal);
    musicPlay().playThemeSound("bonus_fp");
    const TokenBoard::Turn turn = [this](int tile, std::optional<int> entry) { return crumble(tile, entry); };
    // The reveal is kept and awaited last, so the game ends once both it and the count are done:
    // no sooner than 4 s after the count starts, 2 s of counting and 2 s of rest, and later if
    // castles are still crumbling.
    Task reveal = board_->turnOthers(static_cast<int>(outcome_.leftPicsType.size()), turn);
    co_await counting;
    co_await wait(afterCount);
    co_await reveal;
}

// The castle has crumbled: what it hid stands there, and its row of the table gains a mark.
Task CrusherGame::readCurReward(int tile, int entry) {
    const int kind = outcome_.openPicsType[entry];
    // The tally is raised first, so marks are numbered from 1, as coinMark() and tick() expect.
    const int n = ++awardMarks_[kind - 1];
    const Vec2 place = board_->place(tile);
    if (kind == WIN_COIN) {
        bgimg_.addChild<Armature>(1, coinFound.name, place).play(coinFound.movement);
        bgimg_.addChild<Sprite>(1, "1015_extract_poin_2.png", coinMark(n)).setName("coin_mark");
    } else {
        bgimg_.addChild<Sprite>(1, getImgName(kind), place).setName("find");
        bgimg_.addChild<Sprite>(1, "1015_extract_poin_1.png", tick(kind, n)).setName("tick");
    }
    // Nothing is awaited here, so this is a plain function that hands back an empty Task; the find
    // stays on the beach.
    return {};
}

// Each castle left crumbles like a picked one and shows in grey what it hid; a revealed coin is its mark.
Task CrusherGame::crumble(int tile, std::optional<int> entry) {
    board_->token(tile).setVisible(false);
    const Vec2 place = board_->place(tile);
    Armature& dust = bgimg_.addChild<Armature>(1, crushing.name, place);
    co_await dust.play(crushing.movement);
    dust.removeFromParent();
    // A castle without an entry gets kind 0, for which getImgName returns the castle's own
    // picture: it stands there again, in grey.
    const int kind = entry ? outcome_.leftPicsType[*entry] : 0;
    greyOut(bgimg_.addChild<Sprite>(1, getImgName(kind), place).setName("left"));
}

Vec2 CrusherGame::coinMark(int n) const {
    // The marks run downwards on a tablet and to the right elsewhere: the third is at 76, 301 or
    // at 179, 388.
    return tablet() ? Vec2{76, 445 - 72.0 * (n - 1)} : Vec2{35 + 72.0 * (n - 1), 388};
}

Vec2 CrusherGame::tick(int kind, int n) const {
    const double width = screenSize().width;
    // Rows start at kind 2, since coins go to coinMark() instead. Off a tablet, the second mark of
    // kind 3 is at width - 26, 487.
    return tablet() ? Vec2{width - 97 + 46 * (n - 1), 591 - 180.0 * (kind - 2)}
                    : Vec2{width - 72 + 46 * (n - 1), 609 - 122.0 * (kind - 2)};
}

}  // namespace glim::theme1015

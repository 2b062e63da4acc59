/*
 * Runs the tile hunt from an outcome that is settled before the first touch. The constructor lays
 * out 14 tiles and gives the picker their areas in the order of arrAwardSp, so one index serves
 * both. During play, whichever tile is touched takes the next award in winAwards. Once the lion is
 * out or that list has run out, the closed tiles draw from awards for show, which adds nothing to
 * the win.
 */
#include "app/theme1009/TileGame.h"

#include <array>
#include <ranges>

#include "app/machine/FeaturePopup.h"
#include "app/machine/ReelView.h"
#include "app/machine/SpinReply.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1009/Descriptor.h"
#include "platform/core/Runtime.h"

namespace glim::theme1009 {
namespace {

const Animation opening{"1009_public_anim_1", "1009_public_anim_1_hit", {4, -4}};
const Animation cheer{"1009_game_effect_word_anim", "1009_game_effect_word_anim_hit", {}};
constexpr Vec2 numberCorner{-28, -13};  // from the tile's centre to its number's lower left
constexpr double numberScale = 0.3;
constexpr double labelScale = 0.2;
constexpr Seconds fadeIn = 2s;
constexpr Seconds beforeReveal = 0.1s;
constexpr Seconds afterLion = 3s;

// Four rows of 4, 3, 4 and 3, from the top; x from the screen's centre.
struct Row {
    double y;
    std::vector<double> xs;
};
const std::array rows{Row{150, {-380, -130, 120, 370}}, Row{20, {-250, 0, 250}},
                      Row{-110, {-320, -90, 140, 370}}, Row{-250, {-250, 0, 250}}};

std::vector<TileAward> parseAwards(const Json& list) {
    return list.map(TileAward::parse);
}

// The picks that the player makes: up to and with the first lion, or all of them.
int picksOf(const std::vector<TileAward>& awards) {
    const auto lion = std::ranges::find(awards, LION_TYPE_1009, &TileAward::type);
    // The lion itself counts: elephant, elephant, lion gives 3, and whatever follows the lion is
    // not played. An empty list gives 0.
    return static_cast<int>(lion == awards.end() ? awards.size() : lion - awards.begin() + 1);
}

}  // namespace

TileAward TileAward::parse(const Json& json) {
    const int type = json["type"].integer();
    // Later code tests for one type and takes the other for granted, so a third type has to be
    // stopped here.
    if (type != ELEPHANT_TYPE_1009 && type != LION_TYPE_1009)
        throw JsonError("a tile hides something unknown");
    return {type, parseAmount(json["betNum"]), json.has("winBetNum") ? parseAmount(json["winBetNum"]) : 0};
}

TileOutcome TileOutcome::parse(const Json& result) {
    return {parseAwards(result["winAwards"]), parseAwards(result["awards"]),
            parseAmount(result["winTotleBet"])};
}

BonusGameLayer::BonusGameLayer(TileOutcome outcome)
    : FeatureScreen(Beneath::shut), outcome_(std::move(outcome)) {
    Sprite& black = addChild<Sprite>(10, "blackbg.png", screenCenter());
    black.tween().fadeTo(1, fadeIn).remove();
    initSelf();
    addTiles();
    musicPlay().playBonusMusic();
}

void BonusGameLayer::initSelf() {
    const Vec2 center = screenCenter();
    const double top = screenSize().height;
    addChild<Sprite>(0, "1009_game_backgroud.jpg", center);
    addChild<Sprite>(1, "1009_game_element_picture.png", center - Vec2{450, 0});
    addChild<Sprite>(1, "1009_game_element_picture.png", center + Vec2{450, 0}).setScale({-1, 1});
    addChild<Sprite>(10, "1009_game_UI.png", Vec2{center.x, top - 50});

    const auto label = [&](std::string name, Vec2 place) {
        Label& shown = addChild<GlyphLabel>(10, "0", smallDigits.image, smallDigits.cell);
        shown.setName(std::move(name)).setPosition(place).setScale(labelScale);
        return Handle<Label>(shown);
    };
    pickCount_ = label("pickCount", {center.x - 8, top - 70});
    winLabel_ = label("tileWin", {center.x + 350, top - 60});
}

void BonusGameLayer::addTiles() {
    const Vec2 center = screenCenter();
    std::vector<Rect> areas;
    for (const Row& row : rows) {
        for (const double x : row.xs) {
            const Vec2 place = center + Vec2{x, row.y};
            Sprite& tile = addChild<Sprite>(5, "1009_game_element.png", place);
            tile.setTag(static_cast<int>(arrAwardSp.size()) + 1);
            areas.push_back({place - tile.size().center(), tile.size()});
            arrAwardSp.push_back(&tile);
        }
    }
    pick_ = &addChild<ScriptedPick>(20, areas, ScriptedPick::Release::inside);
}

Task BonusGameLayer::play() {
    const ScriptedPick::Reveal turn = [this](int tile, int) { return onTileTouched(tile); };
    co_await pick_->play(picksOf(outcome_.winAwards), turn);
    // A list that runs out without a lion ends the hunt as a lion does.
    endTouch = true;
    co_await wait(beforeReveal);
    revealLeft();
    // The reveal came 0.1 s after the last pick, so 2.9 s remain of the 3 s.
    co_await wait(afterLion - beforeReveal);
}

Task BonusGameLayer::onTileTouched(int tile) {
    musicPlay().playThemeSound("bonus_fp", 2s);
    // Relies on play asking for no more turns than picksOf counted, which keeps openNum inside the
    // list.
    const TileAward award = outcome_.winAwards[openNum++];
    Sprite& back = *arrAwardSp[tile];
    const Vec2 place = back.position();
    turnOver(tile, place);

    if (award.type == ELEPHANT_TYPE_1009) {
        addChild<Sprite>(8, "1009_game_number_sence.png", place);
        addNumber(award.betNum, place, prizeDigits.image);
        glim::play(cheer, *this, place, 9);
    } else {
        endTouch = true;
        addChild<Sprite>(8, "1009_game_endbonus.png", place);
    }
    // This comes last because turnOver reaches the sprite through arrAwardSp to hide it.
    back.removeFromParent();
    arrAwardSp[tile] = nullptr;

    // openNum went up as the award was read, so the first pick shows 1X. The lion's pick is
    // counted too.
    pickCount_->setText(std::to_string(openNum) + "X");
    // The tile shows betNum, but the win grows by winBetNum, which is 0 where the reply leaves it
    // out.
    changeNum += award.winBetNum;
    winLabel_->setText(atlasText(changeNum));
    return {};
}

// Each of the tiles left takes one of the values left, drawn at random; those beyond the list stay closed.
void BonusGameLayer::revealLeft() {
    std::vector<TileAward> left = outcome_.awards;
    for (const int tile : pick_->rest()) {
        if (left.empty()) break;
        Sprite& back = *arrAwardSp[tile];
        const Vec2 place = back.position();
        turnOver(tile, place);
        // The break above keeps this range from being empty: with 5 values left, the position is 0
        // to 4. The award is copied out before erase makes the iterator invalid.
        const auto drawn = left.begin() + dice().between(0, static_cast<int>(left.size()) - 1);
        const TileAward award = *drawn;
        left.erase(drawn);
        if (award.type == LION_TYPE_1009) {
            addChild<Sprite>(8, "1009_game_element_1.png", place).setName("left_lion");
        } else {
            addChild<Sprite>(8, "1009_game_number_sence_1.png", place);
            addNumber(award.betNum, place, smallDigits.image);
        }
        back.removeFromParent();
        arrAwardSp[tile] = nullptr;
    }
}

void BonusGameLayer::turnOver(int tile, Vec2 place) {
    // Depth 7 puts the opening above the tiles at 5 and below what they hid, at 8 and 9.
    glim::play(opening, *this, place, 7);
    arrAwardSp[tile]->setVisible(false);
}

void BonusGameLayer::addNumber(Coins number, Vec2 place, const std::string& atlas) {
    // smallDigits.cell serves both atlases because prizeDigits has glyphs of the same 71 by 106.
    // An atlas with another cell size would need its own passed in.
    Label& label = addChild<GlyphLabel>(9, std::to_string(number), atlas, smallDigits.cell);
    label.setName("tile_value").setAnchor({0, 0}).setPosition(place + numberCorner).setScale(numberScale);
}

}  // namespace glim::theme1009

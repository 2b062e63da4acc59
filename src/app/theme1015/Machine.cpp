#include "app/theme1015/Machine.h"

#include "app/machine/kits/WildRun.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1015/Descriptor.h"

namespace glim::theme1015 {
namespace {

const Animation strike{"1015_freespin_effect_anim_1", "1015_freespin_effect_anim_1_active"};
const Animation wildFigure{"1015_111501_anim", "1015_111501_anim_active_1"};
constexpr Seconds strikeEvery = 1s;  // the first one a second after the reply too
constexpr Seconds veilFades = 0.3s;

}  // namespace

// Two layers of sea and sand behind the reels, and the sun blazing in the top right corner.
Machine::Machine() : SlotMachineLayer(describe()) {
    const Vec2 center = screenCenter();
    glim::play({"1015_bg_anim_1", "1015_bg_anim_1"}, *this, center, SlotZorder::bg + 1);
    glim::play({"1015_bg_anim_2", "1015_bg_anim_2"}, *this, center, SlotZorder::bg);
    glim::play({"1015_bg_anim_Sunshine", "1015_bg_anim_Sunshine"}, *this,
               {center.x + 445, screenSize().height - 70}, SlotZorder::effectDepth);
}

// The board already holds the wilds: the reels turn on under a veil while a ray strikes each listed cell in
// turn, and go only when the last ray has left its wild.
Task Machine::holdReels() {
    std::vector<Vec2> points = paidWildPlaces();
    if (points.empty()) return {};
    return gunToRandomWild(std::move(points));
}

// Rays strike a second apart, each leaving its wild when it has played out. The veil lifts a second for each
// cell and one more after the last wild, and it may outlast the spin.
Task Machine::gunToRandomWild(std::vector<Vec2> posarray) {
    Node& area = addChild<RectClip>(SlotZorder::baseElementDepth, grid().window());
    area.setName("wild_veil");
    area.addChild<Sprite>(-1, "blackbg.png", screenCenter()).setOpacity(200);

    std::vector<Job> strikes;
    for (const Vec2 place : posarray) {
        co_await wait(strikeEvery);
        Armature& mark = untilNextSpin(area.addChild<Armature>(SlotZorder::gunDepth, strike.name, place));
        mark.setName("wild_strike");
        musicPlay().playThemeSound("wild_d", 2s);
        strikes.push_back(mark.play(strike.movement));
        mark.completed.listen(mark, [this, place](const std::string&) { genNewWild(place); });
    }
    for (Job& each : strikes) co_await each;
    const Seconds lifts = static_cast<double>(posarray.size() + 1) * strikeEvery;
    area.tween().wait(lifts).fadeOut(veilFades).remove();
}

void Machine::genNewWild(Vec2 pos) {
    Armature& wild = untilNextSpin(glim::play(wildFigure, *this, pos, SlotZorder::effectDepth));
    wild.setName("random_wild");
    flashRed(wild);
}

Coins Machine::readBonus(const Json& result) {
    crusher_ = CrusherOutcome::parse(result);
    setBonusBase(crusher_.winBet);
    return crusher_.winTotalBet;
}

// The beach lies over the machine, on the scene; the game takes itself down at its end.
Task Machine::playBonusGame() {
    musicPlay().playBonusMusic();
    co_await playGame<CrusherGame>(99, crusher_);
}

}  // namespace glim::theme1015

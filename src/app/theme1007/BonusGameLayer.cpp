/*
 * Stages a wheel game whose result is settled before the wheel turns. The constructor builds the
 * scene and starts the music, then play() waits for the press, turns the disk to the sector named
 * by the award and shows its amount. Chance decides only the angle at which the disk first stands.
 */
#include "app/theme1007/BonusGameLayer.h"

#include "app/layer/common/Wheel.h"
#include "app/machine/FeaturePopup.h"
#include "app/machine/PressOnce.h"
#include "app/machine/ReelView.h"
#include "app/machine/SpinReply.h"
#include "app/publicdata/MusicPlay.h"
#include "app/theme1007/Descriptor.h"
#include "platform/core/Runtime.h"

namespace glim::theme1007 {
namespace {

// The disk and the wheel's second picture both use this offset; the button has its own, one point
// away.
constexpr Vec2 hub{-220, 37};  // from the screen's centre
constexpr Vec2 buttonPlace{-219, 38};

struct Resident {
    std::string_view portrait;
    std::string_view prize;
    Vec2 place;
};
constexpr Resident household[] = {{"1007_game_girl.png", "40,000", {330, 190}},
                                  {"1007_game_man.png", "20,000", {230, 80}},
                                  {"1007_game_servant.png", "5,000", {230, -140}},
                                  {"1007_game_wolf.png", "10,000", {330, -30}}};

// Sectors up to 5 brake at 2700 degrees, seven and a half turns, and the higher ones at 2520,
// seven turns.
WheelMotion motionTo(int sector) {
    return {.targetangle = wheelRestAngle(sector, sectors),
            .brakeangle = sector <= 5 ? 2700.0 : 2520.0,
            .speedFloor = 2};
}

}  // namespace

BonusGameLayer::BonusGameLayer()
    : FeatureScreen(Beneath::shut), disk_(addChild<Sprite>(0, "1007_turntable_2.png", screenCenter() + hub)) {
    // Starts on a whole number of sectors: each is 40 degrees wide, so a draw of 3 gives 120.
    disk_.setName("disk").setRotation(360.0 / sectors * dice().between(0, sectors));
    addChild<Sprite>(-1, "1007_curtain_sence.jpg", screenCenter());
    addChild<Sprite>(0, "1007_turntable_1.png", screenCenter() + hub);
    addHousehold();
    addCandles();

    Node& caption =
        addChild<Sprite>(0, "1007game_win_word.png", Vec2{screenCenter().x - 350, 50}).setAnchor({});
    openNumLabel_ = caption.addChild<GlyphLabel>(0, "0", prizeDigits.image, prizeDigits.cell);
    openNumLabel_->setName("openNumLabel").setAnchor({}).setPosition({90, 0}).setScale(0.75);
    musicPlay().playBonusMusic();
}

void BonusGameLayer::addHousehold() {
    for (const auto& [portrait, prize, place] : household) {
        addChild<Sprite>(0, portrait, screenCenter() + place);
        addChild<GlyphLabel>(1, std::string(prize), "font_turntable.fnt")
            .setPosition(screenCenter() + place + Vec2{50, -5});
    }
}

// The row has a gap where the wheel stands.
void BonusGameLayer::addCandles() {
    for (const double x : {-440, 0, 220, 440})
        glim::play({"1007_game_candle_anim", "1007_candle_anim"}, *this, {screenCenter().x + x, 0}, 0);
}

// The order matters: the amount is written only once the wheel has come to rest, as it would
// otherwise give the result away. The last wait keeps it in view before the caller goes on.
Task BonusGameLayer::play(WheelAward award) {
    const PressOnce spin{.layout = "slot_btn_ui_1007",
                         .control = "slot_ui_spin_btn",
                         .still = "1007_game_play_button_up.png",
                         .place = screenCenter() + buttonPlace};
    co_await pressOnce(*this, spin);
    musicPlay().playWheelEft();
    co_await spinWheel(disk_, motionTo(award.index));
    showAmount(*openNumLabel_, award.betNum);
    co_await wait(2.5s);
}

}  // namespace glim::theme1007

/*
 * Requests the time bonus and plays the reply as a sequence: three wheels, their product, then the
 * separate awards and a count up to the total. The handler is registered before the request goes
 * out. coin_ is set as the sequence begins; it marks that a reply has come and gives doCollect its
 * total, even in the middle of the show. ducking_ notes that the music is turned down, so that
 * whichever comes first, the end of the count or the collecting, raises it again.
 */
#include "app/layer/lobby/FreeBonus_Wheel.h"

#include <fmt/format.h>

#include "app/layer/common/HudScale.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/NumFormatTool.h"
#include "app/publicdata/util/Adverts.h"
#include "platform/core/Runtime.h"

namespace glim {
namespace {

constexpr FB_Solo_Wheel::Leaves coinLeaves{625, 1500, 575, 500, 550, 600, 475, 525};
constexpr FB_Solo_Wheel::Leaves multiplierLeaves{2, 7, 2, 4, 3, 4, 5, 3};
constexpr int streakDays = 7;

// Each burst picks its own random place and colour, so the bursts of one show need not look alike.
class FreeBonus_Fireworks : public Layout {
public:
    FreeBonus_Fireworks() : Layout("time_bouns_ef01") {
        setPosition({200 - dice().between(1, 300), 150 - dice().between(1, 150)});
        play(fmt::format("color_{}", dice().between(1, 4)));
    }
};

}  // namespace

// Tickets and the VIP award fall back to 0 when absent. goonNum is held within 1 to 7, so a 9
// becomes 7, because it later serves as an index into goonAwards.
FreeBonusReply FreeBonusReply::parse(const Json& param) {
    const Json result = param["result"];
    FreeBonusReply reply{
        .coin = param["coin"].int64(),
        .receiveTicketNum = param["receiveTicketNum"].integer(0),
        .winBet1 = result["winBet1"].integer(),
        .winBet2 = result["winBet2"].integer(),
        .winMul = result["winMul"].integer(),
        .winTotalBet = result["winTotalBet"].int64(),
        .goonNum = std::clamp(result["goonNum"].integer(), 1, streakDays),
        .goonAwards = result["goonAwards"].map([](const Json& award) { return award.int64(); }),
        .vipAward = result["vipAward"].int64(0)};
    // Fills a short list with zeros and cuts a long one, so that each day from 1 to 7 has an
    // entry.
    reply.goonAwards.resize(streakDays);
    return reply;
}

FreeBonus_Wheel::FreeBonus_Wheel(std::function<void(Coins)> onCollect)
    : Window("time_bonus_1"), onCollect_(std::move(onCollect)) {
    layout().onTap("collect_btn", [this] { doCollect(); });
    // Shrinks with the HUD's scale but never grows beyond the layout's own size.
    for (const char* name : {"layer1", "layer2"}) layout().node(name).setScale(std::min(hudScale(), 1.0));

    Node& row = layout().node("wheel_layer");
    for (int index = 1; const double share : {0.16, 0.5, 0.84}) {
        // The row holds the wheels as its children, and wheels_ only points to them, in the order
        // that reveal uses: two for coins, then the multiplier.
        wheels_.push_back(&row.addChild<FB_Solo_Wheel>(0, index, index == 3 ? multiplierLeaves : coinLeaves));
        wheels_.back()->setPosition({row.size().width * share, row.size().height / 2});
        ++index;
    }

    netManager().registerMsg<FreeBonusReply>(GameConst::MSGID_HALL_FREEBONUS, *this,
                                             [this](const FreeBonusReply& reply) {
                                                 // Once coin_ is set, a further reply is dropped, so
                                                 // the show can't start twice.
                                                 if (!coin_) reveal(reply);
                                             });
    netManager().requestFreeBonus();
    Adverts::sendGoogleInterstitialAd(*this);
}

// Takes the reply by value, because the coroutine goes on after the handler's reference has ended.
Task FreeBonus_Wheel::reveal(FreeBonusReply bonus) {
    coin_ = bonus.coin;
    for (int day = 1; day <= streakDays; ++day) {
        layout().label(fmt::format("daylabel{}", day)).setText(std::to_string(bonus.goonAwards[day - 1]));
        // Only the earlier days are marked now; the current one waits until the wheels have
        // stopped.
        if (day < bonus.goonNum) markDay(day);
    }
    layout().label("ticket_label").setText(fmt::format("+{}", bonus.receiveTicketNum));

    // All three are started before the first is awaited, so they turn side by side, with their
    // starts a second apart.
    const Task first = wheels_[0]->startWheelGame(bonus.winBet1, 0s);
    const Task second = wheels_[1]->startWheelGame(bonus.winBet2, 1s);
    const Task third = wheels_[2]->startWheelGame(bonus.winMul, 2s);
    musicPlay().playSound("gq_free11.mp3");
    musicPlay().BG_MUSIC_LOW_VOLUME = 0.3;
    musicPlay().turnDownMusicOnEft(MusicPlay::noRestore);
    ducking_ = true;

    co_await first;
    musicPlay().playSound("gq_free12.mp3");
    show("coins_1_label", bonus.winBet1);
    co_await second;
    show("coins_1_label", bonus.winBet1 + bonus.winBet2);
    co_await third;

    // With 625, 500 and a multiplier of 3 this is 1125 * 3 = 3375.
    const Coins product = (bonus.winBet1 + bonus.winBet2) * bonus.winMul;
    markDay(bonus.goonNum);
    layout().label("timer_label").setText(std::to_string(bonus.winMul));
    layout().label("total_1_label").setText(std::to_string(product));
    after(1.2s, [] { musicPlay().playSound("gq_free13.mp3"); });
    co_await wait(2s);
    co_await showNextUI(bonus, product);
}

// The total on show is the server's winTotalBet, not a sum made here; wheelProduct is shown as one
// of its parts.
Task FreeBonus_Wheel::showNextUI(FreeBonusReply bonus, Coins wheelProduct) {
    layout().play("in");
    show("toalwin_label", bonus.winTotalBet);
    show("total_label", wheelProduct);
    show("streak_label", bonus.goonAwards[bonus.goonNum - 1]);
    show("friend_label", bonus.vipAward);
    co_await wait(3s);

    // The bursts come at 0, 0.4, 0.8 and 1.2 seconds, all within the two seconds of the count.
    for (int i = 0; i < 4; ++i) after(0.4s * i, [this] { addChild<FreeBonus_Fireworks>(10); });
    co_await count_.countTo(bonus.winTotalBet, 2s);
    endDucking();
}

void FreeBonus_Wheel::markDay(int day) {
    for (const auto& mark : layout().node(fmt::format("day{}", day)).children()) mark->setVisible(true);
}

void FreeBonus_Wheel::show(std::string_view label, Coins amount) {
    layout().label(label).setText(NumFormatTool::getResultNum(amount));
}

void FreeBonus_Wheel::endDucking() {
    // Clears the flag as it reads it, so collecting after the count has ended doesn't fade the
    // music a second time.
    if (!std::exchange(ducking_, false)) return;
    // Replaces the 0.3 from reveal, which would otherwise stay in the shared music player after
    // this window.
    musicPlay().BG_MUSIC_LOW_VOLUME = 0.5;
    musicPlay().prepareFadeMusic(MusicPlay::BG_MUSIC_VOLUME);
}

void FreeBonus_Wheel::doCollect() {
    endDucking();
    // Without a reply there is no total to hand on, and the window just closes.
    if (coin_) onCollect_(*coin_);
    removeFromParent();
}

}  // namespace glim

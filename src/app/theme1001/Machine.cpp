/*
 * Adds the theme's own events to the shared spin flow, which calls the overrides here at set
 * points of a round. On a paid spin holdReels() lets the gun shoot wilds into the cells the
 * outcome names; on a free spin onLinesDrawn() covers columns full of wilds with one long wild.
 * wildLongPlaying_ carries the result of that to pauseAfterFreeSpin(), which then leaves more
 * time. Nodes made for an event are tied to the next spin or to the round's end, so a new effect
 * needs the right one of the two. Replies are also reported to the analytics.
 */
#include "app/theme1001/Machine.h"

#include <fmt/format.h>

#include "app/machine/kits/WildRun.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/util/Analytics.h"
#include "app/theme1001/Descriptor.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Particles.h"

namespace glim::theme1001 {
namespace {

constexpr Seconds gunArrival = 0.5s;
constexpr Seconds shotInterval = 0.7s;
// What darkens while the gun shoots, from the reels' bottom left: a little narrower and taller than their
// clip.
constexpr Size shadeWindow{822, 490};

// Has no exit of its own: the three movements repeat for as long as the task lives.
Task cycleWildLong(Armature& wild) {
    while (true) {
        co_await wild.play("stand1_2");
        co_await wild.play("hit");
        co_await wild.play("hit_disappear");
    }
}

// The given delay applies to the first drop only; after that there is 1 s between drops, each at a
// new random height.
Task splash(Armature& drop, Seconds delay) {
    for (Seconds pause = delay;; pause = 1s) {
        drop.setVisible(false);
        co_await wait(pause);
        drop.setPosition({screenCenter().x - 435, dice().between(150, 450)}).setVisible(true);
        co_await drop.play("Animation1");
    }
}

void reportWin(Coins win, const char* reason) {
    Analytics::winCoin(win, fmt::format("{}{}", CurTheme, reason));
}

}  // namespace

Machine::Machine() : SlotMachineLayer(describe()), fuse_(addChild<Fuse>(SlotZorder::effectDepth)) {
    Analytics::onBegin(CurTheme);
}

Machine::~Machine() {
    Analytics::onQuit(CurTheme);
}

void Machine::readReply(SpinReply& reply) {
    const int level = reply.experience.level;
    // A level-up is recognised by the reply's level being above the one the experience bar is
    // heading for. Equal levels report nothing.
    if (level > gscene().expBar().targetLevel()) {
        const UserInfo& player = gameData().getUserInfo();
        Analytics::updateAccount(player.pkid, player.facebookId, player.userlevel);
        reportWin(reply.levelAward, "levelUp");
    }
    // A paid spin reports the win of the first spin in the reply, the other kinds the total. The
    // spin event is recorded even when nothing was won, but a win report needs an amount above
    // zero.
    if (spinKind() == SpinKind::paid) {
        const Coins win = reply.spins.front().win;
        Analytics::consumeCoin(CurTheme, gscene().hud().bets.totalBet());
        if (win > 0) reportWin(win, "spinWin");
        Analytics::recordCostomEvent("spin", level, CurTheme, win, "1001spin");
    } else {
        if (reply.totalWinBet > 0) reportWin(reply.totalWinBet, "freeSpinWin");
        Analytics::recordCostomEvent("freeSpin", level, CurTheme, reply.totalWinBet, "1001\uFF33catter");
    }
}

Task Machine::holdReels() {
    const std::vector<Cell>& targets = outcome().dhWildPos;
    // An empty task leaves nothing to wait for, so free spins and outcomes without targets go on
    // at once.
    if (spinKind() != SpinKind::paid || targets.empty()) return {};
    // Three targets take 0.5 + 3 * 0.7 = 2.6 s. The shade and the gun both go by this time, so it
    // must keep to the same two intervals that layWilds() gets.
    const Seconds wholeEvent = gunArrival + shotInterval * std::ssize(targets);

    Node& shade =
        untilNextSpin(addChild<RectClip>(SlotZorder::baseElementDepth, Rect{grid().origin, shadeWindow}));
    shade.addChild<Sprite>(0, "blackbg.png", screenCenter()).setOpacity(200);
    shade.tween().wait(wholeEvent).remove();

    Armature& gun = playEffeft({"gun", "stand"}, {screenCenter().x, -100}, SlotZorder::gunDepth);
    gun.tween()
        .moveTo({screenCenter().x, grid().center({1, 3}).y}, gunArrival)
        .with()
        .scaleTo(2.5, gunArrival);
    gun.tween().wait(wholeEvent).hide();
    return layWilds(*this,
                    {targets, gunArrival, shotInterval, [this, &gun](Cell target) { gunFire(gun, target); }});
}

void Machine::gunFire(Armature& gun, Cell target) {
    const Vec2 point = grid().center(target) + Vec2{0, 5};
    gun.play("hit");
    // The gun slides to the target's column but keeps its own height, so it shoots from below
    // whatever the row.
    gun.setPosition({point.x, gun.position().y});
    musicPlay().playSound("1001_wild_d.mp3");

    flashRed(untilNextSpin(addChild<Sprite>(SlotZorder::baseElementDepth, "110101.png", point)));
    Armature& hole = playEffeft({"bullet_hole", "hit_hole"}, point, SlotZorder::randWildDepth + 1);
    hole.tween().wait(hole.duration("hit_hole")).fadeOut(0.5s);
}

// The flag is cleared first on every call, paid spins included, where the loop does not run at
// all; a long wild from an earlier spin thus cannot lengthen a later pause.
Task Machine::onLinesDrawn() {
    wildLongPlaying_ = false;
    for (int col = 1; spinKind() == SpinKind::free && col <= grid().colnum; ++col) {
        if (!outcome().board.columnIsAll(col, WildId)) continue;
        // The column is taken out of the line effects because the long wild stands for all its
        // cells.
        lines().skipColumn(col);
        Armature& wild = playEffeft({"wild_long", "hit_disappear", {0, 24}}, grid().columnCenter(col));
        // Columns and rows count from 1, and the three cells match the grid's three rows. One cell
        // on a win line is enough for the full cycle and the longer pause; otherwise the wild just
        // loops quietly.
        if (outcome().onWinLine({col, 1}) || outcome().onWinLine({col, 2}) || outcome().onWinLine({col, 3})) {
            wildLongPlaying_ = true;
            cycleWildLong(wild);
        } else {
            wild.loop("hit_disappear");
        }
    }
    return {};
}

Seconds Machine::pauseAfterFreeSpin() const {
    return wildLongPlaying_ ? Seconds(3.3) : SlotMachineLayer::pauseAfterFreeSpin();
}

std::unique_ptr<BigWinLayer> Machine::makeBigWin(const BigWin& win) {
    return std::make_unique<FuseBigWin>(gscene(), theme().bigWin, win, fuse_,
                                        [this] { lines().hideAllLines(); });
}

Task Machine::celebrateFreeSpins() {
    // Without a bonus symbol on the board there is no rain, no dance and no sign.
    if (outcome().board.cellsOf(BonusId).empty()) co_return;
    startRain();
    co_await SlotMachineLayer::celebrateFreeSpins();

    Armature& sign =
        untilNextSpin(addChild<Armature>(SlotZorder::freeSpinDepth, "freespin_symbol", screenCenter()));
    co_await sign.play("hit_appear");
    co_await sign.play("hit_appear_stand");
    co_await sign.play("hit_disappear");
}

// It lasts through all the free spins.
void Machine::startRain() {
    const Size screen = screenSize();
    untilRoundEnd(addChild<Sprite>(SlotZorder::bg + 1, "blackbg.png", screenCenter())).setOpacity(200);
    const Particles::Emitter rain{.image = "rain.png",
                                  .capacity = 150,
                                  .perSecond = 50,
                                  .life = {3.5, 0.5},
                                  .startSize = {30, 30},
                                  .endSize = {20, 15},
                                  .gravity = {240, -240},
                                  .scatter = {0.6 * screen.width, 0}};
    // This depth puts the rain behind the frame and also behind the tablet-only picture, which
    // stands at fgframe - 1.
    untilRoundEnd(addChild<Particles>(SlotZorder::fgframe - 2, rain))
        .setPosition({0.35 * screen.width, screen.height});
    // Starts of 0, 1, 2 and 3 s keep the four drops out of step.
    for (int i = 0; i < 4; ++i)
        splash(untilRoundEnd(addChild<Armature>(SlotZorder::effectDepth, "rain")), 1s * i);
}

}  // namespace glim::theme1001

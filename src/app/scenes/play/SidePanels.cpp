/*
 * Builds the panels beside the reels and routes pushed messages to them and to the win windows.
 * The constructor sets up the tournament panel in any case, but the jackpot title and its two
 * pushes only when the stored default bet is positive; the player's own jackpot win is listened
 * for either way. The tournament panel shows when both shown_ and ranked_ hold: show() sets the
 * first and a ranking push the second, so whichever comes last reveals it.
 */
#include "app/scenes/play/SidePanels.h"

#include "app/layer/common/CoinPileLayer.h"
#include "app/layer/jackpot/JackpotAffiche.h"
#include "app/layer/jackpot/JackpotWinLayer.h"
#include "app/layer/jackpot/PoolDisplay.h"
#include "app/layer/tournament/RankOverLayer.h"
#include "app/layer/tournament/RankSlider.h"
#include "app/publicdata/NetManager.h"
#include "app/scenes/play/PlayScene.h"
#include "platform/storage/Store.h"

namespace glim {

SidePanels::SidePanels(PlayScene& scene, SlotMachineLayer& sloter)
    : Component(scene), scene_(scene), sloter_(sloter) {
    initRankSlider();
    if (store().integer(JackpotDefaultBetKey) > 0) initJackpotPool();
    netManager().registerMsg<JackpotWin>(GameConst::MSGID_JACKPOT_WIN, *this,
                                         [this](const JackpotWin& win) { jackPotWinEvent(win); });
}

void SidePanels::show(bool shown) {
    shown_ = shown;
    // Without a ranking the panel stays hidden even when shown is true. Both handles can be empty:
    // the panel may have gone, and the title may never have been made.
    if (rkslider_) rkslider_->setVisible(shown && ranked_);
    if (jptitle_) jptitle_->setVisible(shown);
}

void SidePanels::initRankSlider() {
    rkslider_ = scene_.addChild<RankSlider>(0, scene_, scene_.curTheme());
    rkslider_->setVisible(false);
    rkslider_->timeUp.listen(*this, [this] {
        scene_.addChild<RankOverLayer>(RankOverLayer::noticeDepth, [this] { scene_.gotoRankHistory(); });
    });

    const std::string push = GameConst::MSGID_RANK + std::to_string(scene_.curTheme());
    // The panel is the owner here, not this component, because the handler dereferences rkslider_
    // unchecked.
    netManager().registerMsg<Ranking>(push, *rkslider_, [this](const Ranking& ranking) {
        ranked_ = true;
        rkslider_->setVisible(shown_);
        rkslider_->initRankList(ranking);
    });
}

void SidePanels::initJackpotPool() {
    jptitle_ = sloter_.addChild<JackpotTitle>(SlotZorder::gunDepth, store().integer(JackpotDefaultPool));
    jptitle_->setJackpotPos({screenCenter().x, screenSize().height - 78});
    netManager().registerMsg(GameConst::MSGID_JACKPOT_POOL, *this, [this](const Json& push) {
        jptitle_->prepareNewNum(push["jackPotPool"].int64());
    });
    netManager().registerMsg<JackpotWinner>(GameConst::MSGID_Other_JpWin, *this,
                                            [this](const JackpotWinner& winner) {
                                                // While the panels are hidden or a bonus game is
                                                // triggered the announcement is dropped, not kept
                                                // for later.
                                                if (shown_ && !sloter_.bonuGameTriggered())
                                                    scene_.addChild<JackpotAffiche>(90, winner);
                                            });
}

// Auto spins and features go on beneath the window. The result of a later bet brings the jackpot with it.
void SidePanels::jackPotWinEvent(const JackpotWin& win) {
    // The pushed balance reaches the counters before the window opens, but catchUp() comes only 2
    // s after the player collects, when the coin pile has already started.
    scene_.counters().overruleRound(win.coin);
    scene_.addChild<JackpotWinLayer>(100, scene_.curTheme(), win).collected.listen(*this, [this] {
        scene_.addChild<CoinPileLayer>(999, 3);
        after(2s, [this] { scene_.counters().catchUp(); });
    });
}

}  // namespace glim

/*
 * The common ground of the play scenes: it builds the machine, the controls and the counters for
 * the stored theme, and covers them until the server's entry reply. Derived scenes send the entry
 * request and pass its reply to initUIData, which sets bets, coins and level and takes the cover
 * away. Every way out goes through backToLobby. What the lobby needs to know is left in the store
 * beforehand.
 */
#include "app/scenes/play/PlayScene.h"

#include <fmt/format.h>

#include "app/layer/common/Cover_LoadingLayer.h"
#include "app/layer/common/LoadingLayer.h"
#include "app/layer/common/Modules.h"
#include "app/layer/gambler/GamblerNotices.h"
#include "app/layer/lobby/MissedBonusLayer.h"
#include "app/layer/play/BigwinShare.h"
#include "app/layer/play/PlayTableLayer.h"
#include "app/layer/play/ScoreCounters.h"
#include "app/layer/social/SettingLayer.h"
#include "app/layer/tournament/RankOverLayer.h"
#include "app/publicdata/GameData.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NetManager.h"
#include "app/scenes/LoadingScene.h"
#include "platform/scene/Stage.h"
#include "platform/storage/SearchPath.h"
#include "platform/storage/Store.h"

namespace glim {
namespace {

constexpr Coins highestBaseBet = 1'000'000'000;  // so that a total bet cannot overflow

std::unique_ptr<SlotMachineLayer> makeMachine(int themeId, std::string_view module) {
    const std::string folder = fmt::format("theme{}", themeId);
    // The theme's own folder is preferred before the machine is made, so that its files are found
    // ahead of the common ones.
    searchPath().prefer(folder, "theme");
    musicPlay().preloadSoundsForTheme(themeId);
    return modules().make<SlotMachineLayer>(fmt::format("{}.{}", folder, module));
}

}  // namespace

EnterReply EnterReply::parse(const Json& param) {
    EnterReply reply{parseAmount(param["baseBet"]),
                     param["bets"].map([](const Json& bet) { return bet.integer(); }),
                     parseAmount(param["coin"]), parseExperience(param)};
    // Stays unset if the server sends no number, and initUIData then leaves the win bar's line
    // count alone.
    if (param["lineNum"].isNumber()) reply.lineNum = param["lineNum"].integer();
    reply.unfinishedRound = UnfinishedRound::parse(param);
    // Emptiness is tested first, since the minimum of an empty range is undefined. A base bet of
    // exactly 1,000,000,000 still passes.
    if (reply.bets.empty() || std::ranges::min(reply.bets) < 1 || reply.baseBet > highestBaseBet) {
        throw JsonError("no usable bets");
    }
    return reply;
}

PlayScene::PlayScene(const PlayMode& mode)
    : mode_(mode),
      curTheme_(static_cast<int>(store().integer(CurLevelKey))),
      ownArt_(fmt::format("theme{}", curTheme_)),
      sloter_(addChild(makeMachine(curTheme_, mode.machineModule))),
      hud_(addChild<Hud>(1, [this] { onBuyCoins(); })),
      counters_(mode.forCoins ? std::make_unique<Counters>(*this, hud_)
                              : std::make_unique<ScoreCounters>(*this, hud_)),
      expBar_(addChild<ExpBar>(10, hud_)),
      levelUps_(*this, [this](int themeId) { gotoNewLevel(themeId); }) {
    // The machine gets the scene only now, when the controls and counters it may ask for exist.
    sloter_.attach(*this);
    // The buttons stay off until the derived scene has its entry reply and enables them.
    hud_.disableAllButtons();
    hud_.onTap("lobby_btn", [this] { backToLobby(); });
    hud_.onTap("option_btn", [this] {
        musicPlay().playBtnEft();
        addChild<SettingLayer>(100, *this);
    });
    hud_.onTap("introduce_btn", [this] {
        musicPlay().playBtnEft();
        addChild<PlayTableLayer>(100, curTheme_);
    });
    netManager().registerMsg(GameConst::ShareFBSucceed, *this,
                             [this](const Json& param) { onFBShareOk(param); });
    netManager().registerMsg(GameConst::MSGID_Status, *this,
                             [this](const Json& status) { onThemeRankOpened(status); });
    hearChampions(*this);
    coverUntilEntered();
}

// A new player comes straight from the login, whose cover stays up.
void PlayScene::coverUntilEntered() {
    // Takes either type of cover, and keeps a handle for removing it and a function for its
    // progress. The function refers to the cover itself, so it must not be called once that is
    // gone.
    const auto hold = [this](auto& cover) {
        loadlayer_ = cover;
        setLoadingPercent_ = [&cover](double percent) { cover.setLoadingPercent(percent); };
    };
    if (store().integer(EnterGameTimesKey) == 1) {
        // Moved on to 2 and flushed, so this cover is used for one entry only.
        store().set(EnterGameTimesKey, 2);
        store().flush();
        hold(addChild<Cover_LoadingLayer>(999));
    } else {
        hold(addChild<LoadingLayer>(999));
    }
    // The last percent waits for the entry reply.
    setLoadingPercent_(99);
}

void PlayScene::initUIData(const EnterReply& reply) {
    // Derived scenes check this to ignore a repeated entry reply.
    slotEntered_ = true;
    hud_.bets.setBets(reply.baseBet, reply.bets, store().integer(JackpotDefaultBetKey));
    counters_->renewTotalCoin(reply.coin);
    if (reply.lineNum) counters_->winbar().setLineNum(*reply.lineNum);
    counters_->winbar().setFeatureLabel("Good Luck!");
    expBar_.reset(reply.experience);
    // Uses the level on entry, before any level-up can open a theme, so that later ones can be
    // told as new.
    levelUps_.checkLockedThemes(reply.experience.level);

    // Must come before the removal, as the function refers to the cover.
    setLoadingPercent_(100);
    loadlayer_->tween().wait(0.1s).remove();
    musicPlay().playThemeMusic();
}

void PlayScene::showUI(bool shown) {
    hud_.setVisible(shown);
    counters_->winbar().setVisible(shown);
}

Task PlayScene::onShareBigwin(Coins score) {
    if (gameData().getUserInfo().facebookId.empty()) co_return;
    co_await gone(addChild<BigwinShare>(2, score, hud_.bets.curBetNum()));
}

void PlayScene::onThemeRankOpened(const Json& status) {
    // An announcement that arrives during a feature is dropped, not kept for later.
    if (sloter_.freeSpinsTriggered() || sloter_.playingFreeSpins() || sloter_.bonuGameTriggered()) return;
    announcePointsTournament(*this, status, [this] { gotoRankHistory(); });
}

void PlayScene::onFBShareOk(const Json& param) {
    const int shareNum = param["shareNum"].integer();
    // The first share leaves the balance alone; from the second on the reply's total is taken
    // over. The count is stored either way.
    if (shareNum >= 2) renewTotalCoin(parseAmount(param["coin"]));
    store().set(FaceBookShareTimesKey, shareNum);
    store().flush();
}

void PlayScene::gotoNewLevel(int themeId) {
    // The store is flushed in backToLobby, so setting the key is enough here.
    store().set(UnlockNewThemekey, themeId);
    backToLobby();
}

void PlayScene::gotoRankHistory() {
    store().set(IsCheckRankHistoryKey, 1);
    backToLobby();
}

void PlayScene::backToLobby() {
    musicPlay().stopBgwEft();
    musicPlay().stopMusicAndEffects();
    // Played after everything was stopped, or the click would be cut off too.
    musicPlay().playBtnEft();
    musicPlay().unloadSoundsForTheme(curTheme_);
    // Coins bought since the machine gave up on a feature are not what the hall pays of it.
    if (const std::optional<OwedFeature> owed = gameData().owedFeature())
        gameData().recordOwedFeature(owed->theme, counters().balance());
    // Tells ThemePages to open at the page stored before entering. It is flushed before the scene
    // is replaced.
    store().set(GotoLevelFromWhereKey, 1);
    store().flush();
    stage().replaceScene(std::make_unique<LoadingScene>(TARGETSCENE_GO::LEVELSCENE), 0.1s);
}

// The notice of a feature that was cut off tells of it, as the lobby's does, and is gone once dismissed.
Task PlayScene::showOwedPayment(int theme, Coins amount) {
    // Recorded first, because the layer is made without being given the theme or the amount.
    gameData().recordMissedBonus(theme, amount);
    co_await gone(addChild<MissedBonusLayer>(100));
}

}  // namespace glim

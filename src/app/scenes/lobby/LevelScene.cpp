#include "app/scenes/lobby/LevelScene.h"

#include "app/layer/common/LoadingLayer.h"
#include "app/layer/gambler/ButtonReadTicket.h"
#include "app/layer/gambler/GamblerKing.h"
#include "app/layer/gambler/GamblerNotices.h"
#include "app/layer/lobby/MissedBonusLayer.h"
#include "app/layer/shop/GiftPacks.h"
#include "app/publicdata/Config.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/NumFormatTool.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Store.h"

namespace glim {
namespace {

void remember(std::string_view key, std::int64_t value) {
    store().set(key, value);
    store().flush();
}

// A request that the last scene left in the store; it is met once.
int takeRequest(std::string_view key) {
    const auto value = static_cast<int>(store().integer(key));
    if (value > 0) remember(key, 0);
    return value;
}

}  // namespace

LevelScene::LevelScene()
    : loadinglayer_(addChild<Cover_LoadingLayer>(100)),
      coins_(*this,
             [this](Coins shown) {
                 if (bars_) bars_->label("totalcoin_label").setText(NumFormatTool::getResultNum(shown));
             }),
      reconnect_(*this,
                 [this] {
                     if (!hall_) hallReply_.ask();
                 }),
      hallReply_(
          *this, GameConst::MSGID_INHALL,
          [] { netManager().requestEnterHall(gameData().getUserInfo().facebookPic); },
          [this](const Json& param) {
              const HallReply reply = HallReply::parse(param);
              if (!hall_) resetUserData(reply);
          },
          [this] { return reconnect_.showing(); }) {
    loadinglayer_->setLoadingPercent(99);
    hearThroneChanges(*this);
    hearChampions(*this);
    hallReply_.ask();
    remember(JackpotDefaultBetKey, 0);
    remember(GamblerTicketNumKey, 0);
}

void LevelScene::resetUserData(const HallReply& reply) {
    hall_ = reply;
    gameData().setMapInfo(reply.mapInfo);
    cashier_.viplevel = reply.vipLevel;
    remember(FaceBookShareTimesKey, reply.shareNum);

    bars_ = addChild<LobbyBars>(1, *this);
    jackpots_.setPools(reply.jackPotPools);
    tournaments_.attach(*bars_);
    pages_.emplace(*this, *bars_);
    timeBonus_.emplace(*this, *bars_, reply.leftSecond);
    adverts_.attach(*bars_);
    renewTotalCoin(reply.coin);
    owedPaid_ = payOwedFeature(reply);

    loadinglayer_->setLoadingPercent(100);
    loadinglayer_->tween().wait(0.1s).remove();
    musicPlay().playMusic("jm_xg.mp3");

    if (const int theme = takeRequest(UnlockNewThemekey); theme > 0) {
        enterNewGame(theme);
    } else {
        popUpWindows();
    }
    if (takeRequest(IsCheckRankHistoryKey) > 0) tournaments_.onTournamentsHistory();
    if (takeRequest(IsGotoGamblerKey) > 0) onGambler();
}

// They greet a player who comes from the login, not one who is back from a theme.
Task LevelScene::popUpWindows() {
    co_await wait(0.5s);
    queueBuilt_ = !config().IsNoramlConfig;
    if (!queueBuilt_ || store().integer(GotoLevelFromWhereKey) > 0) {
        if (owedPaid_) co_await gone(addChild<MissedBonusLayer>(100));
        co_return;
    }

    co_await showStarterPack();
    if (gameData().hasMissedBonus()) co_await gone(addChild<MissedBonusLayer>(100));
    if (!hall().ticketTaken) addChild<ButtonReadTicket>(1);
}

// What the player did not see to its end, the server pays into the hall's reply: told of as a missed bonus.
// What was already recorded of it is told with it after a kill or a quit; a machine that gave up asking has
// counted that into the balance as it let the player go. A server that does not say what it paid is read by
// the balance that the machine kept then.
bool LevelScene::payOwedFeature(const HallReply& reply) {
    const std::optional<OwedFeature> owed = gameData().takeOwedFeature();
    if (const std::optional<UnfinishedRound>& paid = reply.unfinishedRound) {
        if (!gameData().firstToldOf(*paid) || paid->total() == 0) return false;
        if (owed) {
            gameData().recordMissedBonus(paid->theme, paid->total());
        } else {
            gameData().addMissedBonus(paid->theme, paid->total());
        }
        return true;
    }
    if (!owed || reply.coin <= owed->balance) return false;
    gameData().recordMissedBonus(owed->theme, reply.coin - owed->balance);
    return true;
}

Task LevelScene::showStarterPack() {
    if (hall().newerGift) co_await gone(addChild<NewerGiftLayer>(100, *this, *hall().newerGift));
}

void LevelScene::restartPopUps() {
    if (!queueBuilt_) return;
    remember(GotoLevelFromWhereKey, -1);
    showStarterPack();
}

// While the hall is open it hears the standings in the banner's place, and may collect the banner's prize.
Task LevelScene::onGambler() {
    musicPlay().playBtnEft();
    co_await gone(addChild<GamblerKing>(10, *this));
    netManager().requestGamblerInfo();
}

void LevelScene::onFacebookBound() {
    bars_->showFacebookButton();
}

void LevelScene::buyGiftPkg(const Product& offer) {
    offer.shopType == ShopType::video ? adverts_.onInbox() : checkout_.buy(offer.productId);
}

// A push can open the tournaments before the hall has answered, and no theme is known to be open until it
// has.
bool LevelScene::themeIsLocked(int themeId) const {
    return !hall_ || hall().infoOf(themeId).openLevel > hall().experience.level;
}

void LevelScene::prepareGame(int themeId) {
    ThemeSlot* const slot = pages_->slotOf(themeId);
    if (slot && slot->locked()) return slot->playLockAnimation();
    if (!themeIsLocked(themeId) && !jackpots_.offerBets(themeId)) enterNewGame(themeId);
}

void LevelScene::enterNewGame(int themeId) {
    if (!canPlay(themeId)) return;
    musicPlay().playSound("xg_jing.mp3");
    download(themeId, TARGETSCENE_GO::GAMESCENE);
}

void LevelScene::enterGamblerGame(int themeId) {
    if (canPlay(themeId, PlayMode::gambler)) download(themeId, TARGETSCENE_GO::GAMBLERSCENE);
}

void LevelScene::download(int themeId, TARGETSCENE_GO target) {
    if (std::exchange(downloading, true)) return;
    downloadFor_ = target;
    addChild<DownloadLayer>(99, themeId, *this);
}

void LevelScene::checkToPlay(int themeId) {
    downloading = false;
    gotoGame(themeId, downloadFor_);
}

void LevelScene::gotoGame(int themeId, TARGETSCENE_GO target) {
    addChild<LoadingLayer>(1000, themeId);
    audio().stopMusic();
    remember(PageBeforeEnterKey, pages_->curpage());
    remember(GotoLevelFromWhereKey, -1);
    remember(CurLevelKey, themeId);
    stage().replaceScene(std::make_unique<LoadingScene>(target), 0.1s);
}

}  // namespace glim

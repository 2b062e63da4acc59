// What the two play scenes share: one machine under the HUD, the counters, the level-up chain, the way in
// and the ways out. Who starts a round, and when, is theirs.
#pragma once

#include "app/layer/common/ThemeGate.h"
#include "app/layer/shop/Cashier.h"
#include "app/machine/SlotMachineLayer.h"
#include "app/scenes/ServerBusy.h"
#include "app/scenes/play/LevelUpChain.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SearchPath.h"

namespace glim {

// The `param` of "enterslot" and of "GamblerInslot".
struct EnterReply {
    Coins baseBet;
    std::vector<int> bets;  // never empty
    Coins coin;
    Experience experience;
    std::optional<int> lineNum;
    std::optional<UnfinishedRound> unfinishedRound;  // that the balance includes

    // Throws JsonError.
    static EnterReply parse(const Json& param);
};

class PlayScene : public Scene, public MachineHost, public WindowHost, public ThemeGate {
public:
    int curTheme() const { return curTheme_; }
    // The one lock on spinning: it holds until the enter reply, and for as long as rounds follow one another.
    bool spinStated() const { return !slotEntered_ || play_.active(); }
    bool idle() const { return !spinStated() && !loadlayer_; }

    const PlayMode& mode() const override { return mode_; }
    Node& overlay() override { return *this; }
    Hud& hud() override { return hud_; }
    Counters& counters() override { return *counters_; }
    ExpBar& expBar() override { return expBar_; }
    Cashier& cashier() override { return cashier_; }
    void renewTotalCoin(Coins total) override { counters_->renewTotalCoin(total); }
    bool themeIsLocked(int themeId) const override { return levelUps_.lockedThemes().contains(themeId); }
    void enterNewGame(int themeId) override { gotoNewLevel(themeId); }
    void showUI(bool shown) override;
    Task runLevelUpChain(LevelUp levelUp) override { return levelUps_.run(levelUp); }
    Task onShareBigwin(Coins score) override;
    void showServerBusy(bool busy) override { serverBusy_.show(busy); }
    Task showOwedPayment(int theme, Coins amount) override;

    void onBuyCoins() { cashier_.onBuyCoins(); }
    void backToLobby();
    // To the lobby, which is to enter that theme, or to open the tournament history.
    void gotoNewLevel(int themeId);
    void gotoRankHistory();

protected:
    // Hosts that mode's machine of the theme under "curlevel".
    explicit PlayScene(const PlayMode& mode);

    void initUIData(const EnterReply& reply);
    // The scene's own way back from a lost connection shows: the server's busy cover stands aside for it.
    virtual bool reconnecting() const = 0;
    bool slotEntered() const { return slotEntered_; }
    SlotMachineLayer& sloter() const { return sloter_; }

    Task play_;

private:
    void coverUntilEntered();
    void onThemeRankOpened(const Json& status);
    void onFBShareOk(const Json& param);

    const PlayMode& mode_;
    const int curTheme_;
    SpriteSheet goldSheet_{"gold_anim.plist"};
    SearchPath::Lead ownArt_;  // before the machine, which loads pictures as it is built
    SlotMachineLayer& sloter_;
    Hud& hud_;
    std::unique_ptr<Counters> counters_;
    ExpBar& expBar_;
    LevelUpChain levelUps_;
    Cashier cashier_{*this};
    ServerBusy serverBusy_{*this, [this] { return reconnecting(); }};
    Handle<Node> loadlayer_;
    std::function<void(double)> setLoadingPercent_;
    bool slotEntered_ = false;
};

}  // namespace glim

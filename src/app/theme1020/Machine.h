// What is the grove's own: the baskets that may follow a paid spin, and the two screens of the token bonus.
#pragma once

#include "app/machine/SlotMachineLayer.h"
#include "app/machine/kits/AddBoard.h"
#include "app/theme1020/CoinPick.h"
#include "app/theme1020/Descriptor.h"

namespace glim::theme1020 {

// What the bonus's reply deals: the number on the coin, then the prizes of the baskets in the order in which
// they are opened, and what the others show.
struct TokenBonus {
    int picks = 5;
    std::vector<Coins> prizes;
    std::vector<Coins> others;

    // Throws JsonError.
    static TokenBonus parse(const Json& result);
};

class Machine : public MachineOf<describe> {
    void onSpinStart(SpinKind kind) override;
    void readReply(SpinReply& reply) override;
    Task onReelsAtRest() override;
    void onBonusRequested() override;
    Coins readBonus(const Json& result) override;
    Task playBonusGame() override;

    Task pickBasket(AddBoard event);
    Task flyMultiplier(Vec2 from, AddBoard::Type type);
    Task turnWild(Vec2 from, AddBoard event);
    Task flyWild(Vec2 from, Cell cell);

    std::optional<AddBoard> addBoard_;
    TokenBonus bonus_;
    Handle<CoinPick> coins_;
};

}  // namespace glim::theme1020

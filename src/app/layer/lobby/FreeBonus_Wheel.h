// The time-bonus window. The server decides it all; three wheels, the streak and a count-up reveal it.
#pragma once

#include <optional>

#include "app/layer/common/BaseLayer.h"
#include "app/layer/common/CountUp.h"
#include "app/layer/lobby/FB_Solo_Wheel.h"
#include "platform/core/Json.h"

namespace glim {

struct FreeBonusReply {
    Coins coin;  // the new total
    int receiveTicketNum;
    Coins winBet1;
    Coins winBet2;
    int winMul;
    Coins winTotalBet;
    int goonNum;                    // the day of the streak, 1 to 7
    std::vector<Coins> goonAwards;  // of all seven
    Coins vipAward;

    // Throws JsonError.
    static FreeBonusReply parse(const Json& param);
};

class FreeBonus_Wheel : public Window {
public:
    // Collecting before the server has answered only closes the window.
    explicit FreeBonus_Wheel(std::function<void(Coins total)> onCollect);

private:
    Task reveal(FreeBonusReply bonus);
    Task showNextUI(FreeBonusReply bonus, Coins wheelProduct);
    void markDay(int day);
    void show(std::string_view label, Coins amount);
    void endDucking();
    void doCollect();

    std::function<void(Coins)> onCollect_;
    std::vector<FB_Solo_Wheel*> wheels_;
    std::optional<Coins> coin_;
    CountUp count_{*this, [this](Coins shown) { show("coin_label", shown); }};
    bool ducking_ = false;
};

}  // namespace glim

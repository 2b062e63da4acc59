#include "app/machine/Theme.h"

namespace glim {
namespace {

// A trigger that never fires is checked too where its feature can still be won, as free spins by a bonus
// game.
void checkTrigger(const Trigger& trigger, const std::string& feature, bool wonOtherwise,
                  std::vector<std::string>& unstated) {
    if (trigger.by == Trigger::By::never && !wonOtherwise) return;
    const auto check = [&](bool stated, const char* rule) {
        if (!stated) unstated.push_back(feature + "." + rule);
    };
    check(trigger.locksButtons.stated(), "trigger.locksButtons");
    check(trigger.piles.stated(), "trigger.piles");
    const AutoSpinUse& autoSpins = trigger.autoSpins;
    if (autoSpins.atTrigger || autoSpins.atEnd)
        check(autoSpins.restsAtZero.stated(), "trigger.autoSpins.restsAtZero");
    if (trigger.celebration.symbol == 0) return;  // nothing dances
    check(trigger.celebration.lingers.stated(), "trigger.celebration.lingers");
    check(trigger.celebration.hidesLines.stated(), "trigger.celebration.hidesLines");
}

// A pop-up that the feature opens, as its layout says.
void checkPopup(const PopupStyle& popup, const std::string& name, std::vector<std::string>& unstated) {
    if (!popup.layout.empty() && !popup.beneath.stated()) unstated.push_back(name + ".beneath");
}

}  // namespace

std::vector<std::string> unstatedRules(const Theme& theme) {
    std::vector<std::string> unstated;
    checkTrigger(theme.freeSpins.trigger, "freeSpins", true, unstated);
    checkTrigger(theme.bonus.trigger, "bonus", false, unstated);
    checkPopup(theme.freeSpins.start, "freeSpins.start", unstated);
    checkPopup(theme.freeSpins.end, "freeSpins.end", unstated);
    if (theme.bonus.trigger.by != Trigger::By::never) {
        if (!theme.bonus.linesAfter.stated()) unstated.push_back("bonus.linesAfter");
        checkPopup(theme.bonus.start, "bonus.start", unstated);
        checkPopup(theme.bonus.end, "bonus.end", unstated);
    }
    if (!theme.bigWin.locksButtons.stated()) unstated.push_back("bigWin.locksButtons");
    return unstated;
}

}  // namespace glim

#include "server/services/Jackpots.h"

#include <algorithm>
#include <array>

namespace practice {
namespace {

constexpr std::array jackpotThemes{1001, 1010, 1022};
constexpr Coins seedPool = 500'000;
constexpr int percentOfBetPooled = 1;
// One win for this many coins bet, on average, and none for a beginner.
constexpr double coinsBetPerWin = 25'000'000;
constexpr int spinsBeforeFirstChance = 200;
// The win is told when the reels have shown the spin that made it.
constexpr auto winDelay = 4s;
constexpr auto growthPeriod = 60s;

int drawGrowthsUntilRivalWins(Random& random) {
    return random.between(20, 40);
}

// The upper half of a theme's bets qualifies.
std::size_t firstQualifying(const std::vector<Coins>& bets) {
    return bets.size() / 2;
}

Json winNotice(Coins win, const std::string& name, int vipLevel, const Json& picture) {
    return Json::object({{"winJackPot", win}, {"name", name}, {"vipLevel", vipLevel}, {"picture", picture}});
}

}  // namespace

Jackpots::Jackpots(World& world)
    : world_(world),
      random_(world.randomFor("jackpots")),
      growthsUntilRivalWins_(drawGrowthsUntilRivalWins(random_)) {
    world.transactions.track(random_, pools_, nextGrowth_, growthsUntilRivalWins_);
    for (const int theme : jackpotThemes) {
        const Coins fresh = seedPool + random_.between(100'000, 900'000);
        pools_[theme] = world.database.load("jackpot", std::to_string(theme)).int64(fresh);
    }
    world.enterHall.listen(
        [this](Account& player, Json& hall) { hall.set("jackPotPools", describePools(player)); });
    world.paidSpin.listen([this](Account& player, const PaidSpin& spin) { draw(player, spin); });
    world.tick.listen([this] { tick(); });

    world.scenarios["jackpot"] = [](Account& player) { player.state["jackpot"].set("forced", true); };
    world.scenarios["jackpot-other"] = [this](Account&) { letRivalWin(random_.pick(jackpotThemes)); };
}

Json Jackpots::describePools(const Account& player) const {
    Json pools = Json::array();
    for (const auto& [id, coins] : pools_) {
        const PlayableTheme* theme = world_.themes.find(id);
        if (!theme) continue;
        const auto bets = theme->totalBets(player);
        const std::size_t first = firstQualifying(bets);
        pools.push(Json::object({{"mapId", id},
                                 {"betPool", coins},
                                 {"showJoinMaxBet", bets.at(std::min(first + 1, bets.size() - 1))},
                                 {"showJoinMinBet", bets.at(first)},
                                 {"showMaxBet", bets.at(std::max<std::size_t>(first, 1) - 1)},
                                 {"showMinBet", bets.front()}}));
    }
    return pools;
}

void Jackpots::tick() {
    for (Account* player : world_.router.online()) payIfDue(*player);

    if (!nextGrowth_) nextGrowth_ = world_.now + growthPeriod;
    if (world_.now < *nextGrowth_) return;
    nextGrowth_ = world_.now + growthPeriod;
    for (const int theme : jackpotThemes) {
        setPool(theme, pools_[theme] + random_.between(4'000, 12'000));
        pushPool(theme);
    }
    if (--growthsUntilRivalWins_ > 0) return;
    growthsUntilRivalWins_ = drawGrowthsUntilRivalWins(random_);
    letRivalWin(random_.pick(jackpotThemes));
}

void Jackpots::draw(Account& player, const PaidSpin& spin) {
    if (!pools_.contains(spin.theme)) return;
    Json& state = player.state["jackpot"];
    bool won = state["forced"].boolean(false);

    const auto bets = world_.themes.find(spin.theme)->totalBets(player);
    if (spin.bet >= bets.at(firstQualifying(bets))) {
        setPool(spin.theme, pools_[spin.theme] + spin.bet * percentOfBetPooled / 100);
        const int spins = state["spins"].integer(0) + 1;
        state.set("spins", spins);
        won |=
            spins > spinsBeforeFirstChance && random_.real(0, coinsBetPerWin) < static_cast<double>(spin.bet);
    }
    if (!won) return;
    state.set("forced", {}).set("owed", state["owed"].int64(0) + emptyPool(spin.theme));
    state.set("theme", spin.theme).set("dueAt", toStamp(world_.now + winDelay));
}

void Jackpots::payIfDue(Account& player) {
    Json& state = player.state["jackpot"];
    // Only the play scene hears of a win, so one that was missed waits for the next theme.
    if (!state.has("owed") || player.theme == 0 || world_.now < fromStamp(state["dueAt"].int64())) return;
    const Coins win = state["owed"].int64();
    state.set("owed", {});
    player.coins += win;
    world_.accounts.save(player);

    Router& router = world_.router;
    router.push(player, "winjackpot",
                Json::object({{"coin", player.coins}, {"winJackPot", win}, {"picture", player.avatar()}}));
    for (const Account* other : router.online())
        if (other != &player)
            router.push(*other, "jackpotwin", winNotice(win, player.name, player.vipLevel, player.avatar()));
    pushPool(state["theme"].integer());
}

void Jackpots::letRivalWin(int theme) {
    const Rival& rival = random_.pick(world_.rivals);
    world_.router.broadcast("jackpotwin",
                            winNotice(emptyPool(theme), rival.name, rival.vipLevel, rival.picture));
    pushPool(theme);
}

Coins Jackpots::emptyPool(int theme) {
    const Coins coins = pools_[theme];
    setPool(theme, seedPool);
    return coins;
}

void Jackpots::setPool(int theme, Coins coins) {
    pools_[theme] = coins;
    world_.database.save("jackpot", std::to_string(theme), coins);
}

// The title in a theme counts to whichever pool it hears of, so it must hear only of its own.
void Jackpots::pushPool(int theme) {
    const Json pool = Json::object({{"mapId", theme}, {"jackPotPool", pools_[theme]}});
    for (const Account* player : world_.router.online())
        if (player->theme == 0 || player->theme == theme) world_.router.push(*player, "jackpotpool", pool);
}

}  // namespace practice

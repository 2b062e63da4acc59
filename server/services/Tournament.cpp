/*
 * Computes the standings and prizes of one round from little stored data: theme, round, end and
 * the players' scores. The rivals are drawn anew at each call from a generator named after theme
 * and round, and scaled by the time elapsed, so that they keep their identity while their scores
 * grow. Players are merged in, the list is sorted, and the pool follows from the sum of the
 * scores.
 */
#include "server/services/Tournament.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace practice {
namespace {

// The shares add up to 100, so the ten places together use up the pool, apart from rounding.
constexpr std::array<int, Standings::placesPaid> percentByPlace{30, 20, 15, 5, 5, 5, 5, 5, 5, 5};
constexpr Coins basePool = 40'000;
constexpr int percentOfScoresPooled = 3;
constexpr int roundsPerPointsRound = 3;
constexpr int pointsPrize = 2'000;

constexpr int fewestRivals = 22;
constexpr double bestRivalScore = 400'000;
constexpr double worstRivalScore = 5'000;

// `progress` runs from 0 to 1 over the round.
std::vector<Entrant> rivalsAt(double progress, std::vector<Rival> rivals, Random random) {
    random.shuffle(rivals);
    rivals.resize(random.between(fewestRivals, rivalCount));
    std::vector<Entrant> entrants;
    for (const Rival& rival : rivals) {
        // Few play hard. Each starts fast or slow, so that places change hands.
        const double skill = random.real();
        // Cubing the skill keeps most scores low: a skill of 0.5 gives 5,000 + 395,000 * 0.125 =
        // 54,375.
        const double finalScore =
            worstRivalScore + (bestRivalScore - worstRivalScore) * skill * skill * skill;
        // The random term vanishes at 0 and 1, so a rival starts at nothing and ends exactly at
        // its final score. Halfway, between 0.3 and 0.7 of that is done. The factor stays below 1
        // in size, so a score never falls.
        const double done = progress + random.real(-0.8, 0.8) * progress * (1 - progress);
        entrants.push_back(
            {static_cast<Coins>(finalScore * done), rival.name, rival.picture, rival.vipLevel});
    }
    return entrants;
}

}  // namespace

int Standings::placeOf(const Account& player) const {
    const auto found = std::ranges::find(entrants, player.uid, &Entrant::uid);
    return found == entrants.end() ? 0 : static_cast<int>(found - entrants.begin()) + 1;
}

Prize Standings::prizeFor(int place) const {
    // The place must be 1 to 10, as at() throws for others. First place takes 15,000 of a pool of
    // 50,000.
    const int percent = percentByPlace.at(place - 1);
    return {pool * percent / 100, points * percent / 100};
}

int Tournament::points() const {
    return (theme + round) % roundsPerPointsRound == 0 ? pointsPrize : 0;
}

std::chrono::seconds Tournament::timeLeft(Time now) const {
    // A round that has yet to begin reads as a full hour left, which makes its progress 0.
    return std::clamp(endsAt - now, 0s, length);
}

Standings Tournament::standings(World& world) const {
    const double progress = 1 - timeLeft(world.now) / glim::Seconds(length);
    auto entrants =
        rivalsAt(progress, world.rivals, world.randomFor(fmt::format("tournament {} {}", theme, round)));
    for (const Account& player : world.accounts.all())
        if (scores.contains(player.uid))
            entrants.push_back(
                {scores.at(player.uid), player.name, player.avatar(), player.vipLevel, player.uid});
    // Stable, so on equal scores a rival, added earlier, stays ahead of a player.
    std::ranges::stable_sort(entrants, std::greater(), &Entrant::score);

    Coins total = 0;
    for (const Entrant& entrant : entrants) total += entrant.score;
    // Scores of 1,000,000 in total make a pool of 40,000 + 30,000 = 70,000.
    return {std::move(entrants), basePool + total * percentOfScoresPooled / 100, points()};
}

Json Tournament::toRecord() const {
    Json pairs = Json::array();
    for (const auto& [uid, score] : scores) pairs.push(Json::object({{"uid", uid}, {"score", score}}));
    return Json::object({{"theme", theme}, {"round", round}, {"endsAt", toStamp(endsAt)}, {"scores", pairs}});
}

Tournament Tournament::fromRecord(const Json& record) {
    Tournament tournament{record["theme"].integer(), record["round"].integer(),
                          fromStamp(record["endsAt"].int64())};
    for (const Json& pair : record["scores"].items())
        tournament.scores[pair["uid"].integer()] = pair["score"].int64();
    return tournament;
}

}  // namespace practice

/*
 * Keeps one running round for each theme in running_ and drives it from the world's tick. Entering
 * a theme or paying for a spin leads to score, which saves the round and pushes the new ranking.
 * The tick opens the rounds the first time, pushes rankings periodically, and finishes a round
 * that is due by replacing it in place with the next one. Standings are not cached: each request,
 * push or ending computes them afresh. Until the first tick running_ is empty, so scores are
 * ignored and requests for a theme's standings are refused.
 */
#include "server/services/Tournaments.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "server/services/Awards.h"

namespace practice {
namespace {

constexpr std::array tournamentThemes{1003, 1002, 1001, 1007, 1010};
// The first rounds are already under way, and end one after the other.
constexpr auto firstRoundLeft = 35min;
constexpr auto stagger = 5min;
// No ranking is pushed between rounds: it would restart a panel's countdown just before it reaches 0.
constexpr auto pause = 5s;
constexpr auto pushPeriod = 20s;
constexpr int pageSize = 3;

// Needs three entrants from firstPlace on, as at() throws past the end; callers pick the start
// accordingly.
Json page(const Standings& standings, int firstPlace) {
    Json rows = Json::array();
    for (int place = firstPlace; place < firstPlace + pageSize; ++place) {
        const Entrant& entrant = standings.entrants.at(place - 1);
        rows.push(Json::object({{"rank", place}, {"betNum", entrant.score}, {"picture", entrant.picture}}));
    }
    return rows;
}

Json ranking(const Standings& standings, int place, std::chrono::seconds timeLeft) {
    const int count = static_cast<int>(standings.entrants.size());
    // Centres the page on the player, but keeps it behind the top three and inside the list. Among
    // 30 entrants, place 10 shows 9 to 11, place 4 shows 4 to 6 and place 30 shows 28 to 30. The
    // bounds need at least 6 entrants, which the rivals alone provide.
    const int ownPageStart = std::clamp(place - 1, pageSize + 1, count - pageSize + 1);
    return Json::object({{"ranks", page(standings, 1)},
                         {"nextRanks", place > pageSize ? page(standings, ownPageStart) : Json::array()},
                         {"meRank", place},
                         {"awardNum", Standings::placesPaid},
                         {"rankNum", count},
                         {"meBet", standings.entrants.at(place - 1).score},
                         {"poolBet", standings.pool},
                         {"leftTime", timeLeft.count()},
                         {"isScore", standings.points > 0 ? 1 : 0}});
}

// The last row stands for places 4 to 10 together, which works only while those places have the
// same percentage.
Json prizeTable(const Standings& standings) {
    Json rows = Json::array();
    for (int place = 1; place <= pageSize + 1; ++place) {
        const Prize prize = standings.prizeFor(place);
        const Json rank =
            place <= pageSize ? Json(place) : Json(fmt::format("{}-{}", place, Standings::placesPaid));
        rows.push(Json::object({{"rank", rank}, {"award", prize.coins}, {"score", prize.points}}));
    }
    return Json::object({{"rankAward", rows}});
}

Json topThree(const Standings& standings) {
    Json rows = Json::array();
    for (int place = 1; place <= pageSize; ++place) {
        const Entrant& entrant = standings.entrants.at(place - 1);
        const Prize prize = standings.prizeFor(place);
        rows.push(Json::object({{"betNum", entrant.score},
                                {"award", prize.coins},
                                {"score", prize.points},
                                {"name", entrant.name},
                                {"vipLevel", entrant.vipLevel},
                                {"picture", entrant.picture}}));
    }
    return Json::object({{"topRank", rows}});
}

Json announcement(const Tournament& tournament) {
    return Json::object({{"isScore", tournament.points() > 0 ? 1 : 0}, {"mapId", tournament.theme}});
}

}  // namespace

Tournaments::Tournaments(World& world) : world_(world) {
    world.transactions.track(running_, nextPush_);
    Router& router = world.router;
    router.on({Model::general, 5, "QuerryRankList"}, [this](const Request&) { return list(); });
    router.on({Model::general, 10, "RankAllPrizes"},
              [this](const Request& request) { return prizeTable(standingsFor(request)); });
    router.on({Model::general, 11, "MSGID_QuerryTop3"},
              [this](const Request& request) { return topThree(standingsFor(request)); });
    world.tick.listen([this] { tick(); });
    // A bet of 0 still creates an entry, so a player is ranked from entering the theme, before the
    // first spin.
    world.enteredTheme.listen([this](Account& player) { score(player, player.theme, 0); });
    world.paidSpin.listen(
        [this](Account& player, const PaidSpin& spin) { score(player, spin.theme, spin.bet); });

    world.scenarios["tournament-end"] = [this](Account& player) {
        Tournament& tournament = nearest(player);
        // The end is moved first, so that the standings below are computed with the rivals' final
        // scores. The player then gets 1,000 more than the leader, which secures first place.
        tournament.endsAt = world_.now;
        tournament.scores[player.uid] = tournament.standings(world_).entrants.front().score + 1'000;
        finish(tournament);
    };
    world.scenarios["tournament-start"] = [this](Account& player) {
        Tournament& tournament = nearest(player);
        // Moves on at least one round, and at most three, since one round in three carries points.
        // The scores of the round left behind are dropped without awards.
        do tournament = {tournament.theme, tournament.round + 1, world_.now + Tournament::length};
        while (tournament.points() == 0);
        save(tournament);
        world_.router.broadcast("status_", announcement(tournament));
    };
}

// Resumes each theme's saved round, or starts round 1. Without records the five rounds end 35, 40,
// 45, 50 and 55 minutes from now.
void Tournaments::open() {
    Time endsAt = world_.now + firstRoundLeft;
    for (const int theme : tournamentThemes) {
        const Json record = world_.database.load("tournament", std::to_string(theme));
        Tournament tournament =
            record.isNull() ? Tournament{theme, 1, endsAt} : Tournament::fromRecord(record);
        // A clock that was set back could leave a saved end far in the future; this caps it at one
        // hour. An end that has already passed is kept, so the tick that called open finishes that
        // round at once and grants its awards.
        tournament.endsAt = std::min(tournament.endsAt, world_.now + Tournament::length);
        running_.push_back(tournament);
        endsAt += stagger;
    }
}

void Tournaments::tick() {
    if (running_.empty()) open();
    const bool pushDue = world_.now >= nextPush_;
    // The period is counted from this tick, not from the missed time, so a long halt brings one
    // push and not a series.
    if (pushDue) nextPush_ = world_.now + pushPeriod;

    for (Tournament& tournament : running_) {
        if (world_.now >= tournament.endsAt) {
            // Puts the next round into the same element, so the announcement below describes the
            // new round and not the one that ended.
            finish(tournament);
            // Those who play this theme are looking at the end of the last round.
            for (const Account* player : world_.router.online())
                if (player->theme != tournament.theme)
                    world_.router.push(*player, "status_", announcement(tournament));
        } else if (pushDue) {
            pushRanking(tournament);
        }
    }
}

// The round is saved on every call, so bets already counted survive a restart. A theme without a
// tournament is passed over.
void Tournaments::score(const Account& player, int theme, Coins bet) {
    Tournament* tournament = find(theme);
    if (!tournament) return;
    tournament->scores[player.uid] += bet;
    save(*tournament);
    pushRanking(*tournament);
}

void Tournaments::pushRanking(const Tournament& tournament) {
    // More than an hour left means that the pause after the last round is still on.
    if (tournament.endsAt - world_.now > Tournament::length) return;
    for (const Account* player : world_.router.online()) {
        // Only players with a score are pushed to, because ranking needs a place of at least 1.
        if (player->theme != tournament.theme || !tournament.scores.contains(player->uid)) continue;
        const Standings standings = tournament.standings(world_);
        world_.router.push(*player, fmt::format("theme_{}", tournament.theme),
                           ranking(standings, standings.placeOf(*player), tournament.timeLeft(world_.now)));
    }
}

// The order matters. The last ranking is pushed and the standings and end time are copied while
// the old round is still there; the assignment after that wipes its scores.
void Tournaments::finish(Tournament& tournament) {
    pushRanking(tournament);
    const Standings standings = tournament.standings(world_);
    const Time endedAt = tournament.endsAt;
    // Saved before the awards, so that a kill in between cannot grant them twice.
    tournament = {tournament.theme, tournament.round + 1, world_.now + pause + Tournament::length};
    save(tournament);

    for (Account& player : world_.accounts.all()) {
        const int place = standings.placeOf(player);
        // Rivals hold places as well, and the share of a place held by one is paid to nobody.
        if (place == 0 || place > Standings::placesPaid) continue;
        grantAward(player, tournament.theme, place, standings.prizeFor(place), endedAt);
        world_.accounts.save(player);
    }
}

void Tournaments::save(const Tournament& tournament) {
    world_.database.save("tournament", std::to_string(tournament.theme), tournament.toRecord());
}

Json Tournaments::list() {
    Json rows = Json::array();
    for (const Tournament& tournament : running_) {
        // During the pause this already shows the next round, with a full hour left.
        const Standings standings = tournament.standings(world_);
        rows.push(Json::object({{"mapId", tournament.theme},
                                {"rankScore", standings.points},
                                {"poolBet", standings.pool},
                                {"leftTime", tournament.timeLeft(world_.now).count()},
                                {"totalTime", Tournament::length.count()},
                                {"rankNum", standings.entrants.size()}}));
    }
    return Json::object({{"rankArr", rows}});
}

Standings Tournaments::standingsFor(const Request& request) {
    const Tournament* tournament = find(request.param["mapId"].integer());
    if (!tournament) throw Refusal{Status::paramError};
    return tournament->standings(world_);
}

// The pointer leads into running_ and stays valid as long as the vector does not grow; only open
// adds to it.
Tournament* Tournaments::find(int theme) {
    const auto found = std::ranges::find(running_, theme, &Tournament::theme);
    return found == running_.end() ? nullptr : &*found;
}

// The fallback needs running_ to be filled, which the first tick does.
Tournament& Tournaments::nearest(const Account& player) {
    Tournament* own = find(player.theme);
    return own ? *own : running_.front();
}

}  // namespace practice

/*
 * Keeps each player's daily scores, throne earnings and ticket day in the account's state, and
 * answers the hall's requests from them. Nothing pays the thrones as time passes: load works out
 * what has been earned since the last save, and callers that change the record then store it with
 * save. Standings are computed afresh from a Contest for whatever moment is asked about, which
 * lets the same code serve the present, past days and the news. The tick compares two such moments
 * to tell online players what has changed.
 */
#include "server/gambler/GamblerHall.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {
namespace {

using Quarters = std::chrono::duration<std::int64_t, std::ratio<15 * 60>>;

// What each throne earns its holder at every full quarter of an hour.
constexpr Coins throneEarnings[throneCount] = {3'000, 1'500, 750};
// Serves both as the number of days listed in the history and as the age up to which load keeps
// scores, so the two stay in step.
constexpr int historyDays = 7;
constexpr auto newsInterval = 1min;

// The lower bound matters: a player without a score has rank 0, which would otherwise index
// throneEarnings at -1.
bool isThrone(int rank) {
    return rank >= 1 && rank <= throneCount;
}

// Reads the first three entries unchecked, relying on the promise of Standings that there are
// enough for the thrones.
Json describeThrones(const Contest::Standings& standings) {
    Json thrones = Json::array();
    for (int i = 0; i < throneCount; ++i) {
        const auto& [holder, score] = standings.entries[i];
        thrones.push(Json::object({{"name", holder.name},
                                   {"vipLevel", holder.vipLevel},
                                   {"picture", holder.picture},
                                   {"score", score},
                                   {"perBet", throneEarnings[i]}}));
    }
    return thrones;
}

// Midnight itself already belongs to the next contest, so a day's final standings are taken one
// second before it.
Time lastSecondOfDay(Time time) {
    return std::chrono::floor<std::chrono::days>(time) + 24h - 1s;
}

std::string describeDate(Time time) {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
    return fmt::format("{}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

}  // namespace

GamblerHall::GamblerHall(World& world) : world_(world) {
    world.transactions.track(forcedTheme_, lastNews_);
    // The handlers are const because they change only the account passed to them, never the hall
    // itself. The inner lambda copies the member pointer, since it outlives this constructor.
    const auto answer = [this](int act, std::string msgid, Json (GamblerHall::*handler)(Account&) const) {
        world_.router.on({Model::general, act, std::move(msgid)}, [this, handler](const Request& request) {
            return (this->*handler)(request.player);
        });
    };
    answer(14, "ColletTicket", &GamblerHall::collectTicket);
    answer(15, "RequestGambler", &GamblerHall::describeHall);
    answer(16, "GamblerPrize", &GamblerHall::collectPrize);
    answer(17, "GamblerHistory", &GamblerHall::describeHistory);
    world.enterHall.listen([this](Account& player, Json& reply) {
        reply.set("showFixed", 1).set("isReceiveTicket", load(player).ticketDay >= dayOf(world_.now) ? 1 : 0);
    });
    world.tick.listen([this] { announceNews(); });
    offerScenarios();
}

// Loading first pays the quarters gone by at the old score; saving then starts the new one from
// now. An equal score is not an improvement, and a score of 0 is never stored.
bool GamblerHall::post(Account& player, Coins score) {
    Record record = load(player);
    if (score <= record.scoreOn(world_.now)) return false;
    record.scores[dayOf(world_.now)] = score;
    save(player, record);
    return true;
}

// The holder of the first throne gets both messages, those of the other two only the first.
void GamblerHall::announceThrone(Account& player) {
    const Contest::Standings standings = standingsAt(world_.now, player, load(player));
    if (isThrone(standings.rank)) pushThrones(player, standings);
    if (standings.rank == 1) pushChampion(player, standings);
}

Coins GamblerHall::Record::scoreOn(Time time) const {
    const auto found = scores.find(dayOf(time));
    return found == scores.end() ? 0 : found->second;
}

// Changes only the returned copy. Without a save, the next load starts from the same stored moment
// and counts the same quarters again.
GamblerHall::Record GamblerHall::load(Account& player) const {
    const Json saved = player.state["gambler"];
    Record record{.pool = saved["pool"].int64(0), .ticketDay = saved["ticketDay"].int64(-1)};
    for (const auto& [day, score] : saved["scores"].members()) record.scores[std::stoll(day)] = score.int64();

    // Posting a score saves the record, so nothing is left to earn beyond the day on which it was last saved.
    const Time from = fromStamp(saved["earnedUntil"].int64(toStamp(world_.now)));
    // An account with no stored moment starts from now and so earns nothing for the past.
    if (const Coins score = record.scoreOn(from)) {
        const Contest contest(world_, from);
        const Time until = std::min(world_.now, contest.end());
        // Starts at the first quarter strictly after the last save, so none is paid twice. From
        // 10:07 to 10:40 it visits 10:15 and 10:30, which earns a first place 6,000. The rank is
        // looked up anew each time, as rivals may have overtaken the player in between, and the
        // quarter at midnight still counts for the closing day.
        for (Time time = std::chrono::floor<Quarters>(from) + Quarters(1); time <= until; time += Quarters(1))
            if (const int rank = contest.standingsAt(time, player, score).rank; isThrone(rank))
                record.pool += throneEarnings[rank - 1];
    }
    // Should the clock have gone back, the later moment stays, so that quarters already paid are
    // not paid again.
    record.earnedUntil = std::max(from, world_.now);
    // Has to follow the earnings: after a long absence, the score they are worked out from may
    // itself be old enough to be dropped here.
    std::erase_if(record.scores,
                  [&](const auto& entry) { return entry.first < dayOf(world_.now) - historyDays; });
    return record;
}

// Replaces the whole saved object, so a new field of Record must be written here and read in load,
// or it is lost.
void GamblerHall::save(Account& player, const Record& record) {
    Json scores = Json::object();
    for (const auto& [day, score] : record.scores) scores.set(std::to_string(day), score);
    player.state["gambler"] = Json::object({{"scores", scores},
                                            {"pool", record.pool},
                                            {"earnedUntil", toStamp(record.earnedUntil)},
                                            {"ticketDay", record.ticketDay}});
}

// The same moment selects both the contest and the player's score, so a score is never ranked
// among another day's rivals.
Contest::Standings GamblerHall::standingsAt(Time time, const Account& player, const Record& record) const {
    return Contest(world_, time).standingsAt(time, player, record.scoreOn(time));
}

// The stored day makes a repeated request harmless: it gets the unchanged ticket count.
Json GamblerHall::collectTicket(Account& player) const {
    if (Record record = load(player); record.ticketDay < dayOf(world_.now)) {
        record.ticketDay = dayOf(world_.now);
        ++player.tickets;
        save(player, record);
    }
    return Json::object({{"ticketNum", player.tickets}});
}

Json GamblerHall::describeHall(Account& player) const {
    const Record record = load(player);
    const Contest contest(world_, world_.now);
    const Contest::Standings standings = contest.standingsAt(world_.now, player, record.scoreOn(world_.now));
    // Without a forced theme, even day numbers open 1002 and odd ones 1016.
    return Json::object({{"openMapId", forcedTheme_.value_or(themes[dayOf(world_.now) % std::ssize(themes)])},
                         {"leftSec", (contest.end() - world_.now).count()},
                         {"needTicketNum", 1},
                         {"ranks", describeThrones(standings)},
                         {"allNum", standings.entries.size()},
                         {"meRank", standings.rank},
                         {"meScore", record.scoreOn(world_.now)},
                         {"mePicture", player.picture},
                         {"meTicketNum", player.tickets},
                         {"meBetPool", record.pool}});
}

Json GamblerHall::collectPrize(Account& player) const {
    Record record = load(player);
    // The pool already holds the quarters up to now, because load has just added them. It is
    // emptied before the save, so the same coins cannot be collected twice.
    const Coins award = std::exchange(record.pool, 0);
    player.coins += award;
    save(player, record);
    return Json::object({{"awardCoin", award}, {"coin", player.coins}, {"meBetPool", record.pool}});
}

Json GamblerHall::describeHistory(Account& player) const {
    const Record record = load(player);
    Json records = Json::array();
    for (int daysAgo = 1; daysAgo <= historyDays; ++daysAgo) {
        // Runs from yesterday backwards. The oldest of the seven days is also the oldest that load
        // keeps, and a day without a score shows rank 0.
        const Time close = lastSecondOfDay(world_.now) - std::chrono::days(daysAgo);
        const Contest::Standings standings = standingsAt(close, player, record);
        records.push(Json::object({{"recordDate", describeDate(close)},
                                   {"meRank", standings.rank},
                                   {"firstPic", standings.entries[0].holder.picture},
                                   {"secondPic", standings.entries[1].holder.picture},
                                   {"thirdPic", standings.entries[2].holder.picture}}));
    }
    return Json::object({{"records", records}});
}

void GamblerHall::announceNews() {
    const Time now = world_.now;
    if (now < lastNews_ + newsInterval) return;
    // The time moves on even when nothing is sent below. It starts at the epoch, so the first tick
    // merely sets the starting point.
    const Time before = std::exchange(lastNews_, now);
    // What happened while the server was not running is no news.
    if (now > before + 2 * newsInterval) return;

    for (Account* player : world_.router.online()) {
        const Record record = load(*player);
        const Contest::Standings standings = standingsAt(now, *player, record);
        // At the turn of the day the closed contest's result is sent instead of a change of
        // thrones, since the new day's standings cannot be compared with it.
        if (dayOf(before) != dayOf(now))
            pushChampion(*player, standingsAt(lastSecondOfDay(before), *player, record));
        else if (describeThrones(standings) != describeThrones(standingsAt(before, *player, record)))
            pushThrones(*player, standings);
    }
}

void GamblerHall::pushThrones(const Account& player, const Contest::Standings& standings) {
    world_.router.push(player, "fixedRankChange",
                       Json::object({{"meRank", standings.rank}, {"rank", describeThrones(standings)}}));
}

void GamblerHall::pushChampion(const Account& player, const Contest::Standings& standings) {
    world_.router.push(player, "sendFixedRank", Json::object({{"rank", describeThrones(standings)}}));
}

void GamblerHall::offerScenarios() {
    auto& scenarios = world_.scenarios;
    for (const int theme : themes)
        scenarios[fmt::format("gambler-{}", theme)] = [this, theme](Account&) { forcedTheme_ = theme; };
    scenarios["gambler-tickets"] = [](Account& player) { player.tickets += 20; };
    scenarios["gambler-prize"] = [this](Account& player) {
        Record record = load(player);
        record.pool += throneEarnings[0];
        save(player, record);
    };
    scenarios["gambler-throne"] = [this](Account& player) {
        // Beats the best score of the day's last second, not just the present one. The player's
        // own entry is among those compared, so every repetition goes 500 higher.
        post(player, standingsAt(lastSecondOfDay(world_.now), player, load(player)).entries[0].score + 500);
        announceThrone(player);
    };
    scenarios["gambler-champion"] = [this](Account& player) {
        pushChampion(player, standingsAt(world_.now, player, load(player)));
    };
}

}  // namespace practice

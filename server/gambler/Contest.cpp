/*
 * Gives every rival a score and a posting time for one day, sorted once from the highest score.
 * Standings keep that order while leaving out later posts, so the player can be slipped in without
 * sorting again.
 */
#include "server/gambler/Contest.h"

#include <algorithm>
#include <cmath>

namespace practice {
namespace {

// An average game scores about 6,000, so a throne takes a lucky game or a few right flips.
constexpr double lowestScore = 1'500;
constexpr double highestScore = 40'000;
constexpr std::size_t earlyRivals = 12;

}  // namespace

Contest::Contest(const World& world, Time time) : start_(std::chrono::floor<std::chrono::days>(time)) {
    Random random = world.randomFor("gambler contest " + std::to_string(dayOf(time)));
    std::vector<Rival> rivals = world.rivals;
    random.shuffle(rivals);
    for (const Rival& rival : rivals) {
        // Spreads scores evenly by ratio, so high ones are rarer: a draw of 0.5 gives 7,745. The
        // division then rounds down to a multiple of five.
        const auto score =
            static_cast<Coins>(lowestScore * std::pow(highestScore / lowestScore, random.real()));
        // The first twelve after the shuffle post at midnight, so the table is never bare when
        // there are rivals.
        const int second = posts_.size() < earlyRivals ? 0 : random.between(1, 24 * 60 * 60 - 1);
        posts_.push_back({{rival, score / 5 * 5}, start_ + std::chrono::seconds(second)});
    }
    std::ranges::stable_sort(posts_, std::greater{}, [](const Post& post) { return post.entry.score; });
}

Contest::Standings Contest::standingsAt(Time time, const Account& player, Coins score) const {
    Standings standings;
    for (const Post& post : posts_)
        if (post.time <= time) standings.entries.push_back(post.entry);
    if (score <= 0) return standings;

    const auto place =
        std::ranges::find_if(standings.entries, [&](const Entry& entry) { return entry.score < score; });
    // Counted before the insertion, which invalidates the iterator. A tie ranks below its equals:
    // 7,000 against 9,000, 7,000 and 5,000 comes third.
    standings.rank = static_cast<int>(place - standings.entries.begin()) + 1;
    standings.entries.insert(place, {{player.name, player.picture, player.vipLevel}, score});
    return standings;
}

}  // namespace practice

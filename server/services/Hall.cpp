#include "server/services/Hall.h"

#include "server/world/Levels.h"

namespace practice {

Hall::Hall(World& world) : world_(world) {
    world.router.on({Model::lobby, 1, "enterHall"},
                    [this](const Request& request) { return enter(request); });
    world.scenarios["broke"] = [](Account& player) { player.coins = 0; };
}

Json Hall::enter(const Request& request) {
    Account& player = request.player;
    player.picture = request.param["picture"].text(player.picture);
    player.theme = 0;

    const int featured = featuredTheme(player);
    Json mapInfo = Json::array();
    for (int id = Themes::first; id <= Themes::last; ++id)
        mapInfo.push(Json::object({{"mapId", id},
                                   {"openLevel", world_.themes.openLevel(id)},
                                   {"showFeature", id == featured ? 1 : 0}}));

    Json reply = Json::object({{"mapInfo", mapInfo},
                               {"openFeature", featured ? 1 : 0},
                               {"featureMapIds", featured ? Json::array({featured}) : Json::array()},
                               {"ticketNum", player.tickets}});
    describeProgress(player, reply);
    world_.enterHall.raise(player, reply);
    return reply;
}

// The banner enters its theme without looking at the lock, so it shows the one that the player opened last.
int Hall::featuredTheme(const Account& player) const {
    const Themes& themes = world_.themes;
    int featured = 0;
    for (const int id : themes.playable())
        if (themes.isOpen(id, player) && (!featured || themes.openLevel(id) >= themes.openLevel(featured)))
            featured = id;
    return featured;
}

}  // namespace practice

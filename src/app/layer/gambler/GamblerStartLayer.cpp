/*
 * Offers three stakes, and starts a game on the given map if the player holds enough tickets.
 */
#include "app/layer/gambler/GamblerStartLayer.h"

#include "app/layer/gambler/TicketCount.h"
#include "app/layer/shop/Cashier.h"
#include "app/publicdata/Constants.h"
#include "platform/storage/Store.h"

namespace glim {

GamblerStartLayer::GamblerStartLayer(GamblerGate& lvscene, Coins ticketnum, int mapid)
    : Window("kog_start"), lvscene_(lvscene), ticketnum_(ticketnum), mapid_(mapid) {
    layout().onTap("close_btn", [this] { removeFromParent(); });
    for (const int stake : {1, 5, 10})
        layout().onTap("ticket_btn" + std::to_string(stake), [this, stake] { gotoGameWithTicket(stake); });
    fitTicketCount(layout(), ticketnum);
}

// The server takes the tickets, when the game's scene enters.
void GamblerStartLayer::gotoGameWithTicket(int stake) {
    // With 4 tickets, a stake of 5 leads to the cashier and leaves this window open, while 1 still
    // starts a game.
    if (ticketnum_ < stake) return lvscene_.cashier().onBuyCoins();
    // `enterGamblerGame` is passed just the map, so the stake is stored before the call.
    store().set(GamblerTicketNumKey, stake);
    store().flush();
    lvscene_.enterGamblerGame(mapid_);
    removeFromParent();
}

}  // namespace glim

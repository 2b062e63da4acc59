/*
 * A tap sends the collect request through `ticket_`; the answer lets a ticket picture fly off and
 * removes the button.
 */
#include "app/layer/gambler/ButtonReadTicket.h"

#include "app/layer/common/CoinUI.h"
#include "app/publicdata/NetManager.h"

namespace glim {

ButtonReadTicket::ButtonReadTicket()
    : Layout("but_read_ticket"),
      ticket_(
          *this, GameConst::MSGID_ColletTicket, [] { netManager().collectGamblerTicket(); },
          [this](const Json&) { onCollect(); }) {
    onTap("collect_btn", [this] { ticket_.ask(); });
    play("in");
    shimmerNowAndThen(*this, "loop", {.longest = 6s});
}

void ButtonReadTicket::onCollect() {
    const Vec2 start = node("ticketlayer").position();
    // Added to the parent, since this button goes at the end of the call and would take a child
    // with it before the one-second jump is over.
    parent()
        ->addChild<Sprite>(10, "icon_but_ticket.png", start)
        .tween()
        .jumpTo(start - Vec2{130, 150}, 160, 1, 1s)
        .remove();
    removeFromParent();
}

}  // namespace glim

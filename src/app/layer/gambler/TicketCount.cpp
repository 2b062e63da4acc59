/*
 * Writes a ticket count and makes room for its digits by shifting the icon and resizing the frame.
 */
#include "app/layer/gambler/TicketCount.h"

#include "app/publicdata/NumFormatTool.h"

namespace glim {

void fitTicketCount(Layout& layout, Coins tickets) {
    constexpr double frameWidths[] = {140, 160, 210, 240};
    const int extraDigits = (tickets >= 10'000) + (tickets >= 100'000) + (tickets >= 1'000'000);
    layout.label("ticket_label").setText(NumFormatTool::getResultNum(tickets));
    // The move is relative, so it adds up if repeated; 25'000 tickets give one extra digit, 10 to
    // the left and a frame 160 wide.
    layout.node("ticket_icon").moveBy({-10.0 * extraDigits, 0});
    layout.node("ticket_frame").setSize({frameWidths[extraDigits], 40});
}

}  // namespace glim

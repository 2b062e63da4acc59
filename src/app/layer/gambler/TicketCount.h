// The count of tickets that the entry and the double-up show alike.
#pragma once

#include "platform/ui/Layout.h"

namespace glim {

// Writes "ticket_label", and makes room for it. Once for a layout.
void fitTicketCount(Layout& layout, Coins tickets);

}  // namespace glim

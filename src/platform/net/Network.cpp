#include "platform/net/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <string_view>

namespace glim {
namespace {

Network kindOf(const ifaddrs& interface) {
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    if (family != AF_INET && family != AF_INET6) return Network::none;
    if (!(interface.ifa_flags & IFF_RUNNING) || (interface.ifa_flags & IFF_LOOPBACK)) return Network::none;
    const std::string_view name = interface.ifa_name;
    return name.starts_with("ww") || name.starts_with("rmnet") ? Network::mobile : Network::wifi;
}

}  // namespace

Network probeNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Network::wifi;  // unknown: let the request find out
    Network best = Network::none;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) best = std::max(best, kindOf(*each));
    freeifaddrs(interfaces);
    return best;
}

}  // namespace glim

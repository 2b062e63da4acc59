// What kind of network the device is on.
#pragma once

namespace glim {

// A cable counts as Wi-Fi: what matters is that downloads cost the player nothing.
enum class Network { none, mobile, wifi };

// The best of the interfaces that are up, loopback aside.
Network probeNetwork();

}  // namespace glim

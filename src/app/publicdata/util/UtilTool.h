// Every call to the native side and to the game server's HTTP services. Each subject has its own header.
#pragma once

#include "app/publicdata/util/Adverts.h"
#include "app/publicdata/util/Analytics.h"
#include "app/publicdata/util/DeviceServices.h"
#include "app/publicdata/util/Facebook.h"
#include "app/publicdata/util/Purchases.h"
#include "platform/core/Current.h"

namespace glim {

// The native bridge must exist first.
class UtilTool : public DeviceServices,
                 public Analytics,
                 public Purchases,
                 public Adverts,
                 public Facebook,
                 public Current<UtilTool> {};

inline UtilTool& utilTool() {
    return UtilTool::current();
}

}  // namespace glim

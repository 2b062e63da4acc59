// The driver's command language; docs/driver.md describes it.
#pragma once

#include <string>

#include "platform/core/Json.h"
#include "tools/drive/Driver.h"

namespace glim::drive {

// Runs one line. The answer holds "ok", and "error" when that is false.
Json execute(Driver& driver, const std::string& line);

}  // namespace glim::drive

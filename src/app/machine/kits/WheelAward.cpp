/*
 * Reads a wheel's stop and prize, wrapping the index into 1 to `sectors`.
 */
#include "app/machine/kits/WheelAward.h"

namespace glim {

WheelAward WheelAward::parse(const Json& json, int sectors) {
    // With 9 sectors, 10 gives 1, 0 gives 9 and -1 gives 8.
    const int index = (json["index"].integer() % sectors + sectors - 1) % sectors + 1;
    return {index, parseAmount(json["betNum"])};
}

}  // namespace glim

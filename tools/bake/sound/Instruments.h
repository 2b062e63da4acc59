// The instruments of the synthesiser. Each plays one note at a time, and all are about equally loud.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/bake/sound/Wave.h"

namespace bake::sound {

/// Winds and strings stop when the note does; what is struck rings on, and a drum has its own pitch.
using Instrument = std::function<Wave(double hertz, double seconds)>;

const std::map<std::string, Instrument>& instruments();

/// Noise or a pure tone that slides from one frequency to another, swelling and then dying away.
struct Sweep {
    double from, to;
    double seconds, attack;
    /// The sharpness of the noise's filter; 0 gives the pure tone.
    double q = 0;
    /// Beats of the loudness in a second, as of wings.
    double flutter = 0;
    uint32_t seed = 0;
};

Wave render(const Sweep& sweep);

}  // namespace bake::sound

// Whether a place that a reply's list names again counts again: a theme's descriptor says it of its wilds,
// and the reply's reader applies it.
#pragma once

namespace glim {

enum class Repeats { dropped, kept };

}  // namespace glim

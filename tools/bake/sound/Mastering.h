// What turns a dry mix into a finished sound: a room, a proper end or a seamless loop, and an even level.
#pragma once

#include "tools/bake/sound/Wave.h"

namespace bake::sound {

/// Adds the reflections of a room in which sound takes `seconds` to die; the mix grows by that much.
void reverberate(Stereo& mix, double amount, double seconds);

/// Lays all that rings on after `length` samples over the beginning, where the next round will need it.
void closeLoop(Stereo& mix, size_t length);

/// Drops the end of the tail, which nobody would hear.
void trimTail(Stereo& mix);

/// Brings the loudest stretch of `seconds` to `decibels`, or as near as the peaks leave room for.
void setLevel(Stereo& mix, double decibels, double seconds);

}  // namespace bake::sound

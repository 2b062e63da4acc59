// MP3 encoding. The file's header tells a decoder exactly which samples are the sound, so loops have no gap.
#pragma once

#include <string>

#include "tools/bake/sound/Wave.h"

namespace bake::sound {

std::string encodeMp3(const Stereo& sound, bool loops);

}  // namespace bake::sound

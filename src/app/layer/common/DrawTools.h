// The two ways in which the machines dim what they draw: win lines that fade in, and items out of play.
#pragma once

#include "platform/scene/Node.h"

namespace glim {

// Opacities run from 0 to 255. Either call takes the place of a running fade.
struct LineFadeTool {
    static void setLineOpacity(Node& line, double opacity) {
        line.stopAll();
        line.setOpacity(opacity);
    }
    static void runFadeTo(Node& line, Seconds dura, double opacity) {
        line.stopAll();
        line.tween().fadeTo(opacity, dura);
    }
    static void runFadeIn(Node& line, Seconds dura) { runFadeTo(line, dura, 255); }
};

struct NodeToGrayTool {
    static Node& toGray(Node& node) { return node.setGrey(true); }
};

}  // namespace glim

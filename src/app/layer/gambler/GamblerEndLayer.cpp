/*
 * Fills the score notice from a result; a press in either notice just removes it.
 */
#include "app/layer/gambler/GamblerEndLayer.h"

#include "app/publicdata/NumFormatTool.h"

namespace glim {

GamblerEndLayer::GamblerEndLayer(const GamblerResult& result, bool isBackToLobby) : Window("kog_score") {
    layout().onTap("ok_btn", [this] { removeFromParent(); });
    layout().label("score_label").setText(NumFormatTool::getResultNum(result.finalWinAll));
    layout()
        .label("extra_label")
        .setText(NumFormatTool::plain(result.jiacheng) + "% EXTRA")
        .setVisible(!isBackToLobby);
}

// GamblerGuessGame waits for this window to be gone before it takes the score away, so both
// buttons need do no more than remove it.
GamblerWrongFlip::GamblerWrongFlip() : Window("window_kog_gamble") {
    for (const char* control : {"ok_btn", "close_btn"})
        layout().onTap(control, [this] { removeFromParent(); });
}

}  // namespace glim

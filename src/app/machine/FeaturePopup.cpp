#include "app/machine/FeaturePopup.h"

#include "app/layer/common/PopupCountdown.h"
#include "app/publicdata/MusicPlay.h"
#include "app/publicdata/NumFormatTool.h"

namespace glim {

std::string atlasText(Coins amount) {
    std::string text = NumFormatTool::getResultNum(amount);
    std::ranges::replace(text, ',', ':');
    return text;
}

void showAmount(Label& label, Coins amount) {
    label.setText(dynamic_cast<GlyphLabel*>(&label) ? atlasText(amount)
                                                    : NumFormatTool::getResultNum(amount));
}

FeaturePopup::FeaturePopup(const PopupStyle& style, Coins amount)
    : Window(style.layout), silent_(style.silent) {
    for (const auto& control : style.buttons) layout().onTap(control, [this] { close(); });
    if (style.plainDigits) {
        layout().label(style.amountLabel).setText(std::to_string(amount));
    } else if (!style.amountLabel.empty()) {
        showAmount(layout().label(style.amountLabel), amount);
    }
    if (style.countdownDrop)
        addCountdown(
            *this, [this] { close(); }, *style.countdownDrop);
}

Task FeaturePopup::holdFor(Task request, std::string nodeName) {
    held_ = true;
    layout().node(nodeName).setVisible(false);
    co_await waitUntil([&] { return !request.active(); });
    held_ = false;
    layout().node(nodeName).setVisible(true);
    if (pressed_) close();
}

void FeaturePopup::close() {
    pressed_ = true;
    if (held_) return;
    if (!silent_) musicPlay().playBtnEft();
    removeFromParent();
}

}  // namespace glim

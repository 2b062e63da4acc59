/*
 * Keeps two parts in one layout, each with its own bar and percent label, and shows one at a time.
 * The opener drives the progress through the setters.
 */
#include "app/layer/common/LoadingLayer.h"

#include "app/publicdata/Constants.h"
#include "platform/storage/Store.h"

namespace glim {

LoadingLayer::LoadingLayer(std::optional<int> theme) : Window("loading") {
    layout().onTap("cancle_btn", [this] { cancleCall_(); });
    showLoadingLayer();
    setThemeIcon(theme);
}

// Before the first theme is played there is none to show, until the opener names one.
void LoadingLayer::setThemeIcon(std::optional<int> theme) {
    // A theme passed in wins over the stored one; with an id of 0 or less the picture stays as it
    // is.
    const std::int64_t id = theme ? *theme : store().integer(CurLevelKey);
    if (id > 0) layout().sprite("theme_icon").setImage(fmt::format("jpcover_{}.jpg", id));
}

void LoadingLayer::showPart(bool downloading) {
    layout().node("origin_loading").setVisible(!downloading);
    layout().node("downloading_layer").setVisible(downloading);
}

void LoadingLayer::setLoadingPercent(double percent) {
    layout().get<ProgressBar>("loadingbar").setPercent(percent);
    layout().label("percent_label").setText(fmt::format("{}%", percent));
}

void LoadingLayer::setDownloadingPercent(double percent) {
    layout().get<ProgressBar>("loadingbar_green").setPercent(percent);
    // One decimal is fixed here, so 1 shows as "1.0%", while setLoadingPercent shows it as "1%".
    layout().label("percent_label_green").setText(fmt::format("{:.1f}%", percent));
}

}  // namespace glim

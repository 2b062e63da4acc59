// A theme's picture over either a loading bar, or a download bar with a cancel button.
#pragma once

#include "app/layer/common/BaseLayer.h"

namespace glim {

class LoadingLayer : public Window {
public:
    // It starts in its loading part. Without a theme it shows the one under "curlevel".
    explicit LoadingLayer(std::optional<int> theme = {});

    void setThemeIcon(std::optional<int> theme = {});
    void showLoadingLayer() { showPart(false); }
    void showDownloadingLayer() { showPart(true); }

    double loadingPercent() const { return layout().get<ProgressBar>("loadingbar").percent(); }
    void setLoadingPercent(double percent);
    void setDownloadingPercent(double percent);
    void setCancleDLCallBack(std::function<void()> call) { cancleCall_ = {*this, std::move(call)}; }

private:
    void showPart(bool downloading);

    Callback<> cancleCall_;
};

}  // namespace glim

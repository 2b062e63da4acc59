// The win box at the bottom centre of the play scene.
#pragma once

#include <optional>

#include "app/layer/play/GoldRain.h"
#include "platform/ui/Layout.h"

namespace glim {

class Scene_Totalbar : public Layer {
public:
    Scene_Totalbar();

    void setLineNum(int lines);
    void setFeatureLabel(std::string text);
    std::string featureLabel() const { return caption_.text(); }
    // A score is shown without the dollar sign.
    void setWinNum(Coins win, bool removeDollar = false);

    void playNormalWinEffect();
    // Its shower runs until onBigWinEnd().
    void playBigWinEffect(bool megaWin);
    void onBigWinEnd();

private:
    Task giveWayToCountdowns();
    std::optional<Rect> countdownOverWin() const;
    void stepAside(Label& label, const Rect& dial);

    Layout& layout_;
    Label& win_;
    Label& caption_;
    Handle<GoldRain> gold_;
};

}  // namespace glim

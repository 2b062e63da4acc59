// The pop-up before or after a feature. It goes at the first press, or when its countdown ends.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/common/PopupCountdown.h"
#include "app/machine/ReelView.h"
#include "app/machine/Theme.h"
#include "platform/ui/Layout.h"

namespace glim {

// An amount for a digit atlas, in which ":" is the thousands separator.
std::string atlasText(Coins amount);
// A digit label in place of one of the layout's, in its parent and at its place, under the same name unless
// given another.
Label& replaceByDigits(Layout& layout, std::string_view name, const DigitAtlas& digits,
                       std::string text = "0", double scale = 1, std::string newName = {});

// Writes an amount with the separator that suits the label.
void showAmount(Label& label, Coins amount);

// A shadow along the screen's top or bottom edge, over the play scene's controls, as wide as the screen.
Sprite& addEdgeShadow(Node& scene, std::string image, bool top);

class FeaturePopup : public Window {
public:
    // Its countdown stands on `over`, where one is given: over the play scene's controls, for a pop-up that
    // lies under them.
    FeaturePopup(const PopupStyle& style, Coins amount, Node* over = nullptr);
    ~FeaturePopup() override;

    // Keeps that node out of play until the request has been answered, and a press before then as the
    // style says.
    Task holdFor(Task request, std::string nodeName);
    // That node, elsewhere, goes as the pop-up is pressed.
    void goesWithIt(Node& node) { company_.add(node); }

    Event<> pressed;  // by a tap or by its countdown, before it slides away

private:
    void close();

    void showHeld(bool held);

    const PopupStyle::BeforeReply beforeReply_;
    const bool silent_;
    const std::string sound_;
    const bool pressDucks_;
    Handle<Node> sliding_;
    Handle<PopupCountdown> countdown_;
    NodeGroup company_;
    std::string heldNode_;
    bool held_ = false;
    bool pressed_ = false;
    bool closing_ = false;
};

}  // namespace glim

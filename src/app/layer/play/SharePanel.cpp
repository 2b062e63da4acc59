/*
 * Fills in the share counter, swaps the layout's marker for a text field and sends the post. The
 * text to send lives in post_, which starts as the default and is replaced when the player
 * finishes a message.
 */
#include "app/layer/play/SharePanel.h"

#include <fmt/format.h>

#include "app/layer/common/ThemeTitles.h"
#include "app/publicdata/Constants.h"
#include "app/publicdata/NetManager.h"
#include "app/publicdata/util/UtilTool.h"
#include "platform/storage/Store.h"
#include "platform/ui/TextField.h"

namespace glim {
namespace {

constexpr int sharesForReward = 2;

void showShareCount(Layout& layout) {
    const auto shares = store().integer(FaceBookShareTimesKey);
    // With 1 share the labels read "SHARE 1/2" and the gold shows; from 2 on they read "SHARE 2"
    // and it is hidden.
    const bool rewardAhead = shares < sharesForReward;
    const std::string text = rewardAhead ? fmt::format("SHARE {}/2", shares) : "SHARE 2";
    layout.label("share_label1").setText(text);
    layout.label("share_label2").setText(text);
    layout.node("gold_img").setVisible(rewardAhead);
}

}  // namespace

TextField& replaceByField(Node& marker, std::string hint) {
    TextStyle style;
    style.size = 20;
    style.color = Color::black();
    auto& field = marker.parent()->addChild<TextField>(marker.depth(), Size{320, 40}, style, std::move(hint));
    field.setAnchor({0, 0.5}).setPosition(marker.position() + Vec2{0, 10});
    // The field has taken its parent, depth and position from the marker by now; the marker must
    // not be used after this.
    marker.removeFromParent();
    return field;
}

int SharePanel::themeId() {
    return static_cast<int>(store().integer(CurLevelKey));
}

std::string SharePanel::themeName() {
    return glim::themeName(themeId());
}

SharePanel::SharePanel(Layout& layout, Node& countdown, std::string hint, std::string post)
    : post_(std::move(post)) {
    showShareCount(layout);
    TextField& field = replaceByField(layout.node("msg_label"), std::move(hint));
    // Each edit event comes here, so the countdown is held by a handle, as it may be gone already.
    // An empty message leaves post_ as it was.
    field.edited.listen(*this, [this, &field, countdown = Handle(countdown)](TextField::Edit edit) {
        dismiss(countdown);
        if (edit == TextField::Edit::returned && !field.text().empty()) post_ = field.text();
    });
}

void SharePanel::share(const std::string& title, std::function<void()> done) {
    const Callback<> whileOpen(*this, std::move(done));
    // The lambda holds whileOpen and not the panel, so the report to the server does not depend on
    // the panel's life.
    utilTool().shareMsgToFB(title, post_, themeId(), netManager(), [whileOpen](bool shared) {
        if (shared) netManager().informServerShareFBOk();
        whileOpen();
    });
}

}  // namespace glim

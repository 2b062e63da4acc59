// One theme on a lobby page: its cover in a frame, with a padlock or a feature tag.
#pragma once

#include <optional>

#include "app/layer/common/Cover_Locker.h"
#include "platform/core/Json.h"

namespace glim {

// Placed by its centre.
class ThemeSlot : public Node {
public:
    // Theme 0 is an empty slot. `levelNames` is the content of "levelName.json".
    ThemeSlot(int themeId, const Json& levelNames);

    int themeId() const { return themeId_; }
    bool locked() const { return static_cast<bool>(locker_); }
    // Where the cover, its padlock and its tag lie, clipped to the frame's opening.
    const Node& coverArea() const { return coverArea_; }

    // Without a level, no level opens it.
    void lock(std::optional<int> openLevel);
    void playLockAnimation() { locker_->playLockAnimation(); }
    void showFeatureTag();

private:
    Node& addCover(const Json& levelNames);

    int themeId_;
    Node& coverArea_;
    Node& cover_;
    Sprite& frame_;
    Handle<Cover_Locker> locker_;
};

}  // namespace glim

#include "app/layer/lobby/ThemeSlot.h"

#include <fmt/format.h>

#include "app/layer/common/ThemeTitles.h"
#include "app/publicdata/update/Installation.h"

namespace glim {
namespace {

constexpr Size frameSize{234, 212};
constexpr Size coverSize{224, 202};
// The cover, its padlock and its tag lie in an area under the frame, clipped to the frame's opening, so
// that the frame's border runs unbroken over them.
constexpr Vec2 coverCorner{5, 5};

bool onDevice(int themeId) {
    return themeId == 1002 || themeId == 1003 || Installation::ofTheme(themeId).exists();
}

// The others, and an empty slot, show the hall's own cover, whether or not the theme is on the device.
bool themeHasCover(int themeId) {
    return (themeId >= 1001 && themeId <= 1009) || (themeId >= 1011 && themeId <= 1023);
}

}  // namespace

ThemeSlot::ThemeSlot(int themeId, const Json& levelNames)
    : themeId_(themeId),
      coverArea_(addChild<Node>(-1)),
      cover_(addCover(levelNames).setPosition(coverSize.center())),
      frame_(addChild<Sprite>(0, "border_cover_color.png", frameSize.center())) {
    coverArea_.setSize(coverSize).setPosition(coverCorner).setClips(true);
    setName(fmt::format("theme_{}", themeId)).setAnchor({0.5, 0.5}).setSize(frameSize);
    frame_.setTint(Color::rgb(3, 202, 250));
}

// A cover comes to life once its theme is on the device.
Node& ThemeSlot::addCover(const Json& levelNames) {
    if (!themeHasCover(themeId_))
        return coverArea_.addChild<Sprite>(0, "default_theme.png").setSize(coverSize);
    if (!onDevice(themeId_)) return coverArea_.addChild<Sprite>(0, themeCover(themeId_)).setSize(coverSize);

    const std::string key = fmt::format("level{}", themeId_);
    auto& cover = coverArea_.addChild<Armature>(0, levelNames[0][key].text(""));
    cover.play(levelNames[1][key].text(""));
    return cover;
}

void ThemeSlot::lock(std::optional<int> openLevel) {
    locker_ = coverArea_.addChild<Cover_Locker>(1);
    locker_->setPosition({120, 92});
    openLevel ? locker_->setUnlockLevel(*openLevel) : locker_->setComingSoon();

    constexpr Color dimmed = Color::rgb(100, 100, 100);
    cover_.setTint(dimmed);
    frame_.setTint(dimmed);
    if (auto* animation = dynamic_cast<Armature*>(&cover_)) animation->stop();
}

void ThemeSlot::showFeatureTag() {
    coverArea_.addChild<Sprite>(1, "tag_feature.png", Vec2{120, 28});
}

}  // namespace glim

/*
 * Replaces the running scene with one that holds a plain backdrop and a single layout or armature.
 * Folders are opened before the composition is loaded, because its files are looked up on the
 * search path.
 */
#include "tools/drive/Preview.h"

#include <list>

#include "app/publicdata/Config.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/storage/SearchPath.h"
#include "platform/ui/Layout.h"

namespace glim::drive {
namespace {

namespace fs = std::filesystem;

class PreviewScene : public Scene {
public:
    PreviewScene(const fs::path& name, const std::string& timeline) {
        // "theme1001/BIG_WIN" splits into the folder theme1001 and the name BIG_WIN;
        // "window_common" leaves the theme empty, so only shared folders are opened.
        const std::string theme = name.parent_path().string();
        for (const auto& folder : fs::directory_iterator(config().resourceDir)) {
            if (!folder.path().filename().string().starts_with("theme")) open(folder);
        }
        if (!theme.empty()) {
            open(config().resourceDir / theme);
            open(config().resourceDir / "../content" / theme);
            searchPath().prefer(theme, "theme");
        }

        addChild<ColorBox>(0, Color::hex(0x2b3350));
        Composition& shown = load(name.filename().string());
        if (!timeline.empty()) shown.play(timeline);
    }

private:
    void open(const fs::path& folder) {
        // The loop over the resource folder also passes plain files, on which the directory
        // iterator below would throw.
        if (!fs::is_directory(folder)) return;
        searchPath().add(folder);

        for (const auto& file : fs::directory_iterator(folder)) {
            if (file.path().extension() == ".plist") sheets_.emplace_back(file.path().string());
        }
    }

    Composition& load(const std::string& name) {
        if (searchPath().find(name + ".anim.json")) return addChild<Armature>(0, name, screenCenter());
        Layout& layout = addChild<Layout>(0, name);
        // A layout of the screen's size keeps its default position; any other is moved to the
        // middle.
        if (layout.size() != screenSize()) layout.setPosition(screenCenter());
        return layout;
    }

    std::list<SpriteSheet> sheets_;
};

}  // namespace

void preview(const std::string& name, const std::string& timeline) {
    stage().replaceScene(std::make_unique<PreviewScene>(name, timeline));
}

}  // namespace glim::drive

/*
 * Builds a theme's cover file name from its id, and looks up its title by key: 7 reads "level7".
 */
#include "app/layer/common/ThemeTitles.h"

#include <fmt/format.h>

#include "app/publicdata/GameData.h"

namespace glim {

std::string themeCover(int themeId) {
    return fmt::format("jpcover_{}.jpg", themeId);
}

std::string themeName(int themeId) {
    return gameData().getThemeNames()[fmt::format("level{}", themeId)].text("");
}

}  // namespace glim

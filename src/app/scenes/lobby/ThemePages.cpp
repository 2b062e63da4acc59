/*
 * Fills the lobby's carousel from the page file and turns taps on it into actions. Drawing and
 * tapping both go through slotText and slotCenter, so what is drawn and what answers a tap stay in
 * step. Themes that are drawn are kept by id in slots_ for slotOf. The advert banner runs as a
 * task of its own and shares curGiftData_ with the tap handler, so a tap buys the gift on show.
 */
#include "app/scenes/lobby/ThemePages.h"

#include <fmt/format.h>

#include "app/layer/common/Modules.h"
#include "app/layer/gambler/GamblerAdList.h"
#include "app/layer/shop/GiftPacks.h"
#include "app/publicdata/MusicPlay.h"
#include "app/scenes/lobby/LevelScene.h"
#include "platform/storage/Store.h"

namespace glim {
namespace {

constexpr int colnum = 4;
constexpr int slotsPerPage = 8;
constexpr int filledPages = 5;
// Smaller than the slot spacing of 250 by 230, so the areas of two slots never overlap and a tap
// in the gap between them does nothing.
constexpr Size tapArea{232, 200};
// Halfway between the two rows at 320 and 90.
constexpr double bannerY = 205;
constexpr int fallbackFeature = 1016;

// Slots count from 1, row by row with the upper row first: slot 1 is at (95, 320), slot 4 at (845,
// 320) and slot 5 at (95, 90).
Vec2 slotCenter(int slot) {
    return {95 + 250 * ((slot - 1) % colnum), slot <= colnum ? 320 : 90};
}

// 0 unless the text begins with one.
int themeIdOf(const std::string& text) {
    // Only the first four characters count, and atoi gives 0 without leading digits: "1016" gives
    // 1016, "gambler_1" gives 0.
    return std::atoi(text.substr(0, 4).c_str());
}

}  // namespace

bool canPlay(int themeId, const PlayMode& mode) {
    return modules().has(fmt::format("theme{}.{}", themeId, mode.machineModule));
}

ThemePages::ThemePages(LevelScene& lobby, Layout& layout)
    : Component(lobby),
      lobby_(lobby),
      file_(gameData().getLevelConfig(lobby.hall().pageFile())),
      levelNames_(gameData().getlevelNameInfo()),
      carousel_(layout.node("themelayer").addChild<Carousel>(0, static_cast<int>(file_.size()))) {
    for (int page = 1; page <= std::min<int>(file_.size(), filledPages); ++page) {
        for (int slot = 1; slot <= slotsPerPage; ++slot)
            fillSlot(carousel_.page(page), slotCenter(slot), slotText(page, slot));
    }
    // PlayScene::backToLobby sets this key, so a player back from a theme returns to the page he
    // left. Pages count from 1, hence the lower bound.
    if (store().integer(GotoLevelFromWhereKey) > 0) {
        carousel_.setCurPageTo(std::max(1, static_cast<int>(store().integer(PageBeforeEnterKey))));
    }

    carousel_.tapped.listen(*this, [this](Vec2 point) { onTap(point); });
    layout.onTap("logo_mini", [this] { carousel_.setCurPageTo(1); });
    layout.onTap("pre_btn", [this] {
        musicPlay().playBtnEft();
        carousel_.onPrevious();
    });
    layout.onTap("next_btn", [this] {
        musicPlay().playBtnEft();
        carousel_.onNext();
    });
}

ThemeSlot* ThemePages::slotOf(int themeId) const {
    return slots_.contains(themeId) ? slots_.at(themeId) : nullptr;
}

std::string ThemePages::slotText(int page, int slot) const {
    // Pages count from 1 but the file's array from 0. Pages past filledPages read as empty, so
    // they are neither filled nor act on taps.
    return page > filledPages ? "" : file_[page - 1][fmt::format("pos{}", slot)].text("");
}

// A banner fills both rows. Its lower slot bears another number: it is not drawn, but takes taps.
void ThemePages::fillSlot(Node& page, Vec2 center, const std::string& text) {
    const Vec2 banner{center.x, bannerY};
    if (text == "advertisement_1") {
        showAdverts(page, banner);
    } else if (text == "featuretheme_1") {
        const int featured = lobby_.hall().featurelevel.value_or(fallbackFeature);
        page.addChild<Sprite>(0, fmt::format("list_ad_theme_{}.jpg", featured), banner);
    } else if (text == "gambler_1") {
        page.addChild<GamblerAdList>(0, lobby_).setPosition(banner);
    } else if (!text.empty() && text.size() <= 4) {
        // A short text without a leading number gives id 0, which addTheme places as a bare slot.
        addTheme(page, center, themeIdOf(text));
    }
}

void ThemePages::addTheme(Node& page, Vec2 center, int themeId) {
    auto& slot = page.addChild<ThemeSlot>(0, themeId, levelNames_);
    slot.setPosition(center);
    if (themeId == 0) return;
    // A theme that stands on several pages keeps its first slot here, and slotOf returns that one.
    slots_.try_emplace(themeId, &slot);

    const MapInfo info = lobby_.hall().infoOf(themeId);
    // A missing machine comes before the level lock: no level would open such a theme, so none is
    // passed.
    if (!canPlay(themeId)) {
        slot.lock({});
    } else if (lobby_.themeIsLocked(themeId)) {
        slot.lock(info.openLevel);
    }
    if (info.showFeature > 0) slot.showFeatureTag();
    lobby_.jackpots().addBadge(slot, themeId);
}

// While the starter pack is offered, its banner and the promotion's take turns.
Task ThemePages::showAdverts(Node& page, Vec2 center) {
    const HallReply& hall = lobby_.hall();
    const std::function buy = [this] { lobby_.buyGiftPkg(*curGiftData_); };
    const std::function watch = [this] { lobby_.showVideo(); };
    for (bool starter = hall.newerGift.has_value();; starter = !starter) {
        // The two banner types differ, so one side is cast to their common base for the
        // conditional to compile.
        GiftBanner& banner = starter ? static_cast<GiftBanner&>(page.addChild<NewerGiftList>(0, buy))
                                     : page.addChild<NormalGiftList>(0, watch);
        banner.setPosition(center);
        curGiftData_ = starter ? hall.newerGift : hall.promotion;
        if (curGiftData_) banner.resetGiftData(*curGiftData_);
        // Without a starter pack there is nothing to alternate with, and the banner just added
        // stays.
        if (!hall.newerGift) co_return;
        co_await wait(5s);
        banner.removeFromParent();
    }
}

void ThemePages::onTap(Vec2 point) {
    for (int slot = 1; slot <= slotsPerPage; ++slot) {
        if (Rect{slotCenter(slot) - tapArea.center(), tapArea}.contains(point))
            return onSlotTapped(slotText(curpage(), slot));
    }
}

void ThemePages::onSlotTapped(const std::string& text) {
    // PlayScene::initUIData reads this bet on entering, so it is cleared before a tap can lead
    // into a theme.
    store().set(JackpotDefaultBetKey, 0);
    store().flush();
    // Prefixes are compared here, not whole texts as in fillSlot, so that the lower half of a
    // banner works too.
    if (text.starts_with("advertisement")) {
        musicPlay().playBtnEft();
        if (curGiftData_) lobby_.buyGiftPkg(*curGiftData_);
    } else if (text.starts_with("featuretheme")) {
        musicPlay().playBtnEft();
        const auto featured = lobby_.hall().featurelevel;
        featured ? lobby_.enterNewGame(*featured) : lobby_.prepareGame(fallbackFeature);
    } else if (text.starts_with("gambler")) {
        lobby_.onGambler();
    } else if (themeIdOf(text) > 0) {
        lobby_.prepareGame(themeIdOf(text));
    }
}

}  // namespace glim

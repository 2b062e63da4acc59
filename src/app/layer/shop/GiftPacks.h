// The lobby's two packs: the starter pack, with its window and its banner, and the banner of the video gift.
#pragma once

#include "app/layer/common/BaseLayer.h"
#include "app/layer/shop/Checkout.h"
#include "app/layer/shop/Product.h"

namespace glim {

// It stays open after the purchase.
class NewerGiftLayer : public Window {
public:
    NewerGiftLayer(WindowHost& lobby, const Product& pack);

private:
    Checkout checkout_;
};

// A banner is placed by its centre, and shows its layout's own texts until it is given a pack.
class GiftBanner : public Layout {
public:
    virtual void resetGiftData(const Product& pack) = 0;

protected:
    GiftBanner(std::string_view layoutName, const std::function<void()>& buyPkg);
};

class NewerGiftList : public GiftBanner {
public:
    explicit NewerGiftList(const std::function<void()>& buyPkg) : GiftBanner("window_ad_list_2", buyPkg) {}
    void resetGiftData(const Product& pack) override;
};

class NormalGiftList : public GiftBanner {
public:
    explicit NormalGiftList(const std::function<void()>& buyPkg) : GiftBanner("window_ad_list", buyPkg) {}
    void resetGiftData(const Product& pack) override;
};

}  // namespace glim

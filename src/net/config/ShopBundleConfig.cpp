/*
 * Supplies the built-in bundle list as a fresh vector on each call, so a caller may change its
 * copy freely.
 */
#include "net/config/ShopBundleConfig.h"

std::vector<ShopBundleConfig> ShopBundleConfig::GetBundleShopDefault() {
    std::vector<ShopBundleConfig> list;
    for (const char* name : {"bank", "napthe", "panelchuyenkhoan", "panelgoldtocoin", "panelmuathe", "paneltieugold",
                             "paneltrasau", "paneltratruoc", "panegoldtoz"})
        list.emplace_back(name, 1);
    return list;
}

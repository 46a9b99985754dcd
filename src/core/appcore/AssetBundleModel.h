#pragma once
// AssetBundleModel: what a tile hands to the code that downloads its bundle: the version hash from
// the manifest, the bundle's full address, and whether that version was already cached when the
// descriptor was made.

#include <string>

#include "platform/bundles/Hash128.h"

class AssetBundleModel {
public:
    AssetBundleModel() = default;
    AssetBundleModel(Platform::Hash128 gameAssetHash, std::string bundleUrl, bool isCaching)
        : GameAssetHash(gameAssetHash), BundleUrl(std::move(bundleUrl)), IsCaching(isCaching) {}

    Platform::Hash128 GameAssetHash;
    std::string BundleUrl;
    bool IsCaching = false;
};

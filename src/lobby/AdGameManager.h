#pragma once
// AdGameManager: the lobby's advert banner. It shows the adverts of the server configuration in
// turn, each faded in, held for its own time and faded out, starting at a random one; a tap opens
// the advert's link (the authenticator-app guide for a link with the guide marker). Each advert's
// picture comes from a bundle of the bundle server's "ads" folder, loaded one after another through
// the versioned bundle cache. Pictures are held by the advert they were downloaded for, so an
// advert whose picture failed is skipped, and a later showing downloads only what is missing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/config/AdGameConfig.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/Hash128.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

// How advert bundles are loaded: the program goes through the bundle cache, tests a stand-in.
class IAdvertBundles {
public:
    struct Load {
        bool done = false;
        std::shared_ptr<Platform::AssetBundle> bundle;  // none: failed, see error
        std::string error;
    };
    virtual ~IAdvertBundles() = default;
    virtual std::shared_ptr<Load> LoadBundle(const std::string& url, const Platform::Hash128& version) = 0;
};

class AdGameManager : public Platform::Component {
public:
    // A link holding this opens the authenticator-app guide instead of the browser.
    static constexpr const char* GuideMarker = "#vesk";

    static void SetBundles(std::shared_ptr<IAdvertBundles> bundles);  // nullptr: the program's

    void Init();
    Platform::Routine DownloadImageAll();
    Platform::Routine DownLoadImage(std::string imgName);
    Platform::Routine Show();

    // The advert on view (its index in the configuration's list), -1 before the first.
    int ShownEntry() const { return _shownEntry; }
    size_t PictureCount() const { return _listSprites.size(); }
    bool HasPicture(const std::string& imgName) const { return _listSprites.contains(imgName); }
    void OnClickAd(size_t entry);

    std::string Describe() const override;
    std::string TypeName() const override { return "AdGameManager"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static IAdvertBundles& Bundles();
    // The entries that have a picture, in list order.
    std::vector<size_t> ShownEntries() const;
    bool Complete() const;

    std::vector<AdGameConfig> _adConfigs;
    std::map<std::string, Platform::SpritePtr> _listSprites;  // by the entry's image name
    std::vector<std::shared_ptr<Platform::AssetBundle>> _assetBundles;
    Platform::Handle<Platform::Button> _btnAd;
    Platform::Handle<Platform::Image> _imgAd;
    int _shownEntry = -1;
};

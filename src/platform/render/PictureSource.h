#pragma once
// PictureSource: the pixels of what an image shows. A raw image's picture and a sprite decoded
// from a file carry their pixels; a sprite that is only a name (as scene builders make them) is
// looked up in the loaded bundles as a "picture" resource "Sprites/<sprite name>", and an image
// with no sprite at all as "Skins/<object name>", so that bundles can dress the screens without
// the screens knowing. A resource that does not decode is logged once and shows nothing.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/assets/Picture.h"
#include "platform/render/DrawList.h"

namespace Platform {
class AssetBundle;
}

namespace Platform::Render {

class PictureSource {
public:
    static constexpr const char* ResourceType = "picture";
    static constexpr const char* SpritePrefix = "Sprites/";
    static constexpr const char* SkinPrefix = "Skins/";

    struct Found {
        std::shared_ptr<const Picture> picture;  // null: nothing to show
        bool failed = false;                     // a picture exists but cannot be shown
    };
    Found Find(const DrawItem& item);
    // Once a frame: forgets the paths not found when the loaded bundles changed.
    void BeginFrame();

private:
    Found FromBundles(const char* prefix, const std::string& name);

    struct Entry {
        std::weak_ptr<AssetBundle> bundle;
        std::shared_ptr<const Picture> picture;
    };
    // By path; looked up for every picture of every frame, so hashed, and the path built in a
    // string kept for it.
    std::unordered_map<std::string, Entry> decoded_;
    std::unordered_set<std::string> missing_;
    std::string path_;
    std::vector<const AssetBundle*> bundles_;
};

}  // namespace Platform::Render

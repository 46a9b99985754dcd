#include "platform/engine/ui/RawImage.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

bool RawImage::LoadImage(const std::vector<uint8_t>& bytes) {
    std::string error;
    auto pic = Picture::Decode(bytes, &error);
    if (!pic) {
        Log::Error("raw image '" + (GetGameObject() ? GetGameObject()->Name() : std::string("?")) +
                   "': cannot show the picture: " + error);
        return false;
    }
    picture_ = std::make_shared<const Picture>(std::move(*pic));
    return true;
}

void RawImage::SetNativeSize() {
    if (!picture_ || !GetGameObject()) return;
    GetTransform()->SetSizeWithCurrentAnchors(0, static_cast<float>(picture_->Width()));
    GetTransform()->SetSizeWithCurrentAnchors(1, static_cast<float>(picture_->Height()));
}

std::string RawImage::Describe() const {
    std::string s = picture_ ? "picture=" + std::to_string(picture_->Width()) + "x" + std::to_string(picture_->Height())
                             : std::string("picture=none");
    return s + ColorNote();
}

}  // namespace Platform

#pragma once
// RawImage: shows a decoded picture (a captcha, a downloaded avatar) instead of a sprite asset.
// LoadImage decodes PNG or JPEG bytes from outside; bad bytes leave the old picture and log why.

#include <memory>
#include <vector>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/assets/Picture.h"

namespace Platform {

class RawImage : public Graphic {
public:
    const std::shared_ptr<const Picture>& Texture() const { return picture_; }
    void SetTexture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }
    // Decodes and shows the picture; false (picture unchanged, error logged) when it cannot.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    Rect UvRect() const { return uv_; }
    void SetUvRect(Rect r) { uv_ = r; }
    void SetNativeSize();

    std::string Describe() const override;

private:
    std::shared_ptr<const Picture> picture_;
    Rect uv_{0, 0, 1, 1};
};

}  // namespace Platform

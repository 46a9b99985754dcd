#pragma once
// Dizuzad::X2ItemObject: one shield of the double-up game: its place (0..3), the image that shows
// the step's result, its button and its break and open animations.

#include <cstdint>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace Dizuzad {

class X2ItemObject : public Platform::Component {
public:
    int32_t id = 0;
    Platform::Handle<Platform::Image> ImgItem, ImgMask, ImgKhien;
    Platform::Handle<Platform::Animator> BreakAnim;
    Platform::Handle<Platform::Button> Btn;

    void OpenEffect() { SetFlag("isBreak"); }
    void Open() { SetFlag("isOpen"); }
    void HighLight() {
        if (Platform::Image* image = ImgItem.Get()) image->SetColor({1, 1, 1, 1});
    }

    std::string Describe() const override {
        const Platform::Image* image = ImgItem.Get();
        return "id=" + std::to_string(id) + (image && image->GetSprite() ? " " + image->SpriteName() : "");
    }
    std::string TypeName() const override { return "X2ItemObject"; }

private:
    void SetFlag(const char* name) {
        if (Platform::Animator* anim = BreakAnim.Get()) anim->SetBool(name, true);
    }
};

}  // namespace Dizuzad

#pragma once
// Selectable: the base of controls the player presses (buttons, toggles, sliders, input fields,
// dropdowns). It is interactable when its own flag is on and every canvas group above allows
// interaction. With the sprite-swap transition it shows the pressed or disabled sprite of its
// sprite state on its target image, and the normal sprite otherwise.

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/assets/Sprite.h"

namespace Platform {

class Graphic;

struct SpriteState {
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr selectedSprite;
    SpritePtr disabledSprite;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Its own flag and the canvas groups above.
    bool IsInteractable() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; ApplyState(); }
    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g) {
        target_ = Handle<Graphic>(g);
        Claim();
        appliedSprite_.reset();
        ApplyState();
    }
    Image* GetImage() const;
    const SpriteState& GetSpriteState() const { return spriteState_; }
    void SetSpriteState(SpriteState s) { spriteState_ = std::move(s); ApplyState(); }

    State CurrentState() const;
    bool IsPressed() const { return pressed_; }
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    void OnCloned(const CloneMap& map) override;
    std::string Describe() const override;

protected:
    void Awake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    void ApplyState();

private:
    // Marks the target graphic as this control's (Graphic::ClaimedBy).
    void Claim();

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Handle<Graphic> target_;
    SpriteState spriteState_;
    SpritePtr normalSprite_;   // the target's own sprite, restored in the normal state
    SpritePtr appliedSprite_;  // what the last state change showed
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
};

}  // namespace Platform

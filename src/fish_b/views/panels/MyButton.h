#pragma once
// MyButton: the game's button that shrinks to 0.9 while pressed and is full size in every other
// state; it has no highlighted picture.

#include "platform/engine/ui/Button.h"

namespace Vantora {

class MyButton : public Platform::Button {
public:
    void OnPointerDown(Platform::PointerEventData& e) override;
    void OnPointerUp(Platform::PointerEventData& e) override;
    void OnPointerEnter(Platform::PointerEventData& e) override;
    void OnPointerExit(Platform::PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    std::string TypeName() const override { return "MyButton"; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ScaleByState();
};

}  // namespace Vantora

#pragma once
// TLMNMyCard: one card slot of a hand view. The slot's object carries the card picture; its first
// child is the selection mark. A touch raises the card 10 units and appends its number to the
// table's selection, a second touch lowers it and removes the number again.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

class TLMNMyCard : public Platform::Component {
public:
    static constexpr float RaisedHeight = 10;

    int32_t Value = -1;  // the card number shown; -1 when hidden or showing the back
    bool IsClick = false;
    Platform::Handle<Platform::Image> Image;
    Platform::Handle<Platform::Button> BtnCard;
    Platform::Handle<Platform::Button> BtnCancelSelected;  // the table's deselect-all button
    Platform::Handle<Platform::GameObject> Border;         // may be absent

    // Not selected, selection mark hidden.
    void Init();
    void OnClickCard();

    std::string Describe() const override;
    std::string TypeName() const override { return "TLMNMyCard"; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowMark(bool on) const;
};

#pragma once
// CatteMyCard: one card slot of a Catte card row. It shows a card face, the back or nothing, keeps
// the card code it shows and, on the own hand, toggles the player's selection when touched (one
// card at a time; the controller keeps the selected code). Its first child is the selection
// highlight, shown exactly while the slot is selected.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

class CatteMyCard : public Platform::Component {
public:
    static constexpr const char* SHOWCOLOR = "FFFFFF";
    static constexpr const char* HIDECOLOR = "6B6B6BFF";
    // How far a selected card rises.
    static constexpr float SelectedRise = 10;

    int32_t Value = -1;      // the card code shown; -1 for none
    bool faceDown = false;   // the card was played face down
    bool IsClick = false;    // selected
    Platform::Handle<Platform::Button> BtnCard;  // only on the own hand's slots

    // A slot under `parent`: image, highlight child and, for the own hand, its touch button.
    static CatteMyCard* Build(Platform::GameObject* parent, const std::string& name, bool touchable);

    void Init();
    void OnClickCard();
    void OverLay();
    void UnOverLay();

    Platform::Image* Picture() const;
    // The face of `code`, or the back for a hidden or unknown code.
    void ShowFace(int32_t code);
    void ShowBack();
    bool Greyed() const;

    // "4", "back", with " grey", " x1.5" and " selected" as they apply.
    std::string Describe() const override;
    std::string TypeName() const override { return "CatteMyCard"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Highlight(bool on);
    bool back_ = false;
    bool wired_ = false;
};

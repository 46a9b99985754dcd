/*
 * Builds one card slot and turns touches and draw requests into its look. A touch flips IsClick,
 * moves the slot up or down and reports to CatteManager, whose CardValue is shared by the slots
 * and decides whether an earlier selection has to be dropped first. Faces and the back come from
 * the same controller; without a live one the image gets no sprite. Grey is kept nowhere but in
 * the image's colour.
 */
#include "tables/cards_shedding/catte/CatteMyCard.h"

#include <cmath>

#include "core/Utils.h"
#include "platform/engine/core/DumpText.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_shedding/catte/CatteManager.h"

namespace {
Platform::Color Tint(const char* hex) { return Utils::HexToColor(hex).value_or(Platform::Color::White()); }
}  // namespace

CatteMyCard* CatteMyCard::Build(Platform::GameObject* parent, const std::string& name, bool touchable) {
    auto* object = Platform::GameObject::Create(name, parent);
    object->AddComponent<Platform::Image>();
    // Highlight looks this child up by index 0, so it has to stay the slot's first child.
    auto* highlight = Platform::GameObject::Create("Highlight", object, false);
    highlight->AddComponent<Platform::Image>();
    Platform::Button* button = touchable ? object->AddComponent<Platform::Button>() : nullptr;
    auto* slot = object->AddComponent<CatteMyCard>();
    slot->BtnCard = button;
    object->SetActive(false);
    return slot;
}

void CatteMyCard::Start() {
    Init();
    // Init may run again, but a second listener would flip the selection twice on one touch.
    if (wired_) return;
    wired_ = true;
    if (auto* button = BtnCard.Get()) button->OnClick().AddListener(this, [this] { OnClickCard(); });
}

void CatteMyCard::OnEnable() { Highlight(IsClick); }

void CatteMyCard::Init() {
    IsClick = false;
    Highlight(false);
}

void CatteMyCard::Highlight(bool on) {
    if (Platform::GameObject* highlight = GetGameObject()->GetChild(0)) highlight->SetActive(on);
}

void CatteMyCard::OnClickCard() {
    auto table = CatteManager::Instance();
    // The codes also differ when nothing is selected (CardValue -1), so a first touch runs the
    // cancel too. It has to come before CardValue takes the new code, while the old selection is
    // still on record.
    if (!table.IsAlive()) return;
    // One selection at a time: touching another card drops the selected one first.
    if (Value != table->CardValue) table->CancelSelectedCard();
    Platform::Transform* t = GetTransform();
    Platform::Vector3 p = t->LocalPosition();
    if (IsClick) {
        IsClick = false;
        // The height is set outright, 0 or SelectedRise, and never added to, so repeated touches
        // cannot make the slot drift.
        t->SetLocalPosition({p.x, 0, p.z});
        Highlight(false);
    } else {
        IsClick = true;
        table->CardValue = Value;
        t->SetLocalPosition({p.x, SelectedRise, p.z});
        Highlight(true);
    }
    table->SelectCard(IsClick);
}

void CatteMyCard::OverLay() {
    if (auto* image = Picture()) image->SetColor(Tint(HIDECOLOR));
}

void CatteMyCard::UnOverLay() {
    if (auto* image = Picture()) image->SetColor(Tint(SHOWCOLOR));
}

Platform::Image* CatteMyCard::Picture() const { return GetComponent<Platform::Image>(); }

void CatteMyCard::ShowFace(int32_t code) {
    auto table = CatteManager::Instance();
    Platform::SpritePtr face = table.IsAlive() ? table->CardFace(code) : nullptr;
    // Value is left alone here: a slot can hold a code and still be described as "back" when that
    // code has no face.
    back_ = !table.IsAlive() || !table->HasFace(code);
    if (auto* image = Picture()) image->SetSprite(std::move(face));
}

void CatteMyCard::ShowBack() {
    auto table = CatteManager::Instance();
    back_ = true;
    if (auto* image = Picture()) image->SetSprite(table.IsAlive() ? table->CardHide : nullptr);
}

bool CatteMyCard::Greyed() const {
    const Platform::Image* image = Picture();
    return image && image->GetColor() == Tint(HIDECOLOR);
}

std::string CatteMyCard::Describe() const {
    std::string s = back_ ? "back" : std::to_string(Value);
    if (Greyed()) s += " grey";
    const float scale = GetTransform()->LocalScale().x;
    if (std::abs(scale - 1) > 0.001f) s += " x" + Platform::FormatNumber(scale);
    if (IsClick) s += " selected";
    return s;
}

/*
 * Keeps a list of options with one chosen index, and builds the pop-up list from scratch each time
 * it opens. Changes of options or value end in RefreshShownValue, which copies the choice to the
 * caption. Show creates a blocker and a list of item buttons; a click on either goes through Hide,
 * which destroys both, and an item then sets the value.
 */
#include "platform/engine/ui/Dropdown.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Clamps the old value to the new list and tells listeners if that changes it: value 4 with
    // two options becomes 1.
    Set(value_, true);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptionData(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

// The value returns to 0 without calling the listeners.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

// Out-of-range values are clamped, so 7 with three options becomes 2, and an empty list gives 0.
// An unchanged value still refreshes the caption, since the option's text may have changed, but
// calls no listener.
void Dropdown::Set(int v, bool sendCallback) {
    const int n = static_cast<int>(options_.size());
    v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
    if (v == value_) {
        RefreshShownValue();
        return;
    }
    // Value and caption are updated before the callback, so listeners see the new state.
    value_ = v;
    RefreshShownValue();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // False for an empty list, where value 0 has no option behind it; the caption is then blanked.
    const bool has = value_ >= 0 && value_ < static_cast<int>(options_.size());
    if (Text* t = caption_.Get()) t->SetText(has ? options_[value_].text : std::string());
    if (Image* i = captionImage_.Get()) {
        i->SetSprite(has ? options_[value_].image : nullptr);
        i->SetEnabled(has && options_[value_].image != nullptr);
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    GameObject* self = GetGameObject();
    // A blocker over the whole canvas, under the list, closes the list on a click elsewhere.
    Canvas* canvas = self->GetComponentInParent<Canvas>();
    GameObject* root = canvas ? canvas->GetGameObject() : nullptr;
    // Climbs on past the nearest canvas, leaving the outermost one's object in `root`.
    for (GameObject* g = self; g && canvas; g = g->Parent())
        if (auto* c = g->GetComponent<Canvas>()) root = c->GetGameObject();
    GameObject* blocker = GameObject::Create("Blocker", root, false);
    blocker->GetTransform()->SetAnchors({0, 0}, {1, 1});
    blocker->GetTransform()->SetSizeDelta({0, 0});
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->AddComponent<Button>()->OnClick().AddListener(this, [this] { Hide(); });
    // Without a canvas there is no parent to stretch over, so a huge fixed size stands in.
    if (!root) blocker->GetTransform()->SetSizeDelta({1e6f, 1e6f});
    blocker->SetActive(true);
    blocker_ = Handle<GameObject>(blocker);

    GameObject* list = GameObject::Create("Dropdown List", root ? root : self->Parent(), false);
    const Rect r = GetTransform()->WorldRect();
    const float h = itemHeight_ * static_cast<float>(options_.size());
    Transform* lt = list->GetTransform();
    lt->SetSizeDelta({r.width, h});
    // With the pivot at the top centre, the list hangs down from the y set below.
    lt->SetPivot({0.5f, 1});
    lt->SetPosition({r.Center().x, r.y, 0});
    list->AddComponent<Image>();
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options_[i].text, list);
        Transform* it = item->GetTransform();
        it->SetAnchors({0, 1}, {1, 1});
        it->SetPivot({0.5f, 1});
        it->SetSizeDelta({0, itemHeight_});
        // Items stack down from the list's top edge: at height 20, item 2 sits at -40.
        it->SetAnchoredPosition({0, -itemHeight_ * static_cast<float>(i)});
        item->AddComponent<Image>()->SetColor(Color::Clear());
        // Copied for the listener, which runs long after the loop variable is gone.
        const int index = static_cast<int>(i);
        item->AddComponent<Button>()->OnClick().AddListener(this, [this, index] {
            // The list closes first, so value listeners run with the handles already reset.
            Hide();
            SetValue(index);
        });
        GameObject* label = GameObject::Create("Item Label", item);
        label->GetTransform()->SetAnchors({0, 0}, {1, 1});
        label->GetTransform()->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(options_[i].text);
        // Keeps the label from taking the pointer in place of the item's button.
        text->SetRaycastTarget(false);
    }
    list->SetActive(true);
    list_ = Handle<GameObject>(list);
}

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) Platform::Destroy(l);
    if (GameObject* b = blocker_.Get()) Platform::Destroy(b);
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsExpanded()) Hide();
    else Show();
}

// The list and blocker hang under the canvas or parent, not under this object, so they must be
// closed here or they would stay behind.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    map.Remap(caption_);
    map.Remap(captionImage_);
    // An open list belongs to the original, so the copy drops the handles without destroying
    // anything.
    list_.Reset();
    blocker_.Reset();
}

std::string Dropdown::Describe() const {
    const bool has = value_ >= 0 && value_ < static_cast<int>(options_.size());
    std::string s = "value=";
    s += std::to_string(value_);
    if (has) {
        s += ' ';
        s += QuoteText(options_[value_].text);
    }
    s += " options=";
    s += std::to_string(options_.size());
    if (IsExpanded()) s += " open";
    if (!IsInteractable()) s += " not interactable";
    return s;
}

}  // namespace Platform

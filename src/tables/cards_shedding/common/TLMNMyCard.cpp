/*
 * Turns a touch on a hand slot into a selection. The button and the hand view's AllowChanNgay both
 * go through OnClickCard, which flips IsClick and then brings the table's shared selection list,
 * the slot's height, the border and the deselect button in line with it.
 */
#include "tables/cards_shedding/common/TLMNMyCard.h"

#include <algorithm>

#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_shedding/common/ISheddingTable.h"
#include "tables/cards_shedding/common/TLMNCardManager.h"

void TLMNMyCard::Awake() {
    Init();
    Platform::Handle<TLMNMyCard> self(this);
    if (auto* button = BtnCard.Get())
        button->OnClick().AddListener(this, [self] {
            if (auto* card = self.Get()) card->OnClickCard();
        });
}

// A slot that is hidden and shown again gets a mark that matches its flag.
void TLMNMyCard::OnEnable() { ShowMark(IsClick); }

void TLMNMyCard::ShowMark(bool on) const {
    if (auto* mark = GetGameObject()->GetChild(0)) mark->SetActive(on);
}

void TLMNMyCard::Init() {
    IsClick = false;
    ShowMark(false);
}

void TLMNMyCard::OnClickCard() {
    auto* table = GetGameObject()->GetComponentInParent<ISheddingTable>();
    if (!table) return;
    std::vector<int32_t>& selected = table->SelectedCards();
    IsClick = !IsClick;
    if (IsClick) {
        // The list keeps the order of touches, not of the row: touching 20 and then 8 gives 20, 8.
        selected.push_back(Value);
    } else if (auto at = std::find(selected.begin(), selected.end(), Value); at != selected.end()) {
        selected.erase(at);
    }
    Platform::Transform* t = GetTransform();
    const Platform::Vector3 p = t->LocalPosition();
    t->SetLocalPosition({p.x, IsClick ? RaisedHeight : 0, p.z});
    if (auto* border = Border.Get()) border->SetActive(IsClick);
    // Depends on the whole list, so lowering one of two raised cards leaves the button on.
    Utils::Enable(BtnCancelSelected.Get(), !selected.empty());
}

std::string TLMNMyCard::Describe() const {
    const auto* image = Image.Get();
    std::string out = image && image->GetSprite() ? TLMNCardManager::NameOfSprite(image->SpriteName()) : "?";
    return IsClick ? out + " raised" : out;
}

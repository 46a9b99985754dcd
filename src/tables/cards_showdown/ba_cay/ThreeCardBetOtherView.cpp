/*
 * Fills the side-bet badge with a picture and a short stake, and gives a copy its own references.
 */
#include "tables/cards_showdown/ba_cay/ThreeCardBetOtherView.h"

#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"

void ThreeCardBetOtherView::Show(bool isMin, int64_t betValue) {
    GetGameObject()->SetActive(true);
    const size_t entry = isMin ? 0 : 1;
    // With fewer pictures than needed, the old one stays and the stake is still written.
    if (auto* image = ImgBetOther.Get(); image && entry < SpBetOther.size()) image->SetSprite(SpBetOther[entry]);
    if (auto* text = TxtBetValue.Get()) text->SetText(Utils::NumberShort(betValue));
}

void ThreeCardBetOtherView::Hide() { GetGameObject()->SetActive(false); }

void ThreeCardBetOtherView::OnCloned(const Platform::CloneMap& map) {
    // Without this the copy's handles would still point at the text and image of the badge it was
    // cloned from.
    map.Remap(TxtBetValue);
    map.Remap(ImgBetOther);
}

std::string ThreeCardBetOtherView::Describe() const {
    const auto* image = ImgBetOther.Get();
    const auto* text = TxtBetValue.Get();
    return "badge " + (text ? text->GetText() : std::string()) + " " + (image ? image->SpriteName() : std::string());
}

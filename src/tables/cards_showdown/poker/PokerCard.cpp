/*
 * Draws one card by swapping the sprite, tint and frame of its objects, with the sprites taken
 * from the running table. SetFace and SetBack change only the picture; Value and IsFlip belong to
 * the callers, who have to set Value along with the face because matching and Describe rely on it.
 */
#include "tables/cards_showdown/poker/PokerCard.h"

#include "tables/cards_showdown/poker/PokerManager.h"

void PokerCard::SetFace(int32_t ordinal) {
    auto table = PokerManager::Instance();
    const auto* sprites = table.IsAlive() ? &table->CardSprites : nullptr;
    if (ordinal < 0) {
        SetBack();
        return;
    }
    faceUp_ = true;
    // Negative ordinals have already returned above, so the cast to an unsigned index cannot wrap,
    // and the size test keeps the lookup inside the list.
    if (auto* image = Image.Get())
        image->SetSprite(sprites && static_cast<size_t>(ordinal) < sprites->size() ? (*sprites)[ordinal] : nullptr);
}

// Value is left untouched, so a card can carry its coming ordinal while it still shows its back
// during a deal.
void PokerCard::SetBack() {
    faceUp_ = false;
    auto table = PokerManager::Instance();
    if (auto* image = Image.Get()) image->SetSprite(table.IsAlive() ? table->CardHideSprite : nullptr);
}

void PokerCard::SetDimmed(bool dimmed) {
    if (auto* image = Image.Get()) image->SetColor(dimmed ? Dimmed : Platform::Color::White());
}

void PokerCard::ShowBorder(bool shown) {
    if (auto* border = Border.Get()) border->SetActive(shown);
}

// The tint itself is the state; no flag is kept. The exact comparison works because SetDimmed
// assigns this same constant.
bool PokerCard::IsDimmed() const {
    const auto* image = Image.Get();
    return image && image->GetColor() == Dimmed;
}

bool PokerCard::HasBorder() const {
    const auto* border = Border.Get();
    return border && border->ActiveSelf();
}

PokerCard* PokerCard::Build(Platform::GameObject* parent, const std::string& name) {
    auto* object = Platform::GameObject::Create(name, parent);
    auto* card = object->AddComponent<PokerCard>();
    card->Image = object->AddComponent<Platform::Image>();
    card->Border = Platform::GameObject::Create("Border", object, false);
    card->Border->AddComponent<Platform::Image>();
    return card;
}

// Gives, for example, "card 12 dimmed marked", with the number read from Value and not from the
// sprite.
std::string PokerCard::Describe() const {
    std::string out = faceUp_ ? "card " + std::to_string(Value) : "back";
    if (IsDimmed()) out += " dimmed";
    if (HasBorder()) out += " marked";
    return out;
}

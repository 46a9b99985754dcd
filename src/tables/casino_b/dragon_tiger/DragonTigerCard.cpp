/*
 * Draws a card as a face image with a border object, and keeps in Code what it stands for.
 * MapInfoCard and IeFlipCard both go through ShowCode, which sets Code and picks the sprite. The
 * win, loss and reset looks change just the colour and the border, so a grey card stays grey under
 * a new code until Init or ShowWin runs.
 */
#include "tables/casino_b/dragon_tiger/DragonTigerCard.h"

#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/animation/Tweens.h"

using Platform::GameObject;

// Uses the first card of the hand alone; an empty hand gives -1 and so the back.
void DragonTigerCard::MapInfoCard(const DragonTigerHand& hand) { ShowCode(hand.Cards.empty() ? -1 : hand.Cards.front()); }

void DragonTigerCard::ShowCode(int32_t code) {
    // Stored before the image is checked, so Describe answers even without a face image.
    Code = code >= 0 && code < 52 ? code : -1;
    auto* face = Face.Get();
    if (!face) return;
    // A valid code whose sprite is not loaded draws the back, while Code keeps the value.
    const bool known = Code >= 0 && static_cast<size_t>(Code) < CardSprites.size() && CardSprites[Code];
    face->SetSprite(known ? CardSprites[Code] : CardHide);
}

void DragonTigerCard::ShowWin() {
    if (auto* f = Face.Get()) f->SetColor(Utils::HexToColor("FFFFFFFF").value_or(Platform::Color{1, 1, 1, 1}));
    if (auto* b = CardBorder.Get()) b->SetActive(true);
}

void DragonTigerCard::ShowLose() {
    if (auto* f = Face.Get()) f->SetColor(Utils::HexToColor("787878FF").value_or(Platform::Color{1, 1, 1, 1}));
    if (auto* b = CardBorder.Get()) b->SetActive(false);
}

void DragonTigerCard::Init() {
    if (auto* f = Face.Get()) f->SetColor({1, 1, 1, 1});
    if (auto* b = CardBorder.Get()) b->SetActive(false);
}

// Turns the card edge-on, swaps the sprite while it can't be seen, and turns it back, 0.6 s in
// all. A negative value stops at the back without turning.
Platform::Routine DragonTigerCard::IeFlipCard(int32_t cardValue) {
    auto* face = Face.Get();
    if (!face) co_return;
    face->GetGameObject()->SetActive(true);
    ShowCode(-1);
    if (cardValue < 0) co_return;
    co_await Platform::Tweens::LocalRotate(face->GetTransform(), {0, 90, 0}, 0.3f);
    ShowCode(cardValue);
    co_await Platform::Tweens::LocalRotate(face->GetTransform(), {0, 0, 0}, 0.3f);
}

DragonTigerCard* DragonTigerCard::Build(GameObject* parent, const std::string& name, Platform::Vector3 position) {
    auto* object = GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    auto* card = object->AddComponent<DragonTigerCard>();
    card->Face = object->AddComponent<Platform::Image>();
    card->CardBorder = GameObject::Create("CardBorder", object, false);
    card->CardBorder->AddComponent<Platform::Image>();
    return card;
}

std::string DragonTigerCard::Describe() const {
    if (Code < 0) return "back";
    static const char* const ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    static const char* const suits[] = {"clubs", "hearts", "spades", "diamonds"};
    // Codes run through the 13 ranks of one suit before the next: 25 gives rank 12 and suit 1, "A
    // of hearts".
    return std::string(ranks[Code % 13]) + " of " + suits[Code / 13];
}

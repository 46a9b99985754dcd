/*
 * Builds the table's object tree in code and hands the controller its references to the parts.
 * Build makes the canvas and lets BuildTable fill it, then adds the room picker and the lobby
 * header. BuildTable adds the controller early and assigns its sprites, seats, widgets and
 * templates as they are made, with the helpers above it each returning one finished widget.
 * Register only stores Build under the scene's name, so nothing is created until the scene manager
 * calls it.
 */
#include "tables/cards_showdown/ba_cay/ThreeCardScene.h"

#include <string>

#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "tables/cards_showdown/ba_cay/ThreeCardManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/TableSceneKit.h"

using Platform::GameObject;
using Platform::Sprite;

namespace {
// The widget panels are built shown, so that they set themselves up when the scene starts; the
// controller closes them on its start.

// The eight seats around the table, seat 0 (the own) at the bottom, then counter-clockwise.
constexpr Platform::Vector3 kSeatPositions[ThreeCardManager::SeatCount] = {
    {0, -250, 0}, {420, -200, 0}, {560, 0, 0}, {420, 200, 0}, {0, 250, 0}, {-420, 200, 0}, {-560, 0, 0}, {-420, -200, 0}};

// Returns the image, not its object; callers that need the object ask the image for it. Passing
// false for `active` creates the object hidden, as the flight templates need.
Platform::Image* AddImage(GameObject* parent, const std::string& name, bool active = true) {
    return GameObject::Create(name, parent, active)->AddComponent<Platform::Image>();
}

// The texts start empty because no stake is known while the scene is being built.
ThreeCardBettingManager* BuildBetting(GameObject* parent) {
    auto* panel = GameObject::Create("BettingManager", parent);
    auto* betting = panel->AddComponent<ThreeCardBettingManager>();
    auto* sliderObject = GameObject::Create("SdBetting", panel);
    sliderObject->AddComponent<Platform::Image>();
    betting->SdBetting = sliderObject->AddComponent<Platform::Slider>();
    betting->TxtBetValue = LayoutKit::AddText(panel, "TxtBetValue", "");
    betting->TxtBet0 = LayoutKit::AddText(panel, "TxtBet0", "");
    betting->TxtBet1 = LayoutKit::AddText(panel, "TxtBet1", "");
    betting->TxtBet2 = LayoutKit::AddText(panel, "TxtBet2", "");
    betting->BtnConfirm = LayoutKit::AddButton(panel, "BtnConfirm", "Bet");
    betting->BtnAdd = LayoutKit::AddButton(panel, "BtnAdd", "+");
    betting->BtnSub = LayoutKit::AddButton(panel, "BtnSub", "-");
    return betting;
}

// The buttons must exist before their amounts, since each amount text is created as a child of its
// button. The three texts can share the name "TxtValue" because each has a different parent.
ThreeCardButtonManager* BuildActionBar(GameObject* parent) {
    auto* bar = GameObject::Create("ButtonManager", parent);
    auto* buttons = bar->AddComponent<ThreeCardButtonManager>();
    // Each button names what it does above the amount it shows.
    buttons->BtnBetOtherMin = LayoutKit::AddButton(bar, "BtnBetOtherMin", "All min");
    buttons->BtnBetOtherMax = LayoutKit::AddButton(bar, "BtnBetOtherMax", "All max");
    buttons->BtnFedChicken = LayoutKit::AddButton(bar, "BtnFedChicken", "Chicken");
    buttons->TgConfirmBetOther = LayoutKit::AddToggle(bar, "TgConfirmBetOther", "Auto accept");
    buttons->TxtMinBet = LayoutKit::AddText(buttons->BtnBetOtherMin->GetGameObject(), "TxtValue", "");
    buttons->TxtMaxBet = LayoutKit::AddText(buttons->BtnBetOtherMax->GetGameObject(), "TxtValue", "");
    buttons->TxtFeedChicken = LayoutKit::AddText(buttons->BtnFedChicken->GetGameObject(), "TxtValue", "");
    return buttons;
}

// The three card images get no sprite here, as the cards to show are not known yet.
ThreeCardFlippingManager* BuildFlipping(GameObject* parent) {
    auto* panel = GameObject::Create("FlippingManager", parent);
    auto* flipping = panel->AddComponent<ThreeCardFlippingManager>();
    flipping->Card1 = AddImage(panel, "Card1");
    flipping->Card2 = AddImage(panel, "Card2");
    flipping->Card3 = AddImage(panel, "Card3");
    flipping->TxtTimer = LayoutKit::AddText(panel, "TxtTimer", "");
    flipping->BtnFlip = LayoutKit::AddButton(panel, "BtnFlip", "Flip");
    return flipping;
}

// TxtConfirm takes the first argument of the popup's Show and TxtMessage the second; BtnConfirm
// runs the OK callback and BtnCancel the other.
ThreeCardPopupManager* BuildPopup(GameObject* parent) {
    auto* object = GameObject::Create("PopupManager", parent);
    auto* popup = object->AddComponent<ThreeCardPopupManager>();
    popup->TxtConfirm = LayoutKit::AddText(object, "TxtConfirm", "");
    popup->TxtMessage = LayoutKit::AddText(object, "TxtMessage", "");
    popup->BtnConfirm = LayoutKit::AddButton(object, "BtnConfirm", "OK");
    popup->BtnCancel = LayoutKit::AddButton(object, "BtnCancel", "Cancel");
    return popup;
}

// Each template is created inactive under an active parent, so it stays off the screen. The
// controller is given the template's object rather than its image component.
void BuildTemplates(ThreeCardManager* controller, GameObject* parent) {
    auto* templates = GameObject::Create("Templates", parent);
    auto* chip = AddImage(templates, "ChipTemp", false);
    chip->SetSprite(Sprite::Make("bacay_chip", {32, 32}));
    controller->ChipTemp = chip->GetGameObject();
    auto* card = AddImage(templates, "CardTemp", false);
    card->SetSprite(Sprite::Make("bacay_card_back", {60, 84}));
    controller->CardTemp = card->GetGameObject();
    auto* dealer = AddImage(templates, "DealerTemp", false);
    dealer->SetSprite(Sprite::Make("bacay_dealer", {40, 40}));
    controller->DealerTemp = dealer->GetGameObject();
    auto* badgeObject = GameObject::Create("BetOtherTemp", templates, false);
    auto* badge = badgeObject->AddComponent<ThreeCardBetOtherView>();
    badge->ImgBetOther = badgeObject->AddComponent<Platform::Image>();
    badge->TxtBetValue = LayoutKit::AddText(badgeObject, "Text", "");
    // The order matters to code that picks by index: 0 is the minimum side-bet picture, 1 the
    // maximum.
    badge->SpBetOther = {Sprite::Make("bacay_sidebet_min", {48, 48}), Sprite::Make("bacay_sidebet_max", {48, 48})};
    controller->BetOtherTemp = badgeObject;
}
}  // namespace

// The canvas is switched on last, when the table, picker and header are all in place.
void ThreeCardScene::Build() {
    auto* canvasObject = TableSceneKit::AddCanvas();
    BuildTable(canvasObject);
    ChooseRoomManager::Build(canvasObject);
    LobbyScene::BuildHeader(canvasObject);
    canvasObject->SetActive(true);
}

// Needs only a canvas, so a table can be built without the rest of the scene; the returned
// controller is the way to reach its parts.
ThreeCardManager* ThreeCardScene::BuildTable(GameObject* canvasObject) {
    auto* table = GameObject::Create("ThreeCardTable", canvasObject);
    CardGameBackgroundManager::Build(table);
    // The controller's references are still unset when it is added; the lines below fill them in.
    auto* controller = table->AddComponent<ThreeCardManager>();
    // A face's place in the list equals the number in its sprite name: bacay_card_0 to
    // bacay_card_35 here, and baicao_card_0 to baicao_card_51 in the next loop.
    for (int i = 0; i < BaCayFaces; ++i)
        controller->CardSprites.push_back(Sprite::Make("bacay_card_" + std::to_string(i), {60, 84}));
    for (int i = 0; i < BaiCaoFaces; ++i)
        controller->BaiCaoCardSprites.push_back(Sprite::Make("baicao_card_" + std::to_string(i), {60, 84}));
    controller->CardHide = Sprite::Make("bacay_card_back", {60, 84});
    auto* panel = GameObject::Create("PanelGame", table);
    controller->PanelGame = panel;
    // Seat number, object name and position share one index, so i = 2 gives "Player2" at (560, 0).
    // The last argument is false only for seat 0, which therefore gets no side-bet widget. The
    // position table needs an entry for every element of PlayerManagers.
    for (size_t i = 0; i < controller->PlayerManagers.size(); ++i) {
        auto* seat = ThreeCardPlayerManager::Build(panel, "Player" + std::to_string(i), i != 0);
        seat->GetTransform()->SetLocalPosition(kSeatPositions[i]);
        controller->PlayerManagers[i] = seat;
    }
    // Only the pot's root is created hidden; its image and text are active themselves, so
    // activating the root reveals both.
    auto* potObject = GameObject::Create("ChipPot", panel, false);
    auto* pot = potObject->AddComponent<CardGameChip>();
    pot->ImgChip = AddImage(potObject, "ImgChip");
    pot->TxtChip = LayoutKit::AddText(potObject, "TxtChip", "");
    controller->ChipPot = pot;
    controller->BettingManager = BuildBetting(panel);
    controller->ButtonManager = BuildActionBar(panel);
    controller->FlippingManager = BuildFlipping(panel);
    controller->PopupManager = BuildPopup(panel);
    BuildTemplates(controller, panel);
    // The back button and the toasts hang from the table rather than the panel, so they stay
    // visible when PanelGame is hidden. The chat is a child of the panel and disappears with it.
    controller->BtnBack = LayoutKit::AddButton(table, "BtnBack", "Back");
    controller->FlashMessage = TableSceneKit::AddToast(table, "FlashMessage");
    controller->NotifyMessage = TableSceneKit::AddToast(table, "NotifyMessage");
    TableSceneKit::AddChatWithButton(panel);
    return controller;
}

void ThreeCardScene::Register(Platform::SceneManager& scenes) { scenes.RegisterScene(SceneName, [] { Build(); }); }

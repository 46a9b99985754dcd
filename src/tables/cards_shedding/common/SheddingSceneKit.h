#pragma once
// SheddingSceneKit: the pieces of a shedding table scene: a seat with every part its view looks
// for and its hand of slots, the controller's card pictures, pools' templates, played-card and
// dealing panels and banner, and the whole table (the canvas with the lobby header, the table
// background, the table panel with its four seats, the effects, the action buttons, the quick
// chat and the two toasts, the room picker and the controller). A game gives its child names,
// its hand's slots and its classes.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "tables/cards_shedding/common/SheddingPlayerManager.h"
#include "tables/cards_shedding/common/TLMNCardFight.h"
#include "tables/cards_shedding/common/TLMNCardManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/TableSceneKit.h"

namespace SheddingSceneKit {

// What differs between the games' seats and hands.
struct SeatLayout {
    SheddingPlayerManager::PartNames names;
    std::vector<const char*> effectStates;  // of the effect player, besides the shared ones
    std::vector<const char*> loseStates;    // of the special-loss player, besides the shared ones
    int handSize = 13;
    float slotX0 = -354, slotStep = 57, handY = -194;  // the slots' places in the players' panel
    bool slotBorder = true;                            // a slot has a "Border" mark as first child
};

Platform::Image* AddImage(Platform::GameObject* parent, const std::string& name, bool active = true);
// An effect player with the given states besides "Idle": looping marks, or (`once`) effects that
// return to "Idle" when they end.
AnimationControl* AddEffectPlayer(Platform::GameObject* parent, const std::string& name,
                                  const std::vector<const char*>& states, bool once = false);
void Place(Platform::GameObject* node, float x, float y);
// The seat's object (inactive) with every part the seat view looks for, the hand node excepted.
Platform::GameObject* BuildSeatParts(Platform::GameObject* parent, const std::string& name, const SeatLayout& layout);
// The 52 faces named by card ("card_3S" ...) and the back.
const std::vector<Platform::SpritePtr>& Faces();
Platform::SpritePtr Back();

// One seat: its parts and its hand of `layout.handSize` slots whose touches report to `unselect`.
template <class Seat, class Hand, class Slot>
Seat* BuildSeat(Platform::GameObject* parent, const std::string& name, Platform::Button* unselect, const SeatLayout& layout) {
    Platform::GameObject* seat = BuildSeatParts(parent, name, layout);
    Platform::GameObject* cards = LayoutKit::Node(layout.names.hand, seat);
    Place(cards, 0, layout.handY);
    std::vector<Platform::Handle<TLMNMyCard>> slots;
    for (int j = 0; j < layout.handSize; ++j) {
        Platform::Button* button = LayoutKit::AddButton(cards, "Card" + std::to_string(j), "", false);
        Platform::GameObject* slotObject = button->GetGameObject();
        Place(slotObject, layout.slotStep * static_cast<float>(j) + layout.slotX0, 0);
        // The selection mark, the slot's first child.
        auto* mark = AddImage(slotObject, layout.slotBorder ? "Border" : "Selected", false);
        auto* slot = slotObject->AddComponent<Slot>();
        slot->Image = slotObject->GetComponent<Platform::Image>();
        slot->BtnCard = button;
        slot->BtnCancelSelected = unselect;
        if (layout.slotBorder) slot->Border = mark->GetGameObject();
        slots.emplace_back(slot);
    }
    cards->AddComponent<Hand>()->TlmnCards = std::move(slots);
    return seat->AddComponent<Seat>();
}

// The controller's card back, pools' templates (the played card with its `Fight`), played-card and
// dealing panels and banner under `panel`; the faces are the controller's to set.
template <class Fight, class Manager>
void BuildCardTable(Manager& controller, Platform::GameObject* panel, const char* bannerState) {
    controller.CardHide = Back();
    Platform::GameObject* played = LayoutKit::Node("PanelCardPlayed", panel);
    controller.PanelCardPlayed = played;
    auto* fight = AddImage(played, "CardFight", false);
    fight->SetSprite(Back());
    fight->GetGameObject()->template AddComponent<Fight>()->Image = fight;
    controller.CardFight = fight->GetGameObject();
    if (!controller.PanelPlayers.Get()) controller.PanelPlayers = LayoutKit::Node("PanelPlayers", panel);
    auto* temp = AddImage(controller.PanelPlayers.Get(), "CardTemp", false);
    temp->SetSprite(Back());
    controller.CardTemp = temp->GetGameObject();
    AnimationControl* banner = AddEffectPlayer(panel, "SpecialFightEffect", {bannerState}, true);
    controller.SpecialFightEffect = banner;
    // The banner's picture shows from a special play until the trick is cleared.
    controller.ImgSpecialFight = AddImage(banner->GetGameObject(), "ImgSpecialFight");
    controller.ImgSpecialFight->SetEnabled(false);
}

// The whole table under the canvas: `buildSeat(players, name, unselect)` makes each seat and
// `buildCards(controller, panel)` the card table; returns the controller, for the game's own parts
// (added before the canvas is shown, which the caller does).
template <class Manager, class Effects, class BuildSeatFn, class BuildCardsFn>
Manager* BuildTable(const std::string& tableName, BuildSeatFn buildSeat, BuildCardsFn buildCards,
                    const float (&seatPositions)[4][2], Platform::GameObject*& canvasOut) {
    TableSceneKit::RegisterEmoticons();
    auto* canvasObject = TableSceneKit::AddCanvas();
    auto* table = Platform::GameObject::Create(tableName, canvasObject);
    CardGameBackgroundManager::Build(table);
    auto* controller = table->AddComponent<Manager>();
    auto* panel = Platform::GameObject::Create("PanelGame", table);
    controller->PanelGame = panel;
    controller->BtnBack = LayoutKit::AddButton(table, "BtnBack", "Back");
    controller->BtnFight = LayoutKit::AddButton(panel, "BtnFight", "Fight");
    controller->BtnFold = LayoutKit::AddButton(panel, "BtnFold", "Fold");
    controller->BtnUnSelect = LayoutKit::AddButton(panel, "BtnUnSelect", "Unselect");
    controller->BtnSort = LayoutKit::AddButton(panel, "BtnSort", "Sort");
    Platform::GameObject* players = LayoutKit::Node("PanelPlayers", panel);
    controller->PanelPlayers = players;
    for (size_t i = 0; i < controller->PlayerManagers.size(); ++i) {
        auto* seat = buildSeat(players, "Player" + std::to_string(i), controller->BtnUnSelect.Get());
        Place(seat->GetGameObject(), seatPositions[i][0], seatPositions[i][1]);
        seat->GetGameObject()->SetActive(true);
        controller->PlayerManagers[i] = seat;
    }
    controller->MyCards = controller->PlayerManagers[0]->Hand();
    buildCards(*controller, panel);
    controller->Effects = Platform::GameObject::Create("Effects", panel)->template AddComponent<Effects>();
    controller->FlashMessage = TableSceneKit::AddToast(table, "FlashMessage");
    controller->NotifyMessage = TableSceneKit::AddToast(table, "NotifyMessage");
    TableSceneKit::AddChatWithButton(panel);
    ChooseRoomManager::Build(canvasObject);
    LobbyScene::BuildHeader(canvasObject);
    canvasOut = canvasObject;
    return controller;
}

}  // namespace SheddingSceneKit

#pragma once
// CasinoTableScene: the parts a Baccarat or Sedie table scene lays out alike, around what each
// game adds (its look, effects, road and guide): the table root with its controller and its
// "PanelGame" with the dealer, the room texts, the seats in a row, the gates with their chip
// flights, the chip bar, the banner, the table's buttons with the extra-button, chat and rank
// panels, and last the room picker and the lobby header over it all.

#include <initializer_list>
#include <string>
#include <type_traits>

#include "lobby/GameRankManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/CasinoChipManager.h"
#include "tables/framework/CasinoPlayerManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/TableSceneKit.h"

class CasinoTableScene {
public:
    // The canvas's table root `name` with its controller M and the hidden "PanelGame" (with the
    // dealer); the room line, value and round texts under "Info", returned.
    template <class M>
    static M* AddTable(Platform::GameObject* canvas, const std::string& name, Platform::GameObject*& info) {
        using Platform::GameObject;
        auto* table = GameObject::Create(name, canvas);
        auto* controller = table->template AddComponent<M>();
        auto* game = GameObject::Create("PanelGame", table, false);
        controller->panelGame = game;
        controller->DealerController = CardGameBackgroundManager::Build(game);
        // A casino table writes nothing into the dealer's room rows: they stay hidden.
        controller->DealerController->TxtInfo1->GetGameObject()->Parent()->SetActive(false);
        info = GameObject::Create("Info", game);
        controller->txtRoomType = LayoutKit::AddText(info, "TxtRoomType", "");
        controller->txtRoomValue = LayoutKit::AddText(info, "TxtRoomValue", "");
        controller->txtSession = LayoutKit::AddText(info, "TxtSession", "");
        return controller;
    }

    // `count` seats in a row under "Seats", named `prefix` and their index, each a Seat (the
    // shared seat or a table's own seat class).
    template <class Seat = CasinoPlayerManager, class M>
    static void AddSeats(M* controller, int count, const std::string& prefix) {
        auto* seats = Platform::GameObject::Create("Seats", controller->panelGame.Get());
        for (int i = 0; i < count; ++i) {
            auto* seat = CasinoPlayerManager::BuildLayout(seats, prefix + std::to_string(i))->template AddComponent<Seat>();
            seat->GetGameObject()->SetActive(true);
            seat->GetTransform()->SetLocalPosition({-450.f + 150.f * static_cast<float>(i), -280, 0});
            controller->lsPlayers.emplace_back(seat);
        }
    }

    // The chip flights and the gates (their anchors and columns handed to the flights), shown.
    template <class M>
    static void AddGates(M* controller) {
        using Flights = std::remove_pointer_t<decltype(controller->chipMoveManager.Get())>;
        using Gates = std::remove_pointer_t<decltype(controller->betGates.Get())>;
        Platform::GameObject* game = controller->panelGame.Get();
        auto* flights = Flights::Build(game);
        auto* gates = Gates::Build(game, flights);
        controller->chipMoveManager = flights;
        controller->betGates = gates;
        gates->GetGameObject()->SetActive(true);
        flights->GetGameObject()->SetActive(true);
    }

    // The names of `named` gates ("TxtName" on each), the phrase `prefix` + the gate's number in
    // the player's language; the other gates show their pieces (discs, dice) instead.
    template <class M, class EGate>
    static void AddGateNames(M* controller, const std::string& prefix, std::initializer_list<EGate> named) {
        for (EGate gate : named)
            if (auto* element = controller->betGates->GateOf(gate))
                LayoutKit::AddPhraseText(element->GetGameObject(), "TxtName", prefix + std::to_string(static_cast<int>(gate)), true);
    }

    // The chip bar, the banner, the leave, chat and menu buttons, the extra-button panel (guide
    // and rank), the chat panel and the rank panel of `game`.
    template <class M>
    static void AddButtonsAndPanels(M* controller, EGame gameId) {
        using Platform::GameObject;
        GameObject* game = controller->panelGame.Get();
        controller->chipManager = CasinoChipManager::Build(game);
        controller->PhaseMessage = TableSceneKit::AddToast(game, "PhaseMessage");
        controller->BtnExitRoom = LayoutKit::AddButton(game, "BtnExitRoom", "Leave");
        controller->BtnChat = LayoutKit::AddButton(game, "BtnChat", "Chat");
        controller->BtnMenu = LayoutKit::AddButton(game, "BtnMenu", "Menu");
        auto* expand = GameObject::Create("PanelExpandButton", game, false);
        controller->PanelExpandButton = expand;
        controller->BtnHelp = LayoutKit::AddButton(expand, "BtnHelp", "Guide");
        controller->BtnRank = LayoutKit::AddButton(expand, "BtnRank", "Rank");
        controller->PanelChat = GameObject::Create("PanelChat", game, false);
        TableSceneKit::AddChatOverTable(controller->PanelChat.Get());
        controller->PanelRank = GameRankManager::Build(game, gameId)->GetGameObject();
    }

    // The room picker and the lobby header over the table; the canvas shown.
    static void Finish(Platform::GameObject* canvas) {
        ChooseRoomManager::Build(canvas);
        LobbyScene::BuildHeader(canvas);
        canvas->SetActive(true);
    }
};

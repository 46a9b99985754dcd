#pragma once
// CasinoTableLayout: the scene blocks the second casino family's tables lay out alike, each in
// the order the table's scene needs them: the picker and game panels, the dealer and the room
// texts, a row of seats, the flying chip, the event bar, the bet buttons, the menu with the
// guide, chat and rank panels, and the canvas's picker and header.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tables/casino_b/common/CasinoTableWidgets.h"
#include "net/config/GameIds.h"

namespace CasinoTableLayout {

// The room picker's panel and the hidden game panel under `root`, with the game's two
// backgrounds; returns the game panel.
Platform::GameObject* AddGamePanels(CasinoTableWidgets& t, Platform::GameObject* root);
// The dealer and the "Info" group with the room id, value and session texts; returns the group.
Platform::GameObject* AddDealerAndRoomTexts(CasinoTableWidgets& t, Platform::GameObject* game);
// The hidden chip every flight copies.
void AddChipTemplate(CasinoTableWidgets& t, Platform::GameObject* parent);
// The event bar with its highlight and guide button, the popup, the dealer's chip and the guide.
void AddEventBar(CasinoEventWidgets& e, Platform::GameObject* game);
// The chip bar and the table's toast.
void AddChipBarAndToast(CasinoTableWidgets& t, Platform::GameObject* game);
// Re-bet (as `rebet`, named `rebetName`), double, clear and finish under `parent`.
void AddBetButtons(CasinoTableWidgets& t, Platform::GameObject* parent, Platform::Handle<Platform::Button>& rebet,
                   const char* rebetName);
// Leave and chat, what `beforeMenu` adds, the menu and its drop-down (guide, what `inMenu`
// adds, rank), the chat and rank panels and the two-page guide.
void AddMenuAndPanels(CasinoTableWidgets& t, Platform::GameObject* game, EGame rankGame, const std::string& guideFirst,
                      const std::string& guideSecond, const std::function<void(Platform::GameObject* game)>& beforeMenu = {},
                      const std::function<void(Platform::GameObject* extend)>& inMenu = {});
// The room picker and the lobby header over the table; shows the canvas.
void FinishCanvas(Platform::GameObject* canvas);

// `count` seats in a row along the bottom, the local player's first.
template <class Seat>
void AddSeatRow(std::vector<Platform::Handle<Seat>>& seats, Platform::GameObject* game, int count) {
    auto* row = Platform::GameObject::Create("Seats", game);
    for (int i = 0; i < count; ++i) {
        auto* seat = Seat::Build(row, "Player" + std::to_string(i));
        seat->GetGameObject()->SetActive(true);
        seat->GetTransform()->SetLocalPosition({-450.f + 150.f * static_cast<float>(i), -280, 0});
        seats.emplace_back(seat);
    }
}

}  // namespace CasinoTableLayout

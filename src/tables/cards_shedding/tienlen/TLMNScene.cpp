/*
 * Assembles the Tien Len table from the shared scene kit, supplying the seat positions, the hand
 * size and the game's own classes. Register installs the hub and a builder for the scene; Build
 * passes BuildSeat and BuildCardTable to the kit as callbacks and then activates the canvas.
 */
#include "tables/cards_shedding/tienlen/TLMNScene.h"

#include "platform/engine/assets/SceneManager.h"
#include "tables/cards_shedding/common/SheddingSceneKit.h"
#include "tables/cards_shedding/tienlen/TLMNHub.h"
#include "tables/cards_shedding/tienlen/TLMNManager.h"

using Platform::GameObject;

namespace {

// Where the seats sit in the players' panel, by seat index (the deal flies the backs there).
constexpr float kSeatPositions[4][2] = {{0, 0}, {386, -30}, {186, 179}, {-403, 66}};

const SheddingSceneKit::SeatLayout& Layout() {
    // Both state lists are empty because this game adds no animation states of its own; fields not
    // named here keep the defaults of SeatLayout.
    static const SheddingSceneKit::SeatLayout layout{
        .names = {"TlmnMyCards", "TlmnPlayerEffect", "TlmnSpecialLoseEffect"},
        .effectStates = {},
        .loseStates = {},
        .handSize = TLMNScene::HandSize,
    };
    return layout;
}

}  // namespace

TLMNPlayerManager* TLMNScene::BuildSeat(GameObject* parent, const std::string& name, Platform::Button* unselect) {
    return SheddingSceneKit::BuildSeat<TLMNPlayerManager, TLMNCardManager, TLMNMyCard>(parent, name, unselect, Layout());
}

void TLMNScene::BuildCardTable(TLMNManager& controller, GameObject* panel) {
    // The faces stay in the kit's order, unlike the Sam Loc table, which regroups them by suit.
    controller.CardSprites = SheddingSceneKit::Faces();
    SheddingSceneKit::BuildCardTable<TLMNCardFight>(controller, panel, TLMNTableEffects::BannerState);
}

void TLMNScene::RegisterEmotions() { TableSceneKit::RegisterEmoticons(); }

void TLMNScene::Build() {
    GameObject* canvas = nullptr;
    // The returned controller is not needed, as nothing is added to the table afterwards; `canvas`
    // is filled through the last argument.
    SheddingSceneKit::BuildTable<TLMNManager, TLMNTableEffects>("TLMNTable", &BuildSeat, &BuildCardTable, kSeatPositions,
                                                                canvas);
    canvas->SetActive(true);
}

void TLMNScene::Register(Platform::SceneManager& scenes) {
    TLMNHub::Register();
    scenes.RegisterScene(SceneName, [] { Build(); });
}

/*
 * Builds the node trees that a shedding table's seats and effect players are made of, and supplies
 * the card pictures. The seat builder uses the small helpers for images, placing and effect
 * players, and leaves the hand and the seat's own component to the caller. The child names are a
 * contract: the seat view finds its parts by path, so a renamed or moved node is no longer drawn.
 * Faces and back are created on first use and then shared by every caller.
 */
#include "tables/cards_shedding/common/SheddingSceneKit.h"

#include <memory>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Transform.h"
#include "tables/framework/CardGameTimer.h"

using Platform::GameObject;

Platform::Image* SheddingSceneKit::AddImage(GameObject* parent, const std::string& name, bool active) {
    return LayoutKit::Node(name, parent, active)->AddComponent<Platform::Image>();
}

// The player rests in a looping "Idle"; the other states loop only when `once` is false.
AnimationControl* SheddingSceneKit::AddEffectPlayer(GameObject* parent, const std::string& name,
                                                    const std::vector<const char*>& states, bool once) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->defaultState = "Idle";
    controller->states.push_back({"Idle", 1, true, 1, {}});
    for (const char* state : states) {
        controller->states.push_back({state, 1.5f, !once, 1, {}});
        // Only a one-shot state gets a way back to "Idle"; a looping mark has no transition out
        // and stays until the player is told otherwise.
        if (once) controller->transitions.push_back({state, "Idle", {}, true, 1});
    }
    auto* node = LayoutKit::Node(name, parent);
    node->AddComponent<Platform::Animator>()->SetController(std::move(controller));
    return node->AddComponent<AnimationControl>();
}

void SheddingSceneKit::Place(GameObject* node, float x, float y) { node->GetTransform()->SetLocalPosition({x, y, 0}); }

GameObject* SheddingSceneKit::BuildSeatParts(GameObject* parent, const std::string& name, const SeatLayout& layout) {
    // The root starts inactive so that the seat does not wake while parts are still being added;
    // BuildTable activates it after the hand and seat components are on.
    GameObject* seat = LayoutKit::Node(name, parent, false);
    GameObject* basic = LayoutKit::Node("BasicPlayer", seat);
    AddImage(basic, "Avatar");
    GameObject* info = AddImage(basic, "BGInfo")->GetGameObject();
    LayoutKit::AddText(info, "TxtUsername", "");
    LayoutKit::AddText(info, "TxtCoin", "");
    AddImage(basic, "EmptyPlayer");
    AddImage(seat, "ImgLeaveRoom", false);
    AddImage(seat, "RotationEff", false);
    GameObject* ultimate = LayoutKit::Node("UltimateWinEffect", seat, false);
    AddImage(ultimate, "Glow");
    LayoutKit::AddText(AddImage(ultimate, "ImgUltimateWin")->GetGameObject(), "TxtType", "");
    AddImage(ultimate, "FlyMoney", false);
    AddImage(seat, "ImgToiTrang", false);
    LayoutKit::AddText(AddImage(seat, "CardCount", false)->GetGameObject(), "Text", "");
    GameObject* timer = LayoutKit::Node("CardGameTimer", seat, false);
    auto* ring = timer->AddComponent<Platform::Image>();
    timer->AddComponent<CardGameTimer>()->ImgTimer = ring;
    std::vector<const char*> effects = {SheddingPlayerManager::FoldEffect, SheddingPlayerManager::WinEff,
                                        SheddingPlayerManager::LoseEffect};
    // The game's states follow the three shared ones: a layout with two of its own gives five,
    // plus "Idle".
    effects.insert(effects.end(), layout.effectStates.begin(), layout.effectStates.end());
    AddEffectPlayer(seat, layout.names.effect, effects);
    std::vector<const char*> losses = {SheddingPlayerManager::CongEffect, SheddingPlayerManager::UngEffect};
    losses.insert(losses.end(), layout.loseStates.begin(), layout.loseStates.end());
    AddEffectPlayer(seat, layout.names.specialLose, losses);
    Place(LayoutKit::AddText(seat, "TxtCoinFly", "")->GetGameObject(), 0, 60);
    seat->Find("TxtCoinFly")->SetActive(false);
    LayoutKit::AddText(AddImage(seat, "ChatMessage", false)->GetGameObject(), "Text", "");
    AddImage(seat, "ChatEmotion", false);
    LayoutKit::AddText(AddImage(seat, "TypeToiTrang", false)->GetGameObject(), "Text", "");
    return seat;
}

const std::vector<Platform::SpritePtr>& SheddingSceneKit::Faces() {
    static const auto faces = [] {
        std::vector<Platform::SpritePtr> all;
        // Entry o is the picture SpriteNameOf gives for card number o, 0 to 51, so the order must
        // stay as it is.
        for (int o = 0; o < 52; ++o) all.push_back(Platform::Sprite::Make(TLMNCardManager::SpriteNameOf(o), {80, 112}));
        return all;
    }();
    return faces;
}

Platform::SpritePtr SheddingSceneKit::Back() {
    static const auto back = Platform::Sprite::Make("card_back", {80, 112});
    return back;
}

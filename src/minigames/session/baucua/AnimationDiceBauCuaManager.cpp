/*
 * Rolls the three dice of a session and then hands the result to the bet board. ShowAnimationDice
 * parses and stores the result, sets the face images and starts the animation; the animation's end
 * event leads to FinishDice, which updates the board and swaps the rolling object for the result
 * panel. currentResult holds a result not yet finished and isPlay marks a running roll; together
 * they let OnEnable start a roll that was stored while the object was inactive.
 */
#include "minigames/session/baucua/AnimationDiceBauCuaManager.h"

#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/BauCuaDice.h"
#include "minigames/session/baucua/BetGateBauCuaManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Log.h"

using Cells::SetShown;
using Platform::GameObject;
using Platform::Handle;

void AnimationDiceBauCuaManager::Start() {
    Handle<AnimationDiceBauCuaManager> self(this);
    // The callback holds a handle, not a bare pointer, so an end event after this component is
    // gone does nothing.
    if (auto* control = animationControl.Get()) control->FinishAction = [self](const std::string& name) {
        if (auto* d = self.Get()) d->FinishDice(name);
    };
}

void AnimationDiceBauCuaManager::OnEnable() {
    if (currentResult && !isPlay) {
        // Copied out because ShowAnimationDice assigns currentResult from its argument, which
        // would otherwise be the same object.
        const CurrentResultBauCua replay = *currentResult;
        ShowAnimationDice(replay);
    }
}

void AnimationDiceBauCuaManager::ShowAnimationDice(const CurrentResultBauCua& r) {
    // Parsed before anything is stored, so unreadable dice leave the current result and a running
    // roll as they were.
    const auto faces = BauCuaDice::Parse(r.DiceData);
    if (!faces) {
        Platform::Log::Warning("Bau Cua dice of session " + std::to_string(r.GameSessionID) + " not three faces 1..6, not rolled");
        return;
    }
    // Must be set before the object is activated, since OnEnable rolls only when it finds a
    // result.
    currentResult = r;
    GameObject* self = GetGameObject();
    if (!self->ActiveSelf()) {
        self->SetActive(true);  // its enable step finds the result set and no roll playing: it rolls
        // The nested call has done the whole roll, and going on would extend the board's results
        // twice. If it did not roll, the steps below do it here.
        if (isPlay) return;
    }
    if (auto* board = betGateBauCuaManager.Get()) board->ExtendResult({faces->begin(), faces->end()});
    // Face 1 uses the first sprite and face 6 the sixth; a face with no sprite clears the image
    // instead of reading past the list.
    for (size_t k = 0; k < lsImgDice.size() && k < faces->size(); ++k)
        if (auto* image = lsImgDice[k].Get())
            image->SetSprite(static_cast<size_t>((*faces)[k]) <= lsSprite.size() ? lsSprite[(*faces)[k] - 1] : nullptr);
    isPlay = true;
    SetShown(panelDiceResult, false);
    SetShown(animationDice, true);
    if (auto* control = animationControl.Get()) control->Play(RollState);
}

// The board gets currentResult before it is reset. Clearing isPlay last makes a second end event
// for the same roll return at the check.
void AnimationDiceBauCuaManager::FinishDice(const std::string&) {
    if (!isPlay) return;  // an end event without a roll of ours
    if (auto* board = betGateBauCuaManager.Get()) {
        board->ShowWinAndLoseGate(currentResult);
        board->UpdateLastExtendResult();
    }
    SetShown(animationDice, false);
    SetShown(panelDiceResult, true);
    currentResult.reset();
    isPlay = false;
}

void AnimationDiceBauCuaManager::DisableAnimation() {
    // The panel keeps its own shown state while its parent is inactive, so it is hidden here or
    // the old dice would be back at the next activation.
    SetShown(panelDiceResult, false);
    GetGameObject()->SetActive(false);
}

AnimationDiceBauCuaManager* AnimationDiceBauCuaManager::Build(GameObject* parent, BetGateBauCuaManager* board) {
    using LayoutKit::Node;
    GameObject* go = Node("Dice", parent, false);
    auto* dice = go->AddComponent<AnimationDiceBauCuaManager>();
    dice->betGateBauCuaManager = board;
    GameObject* roll = Node("AnimationDice", go, false);
    // Made once and shared by every dice object built here.
    static const auto controller = [] {
        auto c = std::make_shared<Platform::AnimatorController>();
        c->states.push_back({"BauCua_Idle", 0.1f, false, 1.0f, {}});
        Platform::AnimatorState state{std::string("BauCua_") + RollState, RollSeconds, false, 1.0f, {}};
        // Placed at the full length of the state, which does not loop, so the dice are revealed
        // only when the roll has run out.
        state.events.push_back({RollSeconds, "OnFinish", 0, 0, {}});
        c->states.push_back(std::move(state));
        return c;
    }();
    roll->AddComponent<Platform::Animator>()->SetController(controller);
    dice->animationControl = roll->AddComponent<AnimationControl>();
    dice->animationDice = roll;
    GameObject* result = Node("PanelDiceResult", go, false);
    dice->panelDiceResult = result;
    for (int face = 1; face <= BauCuaDice::Gates; ++face) dice->lsSprite.push_back(Platform::Sprite::Make("baucua_face_" + std::to_string(face), {60, 60}));
    for (int k = 0; k < 3; ++k) dice->lsImgDice.emplace_back(Node("Dice" + std::to_string(k), result)->AddComponent<Platform::Image>());
    return dice;
}

// The sprites are not remapped, as they are shared images and not parts of the cloned tree. The
// finish callback is set by the clone's own Start.
void AnimationDiceBauCuaManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(betGateBauCuaManager);
    map.Remap(animationDice);
    map.Remap(panelDiceResult);
    map.Remap(animationControl);
    for (auto& h : lsImgDice) map.Remap(h);
}

std::string AnimationDiceBauCuaManager::Describe() const {
    if (isPlay) return "rolling " + (currentResult ? currentResult->DiceData : std::string());
    return Cells::ShownSelf(panelDiceResult) ? "dice shown" : "idle";
}

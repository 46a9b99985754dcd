/*
 * Carries a roll from shake to result. StartOpenBowl stores the dice and plays the shake; the
 * clip's finish callback then reaches FinishDice, which swaps the clip for the plate and has
 * SetResult draw the stored roll and call ShowResultDone. ForceOpenBowl goes to SetResult
 * directly. What is on view is kept in the active flags of the scene objects, and Dice, LitGates
 * and Describe read it back from there. The win highlights are objects of the bet gate elements,
 * so they are reached through SicboCasinoBetGateManager.
 */
#include "tables/casino_a/sicbo/SicboCasinoEffectManager.h"

#include "core/AnimationControl.h"
#include "core/Utils.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "tables/casino_a/sicbo/SicboCasinoBetGateManager.h"

using Platform::GameObject;

namespace {
void ShowEffectPart(const Platform::Handle<GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}
}  // namespace

void SicboCasinoEffectManager::Start() {
    if (auto* anim = PlateAnim.Get())
        if (auto* control = anim->GetComponent<AnimationControl>()) {
            // The callback holds a handle instead of `this`, so a clip that finishes after this
            // component is gone finds null and does nothing.
            Platform::Handle<SicboCasinoEffectManager> self(this);
            control->FinishAction = [self](const std::string& state) {
                if (auto* e = self.Get()) e->FinishDice(state);
            };
        }
}

// The plate is hidden before the new roll starts, and the dice group under it disappears with it,
// so the previous faces are not seen during the shake. The group also returns to full size here,
// since the last payout may have left it by the timer.
void SicboCasinoEffectManager::StartOpenBowl(const std::vector<int32_t>& dice) {
    ShowEffectPart(PlateAnim, true);
    ShowEffectPart(PlateReuslt, false);
    _currentResult = dice;
    MoveBowlToTable();
    if (auto* anim = PlateAnim.Get())
        if (auto* control = anim->GetComponent<AnimationControl>()) control->Play("Shake");
}

// The state name is ignored: whichever state reports its end puts the roll stored by StartOpenBowl
// on the plate.
void SicboCasinoEffectManager::FinishDice(const std::string&) {
    ShowEffectPart(PlateAnim, false);
    ShowEffectPart(PlateReuslt, true);
    SetResult(_currentResult);
}

// Shows a roll without the clip, so ShowResultDone runs inside this call instead of after the
// shake. The group's place and scale stay as they were.
void SicboCasinoEffectManager::ForceOpenBowl(const std::vector<int32_t>& dice) {
    ShowEffectPart(rectDice, true);
    ShowEffectPart(PlateReuslt, true);
    _currentResult = dice;
    SetResult(dice);
}

void SicboCasinoEffectManager::SetResult(const std::vector<int32_t>& dice) {
    const bool three = dice.size() == 3;
    if (!three) Platform::Log::Warning("sicbo: a roll of " + std::to_string(dice.size()) + " dice shows no faces");
    // Stays true only while each die has a face, and decides at the end whether the sum is
    // written. A roll of 7 2 3 hides the first die, shows the other two and leaves the sum blank.
    bool faces = three;
    int32_t sum = 0;
    for (size_t k = 0; k < lsResult.size(); ++k) {
        Platform::Image* image = lsResult[k].Get();
        // With a wrong count each value becomes 0, which hides the images; the per-die warning is
        // then skipped because the count was already logged.
        const int32_t value = three && k < dice.size() ? dice[k] : 0;
        const bool valid = value >= 1 && value <= 6 && static_cast<size_t>(value) <= lsSpriteResult.size();
        if (three && !valid) Platform::Log::Warning("sicbo: die " + std::to_string(value) + " has no face");
        faces = faces && valid;
        sum += value;
        if (!image) continue;
        image->GetGameObject()->SetActive(valid);
        // Faces are stored from index 0, so a 5 takes lsSpriteResult[4]; the range test above
        // keeps the index inside the list.
        if (valid) image->SetSprite(lsSpriteResult[static_cast<size_t>(value - 1)]);
    }
    if (auto* t = txtSum.Get()) {
        // At least two digits ("03"); no sum for a roll the dice cannot show.
        std::string text = std::to_string(sum);
        if (text.size() < 2) text = "0" + text;
        t->SetText(faces ? text : "");
    }
    // Called last, so a listener that reads the dice or the sum gets the new roll.
    if (ShowResultDone) ShowResultDone();
}

void SicboCasinoEffectManager::MoveBowlToTable() {
    if (auto* dice = rectDice.Get()) {
        dice->GetTransform()->SetLocalScale({1, 1, 1});
        dice->GetTransform()->SetLocalPosition(TablePlace);
    }
}

// Place and scale are set together because Describe tells the two places apart by scale alone:
// below 1 means by the timer.
void SicboCasinoEffectManager::MoveBowlToTimer() {
    if (auto* dice = rectDice.Get()) {
        dice->GetTransform()->SetLocalScale({TimerScale, TimerScale, TimerScale});
        dice->GetTransform()->SetLocalPosition(TimerPlace);
    }
}

void SicboCasinoEffectManager::ShowReusult() { ShowEffectPart(rectDice, true); }
void SicboCasinoEffectManager::HideResult() { ShowEffectPart(rectDice, false); }

// Swaps the clip for the plate without calling SetResult, so the faces stay as last drawn and
// ShowResultDone is not called.
void SicboCasinoEffectManager::HideShake() {
    ShowEffectPart(PlateAnim, false);
    ShowEffectPart(PlateReuslt, true);
}

void SicboCasinoEffectManager::ShowShake() {
    ShowEffectPart(PlateAnim, true);
    ShowEffectPart(PlateReuslt, false);
    MoveBowlToTable();
}

// Only switches highlights on. Those of an earlier call stay lit until ResetWhenNewGame, a gate
// listed twice does no harm, and a gate without an element is skipped.
void SicboCasinoEffectManager::ShowWinEffect(const std::vector<Sicbo::EGate>& gates) {
    auto* manager = ICasinoGateTable::Find<SicboCasinoBetGateManager>();
    if (!manager) return;
    for (Sicbo::EGate gate : gates)
        if (auto* element = manager->GateOf(gate)) ShowEffectPart(element->effectWin, true);
}

void SicboCasinoEffectManager::ShowJackpot() { ShowEffectPart(panelJackpot, true); }

// Goes through the whole gate list, so no record of the lit gates is needed. The dice and their
// sum are left alone.
void SicboCasinoEffectManager::ResetWhenNewGame() {
    if (auto* manager = ICasinoGateTable::Find<SicboCasinoBetGateManager>())
        for (const auto& element : manager->LsBetGate)
            if (auto* e = element.Get()) ShowEffectPart(e->effectWin, false);
    ShowEffectPart(panelJackpot, false);
}

void SicboCasinoEffectManager::KillTweens() {
    openBowlPharse1.Kill();
    openBowlPharse2.Kill();
}

void SicboCasinoEffectManager::ResetWhenClose() {
    KillTweens();
    if (_corOpenBowl) StopCoroutine(_corOpenBowl);
    _corOpenBowl = {};
    ResetWhenNewGame();
}

// Recovers each face by comparing sprite names, so it reports what is drawn and not the stored
// roll. The image's own flag is tested, so the text is the same while the plate is hidden; a
// switched-off die gives "-", as in "- 2 3".
std::string SicboCasinoEffectManager::Dice() const {
    std::string text;
    for (const auto& die : lsResult) {
        const Platform::Image* image = die.Get();
        std::string face = "-";
        if (image && image->GetGameObject()->ActiveSelf())
            for (size_t i = 0; i < lsSpriteResult.size(); ++i)
                if (lsSpriteResult[i] && image->SpriteName() == lsSpriteResult[i]->name) face = std::to_string(i + 1);
        if (!text.empty()) text += ' ';
        text += face;
    }
    return text;
}

// The names come in the manager's gate order, not in the order given to ShowWinEffect.
std::vector<std::string> SicboCasinoEffectManager::LitGates() const {
    std::vector<std::string> lit;
    if (auto* manager = ICasinoGateTable::Find<SicboCasinoBetGateManager>())
        for (const auto& element : manager->LsBetGate)
            if (auto* e = element.Get(); e && e->effectWin.Get() && e->effectWin->ActiveSelf()) lit.push_back(SicboGates::GateName(e->Gate));
    return lit;
}

SicboCasinoEffectManager* SicboCasinoEffectManager::Build(GameObject* parent) {
    auto* object = GameObject::Create("Dice", parent, false);
    object->GetTransform()->SetLocalPosition({0, 150, 0});
    auto* effects = object->AddComponent<SicboCasinoEffectManager>();
    auto* anim = GameObject::Create("PlateAnim", object, false);
    // One controller is built on the first call and shared by later tables. Its finish event sits
    // at ShakeSeconds, the full length of the shake, so changing that constant moves both.
    static const auto controller = [] {
        auto c = std::make_shared<Platform::AnimatorController>();
        c->states.push_back({"Sicbo_Idle", 0.1f, false, 1.0f, {}});
        Platform::AnimatorState shake{"Sicbo_Shake", ShakeSeconds, false, 1.0f, {}};
        shake.events.push_back({ShakeSeconds, "OnFinish", 0, 0, {}});
        c->states.push_back(std::move(shake));
        return c;
    }();
    anim->AddComponent<Platform::Animator>()->SetController(controller);
    anim->AddComponent<AnimationControl>();
    effects->PlateAnim = anim;
    auto* plate = GameObject::Create("PlateResult", object);
    effects->PlateReuslt = plate;
    // The group is a child of the plate, so the dice are seen only when both are active. It starts
    // inactive, and ShowReusult or ForceOpenBowl switches it on.
    auto* dice = GameObject::Create("RectDice", plate, false);
    effects->rectDice = dice;
    // The order matters: SetResult and Dice both take index + 1 as the face value.
    for (int face = 1; face <= 6; ++face) effects->lsSpriteResult.push_back(Platform::Sprite::Make("sicbo_dice_" + std::to_string(face), {40, 40}));
    for (int k = 0; k < 3; ++k) {
        auto* die = GameObject::Create("Dice" + std::to_string(k), dice);
        die->GetTransform()->SetLocalPosition({-45.f + 45.f * static_cast<float>(k), 0, 0});
        effects->lsResult.emplace_back(die->AddComponent<Platform::Image>());
    }
    effects->txtSum = GameObject::Create("TxtSum", dice)->AddComponent<Platform::Text>();
    effects->panelJackpot = GameObject::Create("PanelJackpotWin", object, false);
    GameObject::Create("Text", effects->panelJackpot.Get())->AddComponent<Platform::Text>()->SetText("JACKPOT!");
    return effects;
}

std::string SicboCasinoEffectManager::Describe() const {
    std::string text = "dice";
    if (PlateAnim.Get() && PlateAnim->ActiveSelf()) text += " shaking";
    // Tests the whole hierarchy, because the group can be active itself while its plate is hidden.
    if (rectDice.Get() && rectDice->ActiveInHierarchy()) {
        const float scale = rectDice->GetTransform()->LocalScale().x;
        text += " " + Dice() + " sum " + (txtSum.Get() ? txtSum->GetText() : std::string()) + (scale < 1 ? " by the timer" : " on the plate");
    }
    const auto lit = LitGates();
    if (!lit.empty()) {
        text += " lit";
        for (const auto& gate : lit) text += " " + gate;
    }
    if (panelJackpot.Get() && panelJackpot->ActiveSelf()) text += " jackpot won";
    return text;
}

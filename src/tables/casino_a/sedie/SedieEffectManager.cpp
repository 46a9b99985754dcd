/*
 * Drives the plate and bowl of one Sedie round and the highlights on its winning gates. A round
 * goes from ShowShake to HideShake, then StartOpenBowl sets the disc faces and runs the OpenBowl
 * routine, and ShowWinEffect lights the gates; ResetWhenNewGame darkens them and puts the bowl
 * back. ForceOpenBowl reaches the open state in one step, without tweens. Objects are reached
 * through handles that may be empty, and a missing object is passed over.
 */
#include "tables/casino_a/sedie/SedieEffectManager.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/casino_a/sedie/SedieGates.h"

using Platform::GameObject;
using Sedie::EResult;

namespace {

void Show(const Platform::Handle<GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

}  // namespace

// The shaking animation and the result plate are swapped as a pair, here and in HideShake, so
// after either call just one of them is active. Build leaves both inactive.
void SedieEffectManager::ShowShake() {
    Show(PlateAnim, true);
    Show(PlateReuslt, false);
}

void SedieEffectManager::HideShake() {
    Show(PlateAnim, false);
    Show(PlateReuslt, true);
}

void SedieEffectManager::ResetWhenNewGame() {
    for (Sedie::EGate gate : SedieGates::Gates) Show(Highlight(*this, gate), false);
    if (auto* bowl = PlateBowl.Get()) bowl->GetTransform()->SetLocalPosition({0, 0, 0});
}

// Both the tweens and the routine have to stop: a started tween runs on without the routine, and a
// routine left waiting would start the second tween later.
void SedieEffectManager::KillBowl() {
    openBowlPharse1.Kill();
    openBowlPharse2.Kill();
    if (_corOpenBowl) StopCoroutine(_corOpenBowl);
    _corOpenBowl = {};
}

void SedieEffectManager::ResetWhenClose() {
    // Comes before the reset, since a tween still running would move the bowl away from 0 again.
    KillBowl();
    ResetWhenNewGame();
}

void SedieEffectManager::StartOpenBowl(EResult result) {
    // The faces are set before the bowl starts to rise, so the discs already show the result when
    // they are uncovered. This happens even if the object is inactive; in that case no routine
    // starts and the bowl stays where it is.
    SetResult(result);
    if (_corOpenBowl) StopCoroutine(_corOpenBowl);
    _corOpenBowl = {};
    if (GetGameObject()->ActiveInHierarchy()) _corOpenBowl = StartCoroutine(OpenBowl());
}

Platform::Routine SedieEffectManager::OpenBowl() {
    if (auto* bowl = PlateBowl.Get()) openBowlPharse1 = Platform::Tweens::LocalMoveY(bowl->GetTransform(), LiftedY, LiftSeconds);
    co_await Platform::WaitForSeconds(LiftSeconds);
    if (auto* bowl = PlateBowl.Get()) openBowlPharse2 = Platform::Tweens::LocalMoveY(bowl->GetTransform(), OpenY, OpenSeconds);
    // Cleared as the second tween starts, not when it ends: Opening() turns false about 4 s in,
    // while the bowl still has 0.5 s to travel from 80 to 100.
    _corOpenBowl = {};
}

void SedieEffectManager::ForceOpenBowl(EResult result) {
    HideShake();
    SetResult(result);
    if (auto* bowl = PlateBowl.Get()) bowl->GetTransform()->SetLocalPosition({0, OpenY, 0});
}

void SedieEffectManager::ShowWinEffect(EResult result) {
    const std::vector<Sedie::EGate> winners = SedieGates::Winners(result);
    if (winners.empty()) Platform::Log::Warning("sedie: result " + std::to_string(static_cast<int>(result)) + " lights no gate");
    // Highlights are only switched on here; those of an earlier round stay lit until
    // ResetWhenNewGame.
    for (Sedie::EGate gate : winners) Show(Highlight(*this, gate), true);
}

void SedieEffectManager::SetFace(size_t disc, bool up) {
    // An index past the last disc is ignored, so callers may name disc 0 even when the list is
    // empty.
    if (disc >= lsVile.size()) return;
    if (auto* image = lsVile[disc].Get()) image->SetSprite(up ? spriteUp : spriteDown);
}

void SedieEffectManager::SetAllResultUp() {
    for (size_t i = 0; i < lsVile.size(); ++i) SetFace(i, true);
}

void SedieEffectManager::SetAllResultDown() {
    for (size_t i = 0; i < lsVile.size(); ++i) SetFace(i, false);
}

void SedieEffectManager::SetResult(EResult result) {
    // A fresh source each round, seeded from the engine's (so a test that seeds it sees one draw).
    Platform::RandomSource random(Platform::Random::Source().NextU64());
    const int count = static_cast<int>(lsVile.size());
    auto any = [&] { return static_cast<size_t>(random.Range(0, count)); };
    switch (result) {
        case EResult::NoUp: SetAllResultDown(); break;
        case EResult::OneUp:
            SetAllResultDown();
            SetFace(any(), true);
            break;
        case EResult::TwoUp: {
            SetAllResultDown();
            SetFace(0, true);
            // With a single disc there is no other index to find, and the redraw loop below would
            // never end.
            if (count < 2) break;
            // Disc 0 is already up, so a draw of 0 is repeated; keeping it would leave one disc up
            // instead of two. Draws of 0 and then 3 give "up down down up".
            size_t other = any();
            while (other == 0) other = any();
            SetFace(other, true);
            break;
        }
        case EResult::ThreeUp:
            // Works the other way round from OneUp: all discs go up and one is turned back. A draw
            // of 2 gives "up up down up".
            SetAllResultUp();
            SetFace(any(), false);
            break;
        case EResult::FourUp: SetAllResultUp(); break;
        // The faces keep what they showed before.
        default: Platform::Log::Warning("sedie: result " + std::to_string(static_cast<int>(result)) + " draws no disc");
    }
}

std::string SedieEffectManager::Discs() const {
    std::string text;
    for (const auto& disc : lsVile) {
        const Platform::Image* image = disc.Get();
        const std::string face = image ? image->SpriteName() : std::string();
        if (!text.empty()) text += ' ';
        // Faces are told apart by sprite name; "-" marks a disc that shows neither of the two
        // sprites.
        text += spriteUp && face == spriteUp->name ? "up" : spriteDown && face == spriteDown->name ? "down" : "-";
    }
    return text;
}

// A missing bowl also reads as 0, the height of a closed one.
float SedieEffectManager::BowlY() const { return PlateBowl.Get() ? PlateBowl->GetTransform()->LocalPosition().y : 0; }

std::vector<std::string> SedieEffectManager::LitGates() const {
    std::vector<std::string> lit;
    for (Sedie::EGate gate : SedieGates::Gates)
        if (const auto& effect = Highlight(*this, gate); effect.Get() && effect->ActiveSelf()) lit.push_back(SedieGates::GateName(gate));
    return lit;
}

SedieEffectManager* SedieEffectManager::Build(GameObject* parent, GameObject* gates) {
    // The root starts inactive, and StartOpenBowl runs its routine only once this object and its
    // parents are active.
    auto* object = GameObject::Create("Bowl", parent, false);
    object->GetTransform()->SetLocalPosition({0, 150, 0});
    auto* effects = object->AddComponent<SedieEffectManager>();
    effects->PlateAnim = GameObject::Create("PlateAnim", object, false);
    auto* plate = GameObject::Create("PlateResult", object, false);
    effects->PlateReuslt = plate;
    effects->spriteUp = Platform::Sprite::Make("sedie_disc_up", {30, 30});
    effects->spriteDown = Platform::Sprite::Make("sedie_disc_down", {30, 30});
    for (int i = 0; i < 4; ++i) {
        auto* disc = GameObject::Create("Disc" + std::to_string(i), plate);
        // Four discs 30 apart, centred on the plate: x is -45, -15, 15 and 45.
        disc->GetTransform()->SetLocalPosition({-45.f + 30.f * static_cast<float>(i), 0, 0});
        auto* image = disc->AddComponent<Platform::Image>();
        image->SetSprite(effects->spriteDown);
        effects->lsVile.emplace_back(image);
    }
    effects->PlateBowl = GameObject::Create("PlateBowl", object);
    effects->PlateBowl->AddComponent<Platform::Image>()->SetSprite(Platform::Sprite::Make("sedie_bowl", {160, 160}));
    for (Sedie::EGate gate : SedieGates::Gates) {
        const std::string name = SedieGates::GateName(gate);
        // Without `gates`, or when no child has that name, the highlight is hung on the bowl
        // object instead, so each gate still gets one.
        GameObject* gateObject = gates ? gates->Find("Gate_" + name) : nullptr;
        // Highlight returns a reference to the member handle, so this assignment fills the field
        // itself.
        Highlight(*effects, gate) = GameObject::Create("EffectWin" + name, gateObject ? gateObject : object, false);
        Highlight(*effects, gate)->AddComponent<Platform::Image>();  // the layout's ring round the winning gate
    }
    return effects;
}

std::string SedieEffectManager::Describe() const {
    std::string text = "bowl";
    if (PlateAnim.Get() && PlateAnim->ActiveSelf()) text += " shaking";
    // The height is cut to a whole number. After a TwoUp round the text can read "bowl y 100 discs
    // up down down up lit Even".
    text += " y " + std::to_string(static_cast<int>(BowlY())) + " discs " + Discs();
    const auto lit = LitGates();
    if (!lit.empty()) {
        text += " lit";
        for (const auto& gate : lit) text += " " + gate;
    }
    return text;
}

/*
 * Plays one wheel spin for a number that is already decided. StartSpin stores the session's
 * result, places the ball marks and hands back the Spin routine, which zooms in, turns the disc
 * and the ball's track, reveals the resting ball and then the badge, and ends in ZoonOutSpin. The
 * stored result is read again late in the spin and by Describe, so it has to stay the same until
 * the badge is gone.
 */
#include "tables/casino_b/roulette/RouletteSpinManager.h"

#include <cmath>
#include <numbers>

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/casino_b/roulette/RouletteWheel.h"

using Platform::GameObject;
using Platform::Handle;

namespace {
void SetShown(const Handle<GameObject>& o, bool on) {
    if (auto* g = o.Get()) g->SetActive(on);
}
// The number text sits on the badge's first child, as Build lays it out; a missing badge, child or
// text component gives null.
Platform::Text* BadgeNumber(GameObject* badge) {
    GameObject* text = badge ? badge->GetChild(0) : nullptr;
    return text ? text->GetComponent<Platform::Text>() : nullptr;
}
const char* ColourName(int32_t index) { return index == RouletteWheel::Green ? "green" : index == RouletteWheel::Black ? "black" : "red"; }
}  // namespace

Platform::Routine RouletteSpinManager::StartSpin(const RouletteSession& session) {
    SetShown(Result, false);
    _rouletteResult = session.Result;
    SetResultBall(_rouletteResult.Value);
    return Spin();
}

// Turns the pocket's angle into x and y on two circles. For number 0 the angle is about 90
// degrees, so the resting ball lands near (0, 134) with almost no tilt, and the running ball
// starts near (0, 194).
void RouletteSpinManager::SetResultBall(int32_t number) {
    const float a = RouletteWheel::Angle(number);
    const double rad = a * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
    if (auto* ball = BallResult.Get()) {
        ball->GetTransform()->SetLocalPosition({BallRestRadius * c, BallRestRadius * s, 0});
        ball->GetTransform()->SetLocalEulerAngles({0, 0, a - 90});
        // The target takes the resting ball's place, which is where Spin later sends the running
        // ball.
        if (auto* target = BallTarget.Get()) target->GetTransform()->SetPosition(ball->GetTransform()->Position());
    }
    if (auto* spin = BallSpin.Get()) spin->GetTransform()->SetLocalPosition({BallSpinRadius * c, BallSpinRadius * s, 0});
}

void RouletteSpinManager::ZoonOutSpin() {
    // Child 0 is the "Zoomed" picture, because Build creates it before the other parts.
    if (GameObject* zoomed = GetGameObject()->GetChild(0)) zoomed->SetActive(false);
    Platform::Tweens::LocalMove(GetTransform(), {195, 309, 0}, 0.3f);
    Platform::Tweens::Scale(GetTransform(), Platform::Vector3{0.26f, 0.26f, 1}, 0.3f);
    SetShown(Result, false);
    SetShown(BallResult, false);
}

Platform::Routine RouletteSpinManager::Spin() {
    SetShown(BallResult, false);
    SetShown(BallSpin, true);
    Platform::Tweens::LocalMove(GetTransform(), {0, 0, 0}, 0.3f);
    co_await Platform::NextFrame();
    Platform::Tweens::Scale(GetTransform(), Platform::Vector3{1, 1, 1}, 0.3f);
    co_await Platform::NextFrame();
    co_await Platform::WaitForSeconds(0.5);
    if (GameObject* zoomed = GetGameObject()->GetChild(0)) zoomed->SetActive(true);
    // Three turns each way, the long way round, easing out.
    for (auto [part, turn] : {std::pair{GoSpin.Get(), SpinTurns}, std::pair{GoSpinBall.Get(), -SpinTurns}})
        if (part) {
            // SpinTurns is in degrees: 1080 is three whole turns, so a completed turn leaves each
            // part at the angle it started from and the pocket angles still hold for the next
            // spin.
            Platform::Vector3 to = part->GetTransform()->LocalEulerAngles();
            to.z += turn;
            Platform::Tweens::LocalRotate(part->GetTransform(), to, SpinSeconds, Platform::RotateMode::FastBeyond360)
                .SetEase(Platform::Ease::OutQuad);
        }
    // Both positions lie on the same angle, so the ball runs straight inwards from radius 194 to
    // 134 within its own turning track.
    if (auto* ball = BallSpin.Get())
        if (auto* target = BallTarget.Get())
            Platform::Tweens::LocalMove(ball->GetTransform(), target->GetTransform()->LocalPosition(), 2);
    // The 2 s drop is over before this wait ends. The balls then change places: the resting one is
    // a child of the disc and rides with it for the rest of the 8 s turn.
    co_await Platform::WaitForSeconds(3.3);
    SetShown(BallSpin, false);
    SetShown(BallResult, true);
    co_await Platform::WaitForSeconds(2);
    if (GameObject* badge = Result.Get()) {
        const int32_t colour = RouletteWheel::ConvertSpriteByValue(_rouletteResult.Value);
        // With too few sprites the badge keeps its present picture, but the number is still
        // written.
        if (auto* image = badge->GetComponent<Platform::Image>(); image && static_cast<size_t>(colour) < SprVile.size())
            image->SetSprite(SprVile[static_cast<size_t>(colour)]);
        if (auto* text = BadgeNumber(badge)) text->SetText(std::to_string(_rouletteResult.Value));
        badge->SetActive(true);
    }
    co_await Platform::WaitForSeconds(4);
    // The three waits since the turn began add up to 9.3 s, so the 8 s turn is finished before the
    // wheel shrinks.
    ZoonOutSpin();
}

std::string RouletteSpinManager::BadgeText() const {
    auto* text = BadgeNumber(Result.Get());
    return text ? text->GetText() : std::string();
}

RouletteSpinManager* RouletteSpinManager::Build(GameObject* parent) {
    auto* panel = GameObject::Create("SpinManager", parent);
    // Must stay the first child of the panel, since Spin and ZoonOutSpin reach it by index 0.
    auto* zoomed = GameObject::Create("Zoomed", panel, false);
    zoomed->AddComponent<Platform::Image>();
    auto* spin = panel->AddComponent<RouletteSpinManager>();
    auto part = [&](const char* name, GameObject* under, bool shown) {
        auto* o = GameObject::Create(name, under, shown);
        o->AddComponent<Platform::Image>();
        return o;
    };
    spin->GoSpin = part("GoSpin", panel, true);
    spin->GoSpinBall = part("GoSpinBall", panel, true);
    spin->BallSpin = part("BallSpin", spin->GoSpinBall.Get(), false);
    // BallTarget and BallResult share the disc as parent, so equal world positions also mean equal
    // local ones.
    spin->BallTarget = GameObject::Create("BallTarget", spin->GoSpin.Get());
    spin->BallResult = part("BallResult", spin->GoSpin.Get(), false);
    auto* badge = part("Result", panel, false);
    GameObject::Create("Text", badge)->AddComponent<Platform::Text>();
    spin->Result = badge;
    return spin;
}

std::string RouletteSpinManager::Describe() const {
    if (!ShowsBadge()) return "wheel";
    return "wheel badge " + BadgeText() + " " + ColourName(RouletteWheel::ConvertSpriteByValue(_rouletteResult.Value));
}

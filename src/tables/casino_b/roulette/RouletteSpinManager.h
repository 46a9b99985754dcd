#pragma once
// RouletteSpinManager: the wheel. At rest it is a thumbnail in the table's corner; a spin zooms
// it in, turns the disc and the ball's track three turns the opposite ways over 8 s, drops the
// ball into the winning pocket, shows the number on its coloured badge (about 5.8 s to 9.8 s
// after the start) and goes back to the corner. It shows what the server decided; it decides
// nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "tables/framework/RouletteRecords.h"

class RouletteSpinManager : public Platform::Component {
public:
    static constexpr float BallRestRadius = 134;
    static constexpr float BallSpinRadius = 194;
    static constexpr float SpinSeconds = 8;
    static constexpr float SpinTurns = 1080;

    Platform::Handle<Platform::GameObject> GoSpin, GoSpinBall, BallSpin, BallTarget, BallResult, Result;
    // The badge colours by RouletteWheel index (green, red, black).
    std::vector<Platform::SpritePtr> SprVile;

    // The wheel readied for the session's number; the returned spin is the caller's to run (the
    // round's: a spin still turning when the next round opens stops and the wheel zooms out).
    Platform::Routine StartSpin(const RouletteSession& session);
    void SetResultBall(int32_t number);
    void ZoonOutSpin();

    bool ShowsBadge() const { return Result.Get() && Result->ActiveSelf(); }
    // The badge's number text.
    std::string BadgeText() const;
    const RouletteResult& Shown() const { return _rouletteResult; }

    static RouletteSpinManager* Build(Platform::GameObject* parent);
    std::string Describe() const override;
    std::string TypeName() const override { return "RouletteSpinManager"; }

private:
    Platform::Routine Spin();

    RouletteResult _rouletteResult;
};

#pragma once
// Dizuzad::SpinManager: the five reels of three rows. A spin starts the reels one after another
// (0.2 s, then every 0.3 s), checks every 2 s whether the result has come (drawing it on the
// hidden still columns 1.5 s into a pass), then stops the reels every 0.3 s and reports SpinDone
// to the screen. A spin the player started gives up after the configuration's spin time-out with
// "me12" and stops on the default symbols, as does a refused spin (ForceStopSpin). The reels draw
// only a full window of valid symbol ids; anything else stops on the default symbols, so every
// spin comes to rest. All timing is on the engine clock.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"

namespace Dizuzad {

class SpinManager : public Platform::Component {
public:
    static constexpr int Reels = 5;
    static constexpr std::array<int32_t, 15> DefaultSymbols = {1, 8, 11, 4, 5, 6, 7, 8, 9, 10, 2, 5, 9, 4, 3};

    static inline Platform::Handle<SpinManager> Instance;

    std::array<Platform::Handle<Platform::GameObject>, Reels> PrimaryObj;    // the still columns
    std::array<Platform::Handle<Platform::GameObject>, Reels> SecondaryObj;  // the turning strips
    std::vector<Platform::SpritePtr> ListSprite;                             // 11 symbols, id - 1
    std::vector<Platform::Handle<Platform::Image>> ListItem;                 // the 15 cells in cell order
    std::vector<int32_t> ListSlotItem;
    std::vector<int32_t> DefaultList{DefaultSymbols.begin(), DefaultSymbols.end()};
    bool IsSpinDone = true;  // no spin runs until one starts
    float timeOutSecond = 30;
    float SpinSpeed = 30;

    void ResetStatus();
    void Spin();
    // A spin the player asked for: reels, stop check and the time-out.
    void OnclickStartSpin();
    // A spin the server started on its own: no time-out.
    void OnStartSpinAutoServer();
    // The result's symbols (the default ones when they are not a full valid window).
    void GetData(const std::vector<int32_t>& listSlot);
    void SetItem();
    void StopSpin();
    void SpinDone();
    void ForceStopSpin();
    // Shows every still column at once; flags and routines are left alone.
    void StopSpinImediate();
    void SetSpeed(float speed) { SpinSpeed = speed; }
    // The symbols the cells show, in cell order (0 for a cell without a symbol).
    std::vector<int32_t> Shown() const;

    bool HasData() const { return _isGetData; }
    bool ItemsDrawn() const { return _setItemDone; }

    std::string Describe() const override;
    std::string TypeName() const override { return "SpinManager"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Routine IESpin();
    Platform::Routine CheckStopSpin();
    Platform::Routine IEStopSpin();
    Platform::Routine ST_TimeOutSpin();
    void StopTimeOut();

    bool _isGetData = false;
    bool _setItemDone = false;
    Platform::RoutineHandle _timeOutRoutine;
};

}  // namespace Dizuzad

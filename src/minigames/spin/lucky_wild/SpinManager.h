#pragma once
// LuckyWild::SpinManager: the board of the Lucky Wild window: three columns of three symbol
// slots (slots 0..8 row by row, column c holds c, c + 3, c + 6), a wild-multiplier reel with its
// light, and a multiplier text over each slot of the middle row. A spin blurs the columns one by
// one, checks every spin time + 0.5 s whether the nine symbols are known, puts them on the slots
// and stops the columns one by one, then tells the window. After 21 s without symbols it shows
// the time-out message and ends on the default symbols. The window drives the wild steps.
//
// Each result replaces the symbols (never more than nine); symbols that are not nine of 1..7
// show the default board. A multiplier without a picture keeps the reel's picture. Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class LuckyWildManager;

namespace LuckyWild {

class SpinManager : public Platform::Component {
public:
    static constexpr int Columns = 3;
    static constexpr int SlotCount = 9;
    static constexpr int SymbolCount = 7;
    static constexpr int Wild = 1;
    static constexpr int FirstMiddle = 3;  // slots 3, 4, 5 carry multipliers
    static constexpr int TimeOutSeconds = 20;  // given up when the count passes this
    static constexpr std::array<int32_t, SlotCount> DefaultList{1, 2, 3, 4, 5, 6, 7, 1, 2};

    // ---- layout ----
    std::vector<Platform::Handle<Platform::GameObject>> PrimaryObj, SecondaryObj;  // at rest, spinning
    std::vector<Platform::Handle<Platform::Image>> Items;                          // the nine slots
    std::vector<Platform::SpritePtr> ListSprite;      // symbol n shows picture n - 1
    std::vector<Platform::SpritePtr> ListWildSprite;  // multiplier m shows picture m - 1
    Platform::Handle<Platform::GameObject> WildPrimary, WildSecondary, EffectLight;
    Platform::Handle<Platform::Image> WildItem;
    Platform::Handle<Platform::Text> TxtWildMultiplier1, TxtWildMultiplier2, TxtWildMultiplier3;
    Platform::Handle<LuckyWildManager> Manager;

    // ---- state ----
    std::vector<int32_t> ListSlot;
    bool _isGetData = false, _isSetItemDone = false;
    float _timeSpin = 1.5f, _timeSpinColumn = 0.3f;
    std::vector<Platform::Handle<Platform::Image>> _imgBlurSpin;
    Platform::Color _imgBlurColor{1, 1, 1, 1};
    // The "isWild" states of the wild reel and of slots 3, 4 and 5.
    bool AnimWildItem = false;
    std::array<bool, 3> _animGetWild{}, _isAnimRun{};

    // Timings and blur alpha of a speed (1, 2 or 3); false for another value.
    struct Timing { float spin, column, blurAlpha; };
    static bool SpeedTiming(int speed, Timing& out);
    // The nine symbols of a result, or the default board when they are not nine of 1..7.
    static std::vector<int32_t> ReadSlots(const std::string& slotData, bool* valid = nullptr);

    void StartSpin();
    void GetData(const std::string& slotData);
    void ForceStopSpin();
    void StopSpinImmediate();
    void StopWildSpinImmediate();
    void SetSpeed(int speed);
    void StartSpinWild(int multiplier);
    void SetTextMultiplier(int multi);
    // The multiplier text over a middle-row slot (0..2).
    Platform::Text* MultiplierText(int index) const;

    std::string Describe() const override;
    std::string TypeName() const override { return "LuckyWild.SpinManager"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Platform::Routine StartColumns();
    Platform::Routine StopWatcher();
    Platform::Routine StopColumns();
    Platform::Routine TimeOut();
    Platform::Routine WildToRest();
    void SetItem();
    void ShowColumn(int column, bool spinning);
    void SetUp();

    bool setUp_ = false;
    Platform::RoutineHandle timeOut_, starter_, watcher_, stopper_, wild_;
};

}  // namespace LuckyWild

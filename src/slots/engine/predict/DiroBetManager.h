#pragma once
// DiroBetManager: the bet panel: the eleven gate buttons with their rate texts, the start buttons
// of real and trial play, finish, take half and dump cart with the dump counter's bar, and the
// input mask shown while a bet is under way. A tap becomes a bet, to the server through the table
// or, in trial play, to the local simulation whose reply the table applies at once. Every mapped
// gate list redraws the panel; the panel keeps the last one to return to after a failed bet.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "slots/engine/predict/PredictRecords.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform
class IncreaseFillAmout;

class DiroBetManager : public Platform::Component {
public:
    static constexpr int32_t DumpFull = 5;

    // Gate buttons and rate texts by gate id - 1 (Up, Down, Red, Green, Yellow, Red Up ...).
    std::array<Platform::Handle<Platform::Button>, kPredictGateCount> btnGates;
    std::array<Platform::Handle<Platform::Text>, kPredictGateCount> txtGates;
    Platform::Handle<Platform::Button> btn50_50, btnDumpCart, btnFinish, btnStart, btnStartTrial;
    Platform::Handle<IncreaseFillAmout> imgDumpCart;
    Platform::Handle<Platform::GameObject> MaskEvent;

    void ChangeKindPlay(bool isReal);
    void UpdateBetGate(const std::vector<LocationInfo>& locationList, int32_t step, int32_t bankHalf, int32_t dumpCart,
                       bool isbetFail);
    void UpdateGate(Platform::Button* btnGate, Platform::Text* gateValue, const LocationInfo& location);
    void ResetNewgame();
    void EnableOrDisableAll(bool enable);
    void UpdateWhenbetFail();
    void OnClickStart();
    void Spin(int32_t betType, int32_t locationId);
    void HideMask();
    void StartHideMask(double seconds);

    std::string Describe() const override;
    std::string TypeName() const override { return "DiroBetManager"; }

protected:
    void Start() override;

private:
    // The input mask up or down; the panel's controls unusable and out of reach while it is up.
    void ShowMask(bool on);
    void MoveDumpBar(float target);

    std::vector<LocationInfo> _locationList;
    int64_t _prizeValue = 0;
    int32_t _step = 0;
    int32_t _bankHalf = 0;
    int32_t _dumpCart = 0;
};

#pragma once
// Dizuzad::Managers::AutoSpinManager: the auto-spin settings panel. Each opening preselects 100
// spins in client mode with no condition; the player picks a count, adds stop conditions (balance
// at least, balance below, big win, jackpot) and starts the series. Server mode has no control
// here: its button is disabled.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_a/dizuzad/ClientCondition.h"

namespace Dizuzad::View {
class ViewContainer;
}

namespace Dizuzad::Managers {

class AutoSpinManager : public Platform::Component {
public:
    static constexpr std::array<int32_t, 8> NumAutoSpinTimes = {10, 25, 50, 100, 200, 500, 1000, 5000};
    static constexpr int DefaultCountIndex = 3;

    Platform::Handle<Platform::Button> BtnAutoSpin, BtnClose;
    Platform::Handle<Platform::InputField> InputHigher, InputLower, InputBigWin;
    Model::ClientConditionConfig Config;
    Platform::Handle<View::ViewContainer> container;
    Platform::Handle<Platform::Button> BtnBigWinOn, BtnBigWinOff, BtnJackPotOn, BtnJackPotOff, BtnBalanceHighOn,
        BtnBalanceHighOff, BtnBalanceLowOn, BtnBalanceLowOff;
    Platform::SpritePtr Active, InActive;
    std::vector<Platform::Handle<Platform::Button>> ButtonAutoNumber;
    Platform::Handle<Platform::Button> BtnAutoClient, BtnAutoServer;
    Platform::Handle<Platform::Text> TextNoteC, TextNoteS;

    void SetAutoSpinCount(int index);
    void ChooseOption(int index);
    void ResetChoice();
    // 1 big win, 2 jackpot, 3 balance at least, 4 balance below add; 5..8 remove those kinds.
    void SetCondition(int index);
    void EnableInput(int index);
    void StartAutoSpin();
    void StartAutoSpinClient();
    void OnClickClose();
    int32_t SpinCount() const { return _spinCount; }
    // The selected count button, or -1.
    int SelectedCount() const { return _selected; }

    std::string Describe() const override;
    std::string TypeName() const override { return "AutoSpinManager"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Opened();
    void ShowPair(const Platform::Handle<Platform::Button>& on, const Platform::Handle<Platform::Button>& off, bool isOn);
    void LogConfig() const;
    int64_t CurrentBalance() const;

    int32_t _spinCount = 0;
    int _selected = -1;
    bool _started = false;
};

}  // namespace Dizuzad::Managers

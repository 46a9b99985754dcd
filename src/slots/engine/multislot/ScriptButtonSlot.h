#pragma once
// ScriptButtonSlot: the tile of one theme on the multi-slot screen. While its theme is hidden it
// shows the theme's bet, jackpot and a short count-up of each prize, and, while the theme
// auto-spins in the background, a 3 s effect for a jackpot, big win, bonus or free spins. Its
// status button starts and stops the background auto spin; the shown theme's tile carries the
// focus frame instead. The screen drives it. Main thread only.

#include <cstdint>
#include <string>

#include "platform/engine/animation/Tween.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/IMultiSlotScreen.h"

class TextNumberHelper;

enum class ESlotState { NotPlay = 0, Showing = 1, Minimize = 2, MinimizeAuto = 3 };

class ScriptButtonSlot : public Platform::Component {
public:
    // Which of the screen's two faces the status button shows (None while never shown).
    enum class Face { None, Stop, Start };

    bool IsJackpot = false, IsBigWin = false, IsBonus = false, IsFreeSpin = false;
    ESlotState Status = ESlotState::NotPlay;
    SlotGame SlotGameType = SlotGame::NONE;
    int64_t BetValue = 100;
    bool IsJoinGame = false;

    // Builds the tile's layout (the widgets Init finds) under `parent`.
    static ScriptButtonSlot* Build(Platform::GameObject* parent, const std::string& name, SlotGame game);

    void Init();
    void SetBetValue(int64_t bet);
    void SetPrizeValue(int64_t prize);
    void UpdateJackpot(int64_t jackpot);
    void EffectJackpot(int64_t jackpot);
    void EffectBigwin(int64_t prize);
    void EffecBonus();
    void EffectFreeSpin(int32_t count);
    void HideEffect();
    void Show();
    void Minimize();
    void OnClickBtnStatus();
    void AutoSpin();
    void UpdateBtnStatusAuto();

    Face StatusFace() const { return face_; }
    bool StatusShown() const;
    std::string BetText() const;
    std::string PrizeText() const;
    Platform::Button* Button() const { return _btn.Get(); }

    std::string Describe() const override;
    std::string TypeName() const override { return "ScriptButtonSlot"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Awake() override { Init(); }

private:
    Platform::Routine IESetPrize(int64_t prize);
    Platform::Routine IEHideEffect();
    void ShowEffect(const Platform::Handle<Platform::GameObject>& effect, const Platform::Handle<Platform::Text>& text,
                    const std::string& value);
    void ShowStatus(Face face);

    Platform::Handle<Platform::Text> _txtPrizevalue;
    Platform::Handle<TextNumberHelper> _txtJackpot;
    Platform::Handle<Platform::Text> _txtBetValue;
    Platform::Handle<Platform::Button> _btnStatus;
    Platform::Handle<Platform::GameObject> _imgFocus;
    Platform::Handle<Platform::GameObject> _effectJackpot, _effectBigwin, _effectBonus, _effectFree;
    Platform::Handle<Platform::Text> _txtJackpotPrize, _txtBigwinPrize, _txtFreeSpinCount;
    Platform::Handle<Platform::Button> _btn;
    Platform::RoutineHandle _prizeRoutine;
    Platform::Tween _prizeRise;
    Face face_ = Face::None;
};

#pragma once
// BuyChipManager: the buy-in dialog of the buy-in card games (Poker, XiTo, Lieng): the player
// picks an amount on a slider between a minimum and a maximum; amounts snap to whole multiples of
// the room's minimum bet (halves to the even multiple), and the ends are the minimum and maximum
// themselves. + and - move the slider by one minimum bet's share of the range. Agreeing sends the
// amount on the current card hub: as quick play ("PlayNow" with the buy-in) from the room picker
// (the dialog stays open until the table seats the player), or as "BuyIn" at the table (the
// dialog closes once the send went out; a send that fails leaves it open). Cancel runs the
// caller's cancel action once and closes.
//
// While it exists it is the lobby header's buy-in dialog hook: a header that shows closes it.
// A scene singleton whose panel is its first child.

#include <cstdint>
#include <functional>
#include <string>

#include "core/BSingleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class BuyChipManager : public BSingleton<BuyChipManager> {
public:
    enum class GameType : int32_t { NONE = 0, LIENG = 1, POKER = 2, XITO = 3, XITO_LOBBY = 4 };

    // The step of + and - when the range has no width or there is no minimum bet.
    static constexpr float DefaultRatio = 0.01f;

    Platform::Handle<Platform::Text> TxtMin, TxtMax, TxtChips, TxtTotalCoin;
    Platform::Handle<Platform::Button> BtnAdd, BtnSub, BtnAgree, BtnCancel;
    Platform::Handle<Platform::Slider> SdBuyChip;  // 0 to 1
    Platform::Handle<Platform::Toggle> TgAuto;     // sent as the auto flag

    // Opens the dialog; every call replaces all state.
    void Init(int32_t minBet, uint8_t moneyType, int32_t min, int64_t max, int64_t totalCoin, GameType gameType,
              std::function<void()> cancelAction = {});
    void Hide();
    void AddChip();
    void SubChip();
    void Agree();
    void Cancel();
    // The slider moved: the amount from its value.
    void OnSliderChanged(float value);

    // The amount for the raw amount `v`: the ends clamp, the rest snaps to a multiple of `minBet`
    // (half to even); without a positive minimum bet it is only clamped (and cut to whole units).
    static int64_t RoundAmount(double v, int32_t minValue, int64_t maxValue, int32_t minBet);
    // minBet / (max - min) in single precision; DefaultRatio when minBet is 0 or max equals min.
    static float StepRatio(int32_t minBet, int32_t min, int64_t max);

    int64_t BetValue() const { return _betValue; }
    float Ratio() const { return _ratio; }
    bool IsOpen() const;

    // The dialog laid out under `parent`: the panel (hidden) with the texts, slider, buttons and
    // the auto toggle.
    static BuyChipManager* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "BuyChipManager"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The dim over the screen, shown with the panel.
    void Dim(bool on);
    void Recompute();

    int32_t _minValue = 0;
    int32_t _minBet = 0;
    int64_t _maxValue = 0;
    int64_t _betValue = 0;
    uint8_t _moneyType = 0;
    float _ratio = DefaultRatio;
    GameType _gameType = GameType::NONE;
    std::function<void()> _cancelAction;
    Platform::Handle<Platform::GameObject> _container;
};

#pragma once
// VQMMManager: the lucky wheel's window (mini game 111). One turn spins its three circles
// together: the coin circle (8 slots), the free circle (12) and the prize circle (8). The server
// draws the three slots and settles the prizes; each circle spins down to its drawn slot, and once
// the last one stops the window shows the prizes in its own toast, refreshes the account and reads
// the turns left again. The get-turns button opens the inbox, where wheel-turn messages are
// accepted. A plain window component; it talks only REST. Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "core/FlashMessageManager.h"
#include "core/MessageContext.h"
#include "net/config/VQMMConfig.h"
#include "net/records/LuckyWheelSpinModel.h"
#include "platform/engine/animation/Ease.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class VQMMManager : public Platform::Component {
public:
    enum class CircleType { CircleCoin = 0, CircleFree = 1, CirclePrize = 2 };

    static constexpr float SpinTime = 10, SpinSweep = 4000;
    static constexpr float ResultDelay = 1.5f, ResultSeconds = 7, NoticeSeconds = 3;
    // The stored setting that marks the first-open hint as shown.
    static constexpr const char* HintSetting = "VQMM";

    Platform::Handle<Platform::Button> BtnSpin, BtnClose, BtnGetSpin, BtnHistory;
    Platform::Handle<Platform::Text> TxtTurnNumber;
    Platform::Handle<Platform::GameObject> CircleCoin, CircleFree, CirclePrize;
    Platform::Handle<Platform::GameObject> PanelHistory;
    Platform::Handle<Platform::GameObject> ObjMaskFinnish;
    Platform::Handle<FlashMessageManager> FlashMessage;
    Platform::Ease Curve = Platform::Ease::OutQuad;

    void GetTurnNumber();
    void Spin();
    void CallSpin(int32_t responseCode, const std::optional<LuckyWheelSpinModel>& data);
    void DisableSpin();
    void EnableSpin();
    void ResetSpin();
    void ShowHistory();
    void Exit();

    Platform::Routine Rotation(float time, float angel, LuckyWheelSpinModel result, CircleType circleType,
                               Platform::Handle<Platform::GameObject> circle);
    Platform::Routine ShowPopupResult(int32_t posCoin, int32_t posFree, int32_t posPrize);
    // The prizes of a spin as the toast shows them.
    std::string MappingPrize(int32_t posCoin, int32_t posFree, int32_t posPrize);
    void MappingPosCoin(int32_t pos);
    void MappingPosFree(int32_t pos);
    void MappingPosPrize(int32_t pos);
    // The text of a refused spin.
    static std::string RefusalText(int32_t code);

    int32_t TurnNumber() const { return _turnNumber; }
    float StopPos(CircleType circle) const;
    bool Spinning() const { return _isSpinCoin || _isSpinFree || _isSpinPrize; }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "VQMMManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RequestGate spin_{"lucky wheel spin"};  // the spin the player waits for
    void ShowTurns();
    Platform::GameObject* Circle(CircleType type) const;

    float _stopPosCoin = 0, _stopPosFree = 0, _stopPosPrize = 0;
    VQMMConfig _configCoin, _configFree, _configPrize;
    bool _isSpinCoin = false, _isSpinFree = false, _isSpinPrize = false;
    int32_t _turnNumber = 0;
};

#pragma once
// DoubleRewardUI: the X2 widget of the game screen. While a double fish lives it shows the
// seconds left; its energy bar splits the configured amounts into equal parts; its shine marks
// that the player may gamble, and only then does the X2 button ask the server (or the offline
// game) for the values to bet on.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

class DoubleRewardUI : public Platform::Component {
public:
    // The fill of the energy bar for `value` (0..1) over the ascending `amounts`; none for an
    // empty list, one whose first amount is not above 0 or one with two equal neighbours (the
    // bar then stays as it was).
    static std::optional<float> EnergyFill(const std::vector<int64_t>& amounts, float value);

    void SetShowDoubleFishUI(bool exists, float time);
    void SetActiveShining(bool isActive);
    void UpdateValueEnergy(float value);
    void SendEventShowListX2();
    // The chosen value of the double-money popup, bet on the server or offline.
    static void SendRequestBet(int64_t value);
    Platform::Transform* GetTransBtn() const;

    float timeLiveDoubleFish = 0;
    bool isExistDoubleFish = false;
    bool isConditionSendShowPopup = false;

    std::string Describe() const override;
    std::string TypeName() const override { return "DoubleRewardUI"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Bind();

    Platform::Handle<Platform::GameObject> button_, shine_;
    Platform::Handle<Platform::Image> energy_;
    Platform::Handle<Platform::Text> time_;
};

}  // namespace Vantora

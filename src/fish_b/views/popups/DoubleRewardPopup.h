#pragma once
// DoubleRewardPopup: the double-money gamble. It offers the server's stakes, those the X2 energy
// allows selectable; one choice bets it and disables every stake until the answer turns the
// popup to its win ("a x2 = 2a" and the coin word) or lose page. Opened with seconds it closes
// itself when they run out; with 0 it has no timer. Stake buttons beyond the offered lists are
// hidden, and a stake without its flag cannot be chosen.

#include <cstdint>
#include <functional>
#include <vector>

#include "fish_b/views/popups/BasePopup.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Vantora {

enum class STATE_DOUBLE_POPUP : int32_t { NONE = 0, SELECT_REWARD = 1, WIN = 2, LOSE = 3 };

class DoubleRewardPopup : public BasePopup {
public:
    static void AddLayout(Platform::GameObject* go);

    void Show(const std::vector<int64_t>& rewardValues, const std::vector<bool>& checkValue,
              std::function<void(int64_t)> selectDelegate, int timeCountDown);
    void ChangeStateWin(int64_t money);
    void ChangeStateLose();
    void ClickAddValue(int64_t value);
    void ClearBtn();
    void ClickCloseHandle();

    float timeCountDown = 0;
    STATE_DOUBLE_POPUP state = STATE_DOUBLE_POPUP::NONE;
    std::function<void(int64_t)> selectDelegate;

    std::string TypeName() const override { return "DoubleRewardPopup"; }
    std::string Describe() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowPage(Platform::GameObject* page);
    Platform::GameObject *contentSelectReward = nullptr, *contentWin = nullptr, *contentLose = nullptr;
    Platform::GameObject* timerBox = nullptr;
    std::vector<Platform::Button*> valueArrayBtn;
    std::vector<Platform::Text*> valueArrayText;
    Platform::Text *resultText = nullptr, *timeText = nullptr;
};

}  // namespace Vantora

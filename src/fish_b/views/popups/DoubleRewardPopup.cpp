/*
 * Offers stakes with an optional countdown, then shows a win or a lose page. Show fills the
 * buttons and sets state, and Update counts down only while that is SELECT_REWARD. A click hands
 * its stake to selectDelegate and disables the buttons; ChangeStateWin and ChangeStateLose then
 * switch the page and, by changing state, end the countdown. Both the close button and the timeout
 * close through the panel.
 */
#include "fish_b/views/popups/DoubleRewardPopup.h"

#include <cmath>
#include <cstdint>

#include "core/VerrinLocalization.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

using Platform::GameObject;

namespace {
constexpr int kStakeButtons = 5;
}

// The names given here are the paths Awake looks up, so a renamed node must be changed in both
// places.
void DoubleRewardPopup::AddLayout(GameObject* go) {
    LayoutKit::AddButton(go, "BtnClose", "Close");
    GameObject* select = LayoutKit::Node("PageSelect", go);
    GameObject* buttons = LayoutKit::Node("ContentButton", select);
    for (int i = 0; i < kStakeButtons; ++i) LayoutKit::AddButton(buttons, "BtnValue" + std::to_string(i), "0");
    LayoutKit::AddText(LayoutKit::Node("ImgComment", select), "TimeText", "");
    LayoutKit::AddText(LayoutKit::Node("PageWin", go, false), "ResultText", "");
    LayoutKit::Node("PageLose", go, false);
}

void DoubleRewardPopup::Awake() {
    GameObject* go = GetGameObject();
    BindButton(this, "BtnClose", &DoubleRewardPopup::ClickCloseHandle);
    contentSelectReward = go->Find("PageSelect");
    contentWin = go->Find("PageWin");
    contentLose = go->Find("PageLose");
    if (GameObject* group = go->Find("PageSelect/ContentButton")) {
        // Show pairs buttons and texts by index, so each button must have exactly one text below
        // it, in the same order.
        valueArrayBtn = group->GetComponentsInChildren<Platform::Button>(true);
        valueArrayText = group->GetComponentsInChildren<Platform::Text>(true);
    }
    resultText = PelumoUtils::FindChildByName<Platform::Text>(go, "PageWin/ResultText");
    timeText = PelumoUtils::FindChildByName<Platform::Text>(go, "PageSelect/ImgComment/TimeText");
    timerBox = timeText ? timeText->GetGameObject()->Parent() : nullptr;
}

void DoubleRewardPopup::Show(const std::vector<int64_t>& rewardValues, const std::vector<bool>& checkValue,
                             std::function<void(int64_t)> select, int seconds) {
    OnShow();
    state = STATE_DOUBLE_POPUP::SELECT_REWARD;
    timeCountDown = static_cast<float>(seconds);
    // Zero seconds means no limit: with state NONE, Update returns at once and the timer box is
    // hidden below.
    if (seconds == 0) state = STATE_DOUBLE_POPUP::NONE;
    if (timerBox) timerBox->SetActive(seconds != 0);
    ShowPage(contentSelectReward);
    selectDelegate = std::move(select);
    Platform::Handle<DoubleRewardPopup> self(this);
    // With three stakes and two flags, buttons 0 and 1 follow their flags, button 2 is shown but
    // unusable, and buttons 3 and 4 are hidden.
    for (size_t i = 0; i < valueArrayBtn.size(); ++i) {
        Platform::Button* button = valueArrayBtn[i];
        // Show can run many times on the same buttons; without this, a click would also send the
        // stakes of earlier openings.
        button->OnClick().RemoveAllListeners();
        // Buttons past the offered stakes are hidden; a stake without its flag cannot be chosen.
        const bool offered = i < rewardValues.size();
        button->GetGameObject()->SetActive(offered);
        if (!offered) continue;
        const int64_t value = rewardValues[i];
        if (i < valueArrayText.size()) valueArrayText[i]->SetText(AppUtils::FormatMoney4(value));
        button->OnClick().AddListener(this, [self, value] {
            if (auto* s = self.Get()) s->ClickAddValue(value);
        });
        // One that cannot be chosen is drawn so.
        LayoutKit::SetUsable(button, i < checkValue.size() && checkValue[i]);
    }
}

void DoubleRewardPopup::Update() {
    if (state != STATE_DOUBLE_POPUP::SELECT_REWARD) return;
    timeCountDown -= static_cast<float>(Platform::Engine::Current().DeltaTime());
    if (timeText) timeText->SetText(std::to_string(static_cast<int64_t>(std::trunc(timeCountDown))));
    if (timeCountDown < 0) {
        // Leaving SELECT_REWARD first keeps later frames from asking for the close again while the
        // closing tween plays.
        state = STATE_DOUBLE_POPUP::NONE;
        ClickCloseHandle();
    }
}

void DoubleRewardPopup::ClickAddValue(int64_t value) {
    // The state stays SELECT_REWARD after a choice, so a countdown goes on until the answer
    // changes the page.
    if (selectDelegate) selectDelegate(value);
    ClearBtn();
}

void DoubleRewardPopup::ClearBtn() {
    for (Platform::Button* button : valueArrayBtn) button->SetInteractable(false);
}

void DoubleRewardPopup::ChangeStateWin(int64_t money) {
    state = STATE_DOUBLE_POPUP::WIN;
    ShowPage(contentWin);
    int64_t twice = 0;
    // The builtin reports overflow instead of wrapping. 500 gives 1000, while 5000000000000000000
    // doubled does not fit in 64 bits and is shown as INT64_MAX.
    if (__builtin_mul_overflow(money, 2, &twice)) twice = money < 0 ? INT64_MIN : INT64_MAX;
    if (resultText)
        resultText->SetText(AppUtils::FormatMoney4(money) + " x2 = " + AppUtils::FormatMoney4(twice) + " " +
                            VerrinLocalization::GetTranslationText("VTR_COIN"));
}

void DoubleRewardPopup::ChangeStateLose() {
    state = STATE_DOUBLE_POPUP::LOSE;
    ShowPage(contentLose);
}

void DoubleRewardPopup::ShowPage(GameObject* page) {
    // Pages missing from the layout are skipped, and the others are switched off unless they are
    // the one asked for.
    for (GameObject* p : {contentSelectReward, contentWin, contentLose})
        if (p) p->SetActive(p == page);
}

void DoubleRewardPopup::ClickCloseHandle() {
    if (PopupPanel* panel = Panel()) panel->HideDoubleRewardPopup();
}

std::string DoubleRewardPopup::Describe() const {
    return "state " + std::to_string(static_cast<int32_t>(state));
}

}  // namespace Vantora

/*
 * Runs a banner that scrolls one notice at a time and queues the rest. ShowNotify either starts an
 * idle banner or appends to the queue; PlayNotify moves the label and sets a timer that takes the
 * next text or stops the banner. The flag isPlay tells both paths whether a notice is on its way.
 */
#include "fish_b/views/panels/NotifyController.h"

#include "core/Utils.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/views/panels/PanelParts.h"
#include "fish_b/views/tween/TweenManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

using Platform::GameObject;
using Platform::Handle;

std::string NotifyController::NoticeText(int32_t rewardMoney, const std::string& userName, NOTIFICATION_TYPE type) {
    // Escaped before the colour tags are put around it, so the tags added below stay the only
    // markup.
    const std::string name = Utils::EscapeRichText(userName);
    const std::string reward = AppUtils::FormatMoney4(rewardMoney);
    switch (type) {
        case NOTIFICATION_TYPE::TAKE_JACKPOT:
            return "<color=#EEF426FF>" + name + " </color> <color=#FF0000FF>" + "nổ Hũ" + "</color> " +
                   "<color=#EEF426FF>" + reward + "</color>";
        case NOTIFICATION_TYPE::BIG_FISH:
            return "<color=#EEF426FF>" + name + " </color> " + "thắng" + " " + "<color=#EEF426FF>" + reward + "</color>";
        default: return {};
    }
}

void NotifyController::Bind() {
    if (content_.Get()) return;
    GameObject* root = GetGameObject();
    content_ = Handle<GameObject>(root->Find("ContentGlobalNotify/ContentNotify"));
    label_ = Handle<Platform::Text>(PanelParts::Find<Platform::Text>(root, "ContentGlobalNotify/ContentNotify/Image/GlobalNotifyLabel"));
    coin_ = Handle<Platform::Image>(PanelParts::Find<Platform::Image>(root, "ContentGlobalNotify/ContentNotify/Image/GlobalNotifyLabel/Coin"));
}

void NotifyController::ShowNotify(int32_t rewardMoney, const std::string& userName, NOTIFICATION_TYPE type) {
    Bind();
    std::string text = NoticeText(rewardMoney, userName, type);
    if (!isPlay && listNotify.empty()) {
        // Counts characters, not bytes, because accented letters take several bytes in UTF-8. The
        // empty text of an unknown kind ends here too when the banner is idle.
        if (PanelParts::CodePoints(text) <= 4) return;
        if (auto* label = label_.Get()) label->SetText(std::move(text));
        PlayNotify();
        return;
    }
    listNotify.push_back(std::move(text));
    while (listNotify.size() > kMaxWaiting) listNotify.pop_front();
}

void NotifyController::PlayNotify() {
    isPlay = true;
    if (auto* content = content_.Get()) content->SetActive(true);
    auto* label = label_.Get();
    if (label) {
        TweenManager::Instance().PlayTween(label->GetTransform(), TWEEN_TYPE::localPosition, {350, 0, 0},
                                           {-800, 0, 0}, kSeconds, "notify", false);
        if (auto* coin = coin_.Get()) {
            const float half = coin->GetTransform()->SizeDelta().x / 2;
            // Places the coin just past the text, overlapping by 10: a text 300 wide and a coin 40
            // wide give 300 + 20 - 10 = 310.
            coin->GetTransform()->SetLocalPosition({label->PreferredWidth() + half - 10, 0, 0});
        }
    }
    CancelInvoke("NextNotify");
    // The timer lasts as long as the scroll, so the label's text changes only when its run is
    // over. PlayNotify then sets isPlay again and restarts the timer for the next text.
    Invoke("NextNotify", kSeconds, [this] {
        isPlay = false;
        if (listNotify.empty()) {
            StopNotify();
            return;
        }
        if (auto* l = label_.Get()) l->SetText(listNotify.front());
        listNotify.pop_front();
        PlayNotify();
    });
}

void NotifyController::StopNotify() {
    if (auto* content = content_.Get()) content->SetActive(false);
    TweenManager::Instance().KillTween("notify");
}

void NotifyController::Hide() {
    StopNotify();
    // The pending timer must go as well, or it would fire on a hidden banner. Clearing the queue
    // and the flag lets the next ShowNotify start afresh.
    CancelInvoke();
    StopAllCoroutines();
    listNotify.clear();
    isPlay = false;
}

}  // namespace Vantora

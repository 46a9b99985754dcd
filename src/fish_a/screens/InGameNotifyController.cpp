/*
 * Turns winner and free-fish events into coloured markup lines and plays them one after another in
 * a banner. Both ShowInGame overloads build a line and hand it to ShowOrQueue, which shows it at
 * once or appends it to listNotify. ShowNotify starts a timer whose callback pulls the next line,
 * so the queue drains itself until it is empty. isPlay and listNotify together decide whether the
 * banner is free.
 */
#include "fish_a/screens/InGameNotifyController.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/Log.h"

namespace Vurev {
namespace {

std::string T(const char* key) { return VerrinLocalization::GetTranslationText(key); }

std::string Upper(std::string text) {
    // Bytes outside a to z pass unchanged, so multi-byte UTF-8 letters in a translation are not
    // broken.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string RoomName(int32_t baseRoomMoney) {
    return VerrinLocalization::GetTranslationText(AppUtils::GetRoomNameFromMoney(baseRoomMoney));
}

}  // namespace

std::string InGameNotifyController::WinnerText(int32_t baseRoomMoney, int32_t rewardMoney, const std::string& nameUser,
                                               NOTIFICATION_TYPE type) {
    const std::string head = "<color=#6AFFB2FF>[" + RoomName(baseRoomMoney) + "]</color> <color=#EEF426FF>" +
                             AppUtils::ShownText(nameUser) + " </color> ";
    const std::string money = "<color=#EEF426FF>" + AppUtils::FormatMoney4(rewardMoney) + "</color>";
    switch (type) {
        case NOTIFICATION_TYPE::BIG_FISH: return head + T("WIN") + " " + money;
        case NOTIFICATION_TYPE::TAKE_JACKPOT:
            return head + "<color=#FF0000FF>" + T("TAKE_JACKPOT") + "</color> " + money;
        case NOTIFICATION_TYPE::END_SPECIAL_TURN:
            return head + T("WIN") + " <color=#6AFFB2FF>" + Upper(T("FREE_FISH")) + "</color> " + money;
        default: return {};
    }
}

std::string InGameNotifyController::RoomText(int32_t baseRoomMoney, int64_t roomId) {
    return "<color=#6AFFB2FF>[" + RoomName(baseRoomMoney) + "(#" + std::to_string(roomId) + ")]</color> " +
           T("IS_NOW") + "<color=#EEF426FF> " + Upper(T("FREE_FISH")) + "</color>";
}

void InGameNotifyController::ShowInGame(int32_t baseRoomMoney, int32_t rewardMoney, const std::string& nameUser,
                                        NOTIFICATION_TYPE type) {
    std::string line = WinnerText(baseRoomMoney, rewardMoney, nameUser, type);
    if (line.empty()) {
        // An unknown type gives an empty line. It must stop here, because a busy banner queues
        // lines without checking their length.
        Platform::Log::Warning("fish notice: winner notice of unknown type " +
                               std::to_string(static_cast<int32_t>(type)) + " skipped");
        return;
    }
    ShowOrQueue(std::move(line), 5);
}

void InGameNotifyController::ShowInGame(int32_t baseRoomMoney, int64_t roomId) {
    ShowOrQueue(RoomText(baseRoomMoney, roomId), 0);
}

void InGameNotifyController::ShowOrQueue(std::string line, size_t minLength) {
    // The length test applies only to a line shown at once.
    if (!listNotify.empty() || isPlay) {
        listNotify.push_back(std::move(line));
        // The line on screen has already left the queue, so it does not count: an eleventh waiting
        // line pushes out the first.
        if (listNotify.size() > kMaxWaiting) listNotify.pop_front();
        return;
    }
    if (line.size() >= minLength) ShowNotify(line);
}

void InGameNotifyController::ShowNotify(const std::string& line) {
    isPlay = true;
    if (auto* node = content.Get()) node->SetActive(true);
    auto* label = labelNotify.Get();
    if (label) label->SetText(line);
    const auto config = Config::GetInstance();
    Slide(config->INGAME_NOTIFY_START_POS_X, config->INGAME_NOTIFY_END_POS_X, static_cast<float>(kShowSeconds));
    if (auto* image = diamond.Get()) {
        Platform::Transform* trans = image->GetGameObject()->GetTransform();
        const float width = label ? label->PreferredWidth() : 0.0f;
        // With a text width of 300 and an image 40 wide, x becomes 300 + 20 - 10 = 310.
        trans->SetLocalPosition({width + trans->SizeDelta().x / 2 - 10, 0, 0});
        const std::string isNow = T("IS_NOW");
        // Room lines are recognised by the translated IS_NOW phrase that RoomText puts in. An
        // empty translation would be found in every line, so it is tested first and leaves the
        // image shown.
        image->GetGameObject()->SetActive(isNow.empty() || line.find(isNow) == std::string::npos);
    }
    Invoke("NextNotify", kShowSeconds, [this] {
        isPlay = false;
        if (listNotify.empty()) {
            StopNotify();
            return;
        }
        // ShowNotify takes a reference, so the text is moved out before pop_front destroys the
        // queue's element.
        const std::string next = std::move(listNotify.front());
        listNotify.pop_front();
        ShowNotify(next);
    });
}

void InGameNotifyController::Hide() {
    GlobalNotifyController::Hide();
    listNotify.clear();
    isPlay = false;
}

}  // namespace Vurev

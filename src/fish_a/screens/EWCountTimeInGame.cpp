/*
 * Shows the times left that the event clock sends out. Enabling the board blanks its texts and
 * starts Follow, which subscribes to the clock after a short wait; each tick then passes through
 * UpdateTime into the texts, and disabling ends both. ShowBoxMenu and ShowBoxTextInGame only
 * change which boxes are visible, their place and the board's scale, so hidden boxes keep
 * receiving times.
 */
#include "fish_a/screens/EWCountTimeInGame.h"

#include "fish_a/screens/EWCountTimeUI.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::GameObject;

EWCountTimeInGame* EWCountTimeInGame::Build(GameObject* parent) {
    GameObject* node = LayoutKit::Node("EventBoard", parent, false);
    auto* board = node->AddComponent<EWCountTimeInGame>();
    board->deskCard = node;
    // Known before it first shows, for the background manager.
    if (!_instance) _instance = board;
    for (size_t i = 0; i < 3; ++i) {
        GameObject* box = LayoutKit::Node("Box" + std::to_string(i), node);
        board->listBoxText[i] = box;
        board->timeExistText[i] = LayoutKit::AddText(box, "TxtTime", kNoTime);
    }
    return board;
}

void EWCountTimeInGame::Awake() {
    // Build may have registered a board already; a later one does not replace it.
    if (!_instance) _instance = this;
}

void EWCountTimeInGame::OnEnable() {
    // Clears times left from an earlier showing, which would otherwise stand until the first tick.
    UpdateTimeNull();
    follow_ = StartCoroutine(Follow());
}

Platform::Routine EWCountTimeInGame::Follow() {
    // The wait runs in real time, so a changed time scale does not stretch it. The clock is looked
    // up only afterwards.
    co_await Platform::WaitForSecondsRealtime(0.5);
    links_.Clear();
    links_.Add(EWCountTimeUI::Instance(), &EWCountTimeUI::OnUpdateTime, this,
        [this](const std::vector<EWCollectTimeData>& list) { UpdateTime(list); });
}

void EWCountTimeInGame::OnDisable() {
    // A board disabled within the first half second must not subscribe while hidden, so the
    // pending wait is stopped as well as the link.
    StopCoroutine(follow_);
    links_.Clear();
}

void EWCountTimeInGame::UpdateTime(const std::vector<EWCollectTimeData>& list) {
    // Bounded by both sizes: a list of two entries leaves the third text as it was.
    for (size_t i = 0; i < list.size() && i < timeExistText.size(); ++i)
        EventWordKit::ShowTierTime(timeExistText[i].Get(), list[i], colours, kNoTime);
}

void EWCountTimeInGame::UpdateTimeNull() {
    for (const auto& handle : timeExistText)
        if (Platform::Text* text = handle.Get()) {
            text->SetText(kNoTime);
            text->SetColor(colours.end);
        }
}

void EWCountTimeInGame::ShowBoxMenu() {
    // Undoes the smaller scale and the single box position that ShowBoxTextInGame sets.
    if (GameObject* board = deskCard.Get()) board->GetTransform()->SetLocalScale({1, 1, 1});
    for (size_t i = 0; i < listBoxText.size(); ++i)
        if (GameObject* box = listBoxText[i].Get()) {
            box->SetActive(true);
            box->GetTransform()->SetLocalPosition({3, listpos[i], 0});
        }
}

void EWCountTimeInGame::ShowBoxTextInGame(int32_t tier) {
    // A tier outside the boxes, such as -1 or 3, leaves the board as it is.
    if (tier < 0 || tier >= static_cast<int32_t>(listBoxText.size())) return;
    if (GameObject* board = deskCard.Get()) board->GetTransform()->SetLocalScale({0.7f, 0.7f, 1});
    for (size_t i = 0; i < listBoxText.size(); ++i) {
        GameObject* box = listBoxText[i].Get();
        if (!box) continue;
        const bool shown = static_cast<int32_t>(i) == tier;
        box->SetActive(shown);
        // The one visible box takes the same place whatever its tier.
        if (shown) box->GetTransform()->SetLocalPosition({3, posBoxTimeInGame, 0});
    }
}

std::string EWCountTimeInGame::Describe() const {
    std::string text = "event board";
    for (size_t i = 0; i < listBoxText.size(); ++i) {
        const GameObject* box = listBoxText[i].Get();
        const Platform::Text* time = timeExistText[i].Get();
        // Tiers are printed from 1: tier index 1 alone without a time reads "event board
        // 2:--:--:--".
        if (box && box->ActiveSelf() && time) text += " " + std::to_string(i + 1) + ":" + time->GetText();
    }
    return text;
}

}  // namespace Vurev

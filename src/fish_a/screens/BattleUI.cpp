/*
 * Keeps a list of players apart from a fixed set of row nodes and pairs them by index at each
 * refill. Adding a player switches on a row, a point update changes the list, and
 * FillInfoToLeaderBoard sorts it and writes the texts. ResetInfo empties the list and hides the
 * rows for the next match.
 */
#include "fish_a/screens/BattleUI.h"

#include <utility>

#include "core/Utils.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/core/model/UpdateTimeForServer.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

namespace {
constexpr int32_t kNameLength = 11;
constexpr float kRowStep = 40;
}  // namespace

BattleUI* BattleUI::Build(Platform::GameObject* parent) {
    Platform::GameObject* node = LayoutKit::Node("BattleUI", parent, false);
    auto* board = node->AddComponent<BattleUI>();
    board->WhiteLine = LayoutKit::Node("WhiteLine", node);
    Platform::GameObject* time = LayoutKit::Node("BattleTime", node, false);
    auto* countDown = time->AddComponent<UpdateTimeForServer>();
    countDown->lbTime = LayoutKit::AddText(time, "TxtTime", "");
    board->battleTime = countDown;
    for (size_t i = 0; i < kRows; ++i) {
        Platform::GameObject* row = LayoutKit::Node("Row" + std::to_string(i + 1), node, false);
        // Rows run downwards from the board's origin: y is 0, -40, -80 and -120. The same points
        // are kept in listPosSitting to place the highlight line.
        const Platform::Vector2 at{0, -kRowStep * static_cast<float>(i)};
        row->GetTransform()->SetLocalPosition({at.x, at.y, 0});
        board->listPosSitting.push_back(at);
        board->userInfoView.push_back({row, LayoutKit::AddText(row, "TxtName", ""), LayoutKit::AddText(row, "TxtPoints", "")});
    }
    return board;
}

void BattleUI::SortByPoints(std::vector<UserInfoRank>& list) {
    // `i + 1 < size` keeps an empty list from wrapping below zero. Ties can still change order
    // through a third entry: A 5, B 5, C 9 becomes C 9, B 5, A 5.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[i].point < list[j].point) std::swap(list[i], list[j]);
}

void BattleUI::AddPlayerToLeaderBoard(const std::string& userId, const std::string& name) {
    listUser.push_back({userId, name, 0});
    const size_t row = listUser.size() - 1;
    // A player beyond the last row stays in the list without a row of his own, but sorting can
    // still bring him into a visible one. Name and points are written at the next fill, not here.
    if (row < userInfoView.size())
        if (Platform::GameObject* node = userInfoView[row].node.Get()) node->SetActive(true);
}

void BattleUI::UpdatePointPlayer(const std::string& userId, int64_t points) {
    for (UserInfoRank& entry : listUser)
        if (entry.userId == userId) {
            entry.point = points;
            break;
        }
    // Runs even for an unknown id, which then changes no points.
    FillInfoToLeaderBoard();
}

void BattleUI::FillInfoToLeaderBoard() {
    SortByPoints(listUser);
    const std::string& self = MainPlayerInfo::Instance().username;
    for (size_t i = 0; i < listUser.size() && i < userInfoView.size(); ++i) {
        const UserInfoRank& entry = listUser[i];
        const Row& row = userInfoView[i];
        // Names are player text: their letters only, before they go into our markup.
        std::string name = AppUtils::ShownName(entry.name, kNameLength);
        // Compares the full stored name, not the shortened one, and adds the colour tag after
        // shortening so the tag is never cut.
        if (entry.name == self) {
            name = "<color=#ffff00ff>" + name + "</color>";
            if (Platform::GameObject* line = WhiteLine.Get(); line && i < listPosSitting.size()) {
                const Platform::Vector3 at = AppUtils::GetPositonFollowScale(listPosSitting[i].x, listPosSitting[i].y);
                line->GetTransform()->SetLocalPosition({at.x, at.y, 0});
            }
        }
        if (Platform::Text* t = row.name.Get()) t->SetText(name);
        if (Platform::Text* t = row.points.Get()) t->SetText(AppUtils::FormatMoney4(entry.point));
    }
}

void BattleUI::FillInfoWinEqual(const std::string& userId) {
    for (size_t i = 0; i < listUser.size(); ++i) {
        if (listUser[i].userId != userId) continue;
        // Already first, so nothing needs redrawing.
        if (i == 0) return;
        // Breaks a tie in the winner's favour. With 80 and 80 and the winner second, the swap puts
        // him first, and the sort leaves him there because it moves only strictly higher points
        // ahead. Against a higher score the sort would undo the swap.
        std::swap(listUser[0], listUser[i]);
        break;
    }
    FillInfoToLeaderBoard();
}

void BattleUI::SetTimeCount(bool show, int32_t seconds) {
    UpdateTimeForServer* time = battleTime.Get();
    if (!time) return;
    if (show) time->SetStartTime(seconds);
    else time->CancelCountTime();
}

void BattleUI::ResetInfo() {
    listUser.clear();
    for (const Row& row : userInfoView)
        if (Platform::GameObject* node = row.node.Get()) node->SetActive(false);
}

}  // namespace Vurev

/*
 * Passes references from a marker component to the screen that needs them, found through the
 * BundleScreens pointers. Each SetReference reads the marker on its own object and changes nothing
 * if marker or screen is absent, so both must exist before the call; no retry is made here.
 */
#include "fish_a/offline/BundleReferences.h"

#include "platform/engine/core/GameObject.h"

namespace Vurev {

void ContentWaitingPanel::Start() {
    // The listener holds a Ref rather than this, so a click after the panel is gone finds null and
    // does nothing.
    Ref<ContentWaitingPanel> self(this);
    if (Platform::Button* button = btnClose.Get())
        button->OnClick().AddListener([self] {
            if (ContentWaitingPanel* panel = self.Get()) panel->CloseBtn();
        });
}

void ImportParentForBattleUI::SetReference() {
    const auto* marker = GetGameObject()->GetComponent<ContentBattleIngame>();
    BattleBoardRefs* board = BundleScreens::battleUI;
    if (!marker || !board) return;
    board->infoLeaderBoard = marker->infoLeaderBoard;
    board->WhiteLine = marker->WhiteLine;
    // Stops at the shorter array: with four board slots and two marker entries, slots 2 and 3 keep
    // their old values.
    for (size_t i = 0; i < board->userInfoView.size() && i < marker->userInfoView.size(); ++i)
        board->userInfoView[i] = marker->userInfoView[i];
}

void ImportParentForNotify::SetReference() {
    const auto* marker = GetGameObject()->GetComponent<ContentNotify>();
    NoticeRefs* notice = BundleScreens::globalNofify;
    if (!marker || !notice) return;
    notice->labelNotify = marker->labelNotify;
    notice->content = marker->content;
    notice->diamond = marker->diamond;
}

void ImportParentForRoomId::SetReference() {
    const auto* marker = GetGameObject()->GetComponent<ContentRoomId>();
    RoomTitleRefs* title = BundleScreens::titleRoom;
    if (!marker || !title) return;
    title->moneyRoom = marker->moneyRoom;
    title->roomId = marker->roomId;
    title->nameRoomObj = marker->nameRoomObj;
    title->nameLbl = marker->nameLbl;
}

void ImportParentForWaitingPanel::SetReference() {
    const auto* marker = GetGameObject()->GetComponent<ContentWaitingPanel>();
    WaitingPanelRefs* room = BundleScreens::waitingPanel;
    if (!marker || !room) return;
    room->waitingPlayerObjects = marker->waitingPlayerObjects;
    room->countTime = marker->countTime;
    room->lbMoney = marker->lbMoney;
    room->iconSearch = marker->iconSearch;
    room->iconViewer = marker->iconViewer;
    room->roomText = marker->roomText;
    // Must follow the countTime assignment above, so that the screen's syncTime reaches the newly
    // assigned counter and not the previous one.
    if (UpdateTimeForServer* count = room->countTime.Get()) count->syncTime = room->syncTime;
}

}  // namespace Vurev

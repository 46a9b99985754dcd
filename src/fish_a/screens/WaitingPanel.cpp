#include "fish_a/screens/WaitingPanel.h"

#include <algorithm>

#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/MenuPanel.h"
#include "fish_a/screens/ScreenManager.h"
#include "fish_a/core/model/UpdateTimeForServer.h"
#include "fish_a/screens/WaitingPlayer.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"

namespace Vurev {

using Platform::Realtime::Int32Array;
using Platform::Realtime::Int64Array;
using Platform::Realtime::StringArray;

namespace {

// The value under `key`, or empty when absent; false when the key holds another type.
template <class T>
bool Read(const Platform::Realtime::ParameterTable& p, uint8_t key, T& out) {
    out = T{};
    if (!p.Has(key)) return true;
    const T* value = p.Get<T>(key);
    if (!value) {
        Platform::Log::Warning("fish waiting room: key " + std::to_string(key) + " has the wrong type");
        return false;
    }
    out = *value;
    return true;
}

}  // namespace

WaitingPanel* WaitingPanel::Build(Platform::GameObject* parent) {
    using LayoutKit::AddText;
    using LayoutKit::Node;
    Platform::GameObject* node = Node("WaitingPanel", parent, false);
    auto* room = node->AddComponent<WaitingPanel>();
    room->screenCode = SCREEN_CODE::WAITING_ROOM_SCREEN;
    room->waitingPlayerObjects = Node("Players", node);
    room->lbMoney = AddText(node, "TxtMoney", "");
    room->roomText = AddText(node, "TxtRoom", "");
    room->iconSearch = Node("IconSearch", node);
    room->iconViewer = Node("IconViewer", node, false);
    Platform::GameObject* count = Node("CountTime", node, false);
    auto* countDown = count->AddComponent<UpdateTimeForServer>();
    countDown->lbTime = AddText(count, "TxtTime", "");
    room->countTime = countDown;
    LayoutKit::Bind(static_cast<BaseScreen*>(room), Platform::Handle<Platform::Button>(LayoutKit::AddButton(node, "BtnBack", "Back")),
                    &BaseScreen::OnBack);
    return room;
}

void WaitingPanel::CreatePosArray() {
    if (posArray.empty()) posArray = {{-165, 0, 0}, {65, 0, 0}, {-165, -135, 0}, {65, -135, 0}};
}

void WaitingPanel::Show(LOBBY_TYPE) { ShowWaitingPanel(); }

void WaitingPanel::ShowWaitingPanel() {
    if (AudioManager* audio = AudioManager::getInst()) audio->PlayCountDownAudio();
    CreatePosArray();
    if (UpdateTimeForServer* c = countTime.Get()) c->CancelCountTime();
    if (Platform::GameObject* icon = iconSearch.Get()) icon->SetActive(true);
    GetGameObject()->SetActive(true);
}

bool WaitingPanel::CreatePlayerInWaitingRoom(const Response& response, uint8_t names, uint8_t balances,
                                             uint8_t vips, uint8_t avatars, uint8_t ids) {
    const auto& p = response.parameters;
    StringArray nick, id;
    Int64Array money;
    Int32Array vip, avatar;
    if (!Read(p, names, nick) || !Read(p, balances, money) || !Read(p, vips, vip) || !Read(p, avatars, avatar) ||
        !Read(p, ids, id))
        return false;
    Platform::GameObject* parent = waitingPlayerObjects.Get();
    if (!parent) return false;
    for (Platform::GameObject* card : parent->Children()) Platform::Destroy(card);
    CreatePosArray();
    // Every array is read at the same index, and the room has four places.
    const size_t count = std::min({nick.size(), money.size(), vip.size(), avatar.size(), id.size(), kSlots});
    bool viewer = true;
    const std::string& self = MainPlayerInfo::Instance().id;
    for (size_t i = 0; i < count; ++i) {
        WaitingPlayer* card = WaitingPlayer::Build(parent, static_cast<int32_t>(i));
        card->GetGameObject()->GetTransform()->SetLocalPosition(posArray[i]);
        card->SetPlayerInfo(id[i], nick[i], money[i], vip[i], avatar[i]);
        if (id[i] == self) viewer = false;
    }
    SetIconViewer(viewer);
    return count != 1;
}

void WaitingPanel::StartFrom(const Response& response, uint8_t secondsKey, bool started) {
    if (!started) return;
    int32_t seconds = 0;
    if (const int32_t* given = response.parameters.Get<int32_t>(secondsKey)) seconds = *given;
    SetCountDown(seconds);
    if (Platform::GameObject* icon = iconSearch.Get()) icon->SetActive(false);
}

void WaitingPanel::HandlePlayerJoinWaitingRoom(const Response& response) {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowScreen(SCREEN_CODE::WAITING_ROOM_SCREEN, LOBBY_TYPE::NONE);
    StartFrom(response, 3, CreatePlayerInWaitingRoom(response, 1, 2, 5, 6, 8));
    SetRoomLabels(response, 4, 7);
}

void WaitingPanel::HandleOtherPlayerJoinWaitingRoom(const Response& response) {
    StartFrom(response, 3, CreatePlayerInWaitingRoom(response, 1, 2, 5, 6, 8));
}

void WaitingPanel::HandleOtherLeaveRoomInWaiting(const Response& response) {
    if (CreatePlayerInWaitingRoom(response, 1, 2, 5, 6, 8)) return;
    start_.End();
    if (UpdateTimeForServer* c = countTime.Get()) c->CancelCountTime();
    if (Platform::GameObject* icon = iconSearch.Get()) icon->SetActive(true);
}

void WaitingPanel::HandleRematchGame(const Response& response) {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowScreen(SCREEN_CODE::WAITING_ROOM_SCREEN, LOBBY_TYPE::NONE);
    HandleOtherPlayerJoinWaitingRoom(response);
}

void WaitingPanel::HandleViewer(const Response& response) {
    StartFrom(response, 17, CreatePlayerInWaitingRoom(response, 15, 16, 19, 20, 8));
    SetRoomLabels(response, 18, 21);
}

void WaitingPanel::SetRoomLabels(const Response& response, uint8_t betKey, uint8_t roomKey) {
    if (const int64_t* bet = response.parameters.Get<int64_t>(betKey))
        if (Platform::Text* t = lbMoney.Get()) t->SetText(AppUtils::FormatMoney4(*bet));
    if (const std::string* number = response.parameters.Get<std::string>(roomKey))
        if (Platform::Text* t = roomText.Get()) t->SetText("#" + *number);
}

void WaitingPanel::HandleResponseLeaveRoom(const Response& response) {
    if (const int64_t* gem = response.parameters.Get<int64_t>(1)) MainPlayerInfo::Instance().SetGemBalance(*gem);
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::BATTLE);
    if (openBattlePage) openBattlePage();
}

void WaitingPanel::SetCountDown(int32_t seconds) {
    if (UpdateTimeForServer* c = countTime.Get()) c->SetStartTime(std::max(seconds, 0));
    start_.Begin(start_.Id() + 1);
    start_.Wait(*this, "start", {.seconds = std::max(seconds, 0) + kStartGraceSeconds, .wayOn = [] {
        MenuPanel::Send(REQUEST_CODE::MST_CLIENT_UPDATE_INFO, {});
    }});
}

void WaitingPanel::Hide() {
    start_.End();  // the battle started, or the player left the room
    BaseScreen::Hide();
}

void WaitingPanel::OnBack() {
    IScreenManager* screens = IScreenManager::getInst();
    if (!screens) return;
    if (ScreenManager* manager = ScreenManager::getInst())
        if (CommandPopup* command = manager->FindCommandPopup(); command && command->GetGameObject()->ActiveSelf())
            return manager->ClickCommandAccept();
    const Platform::Handle<WaitingPanel> self(this);
    screens->ShowConfirmPopup("CONTENT_EXIT_ROOM", [self] { if (WaitingPanel* w = self.Get()) w->HandleClickYesPopup(); },
                              nullptr, "BUTTON_ACCEPT");
}

void WaitingPanel::HandleClickYesPopup() { MenuPanel::Send(REQUEST_CODE::MST_CLIENT_LEAVE_ROOM, {}); }

void WaitingPanel::SetIconViewer(bool viewer) {
    isViewer = viewer;
    if (Platform::GameObject* icon = iconViewer.Get()) icon->SetActive(viewer);
}

std::vector<WaitingPlayer*> WaitingPanel::Players() const {
    std::vector<WaitingPlayer*> cards;
    if (const Platform::GameObject* parent = waitingPlayerObjects.Get())
        for (Platform::GameObject* child : parent->Children())
            if (!child->IsDestroying())
                if (auto* card = child->GetComponent<WaitingPlayer>()) cards.push_back(card);
    return cards;
}

bool WaitingPanel::CountingDown() const {
    const UpdateTimeForServer* c = countTime.Get();
    return c && c->GetGameObject()->ActiveSelf();
}

std::string WaitingPanel::Describe() const {
    return "waiting room: " + std::to_string(Players().size()) + " player(s)" + (isViewer ? ", viewer" : "") +
           (CountingDown() ? ", counting down" : ", searching");
}

}  // namespace Vurev

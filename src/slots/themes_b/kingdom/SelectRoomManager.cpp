/*
 * Turns three numbered buttons into a room choice, keeps their jackpot amounts polled and opens
 * play for the room that was granted. Rooms are numbered 1 to 3, while the arrays behind them run
 * from 0 to 2. A tap goes through OnSelectRoom to the hub; the room is then entered by
 * HandleSelectRoom, either from the accepted answer or from Joined, and asked_ decides which of
 * the two acts. HandleSelectRoom has to store the room in the theme root before it calls
 * StartPlay, which reads it back for the reels.
 */
#include "slots/themes_b/kingdom/SelectRoomManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "slots/themes_b/SlotCurrency.h"
#include "net/rest/Connector.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/kingdom/MenuManager.h"
#include "slots/themes_b/kingdom/SoundManager.h"
#include "slots/themes_b/kingdom/SpinManager.h"
#include "slots/themes_b/kingdom/TopHeaderManager.h"
#include "slots/themes_b/kingdom/ViewContainer.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

void SelectRoomManager::Init() {
    Platform::GameObject* self = GetGameObject();
    for (int n = 1; n <= 3; ++n) {
        Platform::GameObject* button = self->Find("BtnRoom" + std::to_string(n));
        _btnRoom[n - 1] = button ? button->GetComponent<Platform::Button>() : nullptr;
        // Text and glow are looked up under the button, so a missing button leaves all three
        // handles of that room empty.
        Platform::GameObject* text = button ? button->Find("TxtJackpot" + std::to_string(n)) : nullptr;
        _txtJackpot[n - 1] = text ? text->GetComponent<TextNumberHelper>() : nullptr;
        _imgGlow[n - 1] = button ? button->Find("ImgGlow" + std::to_string(n)) : nullptr;
    }
    // Set even if some objects were not found, so GetJackpotAll does not repeat the search on each
    // poll.
    found_ = true;
}

// The name given here is the key by which OnDisable cancels the repeat, so the two strings must
// stay equal.
void SelectRoomManager::Poll() { InvokeRepeating("GetJackpotAll", 0, PollSeconds, [this] { GetJackpotAll(); }); }

void SelectRoomManager::Start() {
    Init();
    for (int n = 1; n <= 3; ++n)
        if (Platform::Button* b = _btnRoom[n - 1].Get()) Utils::ClickListener(b, [this, n] { OnSelectRoom(n); });
    if (ViewContainer* c = Container.Get()) ViewContainer::Show(c->PanelMash, true);
    ResetAll();
    Poll();
}

void SelectRoomManager::OnEnable() {
    Poll();
    if (ViewContainer* c = Container.Get()) {
        ViewContainer::Show(c->PanelMash, true);
        ViewContainer::Show(c->PanelMashPlayTry, true);
    }
}

void SelectRoomManager::OnDisable() { CancelInvoke("GetJackpotAll"); }

void SelectRoomManager::GetJackpotAll() {
    if (!found_) Init();
    // One missing text stops the request for all three rooms, not just for its own.
    for (const auto& text : _txtJackpot)
        if (!text) return;
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    // The answer comes later, so it holds a handle instead of this; if the screen is gone by then,
    // Get gives null and the answer is dropped.
    Platform::Handle<SelectRoomManager> self(this);
    connector->GetJackPotAllKingdom(SlotCurrency(), [self](const std::optional<std::vector<Model::JackpotData>>& rows) {
        if (SelectRoomManager* screen = self.Get()) screen->OnJackpots(rows);
    });
}

void SelectRoomManager::OnJackpots(const std::optional<std::vector<Model::JackpotData>>& rows) {
    if (!rows) return;
    // Rows by position: rooms 1..3; rooms the answer has no row for keep what they show.
    for (size_t n = 0; n < 3 && n < rows->size(); ++n)
        if (TextNumberHelper* text = _txtJackpot[n].Get()) text->StartIncreaseTo((*rows)[n].JackpotFund);
    // The header takes the third row, index 2, so a shorter list leaves its amount as it was.
    if (rows->size() >= 3)
        if (TopHeaderManager* header = Header.Get()) header->ShowJackpot(&(*rows)[2]);
}

void SelectRoomManager::OnSelectRoom(int32_t roomId) {
    ResetAll();
    KingdomManager* root = KingdomManager::Instance().Get();
    if (!root || !root->Hub) return;
    Platform::Handle<SelectRoomManager> self(this);
    // Noted before the request goes out, so that the answer finds the room already recorded.
    asked_.Asked(roomId);
    root->Hub->PlayNow(roomId, SlotCurrency(), [self, roomId](bool accepted) {
        SelectRoomManager* screen = self.Get();
        if (screen && screen->asked_.Answered(roomId, accepted)) screen->HandleSelectRoom(roomId);
    });
}

void SelectRoomManager::Joined() {
    // Rooms start at 1, which leaves 0 free to mean that there is nothing to enter.
    if (const int32_t room = asked_.Enter()) HandleSelectRoom(room);
}

void SelectRoomManager::HandleSelectRoom(int32_t roomId) {
    KingdomManager* root = KingdomManager::Instance().Get();
    if (root) root->RoomId = roomId;
    int32_t bet = 1;
    // Multiplies by ten roomId + 1 times: room 1 gives 100, room 2 gives 1000, room 3 gives 10000.
    for (int32_t i = 0; i < roomId + 1; ++i) bet *= 10;
    if (MenuManager* menu = Menu.Get()) menu->SetBetValue(bet);
    SetUiRoom(roomId);
    StartPlay();
    if (root && root->Hub) root->Hub->GetJackpot(SlotCurrency(), bet);
    if (ViewContainer* c = Container.Get()) ViewContainer::SetText(c->TxtBetValue, Utils::NumberGroup(bet));
}

void SelectRoomManager::SetUiRoom(int32_t roomId) {
    for (int n = 1; n <= 3; ++n) SetUIRoom(n, n == roomId);
    if (MenuManager* menu = Menu.Get()) menu->SetRoomUI(roomId);
}

void SelectRoomManager::StartPlay() {
    if (auto sounds = Managers::SoundManager::Instance()) {
        SlotSoundBank::Play(sounds->Sound_Select_Room);
        if (auto* music = sounds->Sound_Music_Bg.Get()) music->Stop();
    }
    // Puts out the glow that SetUiRoom has just lit, so no room is marked when the screen is shown
    // again.
    ResetUiSelectRoom();
    ViewContainer* c = Container.Get();
    KingdomManager* root = KingdomManager::Instance().Get();
    // Comes before the container check, so the room screen closes even when there is no container
    // to update.
    GetGameObject()->SetActive(false);
    if (!c) return;
    ViewContainer::Show(c->ImgPlayTry, false);
    if (auto* b = c->BtnPlayReal.Get()) b->GetGameObject()->SetActive(false);
    if (auto* b = c->BtnPlayTry.Get()) b->GetGameObject()->SetActive(true);
    ViewContainer::Show(c->PanelMash, false);
    ViewContainer::Show(c->PanelMashPlayTry, false);
    ViewContainer::SetText(c->TxtMaPhien, "#");
    ViewContainer::SetText(c->TxtWin, "0");
    if (SpinManager* reels = Reels.Get(); reels && root) reels->InitSlotItems(root->RoomId);
    if (auto* b = c->BtnSanh.Get()) b->GetGameObject()->SetActive(false);
    if (auto* b = c->BtnBackRoom.Get()) b->GetGameObject()->SetActive(true);
}

void SelectRoomManager::ResetAll() {
    for (int n = 1; n <= 3; ++n) SetUIRoom(n, false);
}

void SelectRoomManager::SetUIRoom(int32_t roomId, bool on) {
    // Numbers outside 1 to 3 are ignored, which keeps the index within the array.
    if (roomId >= 1 && roomId <= 3) ViewContainer::Show(_imgGlow[roomId - 1], on);
}

}  // namespace RoruDozadodOvo

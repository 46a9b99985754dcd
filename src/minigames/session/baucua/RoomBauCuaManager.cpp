/*
 * Moves the player between rooms when a toggle goes on: the board is emptied, the old room is
 * left, the chips are relabelled, and the window takes the new number before the hub is asked for
 * that room. SetOn moves the toggles without calling their listeners, so Reset has to call
 * ChangeRoom itself.
 */
#include "minigames/session/baucua/RoomBauCuaManager.h"

#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/BauCuaManager.h"
#include "minigames/session/baucua/BetGateBauCuaManager.h"
#include "minigames/session/baucua/MoneyBetBauCuaManager.h"

void RoomBauCuaManager::Start() {
    Platform::Handle<RoomBauCuaManager> self(this);
    uint8_t number = 1;
    for (auto* h : {&room1, &room2, &room3}) {
        if (auto* t = h->Get()) {
            Platform::Handle<Platform::Toggle> toggle(t);
            t->OnValueChanged().AddListener(this, [self, number, toggle](bool) {
                if (auto* s = self.Get()) s->ChangeRoom(number, toggle.Get());
            });
        }
        // Counted up for a missing toggle too, so the other toggles keep their room numbers.
        ++number;
    }
}

void RoomBauCuaManager::ChangeRoom(uint8_t room, Platform::Toggle* toggleRoom) {
    // The listener also hears the toggle that goes off; leaving here for it makes one switch cause
    // one room change.
    if (!toggleRoom || !toggleRoom->IsOn()) return;
    BauCuaManager* window = BauCuaManager::Instance.Get();
    if (!window) return;
    window->isChangeRoom = true;
    BetGateBauCuaManager* board = betGateManager.Get();
    if (board) board->totalBet = 0;
    window->ShowMessage(101);
    if (MiniGameHub* hub = window->Hub()) hub->HideCrabFish();
    if (board) board->ResetNewGame();
    if (auto* chips = betBauCuaManager.Get()) chips->ChangeRoom(window->betType(), room);
    // Must come before GetCurrentRoomsCF, which is given the number read back from the window.
    window->SetRoom(room);
    if (MiniGameHub* hub = window->Hub()) hub->GetCurrentRoomsCF(window->room(), window->betType());
}

void RoomBauCuaManager::ChangeValueRoom(int32_t betType) {
    const char* const* labels = nullptr;
    static const char* const gold[] = {"1K", "10K", "100K"};
    static const char* const coin[] = {"10K", "100K", "1M"};
    if (betType == 1) labels = gold;
    else if (betType == 2) labels = coin;
    else return;
    // For a money kind other than 1 or 2 the method has already returned, and the labels stay as
    // they were.
    Cells::SetText(txtRoom1, labels[0]);
    Cells::SetText(txtRoom2, labels[1]);
    Cells::SetText(txtRoom3, labels[2]);
}

void RoomBauCuaManager::SetOn(Platform::Toggle* on) {
    for (auto* h : {&room1, &room2, &room3})
        if (auto* t = h->Get()) t->SetIsOnWithoutNotify(t == on);
}

void RoomBauCuaManager::Reset() {
    // The toggle has to be on first, because ChangeRoom does nothing for one that is off. Without
    // a room 1 toggle, all are switched off and no room is entered.
    SetOn(room1.Get());
    ChangeRoom(1, room1.Get());
}

void RoomBauCuaManager::ActiveSetBet() {
    for (auto* h : {&room1, &room2, &room3})
        if (auto* t = h->Get()) t->SetInteractable(true);
}

void RoomBauCuaManager::DeActiveSetBet() {
    for (auto* h : {&room1, &room2, &room3})
        if (auto* t = h->Get()) t->SetInteractable(false);
}

void RoomBauCuaManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&room1, &room2, &room3}) map.Remap(*h);
    for (auto* h : {&txtRoom1, &txtRoom2, &txtRoom3}) map.Remap(*h);
    map.Remap(betGateManager);
    map.Remap(betBauCuaManager);
}

/*
 * Shows one arena room at a time and takes the player from registration through waiting to
 * matching. LoadRoom merges incoming rooms into `_lsRoomInfo` and draws the one whose id is
 * RoomID; ChangeRoom calls it with the kept rooms and UpdateArenaRoom with a single entry. Play
 * checks the balance and sends the join request, and JoinPlay later takes the stake off the shown
 * balance. RoomID is copied to the window after each draw, and Play reads it from there. The
 * registerArena, waitBattle and matching objects are switched together, so that one replaces
 * another.
 */
#include "minigames/session/oantuti/OanTuTiArenaRoomManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttAccount.h"
#include "minigames/session/oantuti/OttBind.h"

using Model::OanTuTi::ARENA_STATUS;
using Model::OanTuTi::OttRoomArena;

void OanTuTiArenaRoomManager::Start() {
    BetType = BET_TYPE::GOLD;
    OttBind::Bind(this, btnNextRoom, &OanTuTiArenaRoomManager::ChangeRoom, true);
    OttBind::Bind(this, btnBackRoom, &OanTuTiArenaRoomManager::ChangeRoom, false);
    // Both buttons run the same toggle; the direction comes from BetType, not from the button
    // pressed.
    LayoutKit::Bind(this, btnChangeToMox, &OanTuTiArenaRoomManager::ChangeBetType);
    LayoutKit::Bind(this, btnChangeToCoin, &OanTuTiArenaRoomManager::ChangeBetType);
    LayoutKit::Bind(this, btnPlay, &OanTuTiArenaRoomManager::Play);
}

// Undoes the lock that Matching or UpdateArenaRoom may have left on the currency buttons when the
// panel was last open.
void OanTuTiArenaRoomManager::OnEnable() { SetKindButtonsUsable(true); }

void OanTuTiArenaRoomManager::SetKindButtonsUsable(bool on) {
    for (auto* b : {&btnChangeToMox, &btnChangeToCoin})
        if (auto* button = b->Get()) button->SetInteractable(on);
}

// Round 2 of 5 reads "2/5"; at round 0 only the maximum, "5", is shown.
std::string OanTuTiArenaRoomManager::RoundText(const OttRoomArena& e) {
    return e.Round != 0 ? std::to_string(e.Round) + "/" + std::to_string(e.MaxRound) : std::to_string(e.MaxRound);
}

// While players can still register, the total stands alone. Later states show the round's players
// against the total, such as "8/32", and a round count that is not positive or exceeds the total
// reads "0".
std::string OanTuTiArenaRoomManager::PlayersText(const OttRoomArena& e) {
    if (e.GameStatus == ARENA_STATUS::NOTSTART) return "0";
    if (e.GameStatus == ARENA_STATUS::BETTING || e.GameStatus == ARENA_STATUS::REGISTERED) return Utils::NumberGroup(e.TotalPlayers);
    if (e.TotalPlayerInRound <= 0 || e.TotalPlayerInRound > e.TotalPlayers) return "0";
    return Utils::NumberGroup(e.TotalPlayerInRound) + "/" + Utils::NumberGroup(e.TotalPlayers);
}

void OanTuTiArenaRoomManager::LoadRoom(const std::vector<OttRoomArena>& list, bool isChangeTimer) {
    // The arrows follow the list passed in, not the kept one, so a call with a single room hides
    // both.
    Cells::SetShown(btnBackRoom, list.size() >= 2);
    Cells::SetShown(btnNextRoom, list.size() >= 2);
    // Known rooms take the list's news; rooms they do not hold are not added.
    if (_lsRoomInfo.empty()) {
        _lsRoomInfo = list;
    } else {
        for (OttRoomArena& known : _lsRoomInfo)
            for (const OttRoomArena& e : list)
                if (e.RoomID == known.RoomID) known = e;
    }
    // RoomID 0 means that no room is chosen yet, as after ChangeBetType; the first room of the
    // list is then taken.
    if (RoomID == 0 && !list.empty()) RoomID = list.front().RoomID;
    const OttRoomArena* shown = nullptr;
    for (const OttRoomArena& e : list)
        if (e.RoomID == RoomID) shown = &e;
    // The merge above stands even when the chosen room is not in this list; only the drawing is
    // skipped, so the panel keeps its old texts.
    if (!shown) return;
    const OttRoomArena& e = *shown;
    const bool notStarted = e.GameStatus == ARENA_STATUS::NOTSTART;
    GameSessionID = e.GameSessionID;
    Cells::SetText(txtSessionID, "#" + std::to_string(e.GameSessionID));
    Cells::SetText(txtTotalPrize, notStarted ? "0" : Utils::NumberGroup(e.TotalPrizeValue));
    Cells::SetText(txtTotalPrizeWaiting, Utils::NumberGroup(e.TotalPrizeValue));
    // Kept for JoinPlay, which takes this amount off the balance.
    RoomValue = e.BetValue;
    _round = RoundText(e);
    Cells::SetText(txtRoundInformation, _round);
    Cells::SetText(txtTotalPlayer, PlayersText(e));
    TimerCount* clock = timer.Get();
    // ChangeRoom passes false, so browsing does not restart the clock here. Betting runs on
    // RemainBetting, the later states on RemainWaiting, and a time of zero or less leaves the
    // clock as it is.
    if (isChangeTimer && clock) {
        if (e.GameStatus == ARENA_STATUS::BETTING) {
            if (e.RemainBetting > 0) clock->SetTimerRun(e.RemainBetting, false);
        } else if (!notStarted && e.RemainWaiting > 0) {
            clock->SetTimerRun(e.RemainWaiting, false);
        }
    }
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    if (isChangeTimer && notStarted && window) Cells::SetShown(window->nextRegisterManager, false);
    Cells::SetText(txtBetValueRoom, Utils::NumberShort(e.BetValue));
    if (auto* status = imgStatus.Get()) {
        // Sprite 0 stands for betting and sprite 1 for finished, started and not started. Any
        // other status, such as REGISTERED, leaves the current sprite in place.
        const size_t pick = e.GameStatus == ARENA_STATUS::BETTING ? 0 : 1;
        const bool known = e.GameStatus == ARENA_STATUS::BETTING || e.GameStatus == ARENA_STATUS::FINISH ||
                           e.GameStatus == ARENA_STATUS::STARTED || notStarted;
        if (known && pick < lsSprite.size()) status->SetSprite(lsSprite[pick]);
    }
    // A finished room brings the registration view back and unlocks the currency buttons.
    if (e.GameStatus == ARENA_STATUS::FINISH) LeaveArenaRoom();
    // Does not depend on `isChangeTimer`: a room that has not started sets the clock even when the
    // player only browses to it.
    if (notStarted && clock && e.RemainWaiting > 0) clock->SetTimerRun(e.RemainWaiting, false);
    if (window) window->RoomID = RoomID;
    Cells::SetText(txtMatch, VerrinLocalization::GetTranslationText("ott15") + " " + std::to_string(e.Round));
}

void OanTuTiArenaRoomManager::ChangeRoom(bool next) {
    const int32_t count = static_cast<int32_t>(_lsRoomInfo.size());
    if (count == 0) return;
    // Steps through ids as if they ran from 1 to the room count. With 3 rooms, next from 3 goes to
    // 1 and back from 1 goes to 3, so ids with gaps would land on rooms LoadRoom cannot find.
    if (next) RoomID = RoomID >= count ? 1 : RoomID + 1;
    else RoomID = RoomID <= 1 ? count : RoomID - 1;
    // LoadRoom writes to `_lsRoomInfo` while reading its argument by reference, so it gets a copy
    // and not the member itself.
    const std::vector<OttRoomArena> rooms = _lsRoomInfo;
    LoadRoom(rooms, false);
}

void OanTuTiArenaRoomManager::ChangeBetType() {
    BET_TYPE next;
    if (BetType == BET_TYPE::COIN) {
        next = BET_TYPE::GOLD;
        Cells::SetShown(btnChangeToCoin, true);
        Cells::SetShown(btnChangeToMox, false);
        // The currency picture is borrowed from the image on the button that has just been shown.
        if (auto* img = imgBetType.Get(); img && btnChangeToCoin)
            if (auto* pic = btnChangeToCoin->GetComponent<Platform::Image>()) img->SetSprite(pic->GetSprite());
    } else if (BetType == BET_TYPE::GOLD) {
        next = BET_TYPE::COIN;
        Cells::SetShown(btnChangeToMox, true);
        Cells::SetShown(btnChangeToCoin, false);
        if (auto* img = imgBetType.Get(); img && btnChangeToMox)
            if (auto* pic = btnChangeToMox->GetComponent<Platform::Image>()) img->SetSprite(pic->GetSprite());
    } else {
        return;
    }
    BetType = next;
    // Room 0 and an empty list make the next LoadRoom take the new currency's rooms whole and pick
    // the first. Without the clearing, it would only update rooms with matching ids and keep the
    // old currency's others.
    RoomID = 0;
    _lsRoomInfo.clear();
    if (OanTuTiManager* window = OanTuTiManager::Instance.Get()) {
        window->SetBetType(next);
        window->EnterMode(OTT_MODE::ARENA, next);
    }
}

void OanTuTiArenaRoomManager::Play() {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    if (!window) return;
    auto gm = GameManager::Instance();
    const BET_TYPE kind = window->BetType();
    // A room missing from the kept list gives a stake of 0; a balance of 0 is still refused then,
    // because the test below needs more than the stake.
    const int64_t stake = ConvertRoomValue(window->RoomID);
    // -1 means that no balance is known: no manager, no account, or a currency that is neither
    // gold nor coin. The test below turns it away with the same message as too little money.
    int64_t balance = -1;
    if (gm && gm->AccountInfo && kind == BET_TYPE::GOLD) balance = gm->AccountInfo->GoldBalance;
    if (gm && gm->AccountInfo && kind == BET_TYPE::COIN) balance = gm->AccountInfo->CoinBalance;
    // An equal balance is not enough.
    if (balance < 0 || stake >= balance) {
        window->ShowMessenger(static_cast<int32_t>(Model::OanTuTi::RESPONSE_CODE::NOT_ENOUGHT_MONEY));
        return;
    }
    if (MiniGameHub* hub = OttAccount::Hub()) {
        hub->OttJoinRoom(window->ModeGame(), kind, window->RoomID);
        // Opens the wait that JoinPlay checks through JoinAnswered. Without a hub nothing is sent
        // and no wait begins.
        window->AwaitJoin();
    }
}

void OanTuTiArenaRoomManager::JoinPlay() {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    // With a window present, the stake is taken only if JoinAnswered accepts this answer; with no
    // window the check is skipped.
    if (window && !window->JoinAnswered()) return;
    // Uses RoomValue from the last room drawn, and any currency other than coin is charged as
    // gold.
    OttAccount::AddBalance(BetType == BET_TYPE::COIN ? BET_TYPE::COIN : BET_TYPE::GOLD, -RoomValue);
}

int64_t OanTuTiArenaRoomManager::ConvertRoomValue(int32_t roomId) const {
    for (const OttRoomArena& e : _lsRoomInfo)
        if (e.RoomID == roomId) return e.BetValue;
    return 0;
}

// Changes only what is shown and usable; RoomID and the kept rooms stay, so the player can
// register again from the same room.
void OanTuTiArenaRoomManager::LeaveArenaRoom() {
    SetKindButtonsUsable(true);
    Cells::SetShown(registerArena, true);
    Cells::SetShown(waitBattle, false);
    Cells::SetShown(matching, false);
}

void OanTuTiArenaRoomManager::Matching(const Model::OanTuTi::OttMatch&) {
    // Activation comes first because it can run OnEnable, which unlocks the currency buttons;
    // locking them earlier would be undone.
    GetGameObject()->SetActive(true);
    SetKindButtonsUsable(false);
    Cells::SetShown(registerArena, false);
    Cells::SetShown(waitBattle, false);
    Cells::SetShown(matching, true);
}

void OanTuTiArenaRoomManager::HideMatching() { Cells::SetShown(matching, false); }

// Applies a status change for one room. NEXT_REGISTERED and STARTED only lock the currency
// buttons, REGISTERED moves to the waiting view, LEAVE returns to registration, and other statuses
// are ignored.
void OanTuTiArenaRoomManager::UpdateArenaRoom(const OttRoomArena& entry) {
    switch (entry.GameStatus) {
    case ARENA_STATUS::NEXT_REGISTERED:
    case ARENA_STATUS::STARTED: SetKindButtonsUsable(false); break;
    case ARENA_STATUS::REGISTERED:
        // Set before LoadRoom, which draws only the room whose id equals RoomID; with the old id
        // the entry would be merged but not shown.
        RoomID = entry.RoomID;
        GameSessionID = entry.GameSessionID;
        LoadRoom({entry}, true);
        Cells::SetShown(registerArena, false);
        Cells::SetShown(matching, false);
        Cells::SetShown(waitBattle, true);
        SetKindButtonsUsable(false);
        break;
    case ARENA_STATUS::LEAVE: LeaveArenaRoom(); break;
    default: break;
    }
}

void OanTuTiArenaRoomManager::OnCloned(const Platform::CloneMap& map) {
    // Each braced list must hold handles of a single type, so a new handle goes into the loop of
    // its own kind or gets a line of its own.
    for (auto* h : {&txtBetValueRoom, &txtTotalPlayer, &txtRoundInformation, &txtTotalPrize, &txtTotalPrizeWaiting, &txtSessionID, &txtMatch})
        map.Remap(*h);
    for (auto* h : {&waitBattle, &registerArena, &matching}) map.Remap(*h);
    for (auto* h : {&btnChangeToMox, &btnChangeToCoin, &btnNextRoom, &btnBackRoom, &btnPlay}) map.Remap(*h);
    map.Remap(timer);
    map.Remap(imgStatus);
    map.Remap(imgBetType);
}

std::string OanTuTiArenaRoomManager::Describe() const {
    // Matching is tested first and wins if both objects are shown; "not joined" covers everything
    // else.
    const char* state = Cells::ShownSelf(matching) ? "matching" : Cells::ShownSelf(waitBattle) ? "waiting" : "not joined";
    return std::string(BetType == BET_TYPE::GOLD ? "gold" : "coin") + " arena room " + std::to_string(RoomID) + " of " +
           std::to_string(_lsRoomInfo.size()) + ", stake " + Utils::NumberGroup(RoomValue) + ", " + state;
}

#pragma once
// TLMNManager: the controller of the Tien Len table scene, for the four-player game (7) and the
// two-player one (33). On start it installs the shared overlay, connects the Tien Len hub with
// its game's address, binds it to itself and opens the room picker; from then on it turns every
// push into changes of the seats, the own hand, the table effects and the action buttons, and
// sends the player's plays, passes, sort requests and leave toggles. The server decides every
// rule; the controller keeps only the latest records it was sent.
//
// A "joinGame" whose player map lacks the own player is logged and left on the room picker; the
// table pushes that follow are ignored until a join with the own entry arrives.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "core/FlashMessageManager.h"
#include "net/config/GameIds.h"
#include "net/records/AccountModel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "tables/cards_shedding/tienlen/ITLMNManager.h"
#include "tables/cards_shedding/tienlen/TLMNCardManager.h"
#include "tables/cards_shedding/tienlen/TLMNPlayerManager.h"
#include "tables/cards_shedding/tienlen/TLMNTableEffects.h"

class TLMNHub;

class TLMNManager : public BSingleton<TLMNManager>, public ITLMNManager {
public:
    static constexpr float GameInfoSeconds = 3, RefusedSeconds = 5, LeaveSentSeconds = 5, LeaveCancelSeconds = 3;
    static constexpr float ChatSeconds = 3, FoldEndDelay = 0.5f, OtherDeviceDelay = 3, OtherDeviceToastSeconds = 3.5f;
    static constexpr int32_t InviteMinimumTime = 7;
    static constexpr const char* EmotionMarker = "__";

    // Set in the scene.
    Platform::Handle<Platform::GameObject> PanelGame;
    Platform::Handle<Platform::Button> BtnBack, BtnFight, BtnFold, BtnUnSelect, BtnSort;
    std::array<Platform::Handle<TLMNPlayerManager>, 4> PlayerManagers;
    Platform::Handle<TLMNCardManager> MyCards;  // the own hand (seat 0's hand view)
    Platform::Handle<TLMNTableEffects> Effects;
    Platform::Handle<FlashMessageManager> FlashMessage, NotifyMessage;

    // The card numbers selected in the own hand, in the order of selection (the hand view edits it).
    std::vector<int32_t> CardValues;

    // The seat index of server seat `pos` when the own seat is `myPos`; `solo` for game 33.
    static int SeatIndex(int pos, int myPos, bool solo);
    int ConvertPosFromServer(int pos, int myPos) const { return SeatIndex(pos, myPos, IsSolo()); }
    static std::vector<TienLenMienNam::Card> ConvertCardFromOrd(const std::vector<int32_t>& ordinalCards);
    // The label of a game rule: "ca61" for DEM_LA, empty for NHAT_AN_TAT, none otherwise.
    static std::optional<std::string> ConvertGameRule(TienLenMienNam::GameRule gameRule);

    // ITLMNManager.
    void JoinGame(const TienLenMienNam::GameSession& session, const TienLenMienNam::TimerTlmn& timer) override;
    void PlayerJoin(const TienLenMienNam::PlayerModel& player) override;
    void PlayerLeave(const std::string& accountId) override;
    Platform::Routine PlayerOtherDevice() override;
    void UpdateConnectionStatus(const std::string& accountId, int32_t connectionStatus) override;
    void StartGame(const TienLenMienNam::GameSession& session) override;
    void DanhBai(const std::string& accountId, const std::vector<int32_t>& cards,
                 const TienLenMienNam::GameSession& gameSession) override;
    void BoLuot(const std::string& accountId) override;
    void AllowChanNgay(const std::vector<int32_t>& cards) override;
    void CancelChanNgay() override;
    void EndRound() override;
    void StartActionTimer(const std::string& accountId, int32_t time, const std::vector<int32_t>& allowActions) override;
    void ShowResult(const TienLenMienNam::GameSession& session) override;
    void UpdateAccount(const AccountModelCardGame& accountModel, int32_t amount) override;
    void Message(const std::string& text, int32_t seconds) override;
    void Error(const std::string& message, int32_t remain, int32_t timeout) override;
    void RecieveMessage(const std::string& accountId, const std::string& accountName, const std::string& message) override;
    void StopHub(const std::string&) override {}
    void ForceLogout(const std::string&) override {}
    void DanhBaiConfirm(bool isSuccess) override;
    void SortingCard(const std::vector<TienLenMienNam::Card>& cards) override;

    // Buttons.
    void RegisterLeaveRoom();
    void RegisterLeaveRoom(bool isLeave);
    void CancelSelectedCards();
    void Fight();
    void Fold();
    void Sort();
    void DisableButton();
    void ShowTimer(const std::string& accountId, int32_t time);

    // State read by the views and tests.
    const std::optional<TienLenMienNam::GameSession>& Session() const { return session_; }
    const TienLenMienNam::TimerTlmn& Timer() const { return timer_; }
    const TienLenMienNam::PlayerModel& MyPlayer() const { return myPlayer_; }
    bool IsSeated() const { return seated_; }
    bool IsLeaveRoom() const { return _isLeaveRoom; }
    bool IsEndRound() const { return _isEndRound; }
    bool IsSolo() const { return game_ == EGame::TLMNSolo; }
    TLMNHub* Hub() const;

    std::string Describe() const override;
    std::string TypeName() const override { return "TLMNManager"; }

protected:
    void Start() override;

private:
    TLMNPlayerManager* Seat(size_t index) const { return index < PlayerManagers.size() ? PlayerManagers[index].Get() : nullptr; }
    // The first seat holding `accountId` and its index; none for an empty or unknown key.
    TLMNPlayerManager* SeatOf(const std::string& accountId, int* index = nullptr) const;
    bool IsMe(const std::string& accountId) const { return seated_ && accountId == myPlayer_.AccountId; }
    int64_t Balance(const AccountModelCardGame& account) const;
    void SetUp();
    void MappingRoomInfo();
    void MappingPlayer(const TienLenMienNam::Players& players);
    void RenderPlayer(const TienLenMienNam::Players& players);
    void Flash(const std::string& key, float seconds);
    void Notify(const std::string& key, float seconds);
    void Enable(Platform::Handle<Platform::Button>& button, bool on);
    Platform::Routine FoldRoutine(Platform::Handle<TLMNPlayerManager> seat);
    Platform::Routine InviteRoutine(double delay);

    EGame game_ = EGame::TLMN;
    std::optional<TienLenMienNam::GameSession> session_;
    TienLenMienNam::TimerTlmn timer_;
    TienLenMienNam::PlayerModel myPlayer_;
    std::optional<AccountModel> accountInfo_;
    int32_t _minBet = 0;
    bool seated_ = false;
    bool _isEndRound = false;
    bool _isLeaveRoom = true;
    Platform::RoutineHandle _coInvite{};
};

#pragma once
// ISheddingManager<W>: what a shedding table's hub hands its table controller, one operation a
// push and one a call reply (the shared pushes come from ICardTableController), on the records `W`
// names (W::GameSession, W::PlayerModel, W::TimerTlmn, W::Card).

#include <cstdint>
#include <string>
#include <vector>

#include "tables/framework/AccountModelCardGame.h"
#include "tables/framework/ICardTableController.h"

template <class W>
class ISheddingManager : public ICardTableController {
public:
    using GameSession = typename W::GameSession;
    using PlayerModel = typename W::PlayerModel;
    using TimerTlmn = typename W::TimerTlmn;
    using Card = typename W::Card;

    virtual void JoinGame(const GameSession& session, const TimerTlmn& timer) = 0;
    virtual void PlayerJoin(const PlayerModel& player) = 0;
    virtual void UpdateConnectionStatus(const std::string& accountId, int32_t connectionStatus) = 0;
    virtual void StartGame(const GameSession& session) = 0;
    virtual void DanhBai(const std::string& accountId, const std::vector<int32_t>& cards, const GameSession& gameSession) = 0;
    virtual void BoLuot(const std::string& accountId) = 0;
    virtual void AllowChanNgay(const std::vector<int32_t>& cards) = 0;
    virtual void CancelChanNgay() = 0;
    virtual void EndRound() = 0;
    virtual void StartActionTimer(const std::string& accountId, int32_t time, const std::vector<int32_t>& allowActions) = 0;
    virtual void ShowResult(const GameSession& session) = 0;
    virtual void UpdateAccount(const AccountModelCardGame& accountModel, int32_t amount) = 0;
    virtual void Error(const std::string& message, int32_t remain, int32_t timeout) = 0;
    virtual void RecieveMessage(const std::string& accountId, const std::string& accountName,
                                const std::string& message) = 0;
    virtual void StopHub(const std::string& reason) = 0;
    virtual void ForceLogout(const std::string& reason) = 0;

    // Replies: the server's verdict on a play, and the hand in the server's sorted order.
    virtual void DanhBaiConfirm(bool isSuccess) = 0;
    virtual void SortingCard(const std::vector<Card>& cards) = 0;
};

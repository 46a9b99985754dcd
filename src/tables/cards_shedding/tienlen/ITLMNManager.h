#pragma once
// ITLMNManager: what the Tien Len hub hands the Tien Len table controller, one operation a push
// and one a call reply (the shared pushes come from ICardTableController).

#include <cstdint>
#include <string>
#include <vector>

#include "tables/cards_shedding/tienlen/GameSession.h"
#include "tables/framework/AccountModelCardGame.h"
#include "tables/framework/ICardTableController.h"

class ITLMNManager : public ICardTableController {
public:
    virtual void JoinGame(const TienLenMienNam::GameSession& session, const TienLenMienNam::TimerTlmn& timer) = 0;
    virtual void PlayerJoin(const TienLenMienNam::PlayerModel& player) = 0;
    virtual void UpdateConnectionStatus(const std::string& accountId, int32_t connectionStatus) = 0;
    virtual void StartGame(const TienLenMienNam::GameSession& session) = 0;
    virtual void DanhBai(const std::string& accountId, const std::vector<int32_t>& cards,
                         const TienLenMienNam::GameSession& gameSession) = 0;
    virtual void BoLuot(const std::string& accountId) = 0;
    virtual void AllowChanNgay(const std::vector<int32_t>& cards) = 0;
    virtual void CancelChanNgay() = 0;
    virtual void EndRound() = 0;
    virtual void StartActionTimer(const std::string& accountId, int32_t time, const std::vector<int32_t>& allowActions) = 0;
    virtual void ShowResult(const TienLenMienNam::GameSession& session) = 0;
    virtual void UpdateAccount(const AccountModelCardGame& accountModel, int32_t amount) = 0;
    virtual void Error(const std::string& message, int32_t remain, int32_t timeout) = 0;
    virtual void RecieveMessage(const std::string& accountId, const std::string& accountName,
                                const std::string& message) = 0;
    virtual void StopHub(const std::string& reason) = 0;
    virtual void ForceLogout(const std::string& reason) = 0;

    // Replies: the server's verdict on a play, and the hand in the server's sorted order.
    virtual void DanhBaiConfirm(bool isSuccess) = 0;
    virtual void SortingCard(const std::vector<TienLenMienNam::Card>& cards) = 0;
};

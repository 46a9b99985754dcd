#pragma once
// IMauBinhNewManager: what the Mau Binh hub hands the Mau Binh table controller, one operation a
// push (the shared ones come from ICardTableController), and the local player's seat, which
// finishes the hand once the server accepted it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/framework/ICardTableController.h"
#include "tables/cards_showdown/mau_binh/GameSession.h"
#include "tables/framework/AccountModelCardGame.h"
#include "tables/framework/CardTimer.h"

// A seat of the Mau Binh table.
class IMauBinhPlayerManager {
public:
    virtual ~IMauBinhPlayerManager() = default;
    // The hand as it was accepted: the 13 ordinals in slot order.
    virtual void SortFinish(const std::vector<int32_t>& cardValues) = 0;
};

class IMauBinhNewManager : public ICardTableController {
public:
    // The seat at `index` (0: the local player's); none when there is no such seat.
    virtual IMauBinhPlayerManager* PlayerManager(size_t index) = 0;

    virtual void JoinGame(const MauBinh::GameSession& session, const CardTimer& timer) = 0;
    virtual void PlayerJoin(const MauBinh::PlayerModel& player) = 0;
    virtual void UpdateConnectionStatus(const std::string& accountId, int32_t status) = 0;
    virtual void StartGame(const MauBinh::GameSession& session) = 0;
    virtual void HaBai(const MauBinh::GameSession& session) = 0;
    virtual void StartActionTimer(const std::string& accountId, int32_t interval,
                                  const std::vector<MauBinh::MauBinhActionName>& allowedActions) = 0;
    virtual void ShowAllResult(const MauBinh::GameSession& session) = 0;
    virtual void StopActionTimer() = 0;
    virtual void CheckSortChi(const std::string& accountId, const std::vector<std::string>& listResult,
                              const std::vector<int32_t>& result, int32_t binhlung,
                              const std::vector<MauBinh::Card>& cardsChanging) = 0;
    virtual void KetThuc(const std::string& accountId, const MauBinh::GameSession& session) = 0;
    virtual void UpdateGameSession(const std::string& accountId, const MauBinh::GameSession& gameSession) = 0;
    virtual void UpdateAccount(const AccountModelCardGame& account) = 0;
    virtual void Error(const std::string& message, int32_t par1, int32_t par2) = 0;
    virtual void ReceiveMessage(const std::string& accountId, const std::string& accountName,
                                const std::string& message) = 0;
    virtual void StopHub(const std::string& message) = 0;
    virtual void ForceLogout(const std::string& message) = 0;
};

#pragma once
// IThreeCardManager: what the Ba Cay hub hands the Ba Cay table controller, one operation a push
// (the shared ones come from ICardTableController).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/framework/ICardTableController.h"
#include "tables/cards_showdown/ba_cay/GameSession.h"
#include "tables/framework/AccountModelCardGame.h"
#include "tables/framework/CardTimer.h"

class IThreeCardManager : public ICardTableController {
public:
    virtual void JoinGame(const BaCay::GameSession& session, const CardTimer& timer) = 0;
    virtual void PlayerJoin(const BaCay::PlayerModel& player) = 0;
    virtual void UpdateConnectionStatus(const std::string& accountId, int32_t connectionStatus) = 0;
    virtual void StartGame(const BaCay::GameSession& session, const CardTimer& timer) = 0;
    virtual void StartBettingTime(const BaCay::GameSession& session, const CardTimer& timer) = 0;
    virtual void UpdateBetting(const AccountModelCardGame& account, int32_t moneyAmount) = 0;
    virtual void StartAnimationTime(const BaCay::GameSession& session, const CardTimer& timer) = 0;
    virtual void ShowAllResult(const BaCay::GameSession& session, const CardTimer& timer) = 0;
    virtual void ShowPrize(const std::optional<std::vector<BaCay::ResultPrize>>& resultList,
                           const std::optional<std::vector<BaCay::BetOtherLog>>& betOtherLogs) = 0;
    virtual void AskToSell(const CardTimer& timer) = 0;
    virtual void AskOtherToBuy(const CardTimer& timer, const std::string& accountName, int32_t moneyAmount) = 0;
    virtual void ChangeOwner(const std::string& accountId) = 0;
    virtual void UpdateSession(const BaCay::GameSession& session) = 0;
    virtual void UpdateAccount(const AccountModelCardGame& account) = 0;
    // A side-bet offer from `fromAccountId` to `toAccountId`.
    virtual void BetOther(const std::string& fromAccountId, const std::string& toAccountId, int32_t amount) = 0;
    // The answer of `toAccountId` (the addressed player) to the offer of `fromAccountId`.
    virtual void AcceptedBet(const std::string& toAccountId, const std::string& fromAccountId, bool isBetted,
                             int32_t amount) = 0;
    virtual void FeedChicken(const std::string& accountId, int32_t total) = 0;
    virtual void FlipCards(const std::string& accountId, const BaCay::ThreeCardsHand& hand) = 0;
    // A server message for the player, at the table or not.
    virtual void PlayerMessage(const std::string& text, int32_t seconds) = 0;
    virtual void Error(const std::string& param1, int32_t param2, int32_t param3) = 0;
    virtual void RecieveMessage(const std::string& accountId, const std::string& accountName,
                                const std::string& message) = 0;
    virtual void StopHub(const std::string& param1) = 0;
    virtual void ForceLogout(const std::string& param1) = 0;
};

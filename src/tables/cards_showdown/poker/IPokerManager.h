/*
 * Declares the table callbacks as pure virtual, so a controller must implement every one before it
 * can be created. JoinGame and NotifyChangePhrase bring a whole session, while the other calls
 * bring narrower updates such as one seat, a turn or a text.
 */
#pragma once
// IPokerManager: what the Poker hub hands the Poker table controller, one operation a push (the
// shared ones come from ICardTableController). "joinGame" goes to the scene's controller, found
// when it arrives.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/framework/ICardTableController.h"
#include "tables/cards_showdown/poker/GameSession.h"
#include "tables/cards_showdown/poker/PokerRoundDetail.h"
#include "tables/framework/AccountModelCardGame.h"

class IPokerManager : public ICardTableController {
public:
    // Session and timer come by const reference; an implementation that needs them after the call
    // has to copy them.
    virtual void JoinGame(const Poker::GameSession& session, const Poker::TimerPoker& timer) = 0;
    virtual void PlayerJoin(const Poker::PlayerModel& player) = 0;
    virtual void UpdateConnectionStatus(const std::string& accountId, int32_t connectionStatus) = 0;
    virtual void UpdateAccount(const AccountModelCardGame& accountModel, int32_t currentChip, int32_t chipBuy) = 0;
    // The session's Players and GameLoop are optional, so test them before reading.
    virtual void NotifyChangePhrase(const Poker::GameSession& session, int32_t timer) = 0;
    // The state's Actions list is optional and can be absent.
    virtual void NotifyStartActions(int32_t time, const Poker::PokerState& state) = 0;
    virtual void NotifyFinishActions(const std::string& accountId, const Poker::PokerRoundDetail& actionDetail,
                                     int32_t pot, const Poker::PlayerModel& player) = 0;
    virtual void Refund(const std::string& accountId, int64_t amount, int64_t chips, int64_t pot) = 0;
    virtual void PlayerCheckAuto(Poker::PokerAuto pokerAuto) = 0;
    // A card with ordinal -1 is still unrevealed and has no face to show.
    virtual void PlayerFlipCards(const std::string& accountId, const std::vector<Poker::Card>& cards) = 0;
    virtual void Error(const std::string& message, int32_t remain, int32_t timeout) = 0;
    virtual void RecieveMessage(const std::string& accountId, const std::string& accountName,
                                const std::string& message) = 0;
    virtual void StopHub(const std::string& reason) = 0;
    virtual void ForceLogout(const std::string& reason) = 0;
};

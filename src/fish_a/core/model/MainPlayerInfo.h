#pragma once
// MainPlayerInfo: fish game A's local player, made on first use and kept for the process. The
// portal fills it from the signed-in account when the player chooses the game (RegisterPortalFill
// hooks that into the app core's game choice); the login and reconnect requests carry its account
// record. The password field exists only for a stand-alone registration form: nothing sends,
// logs or stores it.

#include <cstdint>
#include <string>

#include "core/MessageContext.h"
#include "fish_a/core/model/IFishSeat.h"

struct AccountModel;

class MainPlayerInfo {
public:
    static MainPlayerInfo& Instance();

    std::string username;
    std::string nickname;
    int32_t levelVip = 0;
    std::string id;  // account id ":" portal id
    int64_t gem = 0;  // never negative
    int64_t mox = 0;
    int32_t avatarId = 0;
    int32_t currentLevel = 0;
    int32_t currentExp = 0;
    std::string password;
    Vurev::IFishSeat* actor = nullptr;  // the local seat; null outside a table
    std::string jsonStr;  // the signed-in account as JSON

    // The lobby's top bar, when it is loaded.
    static inline Vurev::IFishTopBar* topBar = nullptr;

    // Stores max(value, 0), shows it on the top bar and, outside a battle, on the local seat.
    void SetGemBalance(int64_t value);
    // The login (or reconnect) request goes: its answer's gem balance belongs to this moment.
    void LoginSent() { loginSent = RequestGate::Issue(); }
    // The gem balance a login answer carries: shown unless a balance push came since the login
    // was sent, or this answer came before (an answer late or twice never brings back an older
    // balance). False when it is not taken.
    bool SetGemFromLogin(int64_t value);
    // The gem balance a push carries: always shown, and newer than any answer asked before it.
    void SetGemFromPush(int64_t value);
    // Stores the gem balance only (a negative value as 0), for answers that redraw it themselves.
    void StoreGem(int64_t value) { gem = value < 0 ? 0 : value; }
    void SetZulBalance(int64_t value, bool isNotifyToServer = false);
    int64_t GetMox() const { return mox; }
    // After an exchange or a balance message: the gem balance, the portal-currency balance, the
    // portal account's gold balance and a refresh of the portal's account display.
    void ApplyBalances(int64_t gemBalance, int64_t moxBalance);
    // The seat's player id, else "-1:1" (matches no player).
    std::string GetActorId() const;
    // The seat's number, else 2.
    int32_t GetActorSittingId() const;
    // The seat's direction, else seat position 1's (1, 1).
    Vurev::Vector2i GetActorDirection() const;
    void SetShotInSpecial(bool isShot);

    // Fills the record from the signed-in account (what the portal does on choosing the game).
    void FillFromAccount(const AccountModel& account);
    // Makes the app core call FillFromAccount when the player chooses fish game A.
    static void RegisterPortalFill();

private:
    RequestGate::Ticket loginSent;
    NewestAnswer gemShown{"fish gem balance"};
};

#pragma once
// MainPlayerInfo: fish game A's record of the local player, created on first use. The portal fills
// it from the signed-in account when that game is chosen; the game reads it when it logs in to its
// own server. (Kept here until fish game A is built.)

#include <cstdint>
#include <string>

class MainPlayerInfo {
public:
    static MainPlayerInfo& Instance() {
        static MainPlayerInfo instance;
        return instance;
    }

    std::string username;
    std::string id;  // account id ":" portal id
    std::string nickname;
    int32_t avatarId = 0;
    int32_t levelVip = 0;
    std::string jsonStr;  // the account record as JSON

    // The portal-currency balance (shown on the game's top bar once it exists).
    void SetZulBalance(int64_t value, bool /*notify*/ = false) { zulBalance_ = value; }
    int64_t ZulBalance() const { return zulBalance_; }

private:
    int64_t zulBalance_ = 0;
};

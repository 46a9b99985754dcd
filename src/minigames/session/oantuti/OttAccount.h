#pragma once
// What the Oan Tu Ti panels need of the app core: the shared hub, the signed-in player's key and
// the local balances, which this game keeps itself (stakes when taken, prizes when won; the hub
// pushes no balances for it).

#include <cstdint>
#include <string>

#include "minigames/frame/OanTuTiTypes.h"

class MiniGameHub;

namespace OttAccount {

// The shared mini-game hub, or none.
MiniGameHub* Hub();
// The signed-in player's whole key ("" signed out).
std::string MyKey();
// Whether `key` is the signed-in player's, compared whole.
bool IsMe(const std::string& key);
// Whether the account part of `key` (before the first ":") is the signed-in account's.
bool IsMyAccount(const std::string& key);
bool IsMyAccount(int64_t accountId);
// Adds `delta` to the balance of `kind` (gold for GOLD, coin otherwise) and lets the headers redraw.
void AddBalance(BET_TYPE kind, int64_t delta);
// " ZUL" for gold, " XU" otherwise.
const char* KindSuffix(BET_TYPE kind);

}  // namespace OttAccount

#pragma once
// CasinoSeating: where the second casino family's tables seat their players. The local player
// (found by his player key) always sits in seat 0; another player at server position p sits in
// p - m above the local player's m, p - m + n below it, on a table of n seats. When a snapshot no
// longer lists the local player his last known position stays in use, so the others keep their
// seats.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/framework/CasinoPlayerManager.h"

class CasinoSeating {
public:
    explicit CasinoSeating(int32_t seatCount) : seatCount_(seatCount) {}

    int32_t SeatCount() const { return seatCount_; }
    const std::string& MyKey() const { return myKey_; }
    int32_t MyPosition() const { return myPos_; }

    // Starts over for the local player `key` (entering a room).
    void Reset(std::string key) {
        myKey_ = std::move(key);
        myPos_ = 0;
    }
    // The local player's entry of `players`, or none; his position is kept when he is listed.
    template <class P>
    const P* FindMe(const std::vector<P>& players) {
        for (const P& p : players)
            if (!myKey_.empty() && p.AccountId == myKey_) {
                myPos_ = p.Position;
                return &p;
            }
        return nullptr;
    }
    // The seat index of server position `position`, or -1 outside the table.
    int32_t SeatOf(int32_t position) const {
        const int32_t seat = CasinoPlayerManager::SeatIndex(position, myPos_, seatCount_);
        return seat >= 0 && seat < seatCount_ ? seat : -1;
    }
    bool IsMe(const std::string& key) const { return !myKey_.empty() && key == myKey_; }

private:
    int32_t seatCount_;
    std::string myKey_;
    int32_t myPos_ = 0;
};

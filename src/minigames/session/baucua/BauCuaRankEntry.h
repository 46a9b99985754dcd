/*
 * Writes one ranking record into a row of eight text handles, with Init to blank them and a clone
 * hook that remaps them.
 */
#pragma once
// BauCuaRankEntry: one row of the Bau Cua event ranking. The prize column is never filled.

#include <array>
#include <string>

#include "core/Utils.h"
#include "net/records/BauCuaEventRankModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class BauCuaRankEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtStt, TxtAccount, TxtFish, TxtTurn, TxtTotalWin, TxtTotelBet, TxtSession, TxtPrize;

    void Init() {
        for (auto* h : Texts())
            if (auto* t = h->Get()) t->SetText("");
    }
    // V and B are digit-grouped and the other numbers go out as plain digits. TxtPrize keeps what
    // it held, so a reused row relies on Init to blank it.
    void MapData(const BauCuaEventRankModel& r) {
        Set(TxtStt, std::to_string(r.P));
        Set(TxtAccount, r.N);
        Set(TxtFish, std::to_string(r.I));
        Set(TxtTotalWin, Utils::NumberGroup(r.V));
        Set(TxtTotelBet, Utils::NumberGroup(r.B));
        Set(TxtTurn, std::to_string(r.S));
        Set(TxtSession, std::to_string(r.G));
    }

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* h : Texts()) map.Remap(*h);
    }
    std::string TypeName() const override { return "BauCuaRankEntry"; }

private:
    // Gives the addresses of the fields themselves, so OnCloned changes this row's own handles. A
    // new text left out of this list would be neither blanked nor remapped.
    std::array<Platform::Handle<Platform::Text>*, 8> Texts() {
        return {&TxtStt, &TxtAccount, &TxtFish, &TxtTurn, &TxtTotalWin, &TxtTotelBet, &TxtSession, &TxtPrize};
    }
    static void Set(const Platform::Handle<Platform::Text>& h, const std::string& text) {
        if (auto* t = h.Get()) t->SetText(text);
    }
};

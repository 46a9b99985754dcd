#pragma once
// CasinoChipFlights: what the chip flights of every first-family casino table share: the dealer's
// anchor, the flying chip's template and the pool of flying chips (it only grows; a flight hides
// its chip when it ends), the note of the last flights started ("collect Tie", "payout 1002:7"),
// the subscription to the table's payout event (each raising starts one prize sequence, while the
// flights are shown) and the seats' win display at the end of a round.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/casino_a/ICasinoGateTable.h"

class CasinoChipFlights : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> RectOwner;
    Platform::Handle<Platform::Image> chipBet;  // the flying chip's template

    // The round's prize sequence, started on the table's payout event.
    virtual Platform::Routine MovePrizeResult() = 0;

    // Chips flying now, and the last flights started.
    size_t FlyingChips() const;
    const std::deque<std::string>& LastFlights() const { return _lastFlights; }

    // Each seat with payout lines in `lsprize` shows their sum and its balance from `lsplayer`.
    template <class Prize, class Player>
    static void ShowPlayerWin(const std::vector<Prize>& lsprize, const std::vector<Player>& lsplayer) {
        ICasinoGateTable* table = ICasinoGateTable::Find();
        if (!table) return;
        for (CasinoPlayerManager* seat : table->Seats()) {
            if (!seat || seat->AccountId.empty()) continue;
            int64_t total = 0;
            bool lines = false;
            for (const auto& line : lsprize)
                if (line.AccountId == seat->AccountId) {
                    total += line.TotalPrize;
                    lines = true;
                }
            auto state = std::find_if(lsplayer.begin(), lsplayer.end(), [&](const auto& p) { return p.AccountId == seat->AccountId; });
            if (!lines || state == lsplayer.end()) continue;
            seat->ShowWin(total, table->MoneyType(), table->InResultPhase(), state->Balance);
        }
    }

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A pooled chip, shown; none without a template.
    Platform::Image* GetChipMove();
    void Note(std::string flight);
    // The flights component T under `parent` ("ChipMoves"), with the dealer's anchor and the
    // hidden flying chip.
    template <class T>
    static T* BuildAs(Platform::GameObject* parent) {
        auto* object = Platform::GameObject::Create("ChipMoves", parent, false);
        auto* flights = object->template AddComponent<T>();
        auto* dealer = Platform::GameObject::Create("Dealer", object);
        dealer->GetTransform()->SetLocalPosition({0, 220, 0});
        flights->RectOwner = dealer;
        flights->chipBet = Platform::GameObject::Create("ChipFly", object, false)->template AddComponent<Platform::Image>();
        return flights;
    }

private:
    std::vector<Platform::Handle<Platform::Image>> _listChipBet;
    std::deque<std::string> _lastFlights;
    Platform::SubscriptionId _subscription{};
    Platform::Handle<Platform::Component> _subscribedTo;
};

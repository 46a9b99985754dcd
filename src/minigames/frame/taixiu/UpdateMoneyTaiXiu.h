#pragma once
// UpdateMoneyTaiXiu: the Tai Xiu window's balance updater and prize label. It stores the balance
// the server sends back after a stake, adds a session's payout (prize plus refund, per currency)
// to the signed-in account, and shows "+ amount" rising over the table when the payout is in the
// currency the table shows; a payout in the other currency changes the balance silently.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/frame/taixiu/AccountResultModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

class TaiXiuManager;

class UpdateMoneyTaiXiu : public Platform::Component {
public:
    static constexpr Platform::Color GoldColor{1, 0.92941177f, 0, 1};

    Platform::Handle<Platform::Text> txtPrize;
    Platform::Handle<TaiXiuManager> table;
    int64_t prize = 0;
    bool isMox = false;

    // The balance after a stake in the currency of `betType` (1 gold, 2 coin); negative: nothing.
    void UpdateAfterFinishBetMoney(int64_t balance, int32_t betType);
    // Shows the prizes and, unless the balance shown holds them already (`credit` false), adds them.
    void GetPrize(const std::vector<AccountResultModel>& results, bool credit = true);
    Platform::Routine ShowResultPrize();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "UpdateMoneyTaiXiu"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Vector3 startPosition{};
    bool _started = false;
    Platform::RoutineHandle _IEShowResultPrize;
};

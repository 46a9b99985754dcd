#pragma once
// VQMMHistoryManager: the lucky wheel's history panel: the player's last ten spins in five columns
// (spin number, time, coin prize, free prize, prize-circle prize). Each showing clears the rows
// and asks for the first page again, a BoardAsk: only the latest showing's answer is drawn, the
// shared spinner shows until it comes (told at its deadline), and a hidden panel awaits nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/frame/BoardAsk.h"
#include "net/config/VQMMConfig.h"
#include "net/records/LuckyWheelSpinModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class VQMMHistoryManager : public Platform::Component {
public:
    static constexpr int Rows = 10;

    std::vector<Platform::Handle<Platform::Text>> TextPhienList, TextTimeList, TextCoinList, TextFreeList, TextPrizeList;
    Platform::Handle<Platform::Button> BtnClose;
    VQMMConfig ConfigCoin, ConfigFree, ConfigPrize;

    void getHistory();
    // Fills the rows from a history answer (rows past its end stay empty).
    void ShowHistory(const std::vector<LuckyWheelSpinModel>& list);
    void CloseHistory();
    std::string MatchingCoinResult(int32_t pos);
    std::string MatchingFreeResult(int32_t pos);
    std::string MatchingPrizeResult(int32_t pos);
    static std::string FormatTime(const std::string& createdTime);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "VQMMHistoryManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clear();

    BoardAsk ask_{"lucky wheel history"};
};

#pragma once
// LotteryResultNewManager: the results screen with the date picker. It asks for every result of
// the chosen area on the chosen date, shows the one of the chosen location and writes its numbers
// into one of two fixed layouts: 27 slots for the northern draw, 18 for the other areas.

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/Calendar.h"
#include "minigames/session/lottery/LotteryResultScreen.h"
#include "platform/engine/ui/Text.h"

class LotteryResultNewManager : public LotteryResultScreen {
public:
    static constexpr int XsmbSlots = 27;
    static constexpr int OtherSlots = 18;

    Platform::Handle<Calendar> ResultCalendar;
    Platform::Handle<Platform::GameObject> PanelXsmb, PanelXsOther;
    Platform::Handle<Platform::Text> TxtNoResult;
    std::vector<Platform::Handle<Platform::Text>> LstTxtResultXsmb, LstTxtStatisticXsmbChuc, LstTxtStatisticXsmbDonvi;
    std::vector<Platform::Handle<Platform::Text>> LstTxtResultXsOther, LstTxtStatisticXsOtherChuc,
        LstTxtStatisticXsOtherDonvi;
    void LoadWhenChooseDay(int day, int month, int year);
    void MapDataResult(const ResultLottery& prize, const std::vector<Platform::Handle<Platform::Text>>& texts, bool isXsmb);

    // The first slot and the slot count of a prize type in a layout; count 0 for a type outside 0-8.
    struct Slots {
        int first = 0, count = 0;
    };
    static Slots SlotsOf(int32_t type, bool isXsmb);

    std::string Describe() const override;
    std::string TypeName() const override { return "LotteryResultNewManager"; }

protected:
    void OnEnable() override;
    void ShowResult(const LotteryResult& result, int32_t area) override;
};

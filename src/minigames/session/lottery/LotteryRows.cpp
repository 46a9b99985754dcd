#include "minigames/session/lottery/LotteryRows.h"

#include <cstdio>

#include "core/Utils.h"
#include "minigames/session/lottery/XoSoManager.h"

namespace {
constexpr Platform::Color kGreen{0, 1, 0, 1};
constexpr Platform::Color kYellow{1, 0.92f, 0.016f, 1};

void Write(const Platform::Handle<Platform::Text>& t, const std::string& text) {
    if (auto* p = t.Get()) p->SetText(text);
}
}  // namespace

void LotteryResultContent::SetData(const Lottery::Data& line) {
    Write(TxtNum, XoSoManager::Phrase("xs1") + ": <color=yellow>" + line.BetData + "</color>");
    Write(TxtBetValue, "(" + XoSoManager::Phrase("sl4") + ": <color=yellow>" + Utils::NumberGroup(line.BetValue) +
                           "Zul</color>)");
    Write(TxtStatus, XoSoManager::Phrase("me0"));
    if (auto* s = TxtStatus.Get()) s->SetColor(kGreen);
}

void LotteryPrizeEntry::SetData(const ResultLottery& prize) {
    Write(TxtPrizeType, XoSoManager::ConvertPrizeType(prize.Type));
    std::string numbers;
    for (const auto& n : prize.ResultData) numbers += n + "  ";
    Write(TxtPrizeNum, numbers);
    if (auto* t = TxtPrizeNum.Get()) t->SetColor(prize.Type == 0 ? kYellow : Platform::Color::White());
}

std::string LotteryHistoryEntry::FormatTime(const Platform::Json::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.Day(), t.Month(), t.Year(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

void LotteryHistoryEntry::SetData(const LotteryBetOfAccount& bet) {
    Write(TxtTime, FormatTime(bet.CreatedTime));
    Write(TxtArea, bet.LocationName);
    Write(TxtSession, "#" + std::to_string(bet.GameSessionID));
    Write(TxtBetNums, XoSoManager::ConvertBetType(bet.BetType) + bet.BetData);
    Write(TxtBetValue, Utils::NumberGroup(bet.BetValue));
    Write(TxtResult, Utils::NumberGroup(bet.PrizeValue));
}

void LotteryRankEntry::SetData(const LotteryTopProfit& row) {
    Write(TxtAccount, row.Nickname);
    Write(TxtPrize, Utils::NumberGroup(row.PrizeValue));
}

/*
 * Turns lottery records into the texts of list rows: bet lines, prizes, past bets and ranking
 * entries. Amounts are passed through NumberGroup, the names of prize and bet types come from
 * XoSoManager, and WriteRow skips a text that isn't wired.
 */
#include "minigames/session/lottery/LotteryRows.h"

#include <cstdio>

#include "core/Utils.h"
#include "minigames/session/lottery/XoSoManager.h"

namespace {
constexpr Platform::Color kGreen{0, 1, 0, 1};
constexpr Platform::Color kYellow{1, 0.92f, 0.016f, 1};

void WriteRow(const Platform::Handle<Platform::Text>& t, const std::string& text) {
    if (auto* p = t.Get()) p->SetText(text);
}
}  // namespace

void LotteryResultContent::SetData(const Lottery::Data& line) {
    WriteRow(TxtNum, XoSoManager::Phrase("xs1") + ": <color=yellow>" + line.BetData + "</color>");
    WriteRow(TxtBetValue, "(" + XoSoManager::Phrase("sl4") + ": <color=yellow>" + Utils::NumberGroup(line.BetValue) +
                           "Zul</color>)");
    WriteRow(TxtStatus, XoSoManager::Phrase("me0"));
    if (auto* s = TxtStatus.Get()) s->SetColor(kGreen);
}

void LotteryPrizeEntry::SetData(const ResultLottery& prize) {
    WriteRow(TxtPrizeType, XoSoManager::ConvertPrizeType(prize.Type));
    std::string numbers;
    // Each number is followed by two spaces, the last one too, so 12 and 34 give a text of eight
    // characters.
    for (const auto& n : prize.ResultData) numbers += n + "  ";
    WriteRow(TxtPrizeNum, numbers);
    // The colour is set in both cases because rows are reused: one that showed type 0 before would
    // otherwise stay yellow.
    if (auto* t = TxtPrizeNum.Get()) t->SetColor(prize.Type == 0 ? kYellow : Platform::Color::White());
}

std::string LotteryHistoryEntry::FormatTime(const Platform::Json::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.Day(), t.Month(), t.Year(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

void LotteryHistoryEntry::SetData(const LotteryBetOfAccount& bet) {
    WriteRow(TxtTime, FormatTime(bet.CreatedTime));
    WriteRow(TxtArea, bet.LocationName);
    WriteRow(TxtSession, "#" + std::to_string(bet.GameSessionID));
    WriteRow(TxtBetNums, XoSoManager::ConvertBetType(bet.BetType) + bet.BetData);
    WriteRow(TxtBetValue, Utils::NumberGroup(bet.BetValue));
    WriteRow(TxtResult, Utils::NumberGroup(bet.PrizeValue));
}

void LotteryRankEntry::SetData(const LotteryTopProfit& row) {
    // Labels here read colour tags, so the nickname is escaped to keep such tags in it from
    // changing the row.
    WriteRow(TxtAccount, Utils::EscapeRichText(row.Nickname));
    WriteRow(TxtPrize, Utils::NumberGroup(row.PrizeValue));
}

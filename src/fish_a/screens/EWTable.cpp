#include "fish_a/screens/EWTable.h"

#include "fish_a/core/util/AppUtils.h"
#include "fish_a/screens/EventWordKit.h"
#include "fish_a/screens/HistoryPopup.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/LookImage.h"

namespace Vurev {

using Platform::GameObject;

namespace {

constexpr const char* kNoValue = "--";
using Kit = EventWordKit;

}  // namespace

EWRowTable* EWRowTable::Build(GameObject* parent, const std::string& name, bool useIcon) {
    // The row's strip and the top places' medals are look images: the layout draws them.
    GameObject* node = Platform::LookImage::On(LayoutKit::Node(name, parent));
    auto* row = node->AddComponent<EWRowTable>();
    row->isUseIcon = useIcon;
    if (useIcon) row->icon = Platform::LookImage::On(LayoutKit::Node("Icon", node));
    else row->rankTxt = LayoutKit::AddText(node, "TxtRank", kNoValue);
    row->accountTxt = LayoutKit::AddText(node, "TxtAccount", kNoValue);
    row->numberCharTxt = LayoutKit::AddText(node, "TxtLetters", kNoValue);
    row->numberWordTxt = LayoutKit::AddText(node, "TxtWords", kNoValue);
    row->timeTxt = LayoutKit::AddText(node, "TxtTime", kNoValue);
    row->prizeTxt = LayoutKit::AddText(node, "TxtPrize", kNoValue);
    row->saveColor = row->accountTxt->GetColor();
    return row;
}

void EWRowTable::Awake() {
    if (Platform::Text* account = accountTxt.Get()) saveColor = account->GetColor();
}

void EWRowTable::FillData(const RankingElementModel& entry, EEventTimeType period) {
    if (!isUseIcon) Kit::Write(rankTxt, std::to_string(entry.Position));
    Kit::Write(accountTxt, AppUtils::ShownText(entry.NickName.value_or("")));
    Kit::Write(numberCharTxt, std::to_string(entry.TotalChar));
    Kit::Write(numberWordTxt, std::to_string(entry.TotalWord));
    if (entry.LastTime.IsMinValue()) Kit::Write(timeTxt, kNoValue);
    else Kit::Write(timeTxt, period == EEventTimeType::DAY ? EventWordKit::ClockText(entry.LastTime)
                                                      : HistoryPopup::TimeText(entry.LastTime));
    Kit::Write(prizeTxt, entry.Reward.value_or(""));
}

void EWRowTable::FillNull() {
    if (!isUseIcon) Kit::Write(rankTxt, kNoValue);
    for (const auto* text : {&accountTxt, &numberCharTxt, &numberWordTxt, &timeTxt, &prizeTxt}) Kit::Write(*text, kNoValue);
    ChangeColorRow(saveColor);
}

void EWRowTable::ChangeColorRow(Platform::Color color) {
    for (const auto* text : {&rankTxt, &accountTxt, &numberCharTxt, &numberWordTxt, &timeTxt, &prizeTxt})
        if (Platform::Text* t = text->Get()) t->SetColor(color);
}

std::string EWRowTable::Describe() const {
    const auto read = &Kit::Read;
    std::string text = (isUseIcon ? std::string("icon") : read(rankTxt)) + " | " + read(accountTxt) + " | " +
                       read(numberCharTxt) + " | " + read(numberWordTxt) + " | " + read(timeTxt) + " | " + read(prizeTxt);
    const Platform::Text* account = accountTxt.Get();
    if (account && !(account->GetColor() == saveColor)) text += " (me)";
    return text;
}

EWTable* EWTable::Build(GameObject* parent) {
    GameObject* node = LayoutKit::Node("RankTable", parent);
    auto* table = node->AddComponent<EWTable>();
    for (size_t k = 0; k < table->rows.size(); ++k)
        table->rows[k] = EWRowTable::Build(node, k < kTopRows ? "Row" + std::to_string(k) : "RowMine", k < 3);
    return table;
}

void EWTable::FillDataNull() {
    for (const auto& row : rows)
        if (EWRowTable* r = row.Get()) r->FillNull();
    if (EWRowTable* mine = rows[kTopRows].Get()) mine->GetGameObject()->SetActive(true);
}

void EWTable::FillData(const EWTopRankingData& data, EEventTimeType period) {
    FillDataNull();
    // Entries past the ten rows are not shown.
    const size_t shown = data.TopRanking ? std::min(data.TopRanking->size(), kTopRows) : 0;
    for (size_t k = 0; k < shown; ++k)
        if (EWRowTable* row = rows[k].Get()) row->FillData((*data.TopRanking)[k], period);
    if (!data.Myrank) return;
    EWRowTable* mine = rows[kTopRows].Get();
    for (size_t k = 0; k < shown; ++k) {
        if ((*data.TopRanking)[k].Position != data.Myrank->Position) continue;
        if (mine) mine->GetGameObject()->SetActive(false);
        if (EWRowTable* row = rows[k].Get()) row->ChangeColorRow(colorPlayer);
        return;
    }
    if (mine) {
        mine->GetGameObject()->SetActive(true);
        mine->FillData(*data.Myrank, period);
    }
}

std::string EWTable::Describe() const {
    std::string text = "ranking";
    for (size_t k = 0; k < rows.size(); ++k) {
        const EWRowTable* row = rows[k].Get();
        if (!row || !row->GetGameObject()->ActiveSelf()) continue;
        if (const Platform::Text* account = row->accountTxt.Get(); account && account->GetText() == kNoValue) continue;
        text += "\n  " + (k < kTopRows ? std::to_string(k + 1) : std::string("me")) + ": " + row->Describe();
    }
    return text;
}

}  // namespace Vurev

#include "account/HistoryLine.h"

#include <cstdio>

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"

using namespace FormFields;
using Platform::Handle;

namespace {

constexpr Platform::Color kCyan{0, 1, 1, 1};

}  // namespace

void HistoryLine::Start() { LayoutKit::Bind(this, BtnDetail, &HistoryLine::ShowDetail); }

std::optional<HistoryLine::KindHistory> HistoryLine::DetailKind(const HistoryModel& record) {
    if (record.Type == 4) return KindHistory::transfer;
    if (record.Type == 1 && record.Amount < 0) return KindHistory::card;
    return std::nullopt;
}

std::string HistoryLine::ShortDescription(const std::string& description) {
    if (Platform::Utf8Length(description) <= DescriptionLength) return description;
    return Platform::Utf8Prefix(description, DescriptionLength) + "...";
}

std::string HistoryLine::FormatTime(const Platform::Json::DateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d %02d/%02d/%04d", time.Hour(), time.Minute(), time.Day(), time.Month(),
                  time.Year());
    return text;
}

void HistoryLine::Fill(const HistoryModel& record, const Platform::SpritePtr& icon) {
    GetGameObject()->SetActive(true);
    SetText(textTransID, std::to_string(record.TransID));
    SetText(textServiceName, record.ServiceName);
    SetText(textDateFormat, FormatTime(record.CreatedTime));
    SetText(textAmount, Utils::NumberGroupAll(static_cast<int64_t>(record.Amount)));
    SetText(textDescription, ShortDescription(record.Description));
    SetText(textBalance, Utils::NumberGroup(record.Balance));
    for (auto* picture : {&iconMoney, &iconMoney2})
        if (auto* p = picture->Get()) p->SetSprite(icon);
    const auto kind = DetailKind(record);
    Utils::EnableWithSprite(BtnDetail.Get(), kind.has_value());  // dimmed when there is no detail
    if (auto* text = textDescription.Get()) text->SetColor(kind ? kCyan : Platform::Color::White());
    if (kind) {
        kindhistory = *kind;
        historyLineDetail = record;
    }
}

void HistoryLine::ShowDetail() {
    if (kindhistory == KindHistory::transfer) {
        ShowDetailInfo* page = showDetailInfo.Get();
        if (!page) return;
        const HistoryModel& r = historyLineDetail;
        SetText(page->amount, Utils::NumberGroupAll(static_cast<int64_t>(r.Amount)));
        SetText(page->service, r.ServiceName);
        SetText(page->tranID, std::to_string(r.TransID));
        SetText(page->time, FormatTime(r.CreatedTime));
        SetText(page->description, r.Description);
        page->GetGameObject()->SetActive(true);
        Visibility::SetShown(historyContend, false);
        return;
    }
    ::Connector* connector = Rest();
    if (!connector || !showDetailCard) return;
    Handle<HistoryLine> self(this);
    // A failed fetch changes nothing.
    connector->GetTransactionDetail(
        historyLineDetail.OrderID,
        [self](const std::vector<CardInfo>& cards) {
            HistoryLine* row = self.Get();
            IShowCardInfo* page = row ? row->showDetailCard.Get() : nullptr;
            if (!page) return;
            page->cardInfoResponse = cards;
            page->kindshow = IShowCardInfo::kindShow::history;
            page->Show();
            Visibility::SetShown(row->historyContend, false);
        },
        {});
}

void HistoryLine::OnCloned(const Platform::CloneMap& map) {
    RemapAll(map, textTransID, textDateFormat, textServiceName, textAmount, textDescription, textBalance, iconMoney,
             iconMoney2, BtnDetail, showDetailCard, showDetailInfo, historyContend);
}

#pragma once
// HistoryLine: one row of the transaction history: number, time, service, signed amount, the
// description cut to 25 characters and the balance after it. A card purchase (type 1 with a
// negative amount) or a transfer (type 4) has a detail button, and its description is cyan: the
// bought cards of the order or the transfer's own page.

#include <optional>
#include <string>

#include "account/IShowCardInfo.h"
#include "account/ShowDetailInfo.h"
#include "net/records/HistoryModel.h"
#include "platform/engine/ui/Image.h"

class HistoryLine : public Platform::Component {
public:
    enum class KindHistory : int32_t { card = 0, transfer = 1 };
    // Descriptions longer than this many characters are cut to it and "..." added.
    static constexpr size_t DescriptionLength = 25;

    Platform::Handle<Platform::Text> textTransID, textDateFormat, textServiceName, textAmount, textDescription,
        textBalance;
    Platform::Handle<Platform::Image> iconMoney, iconMoney2;
    Platform::Handle<Platform::Button> BtnDetail;
    Platform::Handle<IShowCardInfo> showDetailCard;
    Platform::Handle<ShowDetailInfo> showDetailInfo;
    Platform::Handle<Platform::GameObject> historyContend;
    KindHistory kindhistory = KindHistory::card;
    HistoryModel historyLineDetail;

    // Shows the row with `record`; both money pictures take `icon`.
    void Fill(const HistoryModel& record, const Platform::SpritePtr& icon);
    void ShowDetail();

    // The detail a record opens: none for rows without one.
    static std::optional<KindHistory> DetailKind(const HistoryModel& record);
    // The description as the row shows it (cut between characters, never inside one).
    static std::string ShortDescription(const std::string& description);
    // "HH:mm dd/MM/yyyy".
    static std::string FormatTime(const Platform::Json::DateTime& time);

    std::string TypeName() const override { return "HistoryLine"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
};

#pragma once
// MiniPokerEventManager: the ticket-event panel of the Mini Poker window: for a chosen day the
// golden tickets with the day's special prize, the chart of the players with the most tickets,
// the player's own and winning tickets, and a guide; a date picker chooses the day. Requests carry
// the day as "MM/dd/yyyy", the label shows "dd/MM/yyyy".
//
// An answer for a day other than the one now chosen is dropped, so no day's rows show under
// another day's label; a late answer of another tab still fills that tab's own rows. Nicknames and
// ticket names show as plain text (no markup).

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/Calendar.h"
#include "net/records/MiniPokerEventTicket.h"
#include "net/records/MiniPokerEventTicketChart.h"
#include "net/records/MyTicketModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

// One row of the golden-ticket page.
class GoldenTicketEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtPrizeType, TxtAccount, TxtTicket, TxtPrize;
    void MapData(const MiniPokerEventTicket& ticket);
    void Init();
    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "GoldenTicketEntry"; }
};

// One row of the chart page.
class EventSieuCayEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtStt, TxtAccount, TxtSession, TxtTicket;
    void MapData(const MiniPokerEventTicketChart& entry);
    void Init();
    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "EventSieuCayEntry"; }
};

class MiniPokerEventManager : public Platform::Component {
public:
    enum class ETypeRank { None = 0, GoldenTicket = 1, SieuCay = 2, MyTicket = 3, Guide = 4 };
    struct Day {
        int day = 1, month = 1, year = 2000;
    };
    static constexpr int Rows = 10;

    Platform::Handle<Platform::Text> TxtLabel, TxtMyTicket, TxtMyPrizeTicket, TxtDay, TxtSpecialPrize;
    Platform::Handle<Platform::Button> BtnGodenTicket, BtnSieucay, BtnMyTicket, BtnGuide, BtnClose;
    Platform::Handle<Platform::GameObject> PanelGodenTicket, PanelSieuCay, PanelMyTicket, PanelGuide;
    Platform::Handle<Calendar> calendar;
    std::vector<Platform::Handle<GoldenTicketEntry>> GoldenTicketEntries;
    std::vector<Platform::Handle<EventSieuCayEntry>> EventSieuCayEntries;

    int _day = 1, _month = 1, _year = 2000;
    std::string _date;
    ETypeRank _curType = ETypeRank::None;

    // Today's local date.
    static Day Today();
    static std::string RequestDate(Day d);  // "MM/dd/yyyy"
    static std::string ShownDate(Day d);    // "dd/MM/yyyy"

    void ChangeValueDropDown(int type);
    void LoadWhenChooseDay(int day, int month, int year);
    void OnClickGoldenTicket();
    void OnClickSieuCay();
    void OnClickMyTicket();
    void OnClickGuide();
    void Close() { GetGameObject()->SetActive(false); }

    static MiniPokerEventManager* Build(Platform::GameObject* parent, const std::string& name = "PanelRankEvent");

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "MiniPokerEventManager"; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SetDay(Day d);
    void ShowFeature(ETypeRank type);
    void BeginTab(ETypeRank type, const char* label);
};

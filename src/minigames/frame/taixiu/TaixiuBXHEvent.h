#pragma once
// TaixiuBXHEvent: the Tai Xiu event board: the ten best players of one day or of the whole event,
// by wins or by losses (ranking kinds "1" to "4"), with the reward panel of the kind shown, a date
// picker for the day and a guide page. The rows and their places come from the server as sent;
// the rows are pooled under the content and the content is 70 high per row.
//
// Each showing asks again. The first showing asks before the board is set up, with no date yet,
// and once more with today's date when it is; the date picker then drives the date. Requests are
// tagged: an answer that is not for the latest request is dropped, so the empty-date answer
// never replaces today's when it comes second. Today's date comes from `Now`, the device clock
// (tests set it).

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lobby/Calendar.h"
#include "minigames/frame/BoardAsk.h"
#include "minigames/frame/taixiu/StatisticalPool.h"
#include "net/records/TopEventTaiXiuModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class TaixiuBXHEvent : public Platform::Component {
public:
    static constexpr float RowHeight = 70;
    static constexpr const char* TopCount = "10";

    // ---- layout ----
    Platform::Handle<Platform::Button> btnDay, btntotal, btnGuide, btnTopWin, btnTopLose;
    Platform::Handle<Platform::Transform> contentDay;
    Platform::Handle<Platform::GameObject> lineDaySample;  // carries a TopEventTaiXiuLine
    Platform::Handle<Platform::GameObject> panelGuide, panelContend;
    Platform::Handle<Platform::GameObject> eventType1, eventType2, eventType3, eventType4;
    Platform::Handle<Platform::Text> txtKindEvent;
    Platform::Handle<Calendar> calendar;

    // ---- state ----
    int _day = 0, _month = 0, _year = 0;
    bool _isDay = true;
    bool _isTopWin = true;
    std::optional<std::string> date;  // "MM/dd/yyyy"; none until the board is set up
    std::string eventType = "1";
    StatisticalPool _lsLineBXHDay;  // rows ever made
    // The device clock the board takes today from.
    std::function<std::chrono::system_clock::time_point()> Now = [] { return std::chrono::system_clock::now(); };

    void LoadBXH();
    void LoadWhenChooseDay(int day, int month, int year);
    void Clear();
    void MappingDS(const std::vector<TopEventTaiXiuModel>& ds);
    void GetReward();
    Platform::GameObject* GetDaiLyObject();

    // The ranking kind of the two switches: day or whole event, wins or losses.
    static std::string EventType(bool isDay, bool isTopWin);
    // "MM/dd/yyyy".
    static std::string QueryDate(int day, int month, int year);

    // The board, hidden, under `parent`: tabs, switches, date picker, rows and reward panels.
    static TaixiuBXHEvent* Build(Platform::GameObject* parent, const std::string& name = "EventTop");

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "TaixiuBXHEvent"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A tab: which of day, total and guide stay usable, whether the guide page shows.
    void ShowTab(bool day, bool total, bool guide);
    void CloseCalendar();

    BoardAsk ask_{"Tai Xiu event board"};
};

#pragma once
// BauCuaEventManager: the Bau Cua event board: the ten best players of a day that the player
// picks in a date picker (sent month first, "MM/dd/yyyy"), and a guide page. It opens on today's
// ranking; each opening of the ranking tab asks again for the chosen day. Only the answer to the
// latest request is drawn (BoardAsk), with the shared spinner while it is awaited. Today comes
// from `Now`, the device clock (tests set it).

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lobby/Calendar.h"
#include "minigames/frame/BoardAsk.h"
#include "minigames/session/baucua/BauCuaRankEntry.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class BauCuaEventManager : public Platform::Component {
public:
    static constexpr int Rows = 10;
    static constexpr int32_t TopCount = 10;

    Platform::Handle<Platform::Button> BtnRank, BtnGuide;
    Platform::Handle<Platform::GameObject> PanelRank, PanelGuide;
    std::vector<Platform::Handle<BauCuaRankEntry>> BauCuaRankEntries;
    Platform::Handle<Calendar> calendar;
    int32_t _day = 0, _month = 0, _year = 0;
    std::string date;  // "MM/dd/yyyy"
    std::function<std::chrono::system_clock::time_point()> Now = [] { return std::chrono::system_clock::now(); };

    void OnClickRank();
    void OnClickGuide();
    void LoadWhenChooseDay(int day, int month, int year);
    void MapDataRank();

    // The board, hidden, under `parent`: tabs, date picker, ten rows and the guide.
    static BauCuaEventManager* Build(Platform::GameObject* parent, const std::string& name = "PanelEventRank");

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "BauCuaEventManager"; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    BoardAsk ask_{"Bau Cua event board"};
    int _rowsFilled = 0;
};

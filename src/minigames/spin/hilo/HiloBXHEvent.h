#pragma once
// HiloBXHEvent: the Hi-Lo event ranking: a day tab and a total tab over one chosen date (sent
// month first, "MM/dd/yyyy"), a rules tab, and a date picker. Rows come from a pool of copies of
// the row template, 33 units high each; pooled rows are hidden, never destroyed.
//
// Each showing loads the chosen tab; the very first showing loads once before the date is set
// and once more with today's date. Only the answer to the latest request is shown (BoardAsk), so
// an older answer arriving late cannot replace a newer one; the shared spinner shows while it is
// awaited.

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/Calendar.h"
#include "minigames/frame/BoardAsk.h"
#include "minigames/spin/hilo/TopEventHiLoLine.h"
#include "net/records/TopEventHiLoModel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class HiloBXHEvent : public Platform::Component {
public:
    static constexpr float RowHeight = 33;

    Platform::Handle<Platform::Button> btnDay, btntotal, btnGuide, btnClose;
    Platform::Handle<Platform::Transform> contentBXH;
    Platform::Handle<Platform::GameObject> lineDaySample;
    Platform::Handle<Platform::GameObject> panelGuide, panelContend, typeReward1, typeReward2;
    Platform::Handle<Calendar> calendar;

    int _day = 0, _month = 0, _year = 0;
    bool _isDay = true;
    std::string date;  // unset until the first frame
    std::string eventType;
    std::vector<Platform::Handle<TopEventHiLoLine>> _lsLineBXHDay;

    // "MM/dd/yyyy".
    static std::string DateText(int day, int month, int year);

    void LoadBXH();
    void LoadWhenChooseDay(int day, int month, int year);
    void Clear();
    void MappingDS(const std::vector<TopEventHiLoModel>& list);
    void GetReward();
    TopEventHiLoLine* GetDaiLyObject();
    void OnClickDay();
    void OnClickTotal();
    void OnClickGuide();

    static HiloBXHEvent* Build(Platform::GameObject* parent, const std::string& name = "panelEvent");

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "HiloBXHEvent"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTab(bool day, bool total, bool guide);
    BoardAsk ask_{"Hi-Lo event board"};
};

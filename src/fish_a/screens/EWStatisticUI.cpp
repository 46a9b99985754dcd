#include "fish_a/screens/EWStatisticUI.h"

#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/screens/RowList.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Json::DateTime;
using Kit = EventWordKit;

namespace {

constexpr const char* kNone = "--";

}  // namespace

EWElementStatisticUI* EWElementStatisticUI::Build(GameObject* parent, const std::string& name) {
    GameObject* node = LayoutKit::Node(name, parent);
    auto* element = node->AddComponent<EWElementStatisticUI>();
    element->timeTxt = LayoutKit::AddText(node, "TxtTime", kNone);
    GameObject* letters = LayoutKit::Node("Letters", node);
    for (size_t j = 0; j < kLetterSlots; ++j) {
        GameObject* slot = LayoutKit::Node("Letter" + std::to_string(j), letters);
        element->imageChar[j] = slot->AddComponent<Platform::Image>();
        element->statisticTxt[j] = LayoutKit::AddText(slot, "TxtCount", "0");
    }
    element->numberCharTxt = LayoutKit::AddText(node, "TxtLetters", kNone);
    element->numberWordTxt = LayoutKit::AddText(node, "TxtWords", kNone);
    element->rankTxt = LayoutKit::AddText(node, "TxtRank", kNone);
    return element;
}

void EWElementStatisticUI::FillData(const EWMyCollection& record) {
    Kit::Write(timeTxt, Kit::ClockText(record.LastTakeCharDateTime));
    const EWStatisticUI* page = myStatistic.Get();
    for (size_t j = 0; j < kLetterSlots; ++j) {
        if (j >= record.CharacterInfoCollection.size()) {
            Kit::Write(statisticTxt[j], "0");
            continue;
        }
        const EWCharactorCollect& letter = record.CharacterInfoCollection[j];
        Kit::Write(statisticTxt[j], std::to_string(letter.CharacterQuality));
        if (Platform::Image* image = imageChar[j].Get())
            image->SetSprite(page ? Kit::LetterSprite(page->letterSprites, letter.CharacterId) : nullptr);
    }
    Kit::Write(numberCharTxt, std::to_string(record.TotalCharacter));
    Kit::Write(numberWordTxt, std::to_string(record.TotalWord));
    Kit::Write(rankTxt, std::to_string(record.Ranking));
}

void EWElementStatisticUI::Clear() {
    for (const auto* text : {&timeTxt, &numberCharTxt, &numberWordTxt, &rankTxt}) Kit::Write(*text, kNone);
    for (const auto& count : statisticTxt) Kit::Write(count, "0");
}

std::string EWElementStatisticUI::Describe() const {
    std::string text = Kit::Read(timeTxt) + ", letters";
    for (size_t j = 0; j < kLetterSlots; ++j) {
        const Platform::Image* image = imageChar[j].Get();
        const std::string sprite = image ? image->SpriteName() : std::string();
        text += " " + (sprite.empty() ? std::string("?") : sprite.substr(sprite.size() - 1)) + "=" + Kit::Read(statisticTxt[j]);
    }
    return text + ", " + Kit::Read(numberCharTxt) + " letters, " + Kit::Read(numberWordTxt) + " words, place " + Kit::Read(rankTxt);
}

void EWStatisticUI::OnEnable() {
    links_.Clear();
    links_.Add(calendarDay.Get(), &EWCalendarDayUI::OnGetEventClickDay, this, [this](DateTime date) {
        selectDate = date;
        SelectDate();
    });
    EWShowTimeUI* bar = timeUI.Get();
    links_.Add(bar, &EWShowTimeUI::OnGetEventClickCalendar, this, [this] { OpenCalendar(); });
    if (bar) {
        bar->OpenSelectDay(true);
        bar->OpenClickRoom(false);
    }
    selectDate = Kit::Today();
    SelectDate();
}

void EWStatisticUI::OnDisable() { links_.Clear(); }

void EWStatisticUI::SelectDate() {
    if (EWShowTimeUI* bar = timeUI.Get()) Kit::Write(bar->dateText, Kit::DayText(selectDate));
    const bool today = Kit::SameDay(selectDate, Kit::Today());
    stateUpdateData = today ? EStateUpdateData::TODAY_UPDATE : EStateUpdateData::OTHER_DAY;
    IScreenManager* screens = IScreenManager::getInst();
    if (auto kept = cache.find(selectDate.Ticks()); kept != cache.end() && !today) {
        if (screens) screens->HiddenLoadingScreen();
        const std::string body = kept->second;
        ApplyBody(selectDate, body);
        return;
    }
    if (screens) screens->ShowLoadingScreen(nullptr, "");
    Platform::Handle<EWStatisticUI> self(this);
    const DateTime date = selectDate;
    Kit::GetMyStatisticEventWord(date, RowList::Checked([self, date](const std::string& body) {
        if (EWStatisticUI* page = self.Get()) page->ApplyBody(date, body);
    }));
}

void EWStatisticUI::ApplyBody(const DateTime& date, const std::string& body) {
    // Kept under the day it was asked for; an earlier body of that day stays.
    cache.emplace(date.Ticks(), body);
    if (date != selectDate) return;
    std::string error;
    auto records = Platform::Json::Read<std::vector<EWMyCollection>>(body, &error);
    if (!records) {
        Platform::Log::Info("fish event: statistics that do not read: " + error);
        return;
    }
    // Tiers without a record of their own are cleared.
    for (size_t k = 0; k < elementStatistic.size(); ++k) {
        EWElementStatisticUI* element = elementStatistic[k].Get();
        if (!element) continue;
        if (k < records->size() && !(*records)[k].LastTakeCharDateTime.IsMinValue()) element->FillData((*records)[k]);
        else element->Clear();
    }
}

void EWStatisticUI::OpenCalendar() {
    if (EWCalendarDayUI* calendar = calendarDay.Get()) calendar->OpenAt(selectDate, contentCalendar.Get());
}

std::string EWStatisticUI::Describe() const {
    std::string text = "my letters";
    for (size_t k = 0; k < elementStatistic.size(); ++k)
        if (const EWElementStatisticUI* element = elementStatistic[k].Get())
            text += "\n  tier " + std::to_string(k + 1) + ": " + element->Describe();
    return text;
}

}  // namespace Vurev

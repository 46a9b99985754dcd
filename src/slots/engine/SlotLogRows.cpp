/*
 * Builds, blanks and fills the text rows of a slot theme's statistics panel, and formats the time
 * and kind they show. Build has to run before the other row methods, since it creates the texts
 * that the handles point to. After that every write goes through one helper that passes over a
 * text that is gone.
 */
#include "slots/engine/SlotLogRows.h"

#include <cstdio>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"

namespace {

void Write(const Platform::Handle<Platform::Text>& text, const std::string& value) {
    if (Platform::Text* t = text.Get()) t->SetText(value);
}

// The handle is taken by reference so that the new text lands in the row's own field. It starts
// empty, so a built row shows nothing until it is drawn.
void Make(Platform::Component* row, Platform::Handle<Platform::Text>& text, const char* name) {
    text = LayoutKit::AddText(row->GetGameObject(), name, "");
}

}  // namespace

void SlotHistoryRow::Build() {
    Make(this, TxtSessionID, "TxtSessionID");
    Make(this, TxtTime, "TxtTime");
    Make(this, TxtBetValue, "TxtBetValue");
    Make(this, TxtTotalBetValue, "TxtTotalBetValue");
    Make(this, TxtTotalPrizeValue, "TxtTotalPrizeValue");
    Make(this, TxtDescription, "TxtDescription");
}

void SlotHistoryRow::Reset() {
    // The list holds addresses because a braced list of the handles themselves would copy each
    // one.
    for (auto* text : {&TxtSessionID, &TxtTime, &TxtBetValue, &TxtTotalBetValue, &TxtTotalPrizeValue, &TxtDescription})
        Write(*text, "");
}

void SlotHistoryRow::Draw(const SlotHistoryModel& r, const std::string& kind) {
    Write(TxtSessionID, std::to_string(r.SpinID));
    Write(TxtTime, SlotLog::FormatTime(r.CreateTime));
    Write(TxtBetValue, ::Utils::NumberGroup(r.BetValue));
    Write(TxtTotalBetValue, ::Utils::NumberGroup(r.TotalBetValue));
    Write(TxtTotalPrizeValue, ::Utils::NumberGroup(r.PaylinePrizeValue));
    // The kind comes in as finished text because the themes name GameType 5 differently.
    Write(TxtDescription, kind);
}

void SlotStatisticRow::Build() {
    Make(this, TxtTime, "TxtTime");
    Make(this, TxtAccountNick, "TxtAccountNick");
    Make(this, TxtBetValue, "TxtBetValue");
    Make(this, TxtTotalPrizeValue, "TxtTotalPrizeValue");
    Make(this, TxtDescription, "TxtDescription");
}

void SlotStatisticRow::Reset() {
    for (auto* text : {&TxtTime, &TxtAccountNick, &TxtBetValue, &TxtTotalPrizeValue, &TxtDescription}) Write(*text, "");
}

namespace SlotLog {

std::string FormatTime(const Platform::Json::DateTime& time) {
    char text[32];
    // 9:05 on 3 July 2024 becomes "09:05 03/07/2024", 16 characters and the terminator, well
    // inside the buffer. The parts are printed as the record holds them, with no change of time
    // zone.
    std::snprintf(text, sizeof text, "%02d:%02d %02d/%02d/%04d", time.Hour(), time.Minute(), time.Day(), time.Month(),
                  time.Year());
    return text;
}

std::string GameTypeText(int32_t type, const std::string& fifth) {
    switch (type) {
        case 1: return "PayLine";
        case 2: return "Free Spin";
        case 3: return "Bonus Game";
        case 4: return "X2 Game";
        case 5: return fifth;
        // Only this kind follows the player's language here; 1 to 4 are fixed English words.
        case 6: return VerrinLocalization::GetTranslationText("sl16");
        default: return "";
    }
}

}  // namespace SlotLog

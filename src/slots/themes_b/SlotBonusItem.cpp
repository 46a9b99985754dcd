/*
 * Switches a board item between its closed and opened pictures and runs the timed display of its
 * prize. An opening sets isOpen, which keeps the board from re-enabling the item's button; for a
 * prize or a finished pick the board then calls SetPrize. That starts a coroutine held in
 * prizeRoutine_, which Reset stops before closing the item.
 */
#include "slots/themes_b/SlotBonusItem.h"

#include <cstdio>

#include "core/Utils.h"
#include "slots/themes_b/SlotViewContainer.h"

std::string SlotBonusItem::FormatString(int64_t value) {
    if (value < 10'000) return Utils::NumberGroup(value);
    const bool millions = value >= 1'000'000;
    const double scaled = static_cast<double>(value) / (millions ? 1e6 : 1e3);
    // Up to seven significant digits, no trailing zeros.
    int whole = 1;
    // Counts the digits before the point, at most 7, so the precision never goes negative: 12,500
    // scales to 12.5, prints as "12.50000" and ends as "12.5K".
    for (double v = scaled; v >= 10 && whole < 7; v /= 10) ++whole;
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", 7 - whole, scaled);
    std::string s = text;
    // Without a point the zeros belong to the number itself and must stay.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s + (millions ? "M" : "K");
}

void SlotBonusItem::OpenGraveWin() {
    isOpen = true;
    SlotViewContainer::Show(Cover(), false);
    SlotViewContainer::Show(Won(), true);
    SlotViewContainer::Show(ImgPrize, true);
}

void SlotBonusItem::OpenGraveKey() {
    isOpen = true;
    SlotViewContainer::Show(Cover(), false);
    SlotViewContainer::Show(ImgLose, true);
}

void SlotBonusItem::OpenGraveBonus() {
    isOpen = true;
    SlotViewContainer::Show(Cover(), false);
    SlotViewContainer::Show(ImgBonus, true);
}

void SlotBonusItem::SetPrize(int32_t value, int32_t multi) {
    if (value == -1) {
        if (auto* t = TxtPrizeValue.Get()) t->SetText("");
        return;
    }
    // An earlier blink still waiting would otherwise overwrite the new text.
    if (prizeRoutine_) StopCoroutine(prizeRoutine_);
    prizeRoutine_ = StartCoroutine(IESetPrize(value, multi));
}

Platform::Routine SlotBonusItem::IESetPrize(int32_t value, int32_t multi) {
    SlotViewContainer::Show(ImgPrize, true);
    // A multiplier below 1 divides as 1.
    prizeValue = value / (multi < 1 ? 1 : multi);
    if (auto* t = TxtPrizeValue.Get()) t->SetText(FormatString(prizeValue));
    co_await Platform::WaitForSeconds(0.8);
    // With value 300 and multi 3 the text shows 100, then 300 after the blink.
    if (multi < 2) co_return;
    SlotViewContainer::Show(ImgPrize, false);
    co_await Platform::WaitForSeconds(0.1);
    SlotViewContainer::Show(ImgPrize, true);
    if (auto* t = TxtPrizeValue.Get()) t->SetText(FormatString(value));
}

void SlotBonusItem::Reset() {
    // Must come before the hiding below, or a waiting blink could show ImgPrize again.
    if (prizeRoutine_) StopCoroutine(prizeRoutine_);
    prizeRoutine_ = {};
    isOpen = false;
    SlotViewContainer::Show(Cover(), true);
    for (const Object* o : {&Won(), &ImgPrize, &ImgLose, &ImgBonus}) SlotViewContainer::Show(*o, false);
    if (auto* t = TxtPrizeValue.Get()) t->SetText("");
    if (HidesOnReset()) GetGameObject()->SetActive(false);
}

void SlotBonusItem::OnCloned(const Platform::CloneMap& map) {
    for (Object* o : {&Cover(), &Won(), &ImgLose, &ImgBonus, &ImgPrize}) map.Remap(*o);
    map.Remap(TxtPrizeValue);
}

std::string SlotBonusItem::Describe() const {
    if (!isOpen) return "closed";
    const std::string prize = SlotViewContainer::Shown(ImgPrize) && TxtPrizeValue ? " " + TxtPrizeValue->GetText() : "";
    // The amount is left out while the blink hides ImgPrize.
    if (SlotViewContainer::Shown(Won())) return "prize" + prize;
    if (SlotViewContainer::Shown(ImgLose)) return "key";
    return "pick" + prize;
}

/*
 * Takes one bonus-board item from closed to opened and back. An Open call marks it open and swaps
 * the grave for the outcome's picture, SetPrize writes the amount through a routine that may show
 * it in two steps, and Reset stops that routine and hides the whole object. Describe tells the
 * outcome from the pictures that are shown.
 */
#include "slots/themes_b/kingdom/BonusItemObject.h"

#include <cstdio>

#include "core/Utils.h"
#include "slots/themes_b/kingdom/ViewContainer.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

std::string BonusItemObject::FormatString(int64_t value) {
    if (value < 10'000) return Utils::NumberGroup(value);
    const bool millions = value >= 1'000'000;
    const double scaled = static_cast<double>(value) / (millions ? 1e6 : 1e3);
    // Up to seven significant digits, no trailing zeros.
    int whole = 1;
    // Counts the digits before the point: 12,500 scales to 12.5, two digits, so five decimals
    // print "12.50000", which the trimming below turns into "12.5K".
    for (double v = scaled; v >= 10 && whole < 7; v /= 10) ++whole;
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", 7 - whole, scaled);
    std::string s = text;
    // With seven whole digits no decimals are printed; without this check a text such as "1000000"
    // would lose its own zeros.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s + (millions ? "M" : "K");
}

void BonusItemObject::OpenGraveWin() {
    isOpen = true;
    ViewContainer::Show(ImgGrave, false);
    ViewContainer::Show(ImgWin, true);
    ViewContainer::Show(ImgPrize, true);
}

void BonusItemObject::OpenGraveKey() {
    isOpen = true;
    ViewContainer::Show(ImgGrave, false);
    ViewContainer::Show(ImgLose, true);
}

void BonusItemObject::OpenGraveBonus() {
    isOpen = true;
    ViewContainer::Show(ImgGrave, false);
    ViewContainer::Show(ImgBonus, true);
}

void BonusItemObject::SetPrize(int32_t value, int32_t multi) {
    if (value == -1) {
        if (auto* t = TxtPrizeValue.Get()) t->SetText("");
        return;
    }
    // A routine still waiting would later write its old amount over the new one.
    if (prizeRoutine_) StopCoroutine(prizeRoutine_);
    prizeRoutine_ = StartCoroutine(IESetPrize(value, multi));
}

Platform::Routine BonusItemObject::IESetPrize(int32_t value, int32_t multi) {
    ViewContainer::Show(ImgPrize, true);
    // A multiplier below 1 divides as 1.
    prizeValue = value / (multi < 1 ? 1 : multi);
    if (auto* t = TxtPrizeValue.Get()) t->SetText(FormatString(prizeValue));
    co_await Platform::WaitForSeconds(0.8);
    // With value 3000 and multi 3 the text reads 1000 first, then 3000 after 0.9 s; without a
    // multiplier the first amount is already the full one.
    if (multi < 2) co_return;
    ViewContainer::Show(ImgPrize, false);
    co_await Platform::WaitForSeconds(0.1);
    ViewContainer::Show(ImgPrize, true);
    if (auto* t = TxtPrizeValue.Get()) t->SetText(FormatString(value));
}

void BonusItemObject::Reset() {
    // Stopped first, so that a delayed step cannot bring the prize back on an item already reset.
    if (prizeRoutine_) StopCoroutine(prizeRoutine_);
    prizeRoutine_ = {};
    isOpen = false;
    ViewContainer::Show(ImgGrave, true);
    for (const Object* o : {&ImgWin, &ImgPrize, &ImgLose, &ImgBonus}) ViewContainer::Show(*o, false);
    if (auto* t = TxtPrizeValue.Get()) t->SetText("");
    GetGameObject()->SetActive(false);
}

void BonusItemObject::OnCloned(const Platform::CloneMap& map) {
    for (Object* o : {&ImgGrave, &ImgWin, &ImgLose, &ImgBonus, &ImgPrize}) map.Remap(*o);
    map.Remap(TxtPrizeValue);
}

std::string BonusItemObject::Describe() const {
    if (!isOpen) return "closed";
    const std::string prize = ViewContainer::Shown(ImgPrize) && TxtPrizeValue ? " " + TxtPrizeValue->GetText() : "";
    if (ViewContainer::Shown(ImgWin)) return "prize" + prize;
    if (ViewContainer::Shown(ImgLose)) return "key";
    // Neither the win nor the lose picture is up, as after OpenGraveBonus.
    return "pick" + prize;
}

}  // namespace RoruDozadodOvo

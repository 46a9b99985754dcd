/*
 * Turns a tap on a bet key into an edit of the table's amount text. The tap picks one of three
 * edits by the key's flags, finds the text of the side the panel currently stakes on, and replaces
 * it with the result of a static text function. The text itself is the only store of the amount:
 * each edit strips the dots, works on the number or its digits, and groups it again.
 */
#include "minigames/frame/taixiu/BetTaiXiuButton.h"

#include <charconv>

#include "core/Utils.h"
#include "minigames/frame/taixiu/DatCuocTaiXiu.h"
#include "minigames/frame/taixiu/TaiXiuManager.h"
#include "platform/engine/ui/Button.h"

namespace {

std::string Digits(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '.') out.push_back(c);
    return out;
}

}  // namespace

// The whole text must be consumed: "1.250" gives 1250, while "12a", an empty text or a number too
// large for 64 bits gives 0.
int64_t BetTaiXiuButton::AmountOf(std::string_view text) {
    const std::string digits = Digits(text);
    int64_t amount = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    return ec == std::errc() && end == digits.data() + digits.size() ? amount : 0;
}

std::string BetTaiXiuButton::AddQuick(std::string_view text, std::string_view amount) {
    const int64_t current = AmountOf(text);
    const int64_t add = AmountOf(amount);
    // The limit is tested by subtraction because adding first could itself overflow; a sum beyond
    // the limit stays at INT64_MAX.
    const int64_t sum = add > 0 && current > INT64_MAX - add ? INT64_MAX : current + add;
    return Utils::NumberGroup(sum);
}

std::string BetTaiXiuButton::AppendDigit(std::string_view text, std::string_view digit) {
    if (text.size() > MaxInputLength) return std::string(text);
    return Utils::NumberGroup(AmountOf(Digits(text) + std::string(digit)));
}

// "1.234" becomes "123", but deleting the last remaining digit gives an empty text, not "0".
std::string BetTaiXiuButton::DeleteLast(std::string_view text) {
    if (text.empty()) return {};
    std::string digits = Digits(text);
    if (!digits.empty()) digits.pop_back();
    if (digits.empty()) return {};
    return Utils::NumberGroup(AmountOf(digits));
}

void BetTaiXiuButton::Start() {
    TakeTexts();
    // This key's one click handler.
    if (auto* button = GetComponent<Platform::Button>()) {
        button->OnClick().RemoveAllListeners();
        // The listener holds a handle instead of a raw pointer, so a tap after the key is gone
        // does nothing.
        Platform::Handle<BetTaiXiuButton> self(this);
        button->OnClick().AddListener(this, [self] {
            if (auto* key = self.Get()) key->OnClick();
        });
    }
}

void BetTaiXiuButton::TakeTexts() {
    if (auto table = TaiXiuManager::Instance()) {
        _txtXiuValue = table->txtXiuValue;
        _txtTaiValue = table->txtTaiValue;
    }
}

// The side is looked up on each tap, so the same keys serve both sides; with no panel or side, the
// tap changes nothing.
Platform::Text* BetTaiXiuButton::GateText() const {
    const DatCuocTaiXiu* panel = panelBetTaiXiu.Get();
    if (!panel) return nullptr;
    if (panel->gate == 1) return _txtXiuValue.Get();
    if (panel->gate == 2) return _txtTaiValue.Get();
    return nullptr;
}

void BetTaiXiuButton::OnClick() {
    if (isDelete)
        DeleteValue();
    else if (isQuickChosse)
        QuickChoose();
    else
        InputValue();
}

void BetTaiXiuButton::QuickChoose() {
    if (auto* text = GateText()) text->SetText(AddQuick(text->GetText(), value));
}

void BetTaiXiuButton::InputValue() {
    if (auto* text = GateText()) text->SetText(AppendDigit(text->GetText(), value));
}

void BetTaiXiuButton::DeleteValue() {
    if (auto* text = GateText()) text->SetText(DeleteLast(text->GetText()));
}

void BetTaiXiuButton::OnCloned(const Platform::CloneMap& map) {
    map.Remap(panelBetTaiXiu);
    map.Remap(_txtXiuValue);
    map.Remap(_txtTaiValue);
}

std::string BetTaiXiuButton::Describe() const {
    if (isDelete) return "delete";
    return (isQuickChosse ? "quick " : "digit ") + value;
}

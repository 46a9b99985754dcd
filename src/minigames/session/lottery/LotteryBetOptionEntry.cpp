/*
 * Shows one bet type as a row and turns its two typed texts into a pending bet. ShowNumberByType
 * has to run first, because it stores the type whose limits, length and multiple ConfirmBet uses.
 * ConfirmBet checks the input step by step, fills the popup texts and the pending fields of the
 * LotteryBetManager, and leaves the sending to SetBet there. ReadStake, TotalOf and WinOf only
 * calculate and touch no state.
 */
#include "minigames/session/lottery/LotteryBetOptionEntry.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "core/Utils.h"
#include "minigames/session/lottery/LotteryBetManager.h"
#include "minigames/session/lottery/XoSoManager.h"

using Platform::Handle;
using Platform::Json::Decimal;

namespace {
void WriteOption(const Handle<Platform::Text>& t, const std::string& text) {
    if (auto* p = t.Get()) p->SetText(text);
}
std::string InputText(const Handle<Platform::InputField>& i) { return i ? i->GetText() : std::string(); }
std::string Coloured(const std::string& text) { return "<color=#FF008EFF>" + text + "</color>"; }
}  // namespace

void LotteryBetOptionEntry::Start() {
    // InitBetOption normally sets the manager; a row that has none takes the one held by the
    // window.
    if (!BetManager)
        if (auto* x = XoSoManager::Instance()) BetManager = x->BetManager;
    Handle<LotteryBetOptionEntry> self(this);
    if (auto* b = BtnBetConfirm.Get())
        b->OnClick().AddListener(this, [self] {
            if (auto* e = self.Get()) e->ConfirmBet();
        });
}

std::optional<std::string> LotteryBetOptionEntry::ConvertTypeName(const std::optional<std::string>& name) {
    if (!name) return std::nullopt;
    static const std::map<std::string, std::string> keys = {
        {"any 2 pairs", "xs14"},
        {"any 3 pairs", "xs15"},
        {"2 pairs", "xs16"},
        {"3 pairs", "xs18"},
        {"4 pairs", "xs20"},
        {"back two-digit of jackpot", "xs6"},
        {"back three-digit of jackpot", "xs10"},
        {"front", "xs22"},
        {"back", "xs24"},
        {"eighth prize", "xs33"},
        {"back 2-digit of jackpot", "xs39"},
        {"front 3-digit of jackpot", "xs35"},
        {"back 3-digit of jackpot", "xs34"},
        {"front and back 3-digit of jackpot", "xs36"},
        {"front of jackpot", "xs37"},
        {"back of jackpot", "xs38"},
    };
    std::string n = *name;
    // Only names with a line break are joined and lowercased: "Back \r\nTwo-digit of jackpot"
    // becomes "back two-digit of jackpot" and finds xs6. Other names must match a key exactly,
    // case included. A name without a key is returned as it stands after this step.
    if (n.find("\r\n") != std::string::npos) {
        for (size_t at; (at = n.find("\r\n")) != std::string::npos;) n.erase(at, 2);
        for (auto& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto it = keys.find(n);
    return it == keys.end() ? n : XoSoManager::Phrase(it->second);
}

void LotteryBetOptionEntry::ShowNumberByType(const ::LotteryBetType& t) {
    LotteryBetType = t;
    WriteOption(TxtType, ConvertTypeName(t.BetName).value_or(""));
    std::ostringstream multiple;
    multiple << static_cast<float>(t.Multiple.ToDouble());
    WriteOption(TxtDesctiption, "x" + multiple.str());
    WriteOption(TxtPlaceHolder, Utils::FormatMoney(t.MinBetValue) + " - " + Utils::FormatMoney(t.MaxBetValue));
    BetType = t.BetType;
    element = t.Elements;
    if (t.Elements >= 2)
        WriteOption(TxtElement, XoSoManager::Phrase("xs40") + " " + std::to_string(t.Elements) + " " + XoSoManager::Phrase("xs41"));
    else
        WriteOption(TxtElement, XoSoManager::Phrase("xs42") + " " + std::to_string(t.Length) + " " + XoSoManager::Phrase("xs43"));
}

// Dots are dropped as group separators, so "1.000.000" reads as 1000000. One leading sign is
// accepted; other characters, or no digits at all, give no value.
std::optional<int32_t> LotteryBetOptionEntry::ReadStake(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != '.') digits += c;
    if (digits.empty()) return std::nullopt;
    size_t i = digits[0] == '-' || digits[0] == '+' ? 1 : 0;
    if (i == digits.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < digits.size(); ++i) {
        if (digits[i] < '0' || digits[i] > '9') return std::nullopt;
        value = value * 10 + (digits[i] - '0');
        // Stopping here keeps long input from overflowing the 64-bit value. The extra 1 lets
        // "-2147483648" through, while a positive 2147483648 is turned down by the range check
        // after the sign is applied.
        if (value > INT32_MAX + int64_t{1}) return std::nullopt;
    }
    if (digits[0] == '-') value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(value);
}

int64_t LotteryBetOptionEntry::TotalOf(int64_t stake, size_t count, int32_t elements) {
    if (elements == 0) return 0;
    // Multiplies before dividing, so only the final result is rounded down: a stake of 1000 on 6
    // numbers with 2 elements gives 3000, and 5 on 3 numbers gives 15 / 2 = 7. Zero elements are
    // caught above, since they would divide by zero.
    return stake * static_cast<int64_t>(count) / elements;
}

// The fraction is cut off: 15 at a multiple of 99.5 is 1492.5 and gives 1492. A product or result
// that cannot be represented gives 0.
int64_t LotteryBetOptionEntry::WinOf(int64_t base, const Decimal& multiple) {
    auto product = Decimal::Multiply(Decimal::FromInt64(base), multiple);
    if (!product) return 0;
    return product->Truncate().value_or(0);
}

void LotteryBetOptionEntry::ConfirmBet() {
    auto* manager = BetManager.Get();
    auto* window = XoSoManager::Instance();
    const std::string numbersText = InputText(IpNumber);
    const std::string stakeText = InputText(IpBetValue);
    if (numbersText.empty() || stakeText.empty()) {
        XoSoManager::Toast(XoSoManager::Phrase("xs28"));
        return;
    }
    if (!window || window->Status != 1) {
        XoSoManager::Toast(XoSoManager::Phrase("me-207"));
        return;
    }
    const auto stake = ReadStake(stakeText);
    if (!stake) return;
    // Both limits are themselves allowed stakes.
    if (*stake < LotteryBetType.MinBetValue || *stake > LotteryBetType.MaxBetValue) {
        XoSoManager::Toast(XoSoManager::Phrase("me-60212"));
        return;
    }
    if (!manager) return;
    // The popup opens before the numbers are read, so the failure branch below has to close it
    // again. Any further early return added after this point must do the same.
    manager->ShowPopupConfirm();
    const auto numbers = window->ConvertStringToListInt(numbersText, LotteryBetType.Length);
    if (!numbers) {
        XoSoManager::Toast(XoSoManager::Phrase("xs29"));
        if (auto* p = manager->PopupConfirm.Get()) p->SetActive(false);
        return;
    }
    BetNumbers = *numbers;
    BetValue = *stake;
    const int64_t total = TotalOf(*stake, numbers->size(), element);
    // With a stake of 1000 on 3 numbers, 1 element and a multiple of 70, a special group shows
    // 70000 and another group 210000.
    const int64_t win = WinOf(manager->IsSpecial ? *stake : total, LotteryBetType.Multiple);
    WriteOption(manager->TxtBetNum, "<color=#E6FF00FF>" + numbersText + "</color>");
    WriteOption(manager->TxtBetValue, Coloured(Utils::NumberGroup(*stake)));
    WriteOption(manager->TxtTotalBet, Coloured(Utils::NumberGroup(total)));
    WriteOption(manager->TxtWin, Coloured(Utils::NumberGroup(win)));
    WriteOption(manager->TxtDate, manager->TxtDayPrize ? manager->TxtDayPrize->GetText() : "");
    // The typed text is what gets sent; the converted list serves for the check, the count and
    // BetNumbers. These fields keep the bet until SetBet reads them, so the inputs can be emptied
    // below.
    manager->BetData = numbersText;
    manager->BetValue = *stake;
    manager->BetType = BetType;
    if (auto* i = IpNumber.Get()) i->SetText("");
    if (auto* i = IpBetValue.Get()) i->SetText("");
}

// Covers the parts inside the row. BetManager is not among them, as it lies outside the row and
// InitBetOption sets it.
void LotteryBetOptionEntry::OnCloned(const Platform::CloneMap& map) {
    map.Remap(IpNumber);
    map.Remap(IpBetValue);
    map.Remap(BtnBetConfirm);
    map.Remap(TxtType);
    map.Remap(TxtElement);
    map.Remap(TxtDesctiption);
    map.Remap(TxtPlaceHolder);
}

std::string LotteryBetOptionEntry::Describe() const {
    return "type " + std::to_string(BetType) + ", " + std::to_string(LotteryBetType.Length) +
           " digits, stake " + std::to_string(LotteryBetType.MinBetValue) + "-" + std::to_string(LotteryBetType.MaxBetValue);
}

#pragma once
// LotteryBetOptionEntry: one bet-type row of the betting tab: the numbers and the stake inputs and
// the confirm button. The confirmation checks, in order, that both inputs are filled, that betting
// is open, that the stake lies within the type's limits and that every number has the type's digit
// count; it then shows the popup with the total and the possible win and keeps the pending bet.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/LotteryBetType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class LotteryBetManager;

class LotteryBetOptionEntry : public Platform::Component {
public:
    Platform::Handle<Platform::InputField> IpNumber, IpBetValue;
    Platform::Handle<Platform::Button> BtnBetConfirm;
    Platform::Handle<Platform::Text> TxtType, TxtElement, TxtDesctiption, TxtPlaceHolder;
    Platform::Handle<LotteryBetManager> BetManager;
    ::LotteryBetType LotteryBetType;
    std::vector<int32_t> BetNumbers;
    int64_t BetValue = 0;
    int32_t BetType = 0;
    int32_t element = 0;

    void ShowNumberByType(const ::LotteryBetType& t);
    // The shown name of a server type name: with "\r\n" in it, those are removed and the rest
    // lower-cased before the lookup; a name not in the table is shown unchanged.
    static std::optional<std::string> ConvertTypeName(const std::optional<std::string>& name);
    void ConfirmBet();

    // stake x count / elements, in integers (integer division); 0 for no elements.
    static int64_t TotalOf(int64_t stake, size_t count, int32_t elements);
    // base x multiple as an exact decimal product, truncated; 0 when it does not fit.
    static int64_t WinOf(int64_t base, const Platform::Json::Decimal& multiple);
    // The stake text with every "." removed, read as a 32-bit integer.
    static std::optional<int32_t> ReadStake(const std::string& text);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "LotteryBetOptionEntry"; }

protected:
    void Start() override;
};

#pragma once
// BetTaiXiuButton: one key of the Tai Xiu bet panel: a quick-choose key adds its amount, a keypad
// key appends its digit (up to eleven digits), the delete key drops the last digit. The key works
// on the table's amount text of the side the panel stakes on, written with "." between groups of
// three digits. The text rules are the static functions below.

#include <string>
#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class DatCuocTaiXiu;

class BetTaiXiuButton : public Platform::Component {
public:
    bool isQuickChosse = false;
    bool isDelete = false;
    std::string value;  // the amount of a quick-choose key, the digit of a keypad key
    Platform::Handle<DatCuocTaiXiu> panelBetTaiXiu;

    // Longest amount text (separators included) that still takes a digit.
    static constexpr size_t MaxInputLength = 13;
    // An amount text after a quick-choose key of `amount`, a keypad digit, the delete key.
    static std::string AddQuick(std::string_view text, std::string_view amount);
    static std::string AppendDigit(std::string_view text, std::string_view digit);
    static std::string DeleteLast(std::string_view text);
    // The amount of a text with its separators removed (0 when empty or not a whole number).
    static int64_t AmountOf(std::string_view text);

    void QuickChoose();
    void InputValue();
    void DeleteValue();
    void OnClick();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "BetTaiXiuButton"; }

protected:
    void Start() override;
    void OnEnable() override { TakeTexts(); }

private:
    // The table's two amount texts.
    void TakeTexts();
    // The text of the panel's side (1 Xiu, 2 Tai), or none.
    Platform::Text* GateText() const;

    Platform::Handle<Platform::Text> _txtXiuValue, _txtTaiValue;
};

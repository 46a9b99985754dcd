#pragma once
// MyCardTopupCard: the point service's card way: serial and code typed in; an accepted order
// completes the top-up here, so the form shows its success panel and reads the account again.
// Each showing returns it to its emptied input.

#include <string>

#include "payments/MyCardForm.h"

class MyCardTopupCard : public MyCardForm {
public:
    Platform::Handle<Platform::InputField> cardSeriInput, cardCodeInput;
    Platform::Handle<Platform::GameObject> successPanel, inputPanel;

    // The phrases of a missing serial and a missing card code.
    static constexpr const char* NoSerialKey = "pay9";
    static constexpr const char* NoCodeKey = "pay10";

    void OnClickTopupMyCard();
    std::string GetErrorstring() override;

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "MyCardTopupCard"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnOrderDone(const std::string& page) override;
};

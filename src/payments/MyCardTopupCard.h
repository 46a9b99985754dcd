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

    static constexpr const char* NoSerial = "Bạn chưa nhập vào số Seri thẻ !!!";
    static constexpr const char* NoCode = "Bạn chưa nhập vào mã thẻ !!!";

    void OnClickTopupMyCard();
    std::string GetErrorstring() override;

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "MyCardTopupCard"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnOrderDone(const std::string& page) override;
};

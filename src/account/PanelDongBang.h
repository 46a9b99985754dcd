#pragma once
// PanelDongBang: the safe's balance lock. The lock view moves an amount of spendable Zul into the
// reserve; the release view moves it back with a one-time password (SMS service 17). Amounts are
// whole numbers of 0 or more ("1.000" reads as 1000) and go as plain digits; a success writes the
// server's balances into the account and the reserve record, so the header redraws. Until the
// reserve record has arrived its texts show a placeholder.

#include <optional>
#include <string>

#include "account/OtpSelector.h"
#include "core/MessageContext.h"
#include "net/records/StockBalance.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Toggle.h"

class PanelDongBang : public Platform::Component {
public:
    static constexpr const char* kPlaceholder = "...";

    Platform::Handle<Platform::Text> accountName, valueMox, valueMoxSeal;
    Platform::Handle<Platform::Toggle> sealMox, openSealMox;
    Platform::Handle<Platform::GameObject> panelSealMox, panelOpenSealMox;
    Platform::Handle<Platform::InputField> moxSealValueInput, moxOpenSealValueInput, otpInput;
    Platform::Handle<Platform::Button> btnSealMox, btnOpenSealMox;
    Platform::Handle<OtpSelector> lsOTP;  // the kind dropdown with its get-code button and note
    Platform::Handle<Platform::Text> notify;

    void loadInformation();
    // The three texts from the account and the reserve record (placeholders without a record).
    void ShowBalances();
    void SwitchSeal();
    void SealBalance();
    void OpenSealBalance();
    // The typed amount when it is a whole number of 0 or more; otherwise the reason goes to the
    // message line ("me-999000" for none, "me-600" for anything else).
    std::optional<int64_t> CheckBalanceInput(const Platform::Handle<Platform::InputField>& input);

    std::string Describe() const override;
    std::string TypeName() const override { return "PanelDongBang"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const StockBalance& balance, const char* doneKey);
    void Fail(const std::string& text);
    // An answer's text on the panel's notice, or a toast when the panel is no longer shown.
    void Tell(const std::string& text, bool success);
    // The panel, when the answer to `ticket` may still count (not one of an earlier session).
    static PanelDongBang* Answered(const Platform::Handle<PanelDongBang>& self, RequestGate::Ticket ticket);
    // The lock or release on its way: past the shared deadline the player is told.
    RequestGate safe_{"the safe"};
};

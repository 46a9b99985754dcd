#pragma once
// PhoneTopupForm: what the two phone cash-out forms share: the telco (its dropdown values are
// Base64 of the telco code, decoded before sending), the rates of that telco with its number
// prefixes (split at "|", empty parts kept), the phone number (prefix and the typed rest), the
// captcha, and the order (Connector.TopupTelco), whose summary goes to the confirmation view.
// Sending empties the captcha before the request starts, so a second press meanwhile only shows
// the empty-field text. PanelNapTruoc (prepaid: an offered amount) and InputNapSau (postpaid: a
// typed amount priced by the rate) fill in the rest.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lobby/ShowListObject.h"
#include "net/records/GetTelcoExchange.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class PanelNapTruocConfirm;

class PhoneTopupForm : public Platform::Component {
public:
    // The fixed empty-field text of these forms.
    static constexpr const char* NotFilledKey = "me-999000";  // the phrase of a field left empty

    Platform::Handle<Platform::GameObject> panelInput, panelResult;
    Platform::Handle<PanelNapTruocConfirm> panelConfirm;
    Platform::Handle<ShowListObject> kindCard, lsHeadNumber;
    Platform::Handle<Platform::Text> txtTotalMoney, notify;
    Platform::Handle<Platform::InputField> txtLastNumberMobile, inputCaptcha;
    Platform::Handle<Platform::Button> btnBuy, btnBack, btnResetCaptcha;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    std::string telcoCode;

    // Asks the rates of the chosen telco.
    void GetValueCard();
    void GetCapcha();
    void Buy();
    void Back();

    // The prefixes of a rates answer: split at "|", empty parts kept.
    static std::vector<std::string> Prefixes(const std::string& joined);
    // The caption a dropdown shows.
    static std::string Shown(const ShowListObject* list);

    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual int32_t TopupType() const = 0;
    // The form's own part of a rates answer (with at least one amount).
    virtual void OnRates(const GetTelcoExchange& rates) = 0;
    // The amount to send, or the empty-field refusal.
    virtual std::optional<int64_t> AmountToSend() const = 0;
    // After a successful order / a failed one / on hiding.
    virtual void AfterOrder() = 0;
    virtual void AfterFailure() {}
    virtual void ResetInputs();

    void FillPrefixes(const std::string& joined);

private:
    std::string PhoneNumber() const;
};

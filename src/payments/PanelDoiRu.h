#pragma once
// PanelDoiRu: buys Ru with Mox (the gold balance), 1,000 Mox a Ru. Leaving a non-empty amount
// field previews the cost in plain digits; the send checks that amount and captcha are typed
// (a fixed text otherwise) and asks the server, whose answer carries the new Mox and Ru
// balances for the success panel. A refusal keeps the input panel and the captcha; the player
// refreshes it.

#include <optional>
#include <string>

#include "payments/SuccessChangeToRu.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class PanelDoiRu : public Platform::Component {
public:
    static constexpr int64_t MoxPerRu = 1000;
    // What an empty field gives ("not every field is filled in"); the server's own wording.
    static constexpr const char* NotFilledKey = "pay12";  // the phrase of a field left empty

    Platform::Handle<Platform::Text> mox;
    Platform::Handle<Platform::Text> moxLost;
    Platform::Handle<Platform::InputField> ruTranfer;
    Platform::Handle<Platform::InputField> inputCaptcha;
    Platform::Handle<Platform::Button> resetCaptcha;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::Button> changeRuBtn;
    Platform::Handle<Platform::Text> notify;
    Platform::Handle<SuccessChangeToRu> panelSuccess;
    Platform::Handle<Platform::GameObject> panelChuyen;

    void GetCaptcha();
    void TransferMoxToRu();

    // The Mox a typed Ru amount costs, in plain digits; none for an empty or non-number text.
    static std::optional<std::string> MoxPreview(const std::string& amount);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "PanelDoiRu"; }

protected:
    void Start() override;
    void OnEnable() override;
};

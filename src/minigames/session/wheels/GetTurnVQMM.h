#pragma once
// GetTurnVQMM: the inbox panel that accepts a message's lucky-wheel turns. Each showing fetches a
// captcha picture for the message; the player types its answer, and an accepted answer closes the
// profile window and opens the lucky wheel from the launcher. A refused answer keeps the panel with
// an error line and a new captcha; a message that cannot be accepted goes back to the message.
// While the panel is shown the inbox's list area, pages and back button are hidden.

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/IGiftClaimPanel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class GetTurnVQMM : public IGiftClaimPanel {
public:
    static constexpr float ToastSeconds = 3.5f, OpenDelay = 1;

    Platform::Handle<Platform::Button> btnGetTurn;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::InputField> inputCaptcha;
    Platform::Handle<Platform::Button> btnReset;
    Platform::Handle<Platform::Text> notify;
    Platform::Handle<Platform::Button> btnBack;
    Platform::Handle<Platform::GameObject> btnBackInContend, contend, Slide;

    void Back();
    void GetCaptcha();
    void GetTurnEvent();
    static std::string ConvertMessenger(int32_t code);
    void OpenVqmm();
    Platform::Routine IeOpenVqmm();

    // The captcha answer: [token, Base64 picture].
    void ShowCaptcha(const std::vector<std::string>& data);
    const std::string& VerifyToken() const { return _verifyToken; }

    // The panel laid out under the inbox page `page`; `list` is the inbox's list area (with its
    // pages) and `back` the profile window's back button.
    static GetTurnVQMM* Build(Platform::GameObject* page, Platform::GameObject* list, Platform::GameObject* back);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "GetTurnVQMM"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetNotify(const std::string& text);
    std::string _verifyToken;
};

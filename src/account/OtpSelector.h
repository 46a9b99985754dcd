#pragma once
// OtpSelector: the one-time-password kind selector of the security forms: a dropdown of kinds
// ("1" SMS, "2" the password app, "3" Tavlo), the get-code button and the note under them. While
// shown it follows the dropdown: the password app makes its own codes, so its kind hides the
// button. The button asks for an SMS with the form's service id for kind "1", else a Tavlo push;
// the outcome goes to the form's message line.

#include <string>

#include "lobby/ShowListObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class OtpSelector : public Platform::Component {
public:
    Platform::Handle<ShowListObject> showListObject;
    Platform::Handle<Platform::Button> BtnGetOtp;
    Platform::Handle<Platform::Text> TxtNote;
    int32_t serviceId = 0;
    Platform::Handle<Platform::Text> notify;  // the form's message line: the outcome of a request

    // The selected kind ("" without a dropdown).
    std::string Kind() const;
    void OnChooseOtp();
    void GetOtp();

    // The note of a kind, and whether the get-code button serves it.
    static const char* NoteKey(const std::string& kind);
    static bool HasGetButton(const std::string& kind) { return kind != "2"; }

    std::string TypeName() const override { return "OtpSelector"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t chooseSub_ = 0;
};

#pragma once
// OtpKinds: the one-time-password kinds the confirmation steps offer: "1" a code by SMS (asked
// for a service id), "2" an authenticator app's code (nothing to ask: no get-code button), any
// other a code pushed to the Tavlo app. Each kind has its note.

#include <cstdint>
#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class OtpKinds {
public:
    OtpKinds() = delete;

    // The get-code button and the note for `kind`.
    static void Apply(const std::string& kind, Platform::Button* getCode, Platform::Text* note);
    // Asks the code of `kind` ("1" by SMS for `smsService`, else the Tavlo push); the answer's
    // text, or the sent notice, goes to `notify`.
    static void Request(const std::string& kind, int32_t smsService, const Platform::Handle<Platform::Text>& notify);
};

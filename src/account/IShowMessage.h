#pragma once
// IShowMessage: a message shower, the face through which a screen hands a text to whatever
// shows its messages (the register form's message line here; the slot screens hold one too).

#include <string>

class IShowMessage {
public:
    virtual ~IShowMessage() = default;
    // Shows `message`; `seconds` is how long the shower may keep it (some ignore it).
    virtual void ShowMessage(const std::string& message, float seconds) = 0;
    virtual void HideMessage() = 0;
    virtual void ClearMessage() = 0;
};

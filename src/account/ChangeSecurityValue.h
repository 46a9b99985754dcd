#pragma once
// ChangeSecurityValue: what the security window's three change forms (mobile, e-mail, Tavlo)
// share: the new value goes alone to the account update, the other three fields empty. Code 0
// refreshes the account and then closes the form; a refusal shows the mapped text and keeps the
// typed value; a failed request shows its text and hides the overlay. Closing shows the
// information view's object again.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"

class ChangeSecurityValue : public Platform::Component {
public:
    enum class Field { Mobile, Email, Tavlo };

    Platform::Handle<Platform::Button> BtnBack, BtnChange;

    void ChangeClick();
    void Close();

    void OnCloned(const Platform::CloneMap& map) override;

protected:
    virtual Field Changes() const = 0;
    virtual Platform::Handle<Platform::InputField>& Input() = 0;
    virtual Platform::Handle<Platform::GameObject>& Old() = 0;
    // Whether Close empties the input (the e-mail form empties it on every hide instead).
    virtual bool ClearOnClose() const { return true; }

    void Start() override;
};

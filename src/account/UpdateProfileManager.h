#pragma once
// UpdateProfileManager: the nickname form of the profile window, where a new account chooses its
// display name. The typed text goes to the server unchanged; the server's yes carries the account
// and the bearer token and completes the sign-in (the window closes), a refusal shows the code's
// text on the notice line, which stays until the next refusal. Hiding the form empties the field.

#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class UpdateProfileManager : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtNotice;
    Platform::Handle<Platform::InputField> IfNickName;
    Platform::Handle<Platform::Button> BtnUpdate;

    void Init(const std::string& nickName);
    void UpdateProfile(const std::string& nickName);

    std::string TypeName() const override { return "UpdateProfileManager"; }
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(TxtNotice);
        map.Remap(IfNickName);
        map.Remap(BtnUpdate);
    }

protected:
    void Start() override;
    void OnDisable() override;
};

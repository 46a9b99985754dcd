#pragma once
// PanelSupport: the two fixed rows, the support desk and the admin (shown only while an admin
// conversation exists); selecting one unselects the other.

#include "platform/engine/core/Component.h"
#include "voice/ui/UserEntry.h"

class PanelSupport : public Platform::Component {
public:
    Platform::Handle<UserEntry> UserSupport, UserAdmin;
    void OnClickUserSupport();
    void OnClickUserAdmin();
    std::string TypeName() const override { return "PanelSupport"; }

protected:
    void Start() override;
};

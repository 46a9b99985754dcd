#pragma once
// SecurityForms: builds the profile tabs' security window: the tab header, the information view
// with its change forms, the mobile, Tavlo and e-mail dialogs, the message line and the four
// further tabs (SecurityTabs).

namespace Platform {
class GameObject;
}

class SecurityForms {
public:
    // The page "PanelBaoMat" in the tab host `tabs`; hidden.
    static Platform::GameObject* BuildSecurity(Platform::GameObject* tabs);
};

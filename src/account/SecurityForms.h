#pragma once
// SecurityForms: builds the profile tabs' security window: the tab header, the information view
// with its change forms, the mobile, Tavlo and e-mail dialogs and the message line. The four
// further tabs are titled panels until their screens come.

namespace Platform {
class GameObject;
}

class SecurityForms {
public:
    // The page "PanelBaoMat" in the tab host `tabs`; hidden.
    static Platform::GameObject* BuildSecurity(Platform::GameObject* tabs);
};

#pragma once
// SecurityTabs: builds the security window's four further tabs: the confirmed contacts with their
// change and cancel forms, SMS Plus, the safe and game blocking.

namespace Platform {
class GameObject;
}
class HeaderBaoMat;

class SecurityTabs {
public:
    // The tab panels go into `window` and onto `header`; `information` is the information tab.
    static void Build(Platform::GameObject* window, HeaderBaoMat* header, Platform::GameObject* information);
};

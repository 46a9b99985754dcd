#pragma once
// HoSo: the tab host of the profile window's profile page: the summary, change password, avatar
// picker, history, security, inbox and VIP pages (each "when present": a page the layout lacks,
// or one removed, is skipped) with their tab buttons, a back button to the summary and a close
// button that hides the window.
//
// Each showing applies the configuration's removals, which last for the rest of the scene: review
// mode removes the shop button; without the security switch (EnableButton 13) the security button
// and window, the inbox page and button and the VIP button go; a player below the conditions
// (GameManager::IsSatisfyCondition) loses the VIP page and button.

#include <cstdint>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class HoSo : public Platform::Component {
public:
    enum class showKindPanel : int32_t { HoSo = 0, BaoMat = 1, LichSu = 2, Inbox = 3, Vip = 4 };

    Platform::Handle<Platform::GameObject> PanelHoso;  // the summary (ProfilePlayer)
    Platform::Handle<Platform::GameObject> PanelChangePassWord, PanelChangeAvatar, PanelLichSu, PanelBaoMat,
        PanelInBox, PanelVip;
    Platform::Handle<Platform::GameObject> ProfileContainer;  // what Close hides
    Platform::Handle<Platform::Button> BtnLichSu, BtnBaoMat, BtnInbox, BtnShop, BtnVip, BtnChangePassword,
        BtnChangeAvatar, BtnClose, BtnBack;
    // The tab CheckShowKind opens (a showKindPanel value; others do nothing).
    int32_t kindShow = 0;

    void ShowHistory();
    void ShowSecurity();
    void ShowInbox();
    void ShowVip();
    void ShowChangePassword();
    void ShowAvatar();
    void ShowShop();
    void DisableAll();
    void Back();
    void Close();
    void CheckShowKind();

    // The page on show (none when every page is hidden), for the screen dump and tests.
    std::string OpenPage() const;
    std::string Describe() const override;
    std::string TypeName() const override { return "HoSo"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowOnly(Platform::Handle<Platform::GameObject>& page);
};

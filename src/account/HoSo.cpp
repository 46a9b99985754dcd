#include "account/HoSo.h"

#include "account/PanelProfile.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"

using Platform::GameObject;
using Platform::Handle;

using Visibility::Remove;
using Visibility::SetShown;

void HoSo::OnEnable() {
    const ::GameConfig* config = GameManager::GameConfig();
    if (config && config->IsInReview()) Remove(BtnShop);
    const bool security =
        config && config->ButtonConfig && config->ButtonConfig->IsEnabled(EButtonConfig::ButtonSecurity);
    if (!security) {
        Remove(BtnBaoMat);
        Remove(PanelBaoMat);
        Remove(PanelInBox);
        Remove(BtnVip);
        Remove(BtnInbox);
    } else {
        SetShown(BtnBaoMat, true);
    }
    auto gm = GameManager::Instance();
    if (!(gm && gm->IsSatisfyCondition)) {
        Remove(PanelVip);
        Remove(BtnVip);
    }
}

void HoSo::Start() {
    LayoutKit::Bind(this, BtnLichSu, &HoSo::ShowHistory);
    LayoutKit::Bind(this, BtnBaoMat, &HoSo::ShowSecurity);
    LayoutKit::Bind(this, BtnInbox, &HoSo::ShowInbox);
    LayoutKit::Bind(this, BtnShop, &HoSo::ShowShop);
    LayoutKit::Bind(this, BtnVip, &HoSo::ShowVip);
    LayoutKit::Bind(this, BtnChangePassword, &HoSo::ShowChangePassword);
    LayoutKit::Bind(this, BtnChangeAvatar, &HoSo::ShowAvatar);
    LayoutKit::Bind(this, BtnClose, &HoSo::Close);
    LayoutKit::Bind(this, BtnBack, &HoSo::Back);
    const ::GameConfig* config = GameManager::GameConfig();
    SetShown(BtnInbox, !(config && config->IsInReview()));
}

void HoSo::ShowOnly(Handle<GameObject>& page) {
    DisableAll();
    SetShown(page, true);
    // The current tab shows as current: it takes no tap (its look by state).
    const std::pair<Handle<Platform::Button>*, Handle<GameObject>*> tabs[] = {
        {&BtnLichSu, &PanelLichSu}, {&BtnBaoMat, &PanelBaoMat},           {&BtnInbox, &PanelInBox},
        {&BtnVip, &PanelVip},       {&BtnChangePassword, &PanelChangePassWord}, {&BtnChangeAvatar, &PanelChangeAvatar}};
    for (auto& [button, shown] : tabs)
        if (button->Get() && shown == &page) (*button)->SetInteractable(false);
}

void HoSo::ShowHistory() { ShowOnly(PanelLichSu); }
void HoSo::ShowSecurity() { ShowOnly(PanelBaoMat); }
void HoSo::ShowInbox() { ShowOnly(PanelInBox); }
void HoSo::ShowVip() { ShowOnly(PanelVip); }
void HoSo::ShowChangePassword() { ShowOnly(PanelChangePassWord); }
void HoSo::ShowAvatar() { ShowOnly(PanelChangeAvatar); }

void HoSo::ShowShop() {
    if (auto profile = PanelProfile::Instance()) profile->CashOut();
}

void HoSo::DisableAll() {
    SetShown(BtnBack, true);
    for (auto* tab : {&BtnLichSu, &BtnBaoMat, &BtnInbox, &BtnVip, &BtnChangePassword, &BtnChangeAvatar})
        if (tab->Get()) (*tab)->SetInteractable(true);
    for (auto* page : {&PanelChangePassWord, &PanelLichSu, &PanelBaoMat, &PanelInBox, &PanelHoso, &PanelVip,
                       &PanelChangeAvatar})
        SetShown(*page, false);
}

void HoSo::Back() {
    DisableAll();
    SetShown(BtnBack, false);
    SetShown(PanelHoso, true);
}

void HoSo::Close() {
    DisableAll();
    SetShown(PanelHoso, true);
    SetShown(ProfileContainer, false);
}

void HoSo::CheckShowKind() {
    Handle<GameObject>* page = nullptr;
    switch (static_cast<showKindPanel>(kindShow)) {
    case showKindPanel::HoSo: page = &PanelHoso; break;
    case showKindPanel::BaoMat: page = &PanelBaoMat; break;
    case showKindPanel::LichSu: page = &PanelLichSu; break;
    case showKindPanel::Inbox: page = &PanelInBox; break;
    case showKindPanel::Vip: page = &PanelVip; break;
    default: return;
    }
    ShowOnly(*page);
    SetShown(BtnBack, true);
}

std::string HoSo::OpenPage() const {
    const std::pair<const Handle<GameObject>*, const char*> pages[] = {
        {&PanelHoso, "summary"},       {&PanelChangePassWord, "change password"}, {&PanelChangeAvatar, "avatar"},
        {&PanelLichSu, "history"},     {&PanelBaoMat, "security"},               {&PanelInBox, "inbox"},
        {&PanelVip, "VIP"}};
    for (auto& [page, name] : pages)
        if (Visibility::IsShown(*page)) return name;
    return {};
}

std::string HoSo::Describe() const {
    const std::string page = OpenPage();
    return page.empty() ? "no tab" : "tab=" + page;
}

void HoSo::OnCloned(const Platform::CloneMap& map) {
    for (auto* page : {&PanelHoso, &PanelChangePassWord, &PanelChangeAvatar, &PanelLichSu, &PanelBaoMat, &PanelInBox,
                       &PanelVip, &ProfileContainer})
        map.Remap(*page);
    for (auto* button : {&BtnLichSu, &BtnBaoMat, &BtnInbox, &BtnShop, &BtnVip, &BtnChangePassword, &BtnChangeAvatar,
                         &BtnClose, &BtnBack})
        map.Remap(*button);
}

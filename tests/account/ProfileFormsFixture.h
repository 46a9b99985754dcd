#pragma once
// The lobby scene with the account screens' sign-in, register and profile panels against the
// sandbox identity service (which refuses avatar 9), with a verified player among its users and
// every account endpoint on the sandbox; the payment screens' pages are recording fakes.

#include <memory>
#include <string>

#include "account/ChangeAvatar.h"
#include "account/HoSo.h"
#include "account/LoginFormsFixture.h"
#include "account/FakeShopPages.h"
#include "account/PanelProfile.h"
#include "account/ProfileForms.h"
#include "account/ProfilePlayer.h"
#include "account/ProfileShow.h"
#include "account/RegisterManager.h"
#include "account/UpdateProfileManager.h"

class ProfileFormsFixture : public LoginFormsFixture {
protected:
    static constexpr const char* kWindow = "Canvas/PanelProfile/Window";
    static constexpr const char* kTabs = "Canvas/PanelProfile/Window/PanelHoso";

    ProfileFormsFixture() {
        ProfileForms::Install();
        FakeShopPages::Install();
        identity->SetRefusedAvatar("9");
        Sandbox::IdentityService::User verified{.password = "pw-verified"};
        verified.account = {{"Nickname", "Verified"}, {"CurrencyID", 1}, {"Avatar", "4"}, {"ConfirmStatus", 5}};
        identity->AddUser("verified", verified);
    }
    ~ProfileFormsFixture() override { FakeShopPages::Uninstall(); }

    // The sign-in configuration with the register, nickname and avatar endpoints on the sandbox
    // and the profile's switches: cash-out (11), security (13) and VIP texts (14).
    std::shared_ptr<GameConfig> ProfileConfig(int inReview = 0, bool security = true) {
        auto config = Config(false, inReview);
        DomainConfig& d = *config->DomainConfig;
        const std::string base = server.BaseUrl();
        d.RegisterUrl = base + "/api/Account/register";
        d.UpdateNicknameUrl = base + "/api/Account/UpdateNickName";
        d.UpdateAvatar = base + "/api/Account/UpdateAvatar";
        config->ButtonConfig.emplace();
        auto& on = config->ButtonConfig->EnableButton;
        on[EButtonConfig::ButtonTieu] = true;
        on[EButtonConfig::ButtonVip] = true;
        if (security) on[EButtonConfig::ButtonSecurity] = true;
        return config;
    }

    PanelProfile& Window() { return *QuickLinkLoader::Instance()->ProfileInstance()->GetComponent<PanelProfile>(); }
    HoSo& Tabs() { return *Window().panelHoso; }
    RegisterManager& Register() { return *Find("Canvas/PanelRegister")->GetComponent<RegisterManager>(); }
    ChangeAvatar& Picker() { return *Find(std::string(kTabs) + "/PanelChangeAvatar")->GetComponent<ChangeAvatar>(); }
    std::string Text(const std::string& path) { return Find(path)->GetComponent<Platform::Text>()->GetText(); }
    void Press(const std::string& path) { Find(path)->GetComponent<Platform::Button>()->Press(); }

    // Signed in through the sandbox as the verified player (a real bearer token).
    void SignInVerified() {
        HeaderLogin("verified", "pw-verified");
        ASSERT_TRUE(Until([&] { return Shown("Canvas/Header/Frame/HeaderAfferLogin") && Core()->AccountInfo; }));
    }
};

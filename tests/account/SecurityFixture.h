/*
 * Puts the security tab on screen with every answer under the test's control. SetUp loads the
 * lobby and gives seven endpoints named answers; a derived test then builds a player with Account,
 * signs it in or hands it to Serve, and calls OpenSecurity. The lookups search the loaded scene by
 * path on each call, so they work only after SetUp.
 */
#pragma once
// The lobby scene with the profile window's security tab against scripted answers of the
// sandbox: the code requests, checks and the account update answer code 0; accounts of a given
// status are served to the account fetch.

#include "account/PanelBaoMat.h"
#include "account/ProfileFormsFixture.h"

class SecurityFixture : public ProfileFormsFixture {
protected:
    static constexpr const char* kWin = "Canvas/PanelProfile/Window/PanelHoso/PanelBaoMat";
    static constexpr const char* kInfo = "Canvas/PanelProfile/Window/PanelHoso/PanelBaoMat/PanelThongTin/PanelSecurityInfo";

    void SetUp() override {
        LoadLobby(ProfileConfig());
        // One entry has to spell out std::pair, because the bare braced entries give the compiler
        // no type to deduce.
        for (auto [member, name] : {std::pair{&DomainConfig::GetSmsOtp, "sms"}, {&DomainConfig::GetTavloOtp, "tavlo"},
                                    {&DomainConfig::VerifySmsOtp, "verifysms"}, {&DomainConfig::VerifyTavlo, "verifytavlo"},
                                    {&DomainConfig::ConfirmMobile, "confirmmobile"}, {&DomainConfig::ConfirmTavlo, "confirmtavlo"},
                                    {&DomainConfig::UpdateAccountUrl, "update"}})
            Answer(member, name, R"({"c":0})");
    }

    static AccountModel Account(int32_t status, int32_t confirmStatus = 0) {
        AccountModel a;
        a.Username = "secure";
        a.Nickname = "Secure";
        a.Mobile = "0901234567";
        a.Email = "secure@mail.test";
        a.Tavlo = "secure-app";
        a.SecurityStatus = static_cast<ESecurityType>(status);
        a.ConfirmStatus = confirmStatus;
        return a;
    }
    // The account the sandbox's account fetch returns from now on.
    void Serve(const AccountModel& a) {
        // The written model is parsed again so that it nests under "d" as an object and not as a
        // quoted string.
        Answer(&DomainConfig::GetAccountInfoUrl, "account",
               nlohmann::json{{"c", 0}, {"d", nlohmann::json::parse(Platform::Json::Write(a))}}.dump());
    }
    void OpenSecurity() {
        Window().ShowProflie();
        Tabs().ShowSecurity();
        Step();
    }
    PanelBaoMat& Security() { return *Find(kWin)->GetComponent<PanelBaoMat>(); }
    std::string Info(const char* child) { return Text(std::string(kInfo) + "/" + child); }
    Platform::Button& Button(const std::string& path) { return *Find(path)->GetComponent<Platform::Button>(); }
    std::string Dialog(const char* dialog, const char* child) {
        return std::string(kWin) + "/PanelThongTin/" + dialog + "/" + child;
    }
    std::string Notify() { return Text(std::string(kWin) + "/TxtNotify"); }
    // The count is a total, not an increment, so a repeated press has to pass the earlier count
    // plus one. A failed ASSERT leaves only this helper; the calling test runs on.
    void PressAndWait(const std::string& button, const std::string& part, size_t count) {
        Press(button);
        ASSERT_TRUE(UntilRequests(part, count)) << part;
    }
};


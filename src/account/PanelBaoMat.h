#pragma once
// PanelBaoMat: the security window (the profile window's security tab): the information view,
// the mobile, Tavlo and e-mail dialogs and the window's message line. While shown it redraws on
// every account refresh: the loading overlay hidden, the information view back in place of any
// dialog, and tabs 1 to 4 offered only to a protected account ("se68" without an account).

#include <functional>
#include <string>

#include "account/ConfirmEmailBaoMat.h"
#include "account/ConfirmPhoneBaoMat.h"
#include "account/ConfirmTavlo.h"
#include "account/SecurityInfoManager.h"
#include "core/BSingleton.h"

class PanelBaoMat : public BSingleton<PanelBaoMat> {
public:
    Platform::Handle<Platform::GameObject> btnSMSPlus, btnBaoMatDangNhap, btnKetAnToan, btnQuanLyGame;
    Platform::Handle<Platform::Text> txtNotifyNewAccount;
    Platform::Handle<ConfirmEmailBaoMat> PanelEmailBaoMat;
    Platform::Handle<ConfirmPhoneBaoMat> PanelPhoneBaoMat;
    Platform::Handle<ConfirmTavlo> PanelConfirmTavlo;
    Platform::Handle<SecurityInfoManager> PanelSecurityInfo;

    void ShowSecurityInfo();
    void ShowConfirmEmail(const std::string& email);
    void ShowConfirmPhone(const std::string& accountName, const std::string& phoneNum, int32_t isActive,
                          std::function<void()> callback);
    void ShowConfirmTavlo(const std::string& accountName, const std::string& tavlo, int32_t isActive,
                          std::function<void()> callback);
    void ShowNotify(const std::string& content);
    void OnGetAccountInfo();

    std::string Describe() const override;
    std::string TypeName() const override { return "PanelBaoMat"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t accountSub_ = 0;
};

#pragma once
// HeaderManager: the bar across the top of the lobby and of a table game's lobby view. Signed
// out it is a compact login form (user name and password, remembered from the last sign-in: the
// name among the settings, the password only in the protected credential store); signed in it
// shows the nickname, avatar, VIP badge, balances and unread-inbox count. Its back button quits
// the app, signs the player out or leaves the game's lobby, by the player's state. Its settings
// panel switches the language ("UserLanguage") and the frame rate ("TgGraphicSetting").

#include <string>

#include "core/BSingleton.h"
#include "net/records/AccountModel.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class HeaderManager : public BSingleton<HeaderManager> {
public:
    // The protected credential store's entry of the remembered password (shared with the login form).
    static constexpr const char* PasswordEntry = "login.password";
    static constexpr const char* UserNameSetting = "userName";
    static constexpr const char* LanguageSetting = "UserLanguage";
    static constexpr const char* GraphicSetting = "TgGraphicSetting";

    Platform::Handle<Platform::GameObject> HeaderAfferLogin, HeaderBeforeLogin;
    Platform::Handle<Platform::Button> BtnLogin, BtnRegister;
    Platform::Handle<Platform::Button> BtnForgetPass, BtnLoginFb, BtnLoginGoogle;  // optional
    Platform::Handle<Platform::Button> BtnSettingBefore, BtnSetting;               // BtnSetting optional
    Platform::Handle<Platform::InputField> IfUsername, IfPassword;
    Platform::Handle<Platform::GameObject> ShowVipHeader;  // VIP badge
    Platform::Handle<Platform::Button> BtnBack;
    Platform::Handle<Platform::Button> BtnEvent, BtnInbox, BtnGiftCode, BtnKetMox, BtnDSDL, BtnMore;  // optional
    Platform::Handle<Platform::GameObject> ImgXuObject, ImgGObject, ImgLine;
    Platform::Handle<Platform::Text> TxtUserName, TxtNumberSao, TxtNumberXu, TxtGoldDescription;
    Platform::Handle<Platform::Image> ImgUserAvatar;
    Platform::Handle<Platform::GameObject> NotifyUnreadMsg;
    Platform::Handle<Platform::Text> TxtUnReadMsg;
    Platform::Handle<Platform::GameObject> PanelSetting;
    Platform::Handle<Platform::Button> BtnCloseSetting;
    Platform::Handle<Platform::GameObject> ContentMenu;
    Platform::Handle<Platform::Toggle> TgGraphic;
    Platform::Handle<Platform::Toggle> TgVietnamese, TgEnglish, TgCambodia, TgChinese;

    void Show();
    void Hide();
    void Init();
    void OnLoginSuccess();
    void OnGetAccountInfo();
    void ShowAccountInfo(const AccountModel* account);
    void LoadCountInbox();
    void ShowUnreadCount(int count);
    void Login();
    void OnClickBack();
    void QuitApp();
    void ChangeLanguage();
    void ChangeGraphic();
    void ShowSetting();
    void CloseSetting();
    void ShowMoreMenu();
    void Reset();
    // The confirmed sign-out of the back button.
    void SignOut();

    bool IsShowMore() const { return _isShowMore; }
    std::string TypeName() const override { return "HeaderManager"; }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The header's own frame (its first child).
    Platform::GameObject* Frame() const;
    void ApplyGraphicSetting();

    bool _isShowMore = false;
    uint64_t loginSub_ = 0, accountSub_ = 0;
};

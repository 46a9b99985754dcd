#include "lobby/HeaderManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/social/FacebookManager.h"
#include "core/social/GoogleAuthenManager.h"
#include "lobby/InboxCount.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/LobbyRules.h"
#include "lobby/MenuManager.h"
#include "lobby/NotifyHeaderManager.h"
#include "lobby/ProfileWindow.h"
#include "lobby/QuickLinkLoader.h"
#include "lobby/QuickLinkManager.h"
#include "lobby/ShowVipInHeader.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/ui/Input.h"
#include "platform/social/SocialSdk.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

template <class T>
bool Exists(const Handle<T>& h) {
    if (!h.IsAlive()) return false;
    if constexpr (std::is_same_v<T, GameObject>)
        return !h->IsDestroying();
    else
        return !h->GetGameObject()->IsDestroying();
}

template <class T>
void DestroyPiece(const Handle<T>& h) {
    if (!Exists(h)) return;
    if constexpr (std::is_same_v<T, GameObject>)
        Platform::Destroy(h.Get());
    else
        Platform::Destroy(h->GetGameObject());
}

template <class T>
void SetShown(const Handle<T>& h, bool on) {
    if (!Exists(h)) return;
    if constexpr (std::is_same_v<T, GameObject>)
        h->SetActive(on);
    else
        h->GetGameObject()->SetActive(on);
}

bool SignedIn() {
    auto gm = GameManager::Instance();
    return gm && gm->Connector && gm->Connector->IsLogin;
}

std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

void SetLanguage(const std::string& language) {
    if (auto table = VerrinLocalization::Instance()) table->SetLanguage(language);
}

bool FacebookSignedIn() {
    FacebookManager* fb = FacebookManager::Instance.Get();
    return fb && fb->Sdk().IsLoggedIn();
}

void Toast(const char* key) {
    if (auto gm = GameManager::Instance()) gm->ShowMessage(Phrase(key), 3.5f);
}

// The Facebook button: sign in when the SDK is ready; a stale SDK session is ended first.
void FacebookButton() {
    FacebookManager* fb = FacebookManager::Instance.Get();
    if (fb && fb->Sdk().IsInitialized()) {
        if (auto gm = GameManager::Instance()) gm->ShowLoading();
        fb->CallFBLogin();
    } else if (fb && fb->Sdk().IsLoggedIn()) {
        Toast("auth17");
        fb->CallFBLogout();
    } else {
        Toast("auth18");
    }
}

}  // namespace

GameObject* HeaderManager::Frame() const { return GetGameObject()->GetChild(0); }

void HeaderManager::Start() {
    // 1. Facebook sign-in.
    if (auto* b = BtnLoginFb.Get()) b->OnClick().AddListener(this, [] { FacebookButton(); });

    // 2. The remembered user name and password.
    Platform::Settings& settings = Platform::Settings::Shared();
    if (auto* field = IfUsername.Get()) field->SetTextWithoutNotify(settings.GetString(UserNameSetting, ""));
    if (auto* field = IfPassword.Get()) {
        std::optional<std::string> password = Platform::CredentialStore::Shared().Read(PasswordEntry);
        field->SetTextWithoutNotify(password.value_or(""));
        if (password) Platform::WipeSecret(*password);
    }

    // 3. Wiring, each control only when present.
    Handle<HeaderManager> self(this);
    auto wire = [&](const Handle<Platform::Button>& button, auto action) {
        if (auto* b = button.Get())
            b->OnClick().AddListener(this, [self, action] {
                if (auto* h = self.Get()) action(*h);
            });
    };
    wire(BtnLoginGoogle, [](HeaderManager&) {
        if (auto* google = GoogleAuthenManager::Inst.Get()) google->LoginGoogle();
    });
    wire(BtnLogin, [](HeaderManager& h) { h.Login(); });
    wire(BtnRegister, [](HeaderManager&) {
        if (auto menu = MenuManager::Instance()) menu->ShowDangKy();
    });
    wire(BtnForgetPass, [](HeaderManager&) {
        if (auto loader = QuickLinkLoader::Instance())
            if (ProfileWindow* profile = loader->ProfileInstance()) profile->ShowForgetPassword();
    });
    wire(BtnSettingBefore, [](HeaderManager& h) { h.ShowSetting(); });
    wire(BtnSetting, [](HeaderManager& h) { h.ShowSetting(); });
    wire(BtnInbox, [](HeaderManager&) {
        if (auto launcher = QuickLinkManager::Instance()) launcher->ActiveHomThu();
    });
    wire(BtnCloseSetting, [](HeaderManager& h) { h.CloseSetting(); });
    wire(BtnMore, [](HeaderManager& h) { h.ShowMoreMenu(); });
    wire(BtnBack, [](HeaderManager& h) { h.OnClickBack(); });
    if (auto* toggle = TgGraphic.Get())
        toggle->OnValueChanged().AddListener(this, [self](bool) {
            if (auto* h = self.Get()) h->ChangeGraphic();
        });
    for (auto* language : {&TgEnglish, &TgVietnamese, &TgCambodia, &TgChinese})
        if (auto* toggle = language->Get())
            toggle->OnValueChanged().AddListener(this, [self](bool) {
                if (auto* h = self.Get()) h->ChangeLanguage();
            });

    // 4. Already signed in (a table scene's header, a return to the lobby).
    if (GameManager::Instance() && SignedIn()) OnLoginSuccess();
}

void HeaderManager::OnEnable() {
    Handle<HeaderManager> self(this);
    accountSub_ = GameManager::OnGetAccountInfo.Subscribe(this, [self] {
        if (auto* h = self.Get()) h->OnGetAccountInfo();
    });
    loginSub_ = GameManager::OnLoginSuccess.Subscribe(this, [self] {
        if (auto* h = self.Get()) h->OnLoginSuccess();
    });

    const std::string language = Platform::Settings::Shared().GetString(LanguageSetting, "English");
    const std::pair<Handle<Platform::Toggle>*, const char*> toggles[] = {
        {&TgEnglish, "English"}, {&TgVietnamese, "Vietnamese"}, {&TgCambodia, "Cambodian"}, {&TgChinese, "Chinese"}};
    for (auto& [toggle, name] : toggles)
        if (auto* t = toggle->Get()) t->SetIsOnWithoutNotify(language == name);
    ApplyGraphicSetting();
}

void HeaderManager::OnDisable() {
    GameManager::OnGetAccountInfo.Unsubscribe(accountSub_);
    GameManager::OnLoginSuccess.Unsubscribe(loginSub_);
}

void HeaderManager::ApplyGraphicSetting() {
    Platform::Application::SetVSyncCount(0);
    const bool low = Platform::Settings::Shared().GetString(GraphicSetting, "OFF") != "OFF";
    if (auto* toggle = TgGraphic.Get()) toggle->SetIsOnWithoutNotify(low);
    Platform::Application::SetTargetFrameRate(low ? 30 : 60);
}

void HeaderManager::Init() {
    const ::GameConfig* config = GameManager::GameConfig();
    const bool review = config && config->InReview >= 1;
    if (!review) {
        if (auto* gold = TxtNumberSao.Get()) {
            Platform::Vector2 p = gold->GetTransform()->AnchoredPosition();
            gold->GetTransform()->SetAnchoredPosition({p.x, 7});
        }
        return;
    }
    DestroyPiece(BtnLoginGoogle);
    DestroyPiece(BtnInbox);
    DestroyPiece(BtnForgetPass);
    DestroyPiece(BtnEvent);
    DestroyPiece(BtnGiftCode);
    DestroyPiece(ImgLine);
    DestroyPiece(ImgXuObject);
    DestroyPiece(BtnSetting);
    DestroyPiece(BtnSettingBefore);
    DestroyPiece(BtnMore);
    if (auto* box = ImgGObject.Get()) box->GetTransform()->SetSizeDelta({350, 55});
    DestroyPiece(TxtGoldDescription);
    if (auto* gold = TxtNumberSao.Get()) {
        Platform::Vector2 p = gold->GetTransform()->AnchoredPosition();
        gold->GetTransform()->SetAnchoredPosition({p.x, 0});
    }
    if (config->DefaultLanguage && !config->DefaultLanguage->empty()) SetLanguage(*config->DefaultLanguage);
}

void HeaderManager::Show() {
    Init();
    if (GameObject* frame = Frame()) frame->SetActive(true);
    if (!SignedIn()) {
        SetShown(HeaderAfferLogin, false);
        SetShown(HeaderBeforeLogin, true);
        return;
    }
    SetShown(HeaderAfferLogin, true);
    SetShown(HeaderBeforeLogin, false);
    auto gm = GameManager::Instance();
    gm->IsInLobby = true;
    gm->GetAccountInfo();
    ShowAccountInfo(gm->AccountInfo ? &*gm->AccountInfo : nullptr);
    if (auto bar = NotifyHeaderManager::Instance()) bar->SetPosition(true);
    if (LobbyNeighbours::CloseBuyInDialog) LobbyNeighbours::CloseBuyInDialog();
}

void HeaderManager::Hide() {
    if (GameObject* frame = Frame()) frame->SetActive(false);
    if (auto gm = GameManager::Instance()) gm->IsInLobby = false;
    if (auto bar = NotifyHeaderManager::Instance()) bar->SetPosition(false);
}

void HeaderManager::OnLoginSuccess() {
    SetShown(HeaderAfferLogin, true);
    SetShown(HeaderBeforeLogin, false);
    const ::DomainConfig* domain = GameManager::DomainInfo();
    SetShown(BtnEvent, domain && domain->EventURL && !domain->EventURL->empty());
    if (auto* vip = ShowVipHeader.Get())
        if (auto* badge = vip->GetComponent<ShowVipInHeader>()) badge->LoadInfo();
    const ::GameConfig* config = GameManager::GameConfig();
    auto gm = GameManager::Instance();
    const bool review = config && config->InReview >= 1;
    if (!(gm && gm->IsSatisfyCondition) || review) {
        DestroyPiece(BtnKetMox);
        DestroyPiece(BtnDSDL);
    } else {
        SetShown(BtnKetMox, true);
    }
    const bool giftCode = config && config->ButtonConfig && config->ButtonConfig->IsEnabled(EButtonConfig::ButtonGiftCode);
    if (giftCode)
        SetShown(BtnGiftCode, true);
    else
        DestroyPiece(BtnGiftCode);
}

void HeaderManager::OnGetAccountInfo() {
    auto gm = GameManager::Instance();
    ShowAccountInfo(gm && gm->AccountInfo ? &*gm->AccountInfo : nullptr);
}

void HeaderManager::ShowAccountInfo(const AccountModel* account) {
    if (!account) return;
    auto gm = GameManager::Instance();
    if (auto* text = TxtUserName.Get(); text && account->Nickname && !account->Nickname->empty())
        text->SetText(Utils::EscapeRichText(*account->Nickname));
    if (auto* text = TxtNumberSao.Get()) text->SetText(Utils::NumberGroup(account->GoldBalance));
    if (Exists(TxtGoldDescription)) {
        TxtGoldDescription->GetGameObject()->SetActive(true);
        TxtGoldDescription->SetText(Utils::GetCurrencyName(gm ? gm->CurrencyId : 1));
    }
    if (auto* text = TxtNumberXu.Get(); text && Exists(TxtNumberXu)) text->SetText(Utils::NumberGroup(account->CoinBalance));
    if (auto* avatar = ImgUserAvatar.Get(); avatar && gm) {
        const auto& sprites = gm->AvatarSprites;
        const size_t index = LobbyRules::AvatarPicture(account->AvatarIndex(), sprites.size());
        if (index < sprites.size()) avatar->SetSprite(sprites[index]);
    }
    LoadCountInbox();
}

void HeaderManager::LoadCountInbox() {
    Handle<HeaderManager> self(this);
    RequestInboxCount(this, [self](int count) {
        if (auto* h = self.Get()) h->ShowUnreadCount(count);
    });
}

void HeaderManager::ShowUnreadCount(int count) {
    if (count < 1) {
        SetShown(NotifyUnreadMsg, false);
        return;
    }
    SetShown(NotifyUnreadMsg, true);
    if (auto* text = TxtUnReadMsg.Get()) text->SetText(std::to_string(count));
}

void HeaderManager::Login() {
    const std::string userName = IfUsername ? IfUsername->GetText() : std::string();
    std::string password = IfPassword ? IfPassword->GetText() : std::string();
    Platform::Settings::Shared().SetString(UserNameSetting, userName);
    if (!Platform::CredentialStore::Shared().Write(PasswordEntry, password))
        Platform::Log::Warning("header: the password could not be remembered");
    if (auto gm = GameManager::Instance()) gm->Login(userName, password, "");
    Platform::WipeSecret(password);
}

void HeaderManager::OnClickBack() {
    auto gm = GameManager::Instance();
    if (!gm) return;
    switch (LobbyRules::BackActionFor(static_cast<int>(gm->UserState))) {
    case LobbyRules::BackAction::AskQuit:
        if (auto* dialog = gm->MessageYesNoConfirmer.Get()) {
            Handle<GameManager> core = gm;
            dialog->Show(Phrase("app006"), [core] {
                if (auto* g = core.Get()) g->QuitApp();
            });
        }
        break;
    case LobbyRules::BackAction::AskSignOut:
        if (auto* dialog = gm->MessageYesNoConfirmer.Get()) {
            Handle<HeaderManager> self(this);
            dialog->Show(Phrase("auth19"), [self] {
                if (auto* h = self.Get()) h->SignOut();
            });
        }
        break;
    case LobbyRules::BackAction::LeaveGameLobby:
        if (auto* chat = gm->ChatHub.Get()) chat->UnregisterChat(gm->ChatChannelCurGame);
        if (auto* hub = gm->CurGameHub.Get()) {
            hub->ExitLobby();
            hub->Reset();
        }
        gm->CurGameHub.Reset();
        if (auto* hub = gm->CurCasinoHub.Get()) {
            hub->ExitGame();
            hub->Reset();
        }
        gm->CurCasinoHub.Reset();
        gm->LoadScene("MenuScene");
        gm->UserState = GameManager::EUserState::NotChooseGame;
        break;
    case LobbyRules::BackAction::Nothing:
        break;
    }
}

void HeaderManager::SignOut() {
    auto gm = GameManager::Instance();
    if (!gm) return;
    if (FacebookSignedIn()) FacebookManager::Instance->CallFBLogout();
    if (auto* menu = dynamic_cast<::MenuManager*>(gm->MenuManager.Get())) menu->ShowLogOut();
    if (auto* hub = gm->MiniGameHub.Get()) hub->Reset();
    if (auto* hub = gm->ChatHub.Get()) hub->Reset();
    if (auto* menu = dynamic_cast<::MenuManager*>(gm->MenuManager.Get())) menu->CloseAllMinigame();
    std::map<EMiniGame, AutoSlotMiniGame> fresh;
    for (EMiniGame game : {EMiniGame::MiniPoker, EMiniGame::PhucSinh, EMiniGame::LuckyWild}) fresh[game] = AutoSlotMiniGame();
    GameManager::AutoSlotMiniGames = std::move(fresh);
    if (auto* connector = gm->Connector.Get()) {
        connector->AuthenToken = std::string();
        connector->IsLogin = false;
    }
    gm->AccountInfo.reset();
    gm->StockAccount.reset();
}

void HeaderManager::Update() {
    // The device's back key in the lobby.
    if (!Platform::Input::GetKeyDown(Platform::KeyCode::Escape)) return;
    auto menu = MenuManager::Instance();
    if (menu && menu->GetGameObject()->SceneId() == GetGameObject()->SceneId()) QuitApp();
}

void HeaderManager::QuitApp() {
    if (auto* google = GoogleAuthenManager::Inst.Get(); google && google->IsInitWebview) {
        google->CloseWebView();
        return;
    }
    auto gm = GameManager::Instance();
    if (!gm) return;
    if (auto* dialog = gm->MessageYesNoConfirmer.Get()) {
        Handle<GameManager> core = gm;
        dialog->Show(Phrase("app006"), [core] {
            if (auto* g = core.Get()) g->QuitApp();
        });
    }
}

void HeaderManager::ChangeLanguage() {
    Platform::Settings& settings = Platform::Settings::Shared();
    const std::pair<Handle<Platform::Toggle>*, const char*> toggles[] = {
        {&TgEnglish, "English"}, {&TgVietnamese, "Vietnamese"}, {&TgCambodia, "Cambodian"}, {&TgChinese, "Chinese"}};
    for (auto& [toggle, name] : toggles)
        if (auto* t = toggle->Get(); t && t->IsOn()) settings.SetString(LanguageSetting, name);
    SetLanguage(settings.GetString(LanguageSetting, "English"));
}

void HeaderManager::ChangeGraphic() {
    Platform::Application::SetVSyncCount(0);
    const bool low = TgGraphic && TgGraphic->IsOn();
    Platform::Application::SetTargetFrameRate(low ? 30 : 60);
    Platform::Settings::Shared().SetString(GraphicSetting, low ? "ON" : "OFF");
}

void HeaderManager::ShowSetting() { SetShown(PanelSetting, true); }
void HeaderManager::CloseSetting() { SetShown(PanelSetting, false); }

void HeaderManager::ShowMoreMenu() {
    _isShowMore = !_isShowMore;
    SetShown(ContentMenu, _isShowMore);
}

void HeaderManager::Reset() {
    if (auto* text = TxtUserName.Get()) text->SetText("");
    if (auto* text = TxtNumberSao.Get()) text->SetText("0");
    if (auto* text = TxtNumberXu.Get()) text->SetText("0");
    auto gm = GameManager::Instance();
    if (auto* avatar = ImgUserAvatar.Get(); avatar && gm && !gm->AvatarSprites.empty())
        avatar->SetSprite(gm->AvatarSprites[0]);
}

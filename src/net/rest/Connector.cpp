#include "net/rest/Connector.h"

#include <utility>

#include "core/MessageContext.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "net/rest/SignInScreens.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Json.h"

using Platform::Json::Raw;
namespace Http = Platform::Http;

namespace {

Platform::Handle<Connector> current;

constexpr float ToastSeconds = 3.5f;

std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

template <class I>
I* FindScreen() {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    return engine ? engine->FindObjectOfType<I>(true) : nullptr;
}

void SetVoiceToken(const std::string& token) {
    if (auto* voice = FindScreen<IVoiceTokenHolder>()) voice->SetVoiceToken(token);
}

void SetLoginMessage(const std::string& text) {
    if (auto* form = FindScreen<ILoginForm>()) form->SetMessage(text);
}

// Rules of the rows below.
constexpr AnswerRule kLogged{.guard = AnswerGuard::Log};
constexpr AnswerRule kUnguarded{.guard = AnswerGuard::None};

}  // namespace

// ---- rows: name, verb, endpoint, cookie, answer rule, transport action ----
const RestRow Connector::LoginRow{"Login", HttpVerb::Post, &DomainConfig::LoginUrl, true, kUnguarded,
                                  TransportAction::FailMe11};
const RestRow Connector::LoginOtpRow{"LoginOtp", HttpVerb::Post, &DomainConfig::AuthenOtpUrl, true, kUnguarded,
                                     TransportAction::None};
const RestRow Connector::LoginByFbRow{"LoginByFb", HttpVerb::Post, &DomainConfig::LoginFB, true, kUnguarded,
                                      TransportAction::FailMe11};
const RestRow Connector::LoginByGoogleRow{"LoginByGoogle", HttpVerb::Post, &DomainConfig::LoginGoogle, true,
                                          kUnguarded, TransportAction::FailMe11};
const RestRow Connector::LogoutRow{"Logout", HttpVerb::Get, &DomainConfig::LogoutUrl, true, kUnguarded,
                                   TransportAction::None};
const RestRow Connector::CheckAuthencationRow{"CheckAuthencation", HttpVerb::Get, &DomainConfig::CheckAuthenUrl, true,
                                              kLogged, TransportAction::None};
const RestRow Connector::RegisterRow{"Register", HttpVerb::Post, &DomainConfig::RegisterUrl, true, kUnguarded,
                                     TransportAction::FailMe11};
const RestRow Connector::UpdateNicknameRow{"UpdateNickname", HttpVerb::Post, &DomainConfig::UpdateNicknameUrl, true,
                                           kLogged, TransportAction::None};
const RestRow Connector::UpdateAccountRow{"UpdateAccount", HttpVerb::Post, &DomainConfig::UpdateAccountUrl, true,
                                          kLogged, TransportAction::FailMe11};
// An unreadable answer or a failed request reaches the caller that asked to hear of it (the
// sign-in completion); the other callers pass nothing and the failure is only logged.
const RestRow Connector::GetAccountInfoRow{"GetAccountInfo", HttpVerb::Get, &DomainConfig::GetAccountInfoUrl, true,
                                           {.guard = AnswerGuard::FixedText}, TransportAction::FailMe11};
const RestRow Connector::UpdateAvatarRow{"UpdateAvatar", HttpVerb::Post, &DomainConfig::UpdateAvatar, true,
                                         {.guard = AnswerGuard::FixedText, .failureTest = FailureTest::AnyButDone},
                                         TransportAction::FailMe11};
// The captcha rows report a failed request through their own action (the login form's "me48").
const RestRow Connector::GetCaptchaPortalRow{"GetCaptchaPortal", HttpVerb::Get, &DomainConfig::GetCaptchaUrl, true,
                                             kLogged, TransportAction::FailMe11};
const RestRow Connector::GetCaptchaRow{"GetCaptcha", HttpVerb::Get, &DomainConfig::GetAccountCaptcha, true, kLogged,
                                       TransportAction::FailMe11};
const RestRow Connector::GetCaptchaGameRow{"GetCaptchaGame", HttpVerb::Get, &DomainConfig::GetCaptchaGame, true,
                                           kLogged, TransportAction::None};
const RestRow Connector::GetIapListProductRow{"GetIapListProduct", HttpVerb::Get, &DomainConfig::IapGetListProduct,
                                              true, {.guard = AnswerGuard::None, .codeTextWithParameters = false},
                                              TransportAction::FailMe11};
const RestRow Connector::CreateIapOrderRow{"CreateIapOrder", HttpVerb::Post, &DomainConfig::IapCreateOrder, true,
                                           {.guard = AnswerGuard::None, .codeTextWithParameters = false},
                                           TransportAction::FailMe11};

Platform::Handle<Connector> Connector::Current() { return current; }

void Connector::Awake() {
    if (!current.IsAlive()) current = Platform::Handle<Connector>(this);
}

IConnectorHost* Connector::Manager() const {
    if (auto* host = GetComponent<IConnectorHost>()) return host;
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    return engine ? engine->FindObjectOfType<IConnectorHost>(true) : nullptr;
}

// ---- sign-in ----

void Connector::SignInTransportFailure(bool toast) {
    IsLogin = false;
    const std::string text = Phrase("me11");
    IConnectorHost* host = Manager();
    if (toast) {
        if (host) host->ShowMessage(text, ToastSeconds);
    } else {
        SetLoginMessage(text);
    }
    if (host) host->HideLoading();
}

void Connector::Login(const std::string& username, const std::string& password, const std::string& userCaptcha) {
    Table body;
    body["Username"] = username;
    body["Password"] = password;
    body["Md5Password"] = Utils::MD5(password);
    body["OTP"] = nullptr;
    body["Verify"] = _captcha ? Table(*_captcha) : Table(nullptr);
    body["Captcha"] = userCaptcha;
    Platform::Handle<Connector> self(this);
    Send(LoginRow, "", std::move(body),
         RestAnswer::RawText(LoginRow.answer, [self](const std::string& text) {
             if (Connector* c = self.Get()) c->MapLoginResult(text);
         }),
         [self](const std::string&) {
             if (Connector* c = self.Get()) c->SignInTransportFailure(false);
         });
}

void Connector::LoginOtp(const std::string& otp, const std::string& otpType, SuccessCallback callback) {
    Table body;
    body["Otp"] = otp;
    body["OtpType"] = otpType;
    Send(LoginOtpRow, "", std::move(body),
         [callback = std::move(callback)](const Http::Response& answer) {
             if (callback) callback(answer);
         },
         {});
}

void Connector::LoginByFb(const FBLoginResult& fbData) {
    Table body;
    body["accesstoken"] = fbData.access_token ? Table(*fbData.access_token) : Table(nullptr);
    body["fbId"] = fbData.user_id ? Table(*fbData.user_id) : Table(nullptr);
    body["serviceId"] = 100000;
    body["SourceID"] = 1;
    Platform::Handle<Connector> self(this);
    Send(LoginByFbRow, "", std::move(body),
         RestAnswer::RawText(LoginByFbRow.answer, [self](const std::string& text) {
             if (Connector* c = self.Get()) c->MapLoginResult(text);
         }),
         [self](const std::string&) {
             if (Connector* c = self.Get()) c->SignInTransportFailure(true);
         });
}

void Connector::LoginByGoogle(const std::string& userId, const std::string& token) {
    Table body;
    body["accesstoken"] = token;
    body["googleId"] = userId;
    body["serviceId"] = 100000;
    body["sourceId"] = 1;
    Platform::Handle<Connector> self(this);
    Send(LoginByGoogleRow, "", std::move(body),
         RestAnswer::RawText(LoginByGoogleRow.answer, [self](const std::string& text) {
             Connector* c = self.Get();
             if (!c) return;
             c->MapLoginResult(text);
             if (IConnectorHost* host = c->Manager()) host->HideLoading();
         }),
         [self](const std::string&) {
             if (Connector* c = self.Get()) c->SignInTransportFailure(true);
         });
}

void Connector::MapLoginResult(const std::string& loginResult) {
    IConnectorHost* host = Manager();
    std::string error;
    auto answer = Platform::Json::Read<ClientMessage<AccountModel>>(loginResult, &error);
    if (!answer) {
        Platform::Log::Error("The sign-in answer cannot be read: " + error);
        if (host) {
            host->HideLoading();  // the wait is over: the spinner goes with the answer
            host->ShowMessage(Phrase("me11"), ToastSeconds);
        }
        return;
    }
    if (answer->Code == ClientMessageCode::Done && answer->Data) {
        if (host) host->SetAccountInfo(answer->Data);
        SetToken(answer->Message);
        if (answer->Prms && !answer->Prms->empty()) SetVoiceToken(answer->Prms->front().ScalarText());
        if (host) host->LoginOK(false);
        return;
    }
    IsLogin = false;
    if (answer->Code == ClientMessageCode::Done) {
        // A "success" without the account is no sign-in: say so as for an unreadable answer.
        Platform::Log::Error("The sign-in answer carries no account");
        if (host) host->ShowLoginFail(Phrase("me11"));
        return;
    }
    if (host) host->ShowLoginFail(RestAnswer::CodeText(*answer));
    switch (answer->Code) {
    case ClientMessageCode::CaptchaRequired:
    case ClientMessageCode::CaptchaInvalid:
        _captcha = std::string();
        GetCaptchaPortal([](const Platform::Picture& image) {
            if (auto* form = FindScreen<ILoginForm>()) form->setCaptchaTexture(image);
        });
        break;
    case ClientMessageCode::OtpRequired:
        if (host) host->LoginOTP(answer->Prms && !answer->Prms->empty() ? answer->Prms->front().ScalarText() : "");
        break;
    case ClientMessageCode::NicknameRequired:
        if (auto* profile = FindScreen<IProfilePanel>()) profile->ShowUpdateProfile();
        break;
    default: break;
    }
}

void Connector::EndSessionLocally() {
    IsLogin = false;
    AuthenToken = std::string();
    SetVoiceToken("");
    RequestGate::EndAccountSession();
}

void Connector::Logout() {
    EndSessionLocally();
    // The request goes out with the session cookie, so the server can end the session; nothing
    // of it is kept on this side afterwards.
    Send(LogoutRow, "", nullptr, RestAnswer::Acknowledge({}), {});
    ClearCookiesSession();
    if (IConnectorHost* host = Manager()) host->OnLogout();
}

void Connector::CheckAuthencation(std::function<void(bool)> callback) {
    Platform::Handle<Connector> self(this);
    Send(CheckAuthencationRow, "", nullptr,
         RestAnswer::DataAnswer<Raw>(
             CheckAuthencationRow.answer,
             [self, callback = std::move(callback)](const ClientMessage<Raw>& m) {
                 Connector* c = self.Get();
                 if (!c) return;
                 if (m.Code == ClientMessageCode::Done) {
                     c->SetToken(m.Message);
                     if (callback) callback(true);
                 } else if (m.Code != ClientMessageCode::OtpRequired && m.Code != ClientMessageCode::NicknameRequired) {
                     if (callback) callback(false);
                 }
             }),
         {});
}

// ---- registration and account ----

void Connector::Register(const std::string& userName, const std::string& password, const std::string& userCaptcha,
                         std::function<void()> registerOk) {
    Table body;
    body["userName"] = userName;
    body["Password"] = password;
    body["Verify"] = _captcha ? Table(*_captcha) : Table(nullptr);
    body["Captcha"] = userCaptcha;
    Platform::Handle<Connector> self(this);
    auto setRegisterMessage = [](const std::string& text) {
        if (auto* form = FindScreen<IRegisterForm>()) form->SetMessage(text);
    };
    Send(RegisterRow, "", std::move(body),
         [self, registerOk = std::move(registerOk), setRegisterMessage](const Http::Response& response) {
             Connector* c = self.Get();
             if (!c) return;
             IConnectorHost* host = c->Manager();
             if (host) host->HideLoading();
             std::string error;
             auto m = Platform::Json::Read<ClientMessage<AccountModel>>(response.Text(), &error);
             if (!m) {
                 c->IsLogin = false;
                 setRegisterMessage(error);
                 return;
             }
             if (static_cast<int32_t>(m->Code) < 0) {
                 c->IsLogin = false;
                 setRegisterMessage(RestAnswer::CodeText(*m));
                 return;
             }
             if (m->Code == ClientMessageCode::NicknameRequired) {
                 if (auto* profile = FindScreen<IProfilePanel>()) profile->ShowUpdateProfile();
             }
             if (registerOk) registerOk();
         },
         [self, setRegisterMessage](const std::string& text) {
             Connector* c = self.Get();
             if (!c) return;
             setRegisterMessage(text);
             if (IConnectorHost* host = c->Manager()) host->HideLoading();
         });
}

void Connector::UpdateNickname(const std::string& nickname, std::function<void()> callbackOk,
                               std::function<void(const std::string&)> callbackFail) {
    Table body;
    body["nickname"] = nickname;
    Platform::Handle<Connector> self(this);
    auto refused = callbackFail;
    Send(UpdateNicknameRow, "", std::move(body),
         RestAnswer::Checked<AccountModel>(
             UpdateNicknameRow.answer,
             [self, callbackOk = std::move(callbackOk), refused](const ClientMessage<AccountModel>& m) {
                 Connector* c = self.Get();
                 if (!c) return;
                 // The sign-in it completes needs the account: an answer without one is a refusal.
                 // A "success" without it is never shown as "Success.": it reads as an unreadable
                 // answer does.
                 if (!m.Data) {
                     if (refused)
                         refused(m.Code == ClientMessageCode::Done ? Phrase("me11") : RestAnswer::CodeText(m));
                     return;
                 }
                 const AccountModel& account = *m.Data;
                 IConnectorHost* host = c->Manager();
                 if (host) host->SetAccountInfo(account);
                 c->SetToken(m.Message);
                 if (callbackOk) callbackOk();
                 if (host) host->LoginOK(true);
             },
             std::move(callbackFail)),
         {});
}

void Connector::UpdateAccount(const std::string& mobile, const std::string& passport, const std::string& email,
                              const std::string& tavlo,
                              std::function<void(const ClientMessage<Raw>&)> callBack,
                              std::function<void(const std::string&)> callBackFail) {
    Table body;
    body["Mobile"] = mobile;
    body["Passport"] = passport;
    body["Email"] = email;
    body["Tavlo"] = tavlo;
    Platform::Handle<Connector> self(this);
    Send(UpdateAccountRow, "", std::move(body),
         [self, callBack = std::move(callBack)](const Http::Response& response) {
             Connector* c = self.Get();
             if (!c) return;
             if (IConnectorHost* host = c->Manager()) host->HideLoading();
             RestAnswer::DataAnswer<Raw>(UpdateAccountRow.answer, [c, &callBack](const ClientMessage<Raw>& m) {
                 // A refusal carries its reason in Message, never a token.
                 if (m.Code == ClientMessageCode::Done) c->SetToken(m.Message);
                 if (callBack) callBack(m);
             })(response);
         },
         [callBackFail = std::move(callBackFail)](const std::string& text) {
             if (callBackFail) callBackFail(text);
         });
}

void Connector::GetAccountInfo(int32_t currencyId, std::function<void()> callback,
                               std::function<void(const std::string&)> refused) {
    Platform::Handle<Connector> self(this);
    auto refuse = [self, refused](const std::string& text) {
        if (self.Get() && refused) refused(text);
    };
    Send(GetAccountInfoRow, "?currencyID=" + std::to_string(currencyId), nullptr,
         RestAnswer::DataAnswer<AccountModel>(
             GetAccountInfoRow.answer,
             [self, callback = std::move(callback), refuse](const ClientMessage<AccountModel>& m) {
                 Connector* c = self.Get();
                 if (!c) return;
                 if (m.Code != ClientMessageCode::Done) return refuse(RestAnswer::CodeText(m));
                 const AccountModel& account = RestAnswer::Require(m.Data, "the account answer has no account");
                 if (IConnectorHost* host = c->Manager()) {
                     host->SetAccountInfo(account);
                     host->UpdateAccountInfo();
                 }
                 if (callback) callback();
             },
             refuse),
         refuse);
}

void Connector::UpdateAvatar(const std::string& id, std::function<void()> callBackSuccess,
                             std::function<void(const std::string&)> callBackFail) {
    Table body;
    body["Avatar"] = id;
    Platform::Handle<Connector> self(this);
    auto fail = [callBackFail](const std::string&) {
        if (callBackFail) callBackFail(Phrase("me11"));
    };
    Send(UpdateAvatarRow, "", std::move(body),
         RestAnswer::Checked<Raw>(
             UpdateAvatarRow.answer,
             [self, callBackSuccess = std::move(callBackSuccess)](const ClientMessage<Raw>& m) {
                 if (Connector* c = self.Get()) c->SetToken(m.Message);
                 if (callBackSuccess) callBackSuccess();
             },
             fail),
         fail);
}

// ---- captchas ----

Connector::SuccessCallback Connector::CaptchaAnswer(
    std::function<void(const Platform::Picture&, const std::string&)> deliver) {
    Platform::Handle<Connector> self(this);
    return RestAnswer::DataAnswer<std::vector<std::string>>(
        kLogged, [self, deliver = std::move(deliver)](const ClientMessage<std::vector<std::string>>& m) {
            Connector* c = self.Get();
            if (!c) return;
            const auto& data = RestAnswer::Require(m.Data, "the captcha answer has no data");
            if (data.empty()) throw RestAnswer::Unreadable("the captcha answer has no token");
            c->_captcha = data[0];
            if (data.size() < 2) throw RestAnswer::Unreadable("the captcha answer has no picture");
            const auto bytes = Platform::Crypto::Base64Decode(data[1]);
            if (!bytes) throw RestAnswer::Unreadable("the captcha picture is not Base64");
            std::string error;
            auto image = Platform::Picture::Decode(*bytes, &error);
            if (!image) throw RestAnswer::Unreadable("the captcha picture cannot be decoded: " + error);
            if (deliver) deliver(*image, data[0]);
        });
}

std::function<void(const std::string&)> Connector::CaptchaTransportFailure() {
    Platform::Handle<Connector> self(this);
    return [self](const std::string&) {
        SetLoginMessage(Phrase("me48"));
        if (Connector* c = self.Get())
            if (IConnectorHost* host = c->Manager()) host->HideLoading();
    };
}

void Connector::GetCaptchaPortal(CaptchaCallback callback) {
    Send(GetCaptchaPortalRow, "", nullptr,
         CaptchaAnswer([callback = std::move(callback)](const Platform::Picture& image, const std::string&) {
             if (callback) callback(image);
         }),
         CaptchaTransportFailure());
}

void Connector::GetCaptcha(CaptchaCallback callback) {
    Send(GetCaptchaRow, "", nullptr,
         CaptchaAnswer([callback = std::move(callback)](const Platform::Picture& image, const std::string&) {
             if (callback) callback(image);
         }),
         CaptchaTransportFailure());
}

void Connector::GetCaptchaPaymentAndAccount(
    const std::string& url, bool isUseCookie,
    std::function<void(const Platform::Picture& image, const std::string& token)> callback) {
    GET(url, isUseCookie, CaptchaAnswer(std::move(callback)), {});
}

void Connector::GetCaptchaGame(CaptchaCallback callback) {
    Send(GetCaptchaGameRow, "", nullptr,
         CaptchaAnswer([callback = std::move(callback)](const Platform::Picture& image, const std::string&) {
             if (callback) callback(image);
         }),
         {});
}

// ---- store purchase ----

void Connector::GetIapListProduct(int32_t currencyId, int32_t moneyType,
                                  std::function<void(const std::vector<Raw>&)> callbackSuccess,
                                  std::function<void(const std::string&)> callbackFail) {
    if (IConnectorHost* host = Manager()) host->ShowLoading();
    Platform::Handle<Connector> self(this);
    Send(GetIapListProductRow,
         "?CurrencyID=" + std::to_string(currencyId) + "&moneyType=" + std::to_string(moneyType), nullptr,
         [self, callbackSuccess = std::move(callbackSuccess), callbackFail](const Http::Response& response) {
             Connector* c = self.Get();
             if (!c) return;
             if (IConnectorHost* host = c->Manager()) host->HideLoading();
             std::string error;
             auto m = Platform::Json::Read<ClientMessage<std::vector<Raw>>>(response.Text(), &error);
             if (!m) {
                 // The payment screen shows what the server sent.
                 if (callbackFail) callbackFail(response.Text());
                 return;
             }
             if (static_cast<int32_t>(m->Code) < 0) {
                 if (callbackFail) callbackFail(RestAnswer::CodeText(*m, false));
             } else if (callbackSuccess) {
                 callbackSuccess(m->Data.value_or(std::vector<Raw>{}));
             }
         },
         [self](const std::string& text) {
             Connector* c = self.Get();
             if (!c) return;
             if (IConnectorHost* host = c->Manager()) {
                 host->ShowMessage(text, ToastSeconds);
                 host->HideLoading();
             }
         });
}

void Connector::CreateIapOrder(int32_t currencyId, const std::string& receiptdata, const std::string& payload,
                               const std::string& productId, std::function<void(const Raw&)> callBack,
                               int32_t moneyType, std::function<void()> callBackFail) {
    Table body;
    body["MoneyType"] = moneyType;
    body["ProductID"] = productId;
    body["ReceiptData"] = receiptdata;
    body["CurrencyID"] = currencyId;
    body["SystemPayload"] = payload;
    if (IConnectorHost* host = Manager()) host->ShowLoading();
    Platform::Handle<Connector> self(this);
    Send(CreateIapOrderRow, "", std::move(body),
         [self, callBack = std::move(callBack), callBackFail](const Http::Response& response) {
             Connector* c = self.Get();
             if (!c) return;
             IConnectorHost* host = c->Manager();
             bool accepted = false;
             RestAnswer::DataAnswer<Raw>(CreateIapOrderRow.answer, [host, &callBack, &accepted](const ClientMessage<Raw>& m) {
                 const auto code = static_cast<int32_t>(m.Code);
                 if (code < 0) {
                     // -89 is refused without a toast.
                     if (code != -89 && host) host->ShowMessage(RestAnswer::CodeText(m, false), ToastSeconds);
                 } else {
                     accepted = true;
                     if (callBack) callBack(m.Data.value_or(Raw()));
                 }
             })(response);
             if (host) host->HideLoading();
             if (!accepted && callBackFail) callBackFail();
         },
         [self, callBackFail](const std::string&) {
             if (Connector* c = self.Get())
                 if (IConnectorHost* host = c->Manager()) host->HideLoading();
             if (callBackFail) callBackFail();
         });
}

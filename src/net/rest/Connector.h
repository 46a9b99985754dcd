#pragma once
// Connector: the portal's REST client, one component on the app core's object for the whole run.
// Each operation is one row (verb, endpoint of the loaded address table, answer rule, transport
// action) plus its query or body and its side effects; the rows here are the sign-in family:
// password, Facebook and Google sign-in, the one-time-password step, the sign-in answer handling,
// token refresh, logout, registration, nickname, security fields, avatar, the account fetch, the
// four captchas and the two store-purchase operations.
//
// The sign-in answer handling (MapLoginResult) ends every way of signing in: success (code 0 with
// an account) stores the account, the bearer token and the voice token and completes the sign-in
// in the app core; anything else shows the login form with the code's text and, by code, fetches
// a captcha, opens the one-time-password form or the nickname form.
//
// _captcha holds the token of the latest captcha any form fetched; every operation that carries
// a captcha sends it back as "Verify". The bearer token is never replaced by an empty value.
//
// Sign-out (Logout) ends the session on this side whatever the server answers: the token and the
// session cookie are forgotten once the logout request is on its way, and an account or token
// answer to a request made before the sign-out stores nothing.
//
// The other operation families (inbox and VIP, slots and wheels, mini games, retired games,
// security, payments, transfers) come from their own classes, which send through this connector
// and read its captcha token.
//
// Operations read their endpoints from the loaded configuration, so they are used only once one
// is loaded. Callbacks run on the main thread; none runs after the connector is destroyed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/records/AccountModel.h"
#include "net/rest/BaseConnector.h"
#include "net/rest/ClientMessage.h"
#include "net/rest/ConnectorInbox.h"
#include "net/rest/ConnectorMiniGames.h"
#include "net/rest/ConnectorPayments.h"
#include "net/rest/ConnectorRetiredGames.h"
#include "net/rest/ConnectorSecurity.h"
#include "net/rest/ConnectorSlots.h"
#include "net/rest/ConnectorTransfers.h"
#include "net/rest/FBLoginResult.h"
#include "net/rest/IConnectorHost.h"
#include "platform/engine/assets/Picture.h"
#include "platform/json/Raw.h"

class Connector final : public BaseConnector,
                        public ConnectorInbox,
                        public ConnectorSlots,
                        public ConnectorMiniGames,
                        public ConnectorRetiredGames,
                        public ConnectorSecurity,
                        public ConnectorPayments,
                        public ConnectorTransfers {
public:
    // Sign-in rows.
    static const RestRow LoginRow, LoginOtpRow, LoginByFbRow, LoginByGoogleRow, LogoutRow, CheckAuthencationRow;
    // Registration and account rows.
    static const RestRow RegisterRow, UpdateNicknameRow, UpdateAccountRow, GetAccountInfoRow, UpdateAvatarRow;
    // Captcha and store-purchase rows.
    static const RestRow GetCaptchaPortalRow, GetCaptchaRow, GetCaptchaGameRow, GetIapListProductRow,
        CreateIapOrderRow;

    // The app core's connector (the first one made that is still alive); none before it exists.
    static Platform::Handle<Connector> Current();

    // The token of the latest captcha fetched by any form; absent until the first one arrives.
    std::optional<std::string> _captcha;

    // ---- sign-in, logout and token refresh ----
    void Login(const std::string& username, const std::string& password, const std::string& userCaptcha);
    // The finished answer goes unchanged to `callback`; a failed request makes no call.
    void LoginOtp(const std::string& otp, const std::string& otpType, SuccessCallback callback);
    void LoginByFb(const FBLoginResult& fbData);
    void LoginByGoogle(const std::string& userId, const std::string& token);
    // The sign-in answer handling of the three sign-in operations, on the answer body.
    void MapLoginResult(const std::string& loginResult);
    void Logout();
    // Signed out on this side only (no request): flag, bearer and voice tokens, and the answers
    // still on their way to the session.
    void EndSessionLocally();
    // Code 0: the answer's Message becomes the bearer token, then callback(true); codes 2 and 3
    // make no call; any other code callback(false).
    void CheckAuthencation(std::function<void(bool)> callback);

    // ---- registration and account ----
    void Register(const std::string& userName, const std::string& password, const std::string& userCaptcha,
                  std::function<void()> registerOk = {});
    void UpdateNickname(const std::string& nickname, std::function<void()> callbackOk,
                        std::function<void(const std::string&)> callbackFail);
    void UpdateAccount(const std::string& mobile, const std::string& passport, const std::string& email,
                       const std::string& tavlo, std::function<void(const ClientMessage<Platform::Json::Raw>&)> callBack,
                       std::function<void(const std::string&)> callBackFail = {});
    // Code 0 replaces the app core's account, raises its update and runs `callback`; any other
    // code, an unreadable answer or a failed request gives `refused` the text to show.
    void GetAccountInfo(int32_t currencyId, std::function<void()> callback = {},
                        std::function<void(const std::string&)> refused = {});
    void UpdateAvatar(const std::string& id, std::function<void()> callBackSuccess,
                      std::function<void(const std::string&)> callBackFail);

    // ---- captchas ----
    using CaptchaCallback = std::function<void(const Platform::Picture& image)>;
    void GetCaptchaPortal(CaptchaCallback callback);
    void GetCaptcha(CaptchaCallback callback);
    // `url` as given; `isUseCookie` takes no part.
    void GetCaptchaPaymentAndAccount(const std::string& url, bool isUseCookie,
                                     std::function<void(const Platform::Picture& image, const std::string& token)> callback);
    void GetCaptchaGame(CaptchaCallback callback);

    // ---- store purchase (the products and the order answer are the payment screens' records) ----
    void GetIapListProduct(int32_t currencyId, int32_t moneyType,
                           std::function<void(const std::vector<Platform::Json::Raw>&)> callbackSuccess,
                           std::function<void(const std::string&)> callbackFail);
    // `moneyType` is that of the list the product came from (1 gold, 0 coin); `callBackFail` runs
    // when the order is not accepted (refused, failed in transport or unreadable).
    void CreateIapOrder(int32_t currencyId, const std::string& receiptdata, const std::string& payload,
                        const std::string& productId, std::function<void(const Platform::Json::Raw&)> callBack,
                        int32_t moneyType = 1, std::function<void()> callBackFail = {});

    std::string TypeName() const override { return "Connector"; }

protected:
    void Awake() override;
    // The operation families send through this connector and read its captcha token.
    BaseConnector& Rest() override { return *this; }
    std::optional<std::string> CaptchaToken() const override { return _captcha; }

private:
    // The app core this connector reports to (on its own object); none in isolation.
    IConnectorHost* Manager() const;
    // The captcha answer handling shared by the four captcha operations: `_captcha` from the
    // answer, then `deliver` with the decoded picture and the token.
    SuccessCallback CaptchaAnswer(std::function<void(const Platform::Picture&, const std::string&)> deliver);
    // A transport failure of a captcha fetched for a form.
    std::function<void(const std::string&)> CaptchaTransportFailure();
    void SignInTransportFailure(bool toast);
};

#pragma once
// Darorud2Api: the game's REST calls of the start-up. Each is a POST of a JSON object through the
// portal's connector (common headers, bearer token, session cookie; no time-out or retry of its
// own) and ends in one ResponseData for its callback: the body and HTTP status of an answer with
// a body, errorCode kNoData for an answer without one, isTimeOut for a transport failure.

#include <functional>
#include <optional>
#include <string>

#include "fish_b/logic/ResponseData.h"
#include "net/rest/BaseConnector.h"
#include "platform/engine/assets/Picture.h"

namespace Vantora {

class Darorud2Api {
public:
    using Callback = std::function<void(const ResponseData&)>;

    static void RequestProcess2(const std::string& url, BaseConnector::Table body, bool useCookie, Callback callback);
    static void GetUrlApiDarorud2(Callback callback);
    static void GetGameDataDarorud2(Callback callback);
    static void GetIpServerV2(Callback callback);

    // The lobby's and popups' lists; the per-player ones add "?currencyId=" and the currency.
    static void GetHistoryGameDarorud2(Callback callback);
    static void GetHistoryCashInDarorud2(Callback callback);
    static void GetHistoryCashOutDarorud2(Callback callback);
    static void GetTopJackpotDarorud2(Callback callback);
    static void GetTopWinDarorud2(Callback callback);
    // Sends nothing before the endpoint table names its address; the callback then gets no record
    // at once.
    static void GetJackpotValue(std::function<void(const ResponseData*)> callback);

    // The shop's captcha: a GET whose answer is a JSON array of four texts (token, Base64 image,
    // check value, time). The three texts replace the kept ones together and the decoded image
    // goes to the callback; a failed request, another body or an image that does not decode
    // calls nothing.
    static void GetPelumoCaptcha(std::function<void(const Platform::Picture&)> callback);
    // The check of the typed text with the kept captcha's token, time and check value.
    static void PelumoVerifyCaptcha(const std::string& text, Callback callback);
    struct Captcha {
        std::string token, md5, time;
    };
    static const Captcha& CurrentCaptcha() { return captcha_; }

    // `url` + "?currencyId=" + the portal's currency.
    static std::string WithCurrency(const std::string& url);

    // The connector the calls go through: the app core's, unless one is set (tests).
    static void SetConnector(BaseConnector* connector) { connector_ = connector; }

private:
    static BaseConnector* Connector();
    // A POST of "{}" to `url`.
    static void PostEmpty(const std::string& url, Callback callback);
    static inline BaseConnector* connector_ = nullptr;
    static inline Captcha captcha_;
};

}  // namespace Vantora

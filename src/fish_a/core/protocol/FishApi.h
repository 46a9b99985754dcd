#pragma once
// FishApi: fish game A's REST calls. Each posts a JSON object to an address of the endpoint table
// and hands a fresh ResponseData to its callback on the main thread: the body and HTTP status
// when the transport finished (kNoBody when the body is empty), isTimeOut when it failed (then a
// toast "NOT_CONNECT_AUTHEN_SERVER" shows first). The start-up calls leave that toast to their
// asker, and so do the popups' calls behind the loading panel (UnderLoading), each of which tells it only while
// its own wait still stands: a failure after the wait's deadline has told the player is not told
// again.

#include <cstdint>
#include <functional>
#include <string>

#include "fish_a/core/model/GameData.h"
#include "fish_a/core/model/ResponseData.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/core/protocol/PortalSession.h"
#include "platform/engine/assets/Picture.h"

namespace Vurev {

struct APIUrlConfig;

class FishApi {
public:
    using Callback = std::function<void(const ResponseData&)>;

    // Whether a transport failure shows its toast here, or the asker tells it (TellTransportFailure).
    enum class TransportWord { Here, Asker };
    static void RequestProcess(const std::string& url, const std::string& jsonBody, Callback callback,
                               TransportWord word = TransportWord::Here);
    static void TellTransportFailure();
    // The answer of a request behind the loading panel, made when the request is sent (after the
    // panel is shown): hides that wait, tells a transport failure and hands the answer on. Once the
    // wait it was asked under ran out, the player was told at the deadline and the answer or
    // failure is dropped.
    static Callback UnderLoading(Callback callback);
    // The configuration call: {"Version": 11} to the configuration address.
    static void GetUrlApi(const std::string& configUrl, Callback callback, TransportWord word = TransportWord::Here);
    // The start-up chain's calls; their askers tell a transport failure.
    static void GetGameData(Callback callback);
    static void GetIpServer(int32_t clientType, SERVER_CONNECT serverConnect, Callback callback);

    // The screens' calls of the current currency: each posts {} to its endpoint followed by
    // "?currencyId=" and the currency, whatever the endpoint already holds. The lists of the rank,
    // history and profile popups leave a transport failure to their asker; the jackpot poll not.
    static void GetListJackpot(Callback callback, int32_t currencyId = PortalSession::CurrencyId());
    static void GetListJackpotNormalRoom(Callback callback, int32_t currencyId = PortalSession::CurrencyId());
    // The battle ranking and the older jackpot list: {} to the endpoint as it stands.
    static void GetListJackpotBattleRoom(Callback callback);
    static void GetJackpotHistory(Callback callback);
    static void GetRankTopWin(Callback callback, int32_t currencyId = PortalSession::CurrencyId());
    static void GetHistoryGame(Callback callback, int32_t currencyId = PortalSession::CurrencyId());
    static void GetHistoryCashIn(Callback callback, int32_t currencyId = PortalSession::CurrencyId());
    static void GetHistoryCashOut(Callback callback, int32_t currencyId = PortalSession::CurrencyId());
    // Today's kills by fish type: {} to the endpoint as it stands.
    static void GetListKillFish(Callback callback);

    // The shop's captcha: a GET of GET_SHOP_CAPTCHA whose body is a JSON array of the token and a
    // Base64 picture; `callback` gets both, the picture at its decoded size. Any failure only logs
    // "can't Get Captcha" and never calls back. The token is never logged.
    using CaptchaCallback = std::function<void(const std::string& token, const Platform::Picture& picture)>;
    static void GetCaptcha(CaptchaCallback callback);
    // The check of the player's answer: {"Verify": token, "Text": answer} to VERIFY_SHOP_CAPTCHA;
    // its asker tells a transport failure (UnderLoading).
    static void VerifyCaptcha(const std::string& verify, const std::string& userCaptcha, Callback callback);

    // True when a fish REST answer may be used; otherwise false, after one command popup when
    // `showError` is set.
    static bool CheckErrorFromServerAPI(const ResponseData& response, COMMAND_SERVER command, bool showError);
    // True when the game data is loaded and its switch of `function` is on; otherwise false after
    // the "FEATURELOCK" popup.
    static bool CheckFunction(FUNCTION_NAME function);

private:
    // Posts `body` to an endpoint of the table ("" while the table is missing, which fails).
    static void Post(std::string APIUrlConfig::*endpoint, std::string suffix, const std::string& body,
                     Callback callback, TransportWord word = TransportWord::Here);
    static void PostWithCurrency(std::string APIUrlConfig::*endpoint, int32_t currencyId, Callback callback,
                                 TransportWord word = TransportWord::Here);
};

}  // namespace Vurev

/*
 * Sends the game's REST calls and judges their answers. Post looks an address up in the fetched
 * endpoint table and RequestProcess sends the request and packs the outcome into a ResponseData;
 * GetUrlApi takes its address from the caller instead, and GetCaptcha sends a GET of its own. A
 * callback wrapped by UnderLoading is tied to the loading wait that was current at the wrapping.
 * CheckErrorFromServerAPI tells a caller whether an answer counts as a success. The endpoint table
 * has to be fetched before the calls that use it, or their address is empty.
 */
#include "fish_a/core/protocol/FishApi.h"

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/PortalSession.h"
#include "fish_a/core/protocol/ServerMessageAdapter.h"
#include "platform/engine/core/Engine.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/core/Log.h"
#include "platform/http/HttpClient.h"

namespace Vurev {

namespace Http = Platform::Http;

namespace {

void Authorize(Http::Request& request) {
    // Without a token the request carries no Authorization header at all, not an empty bearer
    // value.
    if (const std::string token = PortalSession::Token(); !token.empty())
        request.AddHeader("Authorization", "Bearer " + token);
}

// The body of the captcha check. The member names serve as the JSON keys, so renaming one changes
// what the server receives.
struct CaptchaCheck {
    std::string Verify, Text;
    PORTAL_JSON_FIELDS(Verify, Text)
};

}  // namespace

void FishApi::TellTransportFailure() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowToastPopup("NOT_CONNECT_AUTHEN_SERVER");
}

void FishApi::RequestProcess(const std::string& url, const std::string& jsonBody, Callback callback,
                             TransportWord word) {
    Http::Request request = Http::Request::Post(url, jsonBody);
    request.AddHeader("Content-Type", "application/json");
    Authorize(request);
    auto& http = Platform::Engine::Current().Service<Http::HttpClient>();
    http.Send(std::move(request), [callback = std::move(callback), word](const Http::Response& answer) {
        ResponseData data;
        // The HTTP status is not judged here: a 303 with a body is passed on with errorCode 0, and
        // CheckErrorFromServerAPI sorts it out.
        if (answer.IsFinished()) {
            if (answer.body.empty()) {
                data.errorCode = ResponseData::kNoBody;
            } else {
                data.data = answer.Text();
                data.statusCodeSardane = static_cast<int32_t>(answer.status);
            }
        } else {
            data.isTimeOut = true;
            Platform::Log::Info("fish: a REST call failed in transport");
            // A callback made by UnderLoading shows this same toast itself, so a call using one
            // should pass the other word, or the player is told twice.
            if (word == TransportWord::Here) TellTransportFailure();
        }
        if (callback) callback(data);
    });
}

// Wrap the callback once the request's loading screen is up: the wait is read at the wrapping, not
// when the answer arrives. With no screen manager at that moment the wait is 0, and an answer with
// wait 0 is never dropped here.
FishApi::Callback FishApi::UnderLoading(Callback callback) {
    const IScreenManager* asking = IScreenManager::getInst();
    const int64_t wait = asking ? asking->LoadingWait() : 0;
    return [callback = std::move(callback), wait](const ResponseData& response) {
        // If the request began under wait 5 and wait 6 is showing when the answer comes, the
        // loading screen stays up but the callback still runs, provided wait 5 did not run out.
        if (IScreenManager* screens = IScreenManager::getInst()) {
            // A dropped answer reaches neither the toast nor the callback, so the callback is no
            // place for cleanup that has to happen.
            if (wait != 0 && screens->LoadingRanOut(wait)) {
                Platform::Log::Info("fish: an answer after its loading wait ran out, dropped");
                return;
            }
            // Another wait shown since is not this request's to end.
            if (const int64_t now = screens->LoadingWait(); now == 0 || now == wait) screens->HiddenLoadingScreen();
        }
        if (response.isTimeOut) TellTransportFailure();
        if (callback) callback(response);
    };
}

void FishApi::GetUrlApi(const std::string& configUrl, Callback callback, TransportWord word) {
    RequestProcess(configUrl, "{\"Version\":" + std::to_string(Config::Version_code) + "}", std::move(callback), word);
}

// The endpoint is a pointer to a member of the table and is resolved at each call, so a table
// replaced by a later start-up is used from the next call on.
void FishApi::Post(std::string APIUrlConfig::*endpoint, std::string suffix, const std::string& body,
                   Callback callback, TransportWord word) {
    const auto& urls = RivuDazaruApiConfig::Instance().apiUrlConfig;
    RequestProcess(urls ? (*urls).*endpoint + suffix : std::string(), body, std::move(callback), word);
}

// The currency travels in the query and the body is an empty object: currency 2 appends
// "?currencyId=2". The endpoint itself must therefore not already contain a query.
void FishApi::PostWithCurrency(std::string APIUrlConfig::*endpoint, int32_t currencyId, Callback callback,
                               TransportWord word) {
    Post(endpoint, "?currencyId=" + std::to_string(currencyId), "{}", std::move(callback), word);
}

void FishApi::GetGameData(Callback callback) {
    Post(&APIUrlConfig::GET_GAME_DATA_URL, "", "{}", std::move(callback), TransportWord::Asker);
}

void FishApi::GetIpServer(int32_t clientType, SERVER_CONNECT serverConnect, Callback callback) {
    Post(&APIUrlConfig::GET_IP_SERVER, "",
         "{\"clientType\":" + std::to_string(clientType) +
             ",\"Server\":" + std::to_string(static_cast<int32_t>(serverConnect)) + "}",
         std::move(callback), TransportWord::Asker);
}

void FishApi::GetListJackpot(Callback callback, int32_t currencyId) {
    // Names no word, so the default declared for PostWithCurrency applies, unlike the other
    // currency lists, which pass Asker.
    PostWithCurrency(&APIUrlConfig::GET_LIST_JACKPOT, currencyId, std::move(callback));
}

void FishApi::GetListJackpotNormalRoom(Callback callback, int32_t currencyId) {
    PostWithCurrency(&APIUrlConfig::GET_JACKPOT_NORMAL_HISTORY, currencyId, std::move(callback), TransportWord::Asker);
}

void FishApi::GetListJackpotBattleRoom(Callback callback) {
    Post(&APIUrlConfig::GET_JACKPOT_BATTLE_HISTORY, "", "{}", std::move(callback), TransportWord::Asker);
}

void FishApi::GetJackpotHistory(Callback callback) {
    Post(&APIUrlConfig::GET_JACKPOT_HISTORY, "", "{}", std::move(callback), TransportWord::Asker);
}

void FishApi::GetRankTopWin(Callback callback, int32_t currencyId) {
    PostWithCurrency(&APIUrlConfig::GET_TOP_WINNER, currencyId, std::move(callback), TransportWord::Asker);
}

void FishApi::GetHistoryGame(Callback callback, int32_t currencyId) {
    PostWithCurrency(&APIUrlConfig::GET_HISTORY, currencyId, std::move(callback), TransportWord::Asker);
}

void FishApi::GetHistoryCashIn(Callback callback, int32_t currencyId) {
    PostWithCurrency(&APIUrlConfig::GET_CASH_IN_URL, currencyId, std::move(callback), TransportWord::Asker);
}

void FishApi::GetHistoryCashOut(Callback callback, int32_t currencyId) {
    PostWithCurrency(&APIUrlConfig::GET_CASH_OUT_URL, currencyId, std::move(callback), TransportWord::Asker);
}

void FishApi::GetListKillFish(Callback callback) {
    Post(&APIUrlConfig::GET_DEAD_FISH_IN_DAY, "", "{}", std::move(callback), TransportWord::Asker);
}

void FishApi::GetCaptcha(CaptchaCallback callback) {
    const auto& urls = RivuDazaruApiConfig::Instance().apiUrlConfig;
    Http::Request request = Http::Request::Get(urls ? urls->GET_SHOP_CAPTCHA : std::string());
    Authorize(request);
    auto& http = Platform::Engine::Current().Service<Http::HttpClient>();
    http.Send(std::move(request), [callback = std::move(callback)](const Http::Response& answer) {
        // The answer is an array of texts: the first is handed to the callback as it came, the
        // second is the picture in Base64. Each step yields nothing when the one before it failed,
        // so the single test of picture covers them all, and texts is known to be set once it
        // passes.
        auto texts = answer.IsFinished() ? Platform::Json::Read<std::vector<std::string>>(answer.Text()) : std::nullopt;
        auto bytes = texts && texts->size() >= 2 ? Platform::Crypto::Base64Decode((*texts)[1]) : std::nullopt;
        auto picture = bytes ? Platform::Picture::Decode(*bytes) : std::nullopt;
        if (!picture) {
            // The callback does not run on a failure, so a caller must not depend on it to end a
            // waiting state.
            Platform::Log::Info("can't Get Captcha");
            return;
        }
        if (callback) callback((*texts)[0], *picture);
    });
}

void FishApi::VerifyCaptcha(const std::string& verify, const std::string& userCaptcha, Callback callback) {
    // The player's text goes through the JSON writer and is not joined in by hand like the numbers
    // of GetIpServer, since it may contain quotes.
    Post(&APIUrlConfig::VERIFY_SHOP_CAPTCHA, "", Platform::Json::Write(CaptchaCheck{verify, userCaptcha}),
         std::move(callback), TransportWord::Asker);
}

// Returns true when the answer counts as a success. Every refusal returns false after at most one
// popup; with showError false, or without a screen manager, the verdict is the same but nothing is
// shown.
bool FishApi::CheckErrorFromServerAPI(const ResponseData& response, COMMAND_SERVER command, bool showError) {
    IScreenManager* screens = showError ? IScreenManager::getInst() : nullptr;
    const auto popup = [screens](const std::string& text, COMMAND_SERVER kind) {
        if (screens) screens->ShowCommandPopup(text, kind);
    };
    const auto connectError = [&] {
        popup(VerrinLocalization::GetTranslationText("ERROR_CONNECT_SERVER_LOGIC"), COMMAND_SERVER::GET_GAME_DATA_FAIL);
    };
    // Has to come before the status test: a failed or empty answer keeps status 0, which that test
    // accepts.
    if (response.isTimeOut || response.errorCode != 0) {
        connectError();
        return false;
    }
    if (response.statusCodeSardane == 200 || response.statusCodeSardane == 0) return true;
    if (response.statusCodeSardane != 303) {
        popup(VerrinLocalization::GetTranslationText("SYSTEM_ERROR"), COMMAND_SERVER::NONE);
        return false;
    }
    std::string error;
    auto refusal = Platform::Json::Read<ResponseSardane>(response.data, &error);
    if (!refusal) {
        Platform::Log::Info("fish: a refusal body that does not read: " + error);
        connectError();
        return false;
    }
    // These two codes use the BLOCK_USER kind whatever command the caller passed.
    if (refusal->ErrorCode == -48 || refusal->ErrorCode == -10001) {
        std::string text = ServerMessageAdapter::GetMessageServerApi(refusal->ErrorCode);
        // An adapter text shorter than three characters counts as missing, and the server's
        // description is shown instead.
        popup(text.size() < 3 ? refusal->Description : text, COMMAND_SERVER::BLOCK_USER);
        return false;
    }
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    // With this switch on, the text is looked up by the error code; otherwise the server's
    // description is shown as sent. Game data not yet fetched counts as off.
    if (data && data->LockFunction.IsOpenVerifyCaptcha)
        popup(ServerMessageAdapter::GetMessageServerApi(refusal->ErrorCode), command);
    else
        popup(refusal->Description, command);
    return false;
}

// Until the game data is fetched, every function counts as locked. A false result has already
// asked for the popup, so the caller needs no message of its own.
bool FishApi::CheckFunction(FUNCTION_NAME function) {
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    if (data && data->LockFunction.GetFunction(function)) return true;
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowCommandPopup(VerrinLocalization::GetTranslationText("FEATURELOCK"), COMMAND_SERVER::COMMING_SOON);
    return false;
}

}  // namespace Vurev

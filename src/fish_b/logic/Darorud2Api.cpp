/*
 * Turns the game's REST calls into requests on one connector and their outcomes into ResponseData.
 * The list and start-up calls look up an address, add the currency where needed and go through
 * PostEmpty to RequestProcess2, which sorts the result into answered, empty or failed. The captcha
 * pair differs: the fetch is a GET that keeps three texts in a static, and the check sends them
 * back, so a fetch has to succeed before a check means anything.
 */
#include "fish_b/logic/Darorud2Api.h"

#include "core/appcore/GameManager.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

namespace {

// An address of the loaded endpoint table; empty before it.
std::string Address(std::string APIUrlConfig::*member) {
    // Either the holder or its table may be absent early in the start-up; the empty string
    // returned then is what callers and RequestProcess2 test for.
    const auto* holder = Darorud2ApiConfig::Current();
    return holder && holder->ApiUrlConfig ? (*holder->ApiUrlConfig).*member : std::string();
}

// Gives a call that was never sent the same result as a transport failure, so callbacks handle one
// case.
ResponseData Failed() {
    ResponseData data;
    data.isTimeOut = true;
    return data;
}

}  // namespace

BaseConnector* Darorud2Api::Connector() {
    // A connector set by SetConnector wins; otherwise it is looked up on each call, so no pointer
    // to the manager's connector is kept here.
    if (connector_) return connector_;
    auto gm = GameManager::Instance();
    return gm ? gm->Connector.Get() : nullptr;
}

void Darorud2Api::RequestProcess2(const std::string& url, BaseConnector::Table body, bool useCookie,
                                  Callback callback) {
    BaseConnector* connector = Connector();
    if (!connector || url.empty()) {
        Platform::Log::Warning("fish b: a REST call without a connector or an address");
        // This callback runs before RequestProcess2 returns, so a caller must be ready for its
        // answer at once.
        if (callback) callback(Failed());
        return;
    }
    connector->POST(
        url, std::move(body), useCookie,
        [callback](const Platform::Http::Response& answer) {
            ResponseData data;
            // An empty body yields kNoData whatever the HTTP status, and the status is not passed
            // on. An answer with a body keeps its status even for an error, so the callback has to
            // look at it.
            if (answer.body.empty()) {
                data.errorCode = ResponseData::kNoData;
            } else {
                data.data = answer.Text();
                data.statusCodeSardane = static_cast<int32_t>(answer.status);
            }
            if (callback) callback(data);
        },
        [callback] {
            if (callback) callback(Failed());
        });
}

void Darorud2Api::GetUrlApiDarorud2(Callback callback) { PostEmpty(CONFIG::CONFIG_URL, std::move(callback)); }

void Darorud2Api::GetGameDataDarorud2(Callback callback) {
    PostEmpty(Address(&APIUrlConfig::GetGameDataUrl), std::move(callback));
}

void Darorud2Api::GetIpServerV2(Callback callback) {
    PostEmpty(Address(&APIUrlConfig::GetServerLogicIp), std::move(callback));
}

void Darorud2Api::PostEmpty(const std::string& url, Callback callback) {
    RequestProcess2(url, BaseConnector::Table::object(), false, std::move(callback));
}

std::string Darorud2Api::WithCurrency(const std::string& url) {
    auto gm = GameManager::Instance();
    // Without a manager the currency is 1: "/list" becomes "/list?currencyId=1".
    return url + "?currencyId=" + std::to_string(gm ? gm->CurrencyId : 1);
}

void Darorud2Api::GetHistoryGameDarorud2(Callback callback) {
    PostEmpty(WithCurrency(Address(&APIUrlConfig::GetUserPlayHistory)), std::move(callback));
}

void Darorud2Api::GetHistoryCashInDarorud2(Callback callback) {
    PostEmpty(WithCurrency(Address(&APIUrlConfig::GetUserCashIn)), std::move(callback));
}

void Darorud2Api::GetHistoryCashOutDarorud2(Callback callback) {
    PostEmpty(WithCurrency(Address(&APIUrlConfig::GetUserCashOut)), std::move(callback));
}

void Darorud2Api::GetTopJackpotDarorud2(Callback callback) {
    PostEmpty(WithCurrency(Address(&APIUrlConfig::GetTopRankingUrl)), std::move(callback));
}

void Darorud2Api::GetTopWinDarorud2(Callback callback) {
    PostEmpty(Address(&APIUrlConfig::GetTopInterestRanking), std::move(callback));
}

void Darorud2Api::GetJackpotValue(std::function<void(const ResponseData*)> callback) {
    const std::string url = Address(&APIUrlConfig::GetJackpotValue);
    // Tested before WithCurrency, whose result is never empty and would hide a missing address
    // from RequestProcess2.
    if (url.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    PostEmpty(WithCurrency(url), [callback = std::move(callback)](const ResponseData& answer) {
        if (callback) callback(&answer);
    });
}

void Darorud2Api::GetPelumoCaptcha(std::function<void(const Platform::Picture&)> callback) {
    BaseConnector* connector = Connector();
    const std::string url = Address(&APIUrlConfig::GetCaptCha);
    if (!connector || url.empty()) {
        Platform::Log::Debug("can't Get Captcha");
        return;
    }
    connector->GET(
        url, false,
        [callback = std::move(callback)](const Platform::Http::Response& answer) {
            auto texts = Platform::Json::Read<std::vector<std::string>>(answer.Text());
            // Four texts are needed because indexes 0 to 3 are read below.
            if (!texts || texts->size() < 4) {
                Platform::Log::Debug("can't Get Captcha");
                return;
            }
            auto bytes = Platform::Crypto::Base64Decode((*texts)[1]);
            auto picture = bytes ? Platform::Picture::Decode(*bytes) : std::nullopt;
            if (!picture) {
                Platform::Log::Debug("can't Get Captcha");
                return;
            }
            // Stored only once the picture has decoded, so a failed fetch leaves the earlier
            // texts, which belong to the picture still shown. They are in place before the
            // callback runs.
            captcha_ = {(*texts)[0], (*texts)[2], (*texts)[3]};
            if (callback) callback(*picture);
        },
        [] { Platform::Log::Debug("can't Get Captcha"); });
}

// The texts sent are those of the latest successful fetch; a newer captcha replaces them even
// while an older picture is being answered.
void Darorud2Api::PelumoVerifyCaptcha(const std::string& text, Callback callback) {
    BaseConnector::Table body = BaseConnector::Table::object();
    body["Verify"] = captcha_.token;
    body["Text"] = text;
    body["Time"] = captcha_.time;
    body["CaptchaMd5"] = captcha_.md5;
    RequestProcess2(Address(&APIUrlConfig::ValidateCaptCha), std::move(body), true, std::move(callback));
}

}  // namespace Vantora

/*
 * Answers logins from a script, a provider or a default cancel, and keeps the signed-in state that
 * follows from them. LogInWithReadPermissions picks the source of the answer, and Deliver posts it
 * to the engine's queue, so a login callback does not run inside the call that asked for it. The
 * signed-in flag and user id change when that posted task runs, just before the callback.
 */
#include "platform/social/SocialSdk.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Platform {

SocialLoginResult SocialLoginResult::Success(const std::string& userId, const std::string& accessToken,
                                             const std::vector<std::string>& granted) {
    nlohmann::ordered_json raw;
    raw["is_logged_in"] = true;
    raw["user_id"] = userId;
    raw["access_token"] = accessToken;
    raw["granted_permissions"] = granted;
    raw["declined_permissions"] = nlohmann::json::array();
    raw["callback_id"] = "1";
    SocialLoginResult r;
    // The `replace` handler swaps invalid UTF-8 in the id, token or permissions for a replacement
    // character; the default handler would throw.
    r.RawResult = raw.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return r;
}

SocialLoginResult SocialLoginResult::Cancel() {
    SocialLoginResult r;
    r.Cancelled = true;
    return r;
}

SocialLoginResult SocialLoginResult::Failure(std::string error) {
    SocialLoginResult r;
    r.Error = std::move(error);
    return r;
}

SocialSdk::SocialSdk(Engine& engine) : engine_(engine) {}

void SocialSdk::Init(std::string appId, std::function<void()> onInitComplete) {
    initialized_ = true;
    appId_ = std::move(appId);
    // The flag is already set here, so a login may start before `onInitComplete` has run.
    if (onInitComplete) engine_.Queue().Post(std::move(onInitComplete));
}

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
    // Recorded ahead of the checks, so refused and cancelled logins count as requests too.
    requests_.push_back(permissions);
    if (!initialized_) {
        Deliver(SocialLoginResult::Failure("the social SDK is not initialised"), std::move(callback));
        return;
    }
    if (!scripted_.empty()) {
        SocialLoginResult next = std::move(scripted_.front());
        scripted_.pop_front();
        Deliver(std::move(next), std::move(callback));
        return;
    }
    if (provider_) {
        // The provider may answer at once or much later; only the first answer counts.
        auto once = std::make_shared<LoginCallback>(std::move(callback));
        provider_(permissions, [this, once](SocialLoginResult result) {
            if (!*once) return;
            // The exchange empties the shared callback, which makes the test above drop a second
            // answer.
            Deliver(std::move(result), std::exchange(*once, nullptr));
        });
        return;
    }
    Deliver(SocialLoginResult::Cancel(), std::move(callback));
}

void SocialSdk::Deliver(SocialLoginResult result, LoginCallback callback) {
    engine_.Queue().Post([this, result = std::move(result), callback = std::move(callback)] {
        // An error or a cancel leaves an earlier sign-in as it was.
        if (!result.Error && !result.Cancelled) {
            // With exceptions off, text that is not JSON gives a discarded value, which is no
            // object and so counts as signed out.
            auto raw = nlohmann::json::parse(result.RawResult, nullptr, false);
            bool in = raw.is_object() && raw.value("is_logged_in", false);
            loggedIn_ = in;
            userId_ = in && raw.contains("user_id") && raw["user_id"].is_string() ? raw["user_id"].get<std::string>() : "";
        }
        if (!callback) return;
        // The state is already updated, so a throwing callback costs a log line and not the login.
        try {
            callback(result);
        } catch (const std::exception& e) {
            Log::Error(std::string("social login callback failed: ") + e.what());
        } catch (...) {
            Log::Error("social login callback failed");
        }
    });
}

void SocialSdk::LogOut() {
    loggedIn_ = false;
    userId_.clear();
}

}  // namespace Platform

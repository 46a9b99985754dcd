#pragma once
// AuthenConnector: a second, simpler HTTP client component that posts form fields (URL-encoded)
// with a deadline of its own: 10 s of real time. It adds no headers and no cookie of the REST
// client. No screen uses it; it stands beside BaseConnector as another way to post an
// authentication form (answer record: AuthenModel).
//
// The request is done within the deadline: an error (transport, or an HTTP error status) is
// logged with the address, then callbackOk gets the answer in either case. Past the deadline:
// callbackFail, and the request is released so a late answer is never delivered.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/http/Response.h"

namespace Platform::Http {
class Transfer;
}

class AuthenConnector : public Platform::Component {
public:
    static constexpr float REQUEST_TIMEOUT = 10;

    using Fields = std::vector<std::pair<std::string, std::string>>;
    using SuccessCallback = std::function<void(const Platform::Http::Response&)>;
    using FailCallback = std::function<void()>;
    using WebRequest = std::shared_ptr<Platform::Http::Transfer>;

    // Posts one form field per entry, in order; `isUseCookie` takes no part.
    void POST(const std::string& url, const Fields& allParams, bool isUseCookie, SuccessCallback callbackOk,
              FailCallback callbackFail);
    Platform::Routine RequestHttp(WebRequest www, SuccessCallback callbackOk, FailCallback callbackFail);
    // Releases the request at once; nothing for none.
    static void ClearWWW(WebRequest& www);

    // The error text of a finished request: the transport error, or "HTTP <status>" for an error
    // status; empty when it succeeded.
    static std::string ErrorText(const Platform::Http::Response& response);

    std::string TypeName() const override { return "AuthenConnector"; }
};

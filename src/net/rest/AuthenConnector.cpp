/*
 * Posts a form and waits for it frame by frame against a real-time deadline. POST builds and sends
 * the request, then RequestHttp polls it, calls one of the two callbacks and releases it through
 * ClearWWW.
 */
#include "net/rest/AuthenConnector.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/http/Form.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Transfer.h"

namespace Http = Platform::Http;

void AuthenConnector::POST(const std::string& url, const Fields& allParams, bool /*isUseCookie*/,
                           SuccessCallback callbackOk, FailCallback callbackFail) {
    Http::Form form;
    for (const auto& [name, value] : allParams) form.AddField(name, value);
    WebRequest www = GetEngine().Service<Http::HttpClient>().Send(Http::Request::PostForm(url, form));
    StartCoroutine(RequestHttp(std::move(www), std::move(callbackOk), std::move(callbackFail)));
}

Platform::Routine AuthenConnector::RequestHttp(WebRequest www, SuccessCallback callbackOk, FailCallback callbackFail) {
    if (!www) co_return;
    Platform::Engine& engine = GetEngine();
    const double start = engine.RealtimeSinceStartup();
    while (!www->IsDone() && engine.RealtimeSinceStartup() - start < REQUEST_TIMEOUT) co_await Platform::NextFrame();

    // Asked again after the loop, so an answer that comes in on the last frame still counts, even
    // just past the deadline.
    if (www->IsDone()) {
        const Http::Response& answer = www->GetResponse();
        if (std::string error = ErrorText(answer); !error.empty())
            Platform::Log::Error(error + " " + www->Url());
        if (callbackOk) callbackOk(answer);
    } else if (callbackFail) {
        callbackFail();
    }
    // Released only after the callback has returned, since `answer` is a reference obtained from
    // the request.
    ClearWWW(www);
}

void AuthenConnector::ClearWWW(WebRequest& www) {
    if (!www) return;
    www->Dispose();
    www.reset();
}

std::string AuthenConnector::ErrorText(const Http::Response& response) {
    // Checked before the status, which only counts for a finished request; the state's name stands
    // in for a missing error text.
    if (!response.IsFinished()) return response.error.empty() ? Http::StateName(response.state) : response.error;
    if (response.status >= 400) return "HTTP " + std::to_string(response.status);
    return {};
}

#include "platform/webview/WebView.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Screen.h"
#include "platform/http/HttpClient.h"
#include "platform/webview/WebAddress.h"
#include "platform/webview/WebCookieJar.h"

namespace Platform {

namespace {

bool IsRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

WebViewError ErrorOf(const Http::Response& r) {
    switch (r.state) {
        case Http::RequestState::ConnectionTimedOut:
        case Http::RequestState::TimedOut: return WebViewError::Timeout;
        default: break;
    }
    if (r.error.find("resolve") != std::string::npos) return WebViewError::HostLookup;
    if (r.error.find("connect") != std::string::npos) return WebViewError::Connect;
    return WebViewError::Unknown;
}

}  // namespace

WebView::WebView() = default;

WebView::~WebView() {
    if (transfer_) transfer_->Dispose();
}

WebCookieJar& WebView::Cookies() const { return GetEngine().Service<WebCookieJar>(); }

void WebView::ClearCookies() { Cookies().Clear(); }

Http::HttpClient& WebView::Client() {
    if (!client_) {
        Http::HttpClient::Options options;
        options.maxBodyBytes = MaxPageBytes;
        client_ = std::make_unique<Http::HttpClient>(GetEngine(), options);
    }
    return *client_;
}

void WebView::Awake() {
    screenWidth_ = Screen::Width();
    screenHeight_ = Screen::Height();
}

void WebView::Update() {
    if (Screen::Width() != screenWidth_ || Screen::Height() != screenHeight_) {
        screenWidth_ = Screen::Width();
        screenHeight_ = Screen::Height();
        OnOrientationChanged.Raise();
    }
}

void WebView::OnDestroy() {
    EndLoad();
    OnPageStarted.Clear();
    OnPageFinished.Clear();
    OnPageError.Clear();
    OnOrientationChanged.Clear();
}

bool WebView::Current(uint64_t id) const {
    const GameObject* go = GetGameObject();
    return loading_ && id == loadId_ && go && !go->IsDestroying() && !IsDestroying();
}

void WebView::EndLoad() {
    ++loadId_;
    loading_ = false;
    if (transfer_) {
        transfer_->Dispose();
        transfer_.reset();
    }
    if (routine_) {
        StopCoroutine(routine_);
        routine_ = {};
    }
}

void WebView::StopLoading() { EndLoad(); }

void WebView::LoadUrl(const std::string& address) {
    if (IsDestroying() || (GetGameObject() && GetGameObject()->IsDestroying())) return;
    EndLoad();
    loading_ = true;
    routine_ = StartCoroutine(Navigate(loadId_, address));
    if (!routine_) loading_ = false;  // an inactive object runs no routines
}

Routine WebView::Navigate(uint64_t id, std::string address) {
    co_await NextFrame();
    for (int hop = 0;; ++hop) {
        if (!Current(id)) co_return;
        url_ = address;
        OnPageStarted.Raise(address);
        if (!Current(id)) co_return;

        auto parsed = WebAddress::Parse(address);
        if (!parsed) {
            loading_ = false;
            OnPageError.Raise(static_cast<int32_t>(WebViewError::BadUrl), "not a valid address");
            co_return;
        }
        if (!parsed->IsHttp()) {
            loading_ = false;
            OnPageError.Raise(static_cast<int32_t>(WebViewError::UnsupportedScheme), "no handler for the address");
            co_return;
        }

        // The fragment stays in the page, it is not sent.
        WebAddress target = *parsed;
        target.fragment.reset();
        Http::Request request = Http::Request::Get(target.ToString());
        request.followRedirects = false;
        request.AddHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        if (!userAgent_.empty()) request.AddHeader("User-Agent", userAgent_);
        request.cookies = Cookies().CookiesFor(target);

        auto transfer = Client().Send(std::move(request));
        transfer_ = transfer;
        const Http::Response& r = co_await transfer->Wait();
        if (transfer_ == transfer) transfer_.reset();
        if (!Current(id)) co_return;
        if (r.state != Http::RequestState::Finished) {
            loading_ = false;
            OnPageError.Raise(static_cast<int32_t>(ErrorOf(r)), r.error.empty() ? std::string("load failed") : r.error);
            co_return;
        }
        for (const auto& value : r.GetHeaders("set-cookie")) Cookies().SetFromHeader(target, value);

        const std::string* location = IsRedirect(r.status) ? r.GetHeader("location") : nullptr;
        if (location) {
            auto next = WebAddress::Resolve(address, *location);
            if (!next) {
                loading_ = false;
                OnPageError.Raise(static_cast<int32_t>(WebViewError::BadUrl), "redirect to an invalid address");
                co_return;
            }
            if (hop >= MaxRedirects) {
                loading_ = false;
                OnPageError.Raise(static_cast<int32_t>(WebViewError::RedirectLoop), "too many redirects");
                co_return;
            }
            // A redirect keeps the fragment of the address it came from when it names none.
            if (parsed->fragment && next->find('#') == std::string::npos) *next += "#" + *parsed->fragment;
            address = std::move(*next);
            continue;
        }

        loading_ = false;
        pageText_ = r.body;
        if (history_.empty() || history_.back() != address) history_.push_back(address);
        OnPageFinished.Raise(static_cast<int32_t>(r.status), address);
        co_return;
    }
}

bool WebView::HandleBackKey() {
    if (!backButtonEnabled_ || history_.size() < 2) return false;
    history_.pop_back();
    std::string previous = history_.back();
    history_.pop_back();  // reached again when it finishes loading
    LoadUrl(previous);
    return true;
}

void WebView::Show(bool, bool, float) { visible_ = true; }

void WebView::Hide(bool, bool, float) { visible_ = false; }

void WebView::SetFrame(int x, int y, int width, int height) {
    frame_ = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height));
}

std::string WebView::Describe() const {
    std::string text = visible_ ? "shown" : "hidden";
    if (loading_) text += ", loading";
    if (auto a = WebAddress::Parse(url_)) text += ", " + a->ForLog();
    return text;
}

}  // namespace Platform

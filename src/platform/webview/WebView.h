#pragma once
// WebView: an in-app browser window on a scene object, for pages that the program shows inside
// itself (a provider's sign-in pages). It loads an address and reports, on the main thread and
// always on a later frame than the call that caused it:
//   - OnPageStarted(address) for every address it reaches, the first one and each redirect target,
//     before that address is requested;
//   - OnPageFinished(status, address) when a page has arrived (any HTTP status);
//   - OnPageError(code, message) when a page could not be loaded (code: one of WebViewError).
// A handler may load another address, hide the view or destroy its object; from then on the
// current load reports nothing more. Once the object is being destroyed nothing is reported.
//
// This implementation follows pages over real HTTP with the program's HTTP client: it sends the
// user agent and the cookies of the shared cookie store, stores the cookies that answers set, and
// follows redirects itself (at most MaxRedirects) so that every hop is reported. It draws nothing:
// a drawn front end may later show the page's text (PageText). It keeps no page cache, so
// ClearCache has nothing to drop. Addresses of other schemes are reported as started and then fail
// with UnsupportedScheme, as a device web view does with an address no app handles.
//
// Main thread only. Addresses may carry sign-in codes, so the web view never logs them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Math.h"
#include "platform/http/Transfer.h"

namespace Platform {

namespace Http {
class HttpClient;
}
class WebCookieJar;

// Error codes of OnPageError.
enum class WebViewError : int32_t {
    Unknown = -1,
    HostLookup = -2,
    Connect = -6,
    Timeout = -8,
    RedirectLoop = -9,
    UnsupportedScheme = -10,
    BadUrl = -12,
};

class WebView : public Component {
public:
    static constexpr int MaxRedirects = 20;
    static constexpr int64_t MaxPageBytes = 8ll * 1024 * 1024;

    WebView();
    ~WebView() override;
    WebView(const WebView&) = delete;

    Event<std::string> OnPageStarted;
    Event<int32_t, std::string> OnPageFinished;
    Event<int32_t, std::string> OnPageError;
    // The screen size changed (the device turned); the owner sets the frame again.
    Event<> OnOrientationChanged;

    // Starts loading `address`, ending any load in progress.
    void LoadUrl(const std::string& address);
    // Ends the load in progress; it reports nothing more.
    void StopLoading();
    bool IsLoading() const { return loading_; }
    // The address of the page being loaded or shown (the last one reached); empty before any.
    const std::string& GetUrl() const { return url_; }
    // The body of the last page that finished loading.
    const std::string& PageText() const { return pageText_; }

    // Shows or hides the window. A front end animates over `duration` seconds with the given
    // effects; the state is set at once.
    void Show(bool fade = false, bool slide = false, float duration = 0.4f);
    void Hide(bool fade = false, bool slide = false, float duration = 0.4f);
    bool IsVisible() const { return visible_; }

    // Position and size on the screen, in screen pixels.
    void SetFrame(int x, int y, int width, int height);
    Rect Frame() const { return frame_; }

    void ClearCache() {}
    // Removes every cookie of the shared store.
    void ClearCookies();
    WebCookieJar& Cookies() const;

    // Empty: the HTTP client's own.
    void SetUserAgent(std::string userAgent) { userAgent_ = std::move(userAgent); }
    const std::string& UserAgent() const { return userAgent_; }

    // Whether the back key goes back in the page history; when it is off (or there is nothing to go
    // back to) HandleBackKey leaves the key to the program.
    void SetBackButtonEnabled(bool enabled) { backButtonEnabled_ = enabled; }
    bool BackButtonEnabled() const { return backButtonEnabled_; }
    bool HandleBackKey();

    std::string Describe() const override;
    std::string TypeName() const override { return "WebView"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine Navigate(uint64_t id, std::string address);
    bool Current(uint64_t id) const;
    void EndLoad();
    Http::HttpClient& Client();

    std::unique_ptr<Http::HttpClient> client_;
    std::shared_ptr<Http::Transfer> transfer_;
    RoutineHandle routine_;
    uint64_t loadId_ = 0;
    bool loading_ = false;
    std::string url_;
    std::string pageText_;
    std::vector<std::string> history_;
    bool visible_ = false;
    Rect frame_{};
    std::string userAgent_;
    bool backButtonEnabled_ = true;
    int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace Platform

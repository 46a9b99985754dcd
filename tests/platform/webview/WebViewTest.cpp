// The web view following real pages: every address it reaches is reported, cookies and the user
// agent travel, failures are reported as page errors, and nothing is reported once it is closed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Screen.h"
#include "platform/webview/WebCookieJar.h"
#include "platform/webview/WebView.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/EngineTest.h"

using Platform::WebView;
using Platform::WebViewError;
using Sandbox::SandboxAnswer;
using Sandbox::SandboxRequest;

namespace {

// Runs a WebView against a local HTTP sandbox whose routes redirect, echo the cookie header or
// answer with an error status. The fixture turns the view's started, finished and error callbacks
// into strings in one shared list, in the order they arrive. A test loads an address, pumps frames
// until the list ends in a finish or an error, and compares what was collected. Between loads the
// list has to be cleared, since an old finish would otherwise pass for the new one.
SandboxAnswer Redirect(int status, std::string location, std::string cookie = {}) {
    SandboxAnswer a = SandboxAnswer::Text(status, "");
    a.headers.emplace_back("Location", std::move(location));
    if (!cookie.empty()) a.headers.emplace_back("Set-Cookie", std::move(cookie));
    return a;
}

class WebViewTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        server.AddRoute("GET", "/start", [](const SandboxRequest&) { return Redirect(302, "/hop?n=1", "S=abc; Path=/"); });
        // A relative target: against /hop?n=1 it resolves to /page#top, the query of the hop being
        // dropped.
        server.AddRoute("GET", "/hop", [](const SandboxRequest&) { return Redirect(303, "page#top"); });
        // Echoes the Cookie header into the page, so a test can read from PageText what the view
        // sent.
        server.AddRoute("GET", "/page", [](const SandboxRequest& r) {
            return SandboxAnswer::Text(200, "<p>cookie " + r.Header("Cookie") + "</p>", "text/html");
        });
        server.AddRoute("GET", "/missing", [](const SandboxRequest&) { return SandboxAnswer::Text(404, "no"); });
        server.AddRoute("GET", "/loop", [](const SandboxRequest&) { return Redirect(302, "/loop"); });
        // The target's scheme is not http, so the view can report this hop but not fetch it.
        server.AddRoute("GET", "/app", [](const SandboxRequest&) { return Redirect(302, "com.portal.app:/cb?code=1"); });
        ASSERT_TRUE(server.Start());
        view = Platform::GameObject::Create("WebView")->AddComponent<WebView>();
        view->OnPageStarted.Subscribe([this](std::string a) { events.push_back("started " + a); });
        view->OnPageFinished.Subscribe(
            [this](int32_t s, std::string a) { events.push_back("finished " + std::to_string(s) + " " + a); });
        view->OnPageError.Subscribe([this](int32_t c, std::string) { events.push_back("error " + std::to_string(c)); });
    }
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
    // Looks at the last event only, so a "started" that follows a finish makes it false again.
    bool Settled() const {
        return !events.empty() && (events.back().starts_with("finished") || events.back().starts_with("error"));
    }

    Sandbox::HttpSandbox server;
    WebView* view = nullptr;
    std::vector<std::string> events;
};

TEST_F(WebViewTest, ReportsEveryHopAndCarriesCookiesAndUserAgent) {
    view->SetUserAgent("PortalTest/1.0");
    view->LoadUrl(Url("/start"));
    EXPECT_TRUE(events.empty()) << "events come on a later frame, after the caller subscribed";
    ASSERT_TRUE(RunUntilReal([&] { return Settled(); }));
    const std::vector<std::string> want = {
        "started " + Url("/start"),
        "started " + Url("/hop?n=1"),
        "started " + Url("/page#top"),
        "finished 200 " + Url("/page#top"),
    };
    // Comparing the whole list also proves that the redirects in between raise no finish of their
    // own.
    EXPECT_EQ(events, want);
    EXPECT_EQ(view->GetUrl(), Url("/page#top"));
    EXPECT_EQ(view->PageText(), "<p>cookie S=abc</p>") << "the cookie set on the first hop came back";
    for (const auto& r : server.Requests()) {
        EXPECT_EQ(r.Header("User-Agent"), "PortalTest/1.0") << r.target;
        EXPECT_EQ(r.target.find('#'), std::string::npos) << "fragments are not sent";
    }
    EXPECT_EQ(view->Cookies().Count(), 1u);
    view->ClearCookies();
    EXPECT_EQ(view->Cookies().Count(), 0u);
}

TEST_F(WebViewTest, FailuresAreReportedAsPageErrorsOrStatuses) {
    // Starting and stopping a server yields an address with a real port on which nobody listens
    // any more, so the connection fails at once without leaving the machine.
    Sandbox::HttpSandbox closed;
    ASSERT_TRUE(closed.Start());
    std::string refused = closed.BaseUrl() + "/x";
    closed.Stop();

    // A 404 is still a page that arrived, so it ends in a finish with its status; the error codes
    // are for loads that gave no page.
    const std::pair<std::string, std::string> cases[] = {
        {Url("/missing"), "finished 404 " + Url("/missing")},
        {Url("/loop"), "error " + std::to_string(static_cast<int>(WebViewError::RedirectLoop))},
        {Url("/app"), "error " + std::to_string(static_cast<int>(WebViewError::UnsupportedScheme))},
        {"not an address", "error " + std::to_string(static_cast<int>(WebViewError::BadUrl))},
        {refused, "error " + std::to_string(static_cast<int>(WebViewError::Connect))},
    };
    for (const auto& [address, want] : cases) {
        // Without this, Settled would be true at once from the case before.
        events.clear();
        view->LoadUrl(address);
        ASSERT_TRUE(RunUntilReal([&] { return Settled(); })) << address;
        // Just the last event is compared, because a redirecting case reports its started hops
        // first.
        EXPECT_EQ(events.back(), want) << address;
        EXPECT_FALSE(view->IsLoading());
    }
    // The custom-scheme target was reported before it failed, as a device web view does.
    view->LoadUrl(Url("/app"));
    // Clearing after LoadUrl loses nothing, as the load's events come on a later frame. Entry 0 is
    // then the start of /app and entry 1 its redirect target.
    events.clear();
    ASSERT_TRUE(RunUntilReal([&] { return Settled(); }));
    EXPECT_EQ(events[1], "started com.portal.app:/cb?code=1");
}

TEST_F(WebViewTest, NothingIsReportedAfterAHandlerClosesTheView) {
    int started = 0;
    // Runs beside the fixture's own handler, which still records both starts. The second start is
    // /hop?n=1, so the view is destroyed from inside its own callback in the middle of a redirect
    // chain.
    view->OnPageStarted.Subscribe([&](std::string a) {
        if (++started == 2) Platform::Destroy(view->GetGameObject());
        (void)a;
    });
    view->LoadUrl(Url("/start"));
    ASSERT_TRUE(RunUntilReal([&] { return started == 2; }));
    // Keeps the frames going after the close, so that a late event would have time to show up.
    RunFor(0.5);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(events.size(), 2u) << "no later hop, finish or error";
    // The one request is /start, which shows that a hop is reported before it is requested and
    // that a handler can still stop it.
    EXPECT_EQ(server.RequestCount(), 1u) << "the second hop was not requested";
}

TEST_F(WebViewTest, ANewLoadEndsTheOneInProgress) {
    view->LoadUrl(Url("/start"));
    // No frame has run since the first call, so /start must not even report a start.
    view->LoadUrl(Url("/missing"));
    ASSERT_TRUE(RunUntilReal([&] { return Settled(); }));
    const std::vector<std::string> want = {"started " + Url("/missing"), "finished 404 " + Url("/missing")};
    EXPECT_EQ(events, want);
}

TEST_F(WebViewTest, BackKeyAndOrientation) {
    view->SetBackButtonEnabled(false);
    view->LoadUrl(Url("/missing"));
    ASSERT_TRUE(RunUntilReal([&] { return Settled(); }));
    view->LoadUrl(Url("/page"));
    // Drops the finish of /missing, so the wait below is for /page. The history now holds /missing
    // and then /page.
    events.clear();
    ASSERT_TRUE(RunUntilReal([&] { return Settled(); }));
    // There is a page to go back to, so the refusal comes from the switch alone.
    EXPECT_FALSE(view->HandleBackKey()) << "switched off: the key is the program's";
    view->SetBackButtonEnabled(true);
    // True means the view took the key; it then loads the previous address again, and a page that
    // answered 404 counts as history too.
    EXPECT_TRUE(view->HandleBackKey());
    events.clear();
    ASSERT_TRUE(RunUntilReal([&] { return Settled(); }));
    EXPECT_EQ(events.back(), "finished 404 " + Url("/missing"));

    int turned = 0;
    view->OnOrientationChanged.Subscribe([&] { ++turned; });
    const int w = Platform::Screen::Width(), h = Platform::Screen::Height();
    // Swapping the two sizes turns the screen, and swapping them back is a second turn that also
    // restores the size. Each change gets its own frame, hence the count of 2.
    Platform::Screen::SetSize(h, w);
    Step();
    Platform::Screen::SetSize(w, h);
    Step();
    EXPECT_EQ(turned, 2);
}

}  // namespace

// The web view's cookie store: which cookies a page may set and which go back where.

#include <gtest/gtest.h>

#include "platform/webview/WebAddress.h"
#include "platform/webview/WebCookieJar.h"
#include "support/EngineTest.h"

using Platform::WebAddress;
using Platform::WebCookieJar;

namespace {

// Feeds Set-Cookie header values to a cookie jar as if a given page had sent them, then asks which
// cookies would go to other addresses. The jar is built on the test engine, so advancing the
// engine's clock makes cookies expire without waiting. Sent joins the jar's answer into one
// string, which makes the order of the cookies part of what is compared.
class WebCookieJarTest : public Platform::Testing::EngineTest {
protected:
    // Dereferences without a check, so the text must be an address that Parse accepts.
    static WebAddress At(const char* text) { return *WebAddress::Parse(text); }
    std::string Sent(const char* address) const {
        std::string out;
        for (const auto& c : jar.CookiesFor(At(address))) out += (out.empty() ? "" : "; ") + c.name + "=" + c.value;
        return out;
    }
    WebCookieJar jar{engine};
};

TEST_F(WebCookieJarTest, MatchesHostDomainPathAndSecurity) {
    const auto page = At("https://accounts.example.test/signin/v2/identifier");
    EXPECT_TRUE(jar.SetFromHeader(page, "HOST=h; Path=/"));
    EXPECT_TRUE(jar.SetFromHeader(page, "DOM=d; Domain=.example.test; Path=/"));
    EXPECT_TRUE(jar.SetFromHeader(page, "DIR=p"));  // default path: /signin/v2
    EXPECT_TRUE(jar.SetFromHeader(page, "SEC=s; Secure; HttpOnly; Path=/"));

    // DIR was set third but comes first, because the longer path wins; the rest keep the order
    // they were set in. HOST named no domain, so it stays with its exact host. "badexample.test"
    // merely ends in the same letters as the domain, and "/signin/v2x" does not match "/signin/v2"
    // because the match must end at a segment boundary.
    const std::pair<const char*, const char*> cases[] = {
        {"https://accounts.example.test/signin/v2/x", "DIR=p; HOST=h; DOM=d; SEC=s"},
        {"https://accounts.example.test/other", "HOST=h; DOM=d; SEC=s"},
        {"http://accounts.example.test/", "HOST=h; DOM=d"},
        {"https://mail.example.test/", "DOM=d"},
        {"https://example.test/", "DOM=d"},
        {"https://badexample.test/", ""},
        {"https://accounts.example.test/signin/v2x", "HOST=h; DOM=d; SEC=s"},
    };
    for (const auto& [address, want] : cases) EXPECT_EQ(Sent(address), want) << address;
}

TEST_F(WebCookieJarTest, RefusesWhatAPageMayNotSetOrCouldNotBeSentBack) {
    const auto page = At("http://site.example.test/");
    // "le.test" is a textual ending of the page's host but not a whole-label one, and Secure is
    // refused because the page is plain http.
    for (const char* bad : {"novalue", "=v", "a b=v", "A=1; Domain=other.test", "A=1; Domain=le.test",
                            "A=1; Secure", "A=v\x01x"})
        EXPECT_FALSE(jar.SetFromHeader(page, bad)) << bad;
    // The value alone fills the limit, so the three letters of the name take it over.
    EXPECT_FALSE(jar.SetFromHeader(page, "BIG=" + std::string(WebCookieJar::MaxCookieBytes, 'x')));
    EXPECT_EQ(jar.Count(), 0u);

    // The names all differ, so no cookie replaces another and only the cap holds the count down.
    for (size_t i = 0; i < WebCookieJar::MaxCookies + 20; ++i) jar.SetFromHeader(page, "c" + std::to_string(i) + "=1");
    EXPECT_EQ(jar.Count(), WebCookieJar::MaxCookies);
}

TEST_F(WebCookieJarTest, ReplacesExpiresAndClears) {
    const auto page = At("http://site.example.test/");
    jar.SetFromHeader(page, "A=1");
    // Same name, host and path: the value is replaced and A keeps its place before B.
    jar.SetFromHeader(page, "A=2");
    jar.SetFromHeader(page, "B=1; Max-Age=60");
    EXPECT_EQ(Sent("http://site.example.test/"), "A=2; B=1");
    // One second past B's Max-Age of 60; A has no age and stays.
    Clock().Advance(61.0);
    EXPECT_EQ(Sent("http://site.example.test/"), "A=2");
    // A Max-Age of zero removes the stored cookie instead of storing an empty one.
    jar.SetFromHeader(page, "A=gone; Max-Age=0");
    EXPECT_EQ(Sent("http://site.example.test/"), "");
    jar.SetFromHeader(page, "C=1");
    jar.Clear();
    EXPECT_EQ(jar.Count(), 0u);
}

}  // namespace

// Web addresses: parsing and the resolution of redirect targets.

#include <gtest/gtest.h>

#include "platform/webview/WebAddress.h"

using Platform::WebAddress;

namespace {

// Checks WebAddress on literal strings, without an engine or a network. Resolve combines a base
// address with a reference, as a Location header carries one, and Parse splits an absolute address
// into its parts. Both give an empty result for input they refuse, so the tests check refusals as
// well as values.
TEST(WebAddressTest, ResolvesReferencesAsBrowsersDo) {
    // The normal and abnormal examples of RFC 3986 section 5.4 that a redirect can carry.
    const std::string base = "http://a/b/c/d;p?q";
    // Each pair is a reference and the address it must give. "?y" keeps the path and replaces the
    // query, while an empty reference keeps both. "../../../g" climbs past the root and stops
    // there, giving /g. In "g;x=1/../y" the part "g;x=1" is an ordinary segment, which ".."
    // removes.
    const std::pair<const char*, const char*> cases[] = {
        {"g:h", "g:h"},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../../g", "http://a/g"},
        {"../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {"./../g", "http://a/b/g"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"https://other.test:8443/cb?code=4%2F0A&state=s", "https://other.test:8443/cb?code=4%2F0A&state=s"},
    };
    for (const auto& [ref, want] : cases) {
        auto got = WebAddress::Resolve(base, ref);
        ASSERT_TRUE(got) << ref;
        EXPECT_EQ(*got, want) << ref;
    }
}

TEST(WebAddressTest, RefusesWhatIsNotAnAbsoluteAddress) {
    // These lack a scheme or a host, hold a space or a line break, or start the scheme with a
    // digit.
    for (const char* bad : {"", "no-scheme/path", "http://", "http:///path", "http://a b/", "http://a/\r\nX: y",
                            "1http://a/"})
        EXPECT_FALSE(WebAddress::Parse(bad)) << bad;
    EXPECT_FALSE(WebAddress::Resolve("http://a/b", "/x\ny"));
    // A good reference does not help when the base itself has no scheme.
    EXPECT_FALSE(WebAddress::Resolve("not absolute", "g"));
}

TEST(WebAddressTest, TakesAddressesApartAndHidesQueriesFromLogs) {
    // The scheme and Host() come back in lower case and the missing path becomes "/". ForLog keeps
    // the host as written and the port, but drops the user, query and fragment.
    auto a = WebAddress::Parse("HTTPS://user@Host.Test:8443?code=secret#frag");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->scheme, "https");
    EXPECT_EQ(a->Host(), "host.test");
    EXPECT_EQ(a->path, "/");
    EXPECT_EQ(a->query, "code=secret");
    EXPECT_EQ(a->fragment, "frag");
    EXPECT_EQ(a->ForLog(), "https://Host.Test:8443/");

    // There is no "//" here, so the path starts right after the colon.
    auto custom = WebAddress::Parse("com.portal.app:/oauth2redirect?code=x");
    ASSERT_TRUE(custom);
    EXPECT_FALSE(custom->IsHttp());
    EXPECT_EQ(custom->path, "/oauth2redirect");
    EXPECT_EQ(WebAddress::Parse("http://[::1]:80/x")->Host(), "[::1]");
}

}  // namespace

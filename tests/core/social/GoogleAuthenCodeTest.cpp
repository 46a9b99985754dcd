// The pure parts of the Google sign-in: reading a code from an address, the redirect test and PKCE.

#include <gtest/gtest.h>

#include <set>

#include "core/social/GoogleAuthenManager.h"
#include "support/EngineTest.h"

namespace {

// Checks the parts of the sign-in that need no provider: the parser that turns a redirect address
// into a status and a code, the encoder, digest and random source behind PKCE, and the comparison
// of a page's address with the configured redirect. The parser and the PKCE helpers are static, so
// plain tests call them directly. The redirect comparison depends on a manager's config, so it
// runs on the engine fixture.
TEST(GoogleAuthenCodeTest, ReadsTheFirstCodeOrErrorPiece) {
    struct Case {
        const char* address;
        StatusAuthen status;
        const char* code;
    };
    // The first piece named code or error decides, whatever its letter case, so the second and
    // third rows differ only in order. The name must match whole (codex is skipped), the value
    // runs from the first = to the next & or #, and an empty code fails. Escapes stay as they are:
    // 4%2F0AbC does not become 4/0AbC.
    const Case cases[] = {
        {"https://id.test/cb?state=s&code=4%2F0AbC&scope=email", StatusAuthen::SUCCESS, "4%2F0AbC"},
        {"https://id.test/cb?error=access_denied&code=abc", StatusAuthen::CANCEL, ""},
        {"https://id.test/cb?code=abc&error=access_denied", StatusAuthen::SUCCESS, "abc"},
        {"https://id.test/cb?CODE=AbC", StatusAuthen::SUCCESS, "AbC"},
        {"https://id.test/cb?Error=x", StatusAuthen::CANCEL, ""},
        {"https://id.test/cb", StatusAuthen::FAILSE, ""},
        {"https://id.test/cb?", StatusAuthen::FAILSE, ""},
        {"https://id.test/cb?state=s", StatusAuthen::FAILSE, ""},
        {"https://id.test/cb?code", StatusAuthen::FAILSE, ""},
        {"https://id.test/cb?code=", StatusAuthen::FAILSE, ""},
        {"https://id.test/cb?code=a=b", StatusAuthen::SUCCESS, "a=b"},
        {"https://id.test/cb?code=abc#frag", StatusAuthen::SUCCESS, "abc"},
        {"https://id.test/cb?codex=1&code=2", StatusAuthen::SUCCESS, "2"},
    };
    for (const auto& c : cases) {
        GoogleAuthenCode r = GoogleAuthenManager::GetAuthenGoogleCode(c.address);
        EXPECT_EQ(r.Status, c.status) << c.address;
        EXPECT_EQ(r.AuthenCode, c.code) << c.address;
    }
}

TEST(GoogleAuthenCodeTest, PkceFollowsTheStandardVector) {
    // RFC 7636 appendix B.
    const std::vector<uint8_t> octets = {116, 24, 223, 180, 151, 153, 224, 37, 79, 250, 96, 125, 216, 173, 187, 186,
                                         22, 212, 37, 77, 105, 214, 191, 240, 91, 88, 5, 88, 83, 132, 141, 121};
    const std::string verifier = GoogleAuthenManager::Base64UrlencodeNoPadding(octets);
    EXPECT_EQ(verifier, "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
    // The challenge is the digest of the verifier's characters, not of the 32 octets behind it.
    EXPECT_EQ(GoogleAuthenManager::Base64UrlencodeNoPadding(GoogleAuthenManager::Sha256(verifier)),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    // 0xfb 0xff splits into the six-bit groups 62, 63 and 60, which covers both characters that
    // differ from plain Base64.
    EXPECT_EQ(GoogleAuthenManager::Base64UrlencodeNoPadding(std::vector<uint8_t>{0xfb, 0xff}), "-_8");

    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        std::string v = GoogleAuthenManager::RandomDataBase64Url(32);
        // 32 bytes are 256 bits, which take 43 characters of six bits each when the padding is
        // dropped.
        ASSERT_EQ(v.size(), 43u);
        EXPECT_EQ(v.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << v;
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 8u);
}

class GoogleRedirectTest : public Platform::Testing::EngineTest {};

TEST_F(GoogleRedirectTest, OnlyTheConfiguredAddressItselfIsTheRedirect) {
    auto* manager = Platform::GameObject::Create("GameManager")->AddComponent<GoogleAuthenManager>();
    GoogleAppConfig config;
    config.GG_RedirectUri = "https://id.portal.test/api/openid/googlelogincallbackmobile";
    manager->SetConfig(config);
    // The configured address must open the page's address and be followed by the end, ? or #. A
    // longer path or host fails, and so does the address quoted inside another one's query.
    const std::pair<std::string, bool> cases[] = {
        {config.GG_RedirectUri, true},
        {config.GG_RedirectUri + "?state=s&code=c", true},
        {config.GG_RedirectUri + "#code=c", true},
        {config.GG_RedirectUri + "x?code=c", false},
        {config.GG_RedirectUri + "/../../evil?code=c", false},
        {"https://id.portal.test.evil.test/api/openid/googlelogincallbackmobile?code=c", false},
        {"https://evil.test/?r=" + config.GG_RedirectUri + "&code=c", false},
    };
    for (const auto& [address, want] : cases) EXPECT_EQ(manager->IsRedirectUri(address), want) << address;

    // Every address starts with the empty string, so a bare prefix test would accept any page
    // here.
    config.GG_RedirectUri.clear();
    manager->SetConfig(config);
    EXPECT_FALSE(manager->IsRedirectUri("https://any.test/?code=c")) << "no configured address, no redirect";
}

}  // namespace

// The inbox's lucky-wheel turns: a fresh captcha on every showing, the empty answer, refused
// answers and captchas, a picture that cannot be shown, and the wheel opened from the launcher 1 s
// after an accepted answer.

#include <gtest/gtest.h>

#include "lobby/MiniGameButton.h"
#include "minigames/session/wheels/GetTurnVQMM.h"
#include "minigames/session/wheels/WheelsFixture.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/assets/Picture.h"

namespace WheelsTest {
namespace {

// The launcher's lucky-wheel tile, counting its clicks.
class CountingTile : public MiniGameButton {
public:
    int clicks = 0;
    // Does not pass the click on to the base class, so the tests see that the tile was pressed
    // without running its normal click handling.
    void BtnClick() override { ++clicks; }
};

// A plain red picture of the given size, encoded the way the captcha answer carries it. The size
// is what the tests recognise after decoding.
std::string PngBase64(int w, int h) {
    const auto png = Platform::Picture(w, h, Platform::Color{1, 0, 0, 1}).EncodePng();
    return Platform::Crypto::Base64Encode(png);
}

class GetTurnVQMMTest : public WheelsFixture {
protected:
    void SetUp() override {
        WheelsFixture::SetUp();
        page = Platform::GameObject::Create("PanelInBox");
        list = Platform::GameObject::Create("Content", page);
        // The slides sit inside the list, yet the tests check the active flag of both, so the
        // panel has to switch each one and not just the parent.
        slides = Platform::GameObject::Create("Slides", list);
        back = Platform::GameObject::Create("BtnBack");
        panel = GetTurnVQMM::Build(page, list, back);
        menu = Platform::GameObject::Create("PanelMenu", launcher->GetGameObject());
        // Starts hidden so that the last test can tell that an accepted answer opened it.
        menu->SetActive(false);
        launcher->PanelMenu = menu;
        auto* tileObj = Platform::GameObject::Create("BtnVQMM", menu);
        tile = tileObj->AddComponent<CountingTile>();
        // The id is what marks this entry of the launcher's list as the lucky wheel.
        tile->Id = static_cast<int32_t>(EMiniGame::VQMM);
        launcher->ListMiniGame.emplace_back(tile);
        // Two different tokens make it visible which fetch the panel is holding: after a second
        // showing it must be token-2.
        service.captchas = {{"token-1", PngBase64(250, 62)}, {"token-2", PngBase64(250, 62)}};
    }
    // The id is set before showing because the captcha request made on showing carries it. One
    // frame then runs before the checks. The default 7004 is the id expected back with the
    // answers.
    void Show(int64_t id = 7004) {
        panel->inboxId = id;
        panel->Show();
        Step();
    }
    void Answer(const std::string& text) { panel->inputCaptcha->SetText(text); }

    Platform::GameObject *page = nullptr, *list = nullptr, *slides = nullptr, *back = nullptr, *menu = nullptr;
    GetTurnVQMM* panel = nullptr;
    CountingTile* tile = nullptr;
};

TEST_F(GetTurnVQMMTest, EveryShowingFetchesACaptchaAndHidesTheList) {
    // Larger than the 32-bit limit of 4,294,967,295, so an id narrowed anywhere on its way to the
    // service would fail the check.
    Show(5'000'000'000);
    EXPECT_EQ(service.captchaIds, std::vector<int64_t>{5'000'000'000});
    EXPECT_EQ(panel->VerifyToken(), "token-1");
    ASSERT_TRUE(panel->imgCaptcha->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(panel->imgCaptcha->Texture());
    // The same 250 by 62 that was encoded, so the texture really comes from the answer and is not
    // a placeholder of another size.
    EXPECT_EQ(panel->imgCaptcha->Texture()->Width(), 250);
    EXPECT_EQ(panel->imgCaptcha->Texture()->Height(), 62);
    EXPECT_FALSE(list->ActiveSelf());
    EXPECT_FALSE(slides->ActiveSelf());
    EXPECT_FALSE(back->ActiveSelf());
    // Going back undoes the showing: the list, slides and back button return and the captcha
    // picture is hidden, so an old picture does not appear before the next one is there.
    panel->Back();
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(list->ActiveSelf());
    EXPECT_TRUE(slides->ActiveSelf());
    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_FALSE(panel->imgCaptcha->GetGameObject()->ActiveSelf());
    // Typed while the panel is hidden; the next showing has to empty the field, because the text
    // belongs to an earlier captcha.
    Answer("abc");
    Show();
    EXPECT_EQ(service.Count("GetCaptchaInbox"), 2u);
    EXPECT_EQ(panel->VerifyToken(), "token-2");
    EXPECT_EQ(panel->inputCaptcha->GetText(), "");
}

TEST_F(GetTurnVQMMTest, AnEmptyAnswerSendsNothing) {
    Show();
    // No answer was typed. The check happens before the request, so the service list stays empty
    // and only the toast appears.
    panel->GetTurnEvent();
    EXPECT_EQ(AppToast(), Phrase("me-999000"));
    EXPECT_TRUE(service.received.empty());
}

TEST_F(GetTurnVQMMTest, RefusedAnswers) {
    struct Case {
        int32_t code;
        std::string notify;
        // True where the refusal closes the panel: -2005 tells the player by toast and returns to
        // the list. The other codes leave the panel open with a notice and a new captcha.
        bool back;
    } cases[] = {{-666, Phrase("vqmm11"), false},
                 {-1012, Phrase("vqmm10"), false},
                 {-9, Phrase("me-999002"), false},
                 {-2005, "", true}};
    for (const auto& c : cases) {
        // Emptied so that a notice left by the previous row cannot satisfy this one, and so that
        // the row with -2005 can expect it to stay empty.
        panel->notify->SetText("");
        Show();
        // Counted after the showing has made its own fetch, so the one extra request expected
        // below is the one caused by the refusal.
        const size_t captchas = service.Count("GetCaptchaInbox");
        service.receiveCodes = {c.code};
        Answer("xyz");
        panel->GetTurnEvent();
        EXPECT_EQ(service.received.back().id, 7004);
        EXPECT_EQ(service.received.back().captcha, "xyz");
        EXPECT_EQ(Text(panel->notify), c.notify) << c.code;
        EXPECT_EQ(panel->GetGameObject()->ActiveSelf(), !c.back) << c.code;
        if (c.back) {
            EXPECT_EQ(AppToast(), Phrase("vqmm12"));
            EXPECT_TRUE(list->ActiveSelf());
        } else {
            // A new captcha replaced picture and token.
            EXPECT_EQ(service.Count("GetCaptchaInbox"), captchas + 1) << c.code;
            EXPECT_EQ(panel->inputCaptcha->GetText(), "");
        }
        // Hidden so that the next row begins with a real showing.
        panel->GetGameObject()->SetActive(false);
    }
}

TEST_F(GetTurnVQMMTest, RefusedCaptchasGoBack) {
    struct Case {
        int32_t code;
        std::string toast;
    } cases[] = {{-2005, Phrase("vqmm12")}, {-1, Phrase("me-99")}};
    for (const auto& c : cases) {
        // Here the captcha request itself is refused, before any answer can be given. Code -2005
        // has its own text, while -1 gets "me-99"; both close the panel and bring the list back.
        service.captchaCode = c.code;
        Show();
        EXPECT_EQ(AppToast(), c.toast) << c.code;
        EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(list->ActiveSelf());
    }
}

TEST_F(GetTurnVQMMTest, APictureThatCannotBeShownKeepsThePanel) {
    // Two ways to fail: text that is not Base64 at all, and valid Base64 whose three bytes are no
    // picture.
    for (const std::string& bad : {std::string("not base64!"), Platform::Crypto::Base64Encode(std::vector<uint8_t>{1, 2, 3})}) {
        service.captchas = {{"token-bad", bad}};
        Show();
        EXPECT_EQ(AppToast(), Phrase("me-99"));
        EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
        // The token of an unreadable captcha is not kept. The panel stays open, but holds nothing
        // that could be sent along with an answer.
        EXPECT_EQ(panel->VerifyToken(), "");
        panel->GetGameObject()->SetActive(false);
    }
}

TEST_F(GetTurnVQMMTest, AnAcceptedAnswerOpensTheWheelASecondLater) {
    Show();
    Answer("right");
    panel->GetTurnEvent();
    // The token of the captcha on screen goes with the answer, so the two match on the service
    // side.
    EXPECT_EQ(service.received.back().token, "token-1");
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_TRUE(launcher->GetGameObject()->ActiveSelf());
    // 0.9 s and then 1.1 s in total lie on either side of the 1 s delay. The loading overlay
    // covers the wait and goes once the tile has been clicked, which happens exactly once.
    RunFor(0.9);
    EXPECT_EQ(tile->clicks, 0);
    RunFor(0.2);
    EXPECT_EQ(tile->clicks, 1);
    EXPECT_FALSE(loading->ActiveSelf());
}

}  // namespace
}  // namespace WheelsTest

// Win sharing: the screen capture and upload, and the share prompt's timing on the manual clock.

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "core/MessageConfirm.h"
#include "core/social/FacebookShare.h"
#include "core/social/WinPhotoShare.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

using Platform::GameObject;

namespace {

// Tests the sharing of a win: a coroutine that asks through a yes/no dialog and then opens the
// share address or removes the picture, another that captures the screen as a JPEG, and the
// building of the addresses. The coroutines run on a bare component, and Step moves the clock they
// wait on, so a minute passes without real waiting. The fixture installs a recording URL opener,
// which lets the tests count and read what would be opened. The lock handed to the prompt is held
// while its question is open.
class Host : public Platform::Component {};

class WinPhotoShareTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        opener = std::make_shared<Platform::RecordingUrlOpener>();
        Platform::Application::SetUrlOpener(opener);
        host = GameObject::Create("GameManager")->AddComponent<Host>();
        auto* go = GameObject::Create("MessageYesNo", nullptr, false);
        dialog = go->AddComponent<MessageConfirm>();
        dialog->TxtMessage = GameObject::Create("Txt", go)->AddComponent<Platform::Text>();
        dialog->BtnOK = GameObject::Create("Yes", go)->AddComponent<Platform::Button>();
        dialog->BtnClose = GameObject::Create("No", go)->AddComponent<Platform::Button>();
    }
    bool DialogOpen() const { return dialog->GetGameObject()->ActiveSelf(); }
    // Tries from another thread, because a recursive mutex lets its owner lock it again: on the
    // test's own thread, where the prompt takes it, try_lock would succeed even while it is held.
    // The join comes before the result is read, so the two threads do not race on it.
    bool LockFree() {
        bool free = false;
        std::thread other([&] {
            if ((free = lock.try_lock())) lock.unlock();
        });
        other.join();
        return free;
    }

    std::shared_ptr<Platform::RecordingUrlOpener> opener;
    Host* host = nullptr;
    MessageConfirm* dialog = nullptr;
    std::recursive_mutex lock;
};

TEST_F(WinPhotoShareTest, PromptTimingAndRemovalFollowTheAnswer) {
    enum class Press { None, Yes, No, Replace };
    struct Case {
        int32_t type;
        Press press;
        double pressAt;
        double runFor;
        bool shared;
        std::optional<double> removedAt;  // seconds after the start
        bool openAtEnd;
    };
    // Unanswered, types 2, 4 and 6 close the question and remove the picture after 5 s, while type
    // 1 is still open after 60 s. Yes opens the share address and keeps the picture, and No
    // removes it at once. Types 9 and 0 have no prompt, so the picture goes at the start.
    const Case cases[] = {
        {2, Press::None, 0, 8, false, 5.0, false},
        {4, Press::None, 0, 8, false, 5.0, false},
        {6, Press::None, 0, 8, false, 5.0, false},
        {5, Press::Yes, 1, 8, true, std::nullopt, false},
        {2, Press::No, 1, 8, false, 1.0, false},
        {2, Press::Replace, 2, 8, false, 2.0, true},  // another message took the dialog: it stays
        {1, Press::None, 0, 60, false, std::nullopt, true},
        {1, Press::No, 20, 30, false, 20.0, false},
        {3, Press::Yes, 20, 30, true, std::nullopt, false},
        {9, Press::None, 0, 1, false, 0.0, false},
        {0, Press::None, 0, 1, false, 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " press " + std::to_string(static_cast<int>(c.press)));
        // The Replace row leaves the dialog open, so each row begins by hiding it.
        dialog->Hide();
        const size_t openedBefore = opener->Opened().size();
        // The clock runs on from row to row, so times are measured from here.
        const double start = engine.Time();
        std::optional<double> removedAt;
        ResponseImage image;
        image.ImgeUrl = "https://photo.portal.test/win/1.jpg";
        // The callback refers to locals of this round, so the prompt must have ended before the
        // round does.
        host->StartCoroutine(WinPhotoShare::AskToShare(
            c.type, image, Platform::Handle<MessageConfirm>(dialog),
            [&](const std::string& url) {
                EXPECT_EQ(url, *image.ImgeUrl);
                EXPECT_FALSE(removedAt) << "removed twice";
                removedAt = engine.Time() - start;
            },
            lock));
        if (!WinPhotoShare::Prompt(c.type).empty()) {
            EXPECT_TRUE(DialogOpen());
            EXPECT_EQ(dialog->TxtMessage->GetText(), WinPhotoShare::Prompt(c.type));
        }
        bool pressed = false;
        // Adding 0.1 repeatedly is inexact: ten steps can give slightly less than 1. Without the
        // 1e-9 a press could come one frame late.
        while (engine.Time() - start < c.runFor - 1e-9) {
            if (!pressed && c.press != Press::None && engine.Time() - start >= c.pressAt - 1e-9) {
                pressed = true;
                if (c.press == Press::Yes) dialog->BtnOK->Press();
                if (c.press == Press::No) dialog->BtnClose->Press();
                // Showing another text takes the dialog away from the prompt, which then removes
                // its picture but must not close the newer message.
                if (c.press == Press::Replace) dialog->Show("Phòng đã đầy");
            }
            Step(0.1);
        }
        EXPECT_EQ(opener->Opened().size() - openedBefore, c.shared ? 1u : 0u);
        // Fatal on a mismatch, since the lines below read removedAt whenever a time is expected.
        ASSERT_EQ(removedAt.has_value(), c.removedAt.has_value());
        if (c.removedAt) {
            // One step of 0.1 s plus rounding, because the prompt can notice a press or the
            // passing of time only when a frame runs.
            EXPECT_NEAR(*removedAt, *c.removedAt, 0.11);
        }
        EXPECT_EQ(DialogOpen(), c.openAtEnd);
        // After Replace the dialog is open with another text and the lock is already free. Only a
        // prompt that is still waiting has to be closed here, which also lets its coroutine end.
        if (c.openAtEnd && dialog->TxtMessage->GetText() == WinPhotoShare::Prompt(c.type)) {
            EXPECT_FALSE(LockFree()) << "the prompt holds the lock while it is open";
            dialog->BtnClose->Press();
            Step();
        }
        EXPECT_TRUE(LockFree());
    }
}

TEST_F(WinPhotoShareTest, YesSharesTheUploadedPictureAndAPictureWithoutAddressIsKept) {
    ResponseImage image;
    image.ImgeUrl = "https://photo.portal.test/win/7.jpg";
    int removed = 0;
    host->StartCoroutine(WinPhotoShare::AskToShare(3, image, Platform::Handle<MessageConfirm>(dialog),
                                                   [&](const std::string&) { ++removed; }, lock));
    dialog->BtnOK->Press();
    Step();
    ASSERT_EQ(opener->Opened().size(), 1u);
    EXPECT_EQ(opener->Opened()[0], FacebookShare::ShareAddress(image));
    EXPECT_EQ(removed, 0);

    ResponseImage noAddress;
    // Type 9 has no prompt and removes a picture that has an address; here ImgeUrl is unset, so
    // the callback is not called.
    host->StartCoroutine(WinPhotoShare::AskToShare(9, noAddress, Platform::Handle<MessageConfirm>(dialog),
                                                   [&](const std::string&) { ++removed; }, lock));
    EXPECT_EQ(removed, 0);
}

TEST_F(WinPhotoShareTest, CapturesTheScreenAfterTheFrameAndUploadsAJpegHalfASecondLater) {
    std::optional<std::vector<uint8_t>> uploaded;
    double uploadedAt = 0;
    const double start = engine.Time();
    host->StartCoroutine(WinPhotoShare::CaptureAndUpload([&](std::vector<uint8_t> jpeg) {
        uploaded = std::move(jpeg);
        uploadedAt = engine.Time() - start;
    }));
    // Five steps reach 0.5 s, but the wait starts only after the first frame, so the upload is due
    // at about 0.6 s.
    for (int i = 0; i < 5; ++i) Step(0.1);
    EXPECT_FALSE(uploaded) << "not before half a second";
    ASSERT_TRUE(RunUntil([&] { return uploaded.has_value(); }, 1.0, 0.1));
    EXPECT_NEAR(uploadedAt, 0.6, 0.11) << "one frame, then 0.5 s";
    std::string error;
    // Decoding proves that the bytes are a readable JPEG, and its size that the full screen was
    // taken.
    auto picture = Platform::Picture::DecodeJpeg(uploaded->data(), uploaded->size(), &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Width(), Platform::Screen::Width());
    EXPECT_EQ(picture->Height(), Platform::Screen::Height());
}

// Without an app id the sharer address is built, which leaves the caption out; with one it is the
// share dialog, which carries caption, name and a return address.
TEST(FacebookShareTest, ShareAddressesEscapeWhatIsNotAlreadyEscaped) {
    ResponseImage image;
    image.ImgeUrl = "https://photo.portal.test/win/1.jpg?v=2&s=a";
    image.Name = "Thắng Lớn & vui #1";
    // Partly escaped already: %20 must stay and not become %2520, while the accented letters still
    // have to be escaped.
    image.Description = "Nổ%20Hũ";
    image.Caption = "cap";
    EXPECT_EQ(FacebookShare::ShareAddress(image),
              "https://www.facebook.com/sharer/sharer.php"
              "?u=https%3A%2F%2Fphoto.portal.test%2Fwin%2F1.jpg%3Fv%3D2%26s%3Da"
              "&picture=https%3A%2F%2Fphoto.portal.test%2Fwin%2F1.jpg%3Fv%3D2%26s%3Da"
              "&title=Th%E1%BA%AFng%20L%E1%BB%9Bn%20%26%20vui%20%231"
              "&description=N%E1%BB%95%20H%C5%A9");
    // An empty app id counts as none, so the sharer address is still chosen.
    image.AppID = "";
    EXPECT_NE(FacebookShare::ShareAddress(image).find("/sharer/sharer.php?"), std::string::npos);

    image.AppID = "987654321";
    image.ImgeUrl = "https://photo.portal.test/a.jpg";
    image.Name = "A&B";
    EXPECT_EQ(FacebookShare::ShareAddress(image),
              "https://www.facebook.com/dialog/share?app_id=987654321&display=popup"
              "&href=https%3A%2F%2Fphoto.portal.test%2Fa.jpg"
              "&redirect_uri=https%3A%2F%2Fwww.facebook.com%2F"
              "&picture=https%3A%2F%2Fphoto.portal.test%2Fa.jpg"
              "&caption=cap&description=N%E1%BB%95%20H%C5%A9&name=A%26B");

    // These texts come back already escaped, ready to be put into an address, and types 7 and 0
    // give an empty string.
    const std::pair<int32_t, const char*> titles[] = {
        {1, "N%E1%BB%95%20H%C5%A9"}, {2, "Th%E1%BA%AFng%20L%E1%BB%9Bn"},
        {4, "Th%E1%BA%AFng%20L%E1%BB%9Bn%20Bonus"}, {6, "Th%E1%BA%AFng%20L%E1%BB%9Bn%20CrazyGame"},
        {7, ""}, {0, ""}};
    for (const auto& [type, want] : titles) EXPECT_EQ(FacebookShare::GetMessage(type), want) << type;
}

}  // namespace

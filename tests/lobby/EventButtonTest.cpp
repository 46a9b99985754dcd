// The header's event button on the manual clock: the three animations downloaded through a
// stand-in source, the 120-s poll, the countdown and the animation of each event type, the frame
// pace of 0.05 s, and what hiding freezes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/appcore/GameManager.h"
#include "lobby/ButtonEventShow.h"
#include "net/config/GameConfig.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/GifWriter.h"

namespace {

using Platform::GameObject;

// A GIF of `count` frames, each a different colour, asking 100 ms a frame.
std::vector<uint8_t> Animation(int count) {
    std::vector<RgbColour> palette;
    std::vector<GifFrameSpec> frames;
    // Frame i is a solid 2x2 square: its four pixels all hold index i, and palette entry i has red
    // i * 5. Red must fit in a byte, so counts up to 52 give distinct colours without wrapping; 40
    // frames end at 195. The delay of 10 is in hundredths of a second.
    for (int i = 0; i < count; ++i) {
        palette.push_back({static_cast<uint8_t>(i * 5), 0, 0});
        frames.push_back({0, 0, 2, 2, std::vector<uint8_t>(4, static_cast<uint8_t>(i)), DISPOSAL_UNSPECIFIED,
                          NO_TRANSPARENT_COLOR, 10});
    }
    return WriteGif(2, 2, palette, frames);
}

// Answers downloads and polls inside the call itself, so a test needs no waiting for the network.
// It also records the addresses fetched and the number of polls, which is how the tests tell
// whether the button asked at all.
class StandInSource : public IEventButtonSource {
public:
    std::map<std::string, std::optional<std::vector<uint8_t>>> images;
    std::vector<std::string> fetched;
    EventBombModel answer;
    int polls = 0;

    // The fetch is done on return. An entry of nullopt in images gives a finished fetch without
    // bytes, which is how a failed download is played.
    std::shared_ptr<Fetch> FetchImage(const std::string& url) override {
        fetched.push_back(url);
        auto fetch = std::make_shared<Fetch>();
        fetch->done = true;
        if (auto it = images.find(url); it != images.end()) fetch->bytes = it->second;
        return fetch;
    }
    // The poll is counted before the answer is judged, so refused answers count too. Only a
    // positive bombID with a positive remainWait reaches ok; an event with no time left goes to
    // fail, like no event.
    void GetEventBomb(std::function<void(const EventBombModel&)> ok, std::function<void()> fail) override {
        ++polls;
        if (answer.bombID > 0 && answer.remainWait > 0)
            ok(answer);
        else
            fail();
    }
};

// Owns the source, the configuration and the button of one test. The source, the loaded
// configuration and GameManager's flags are static, so the constructor sets them before any button
// exists and the destructor clears them again; otherwise one test's state would reach the next.
class EventButtonTest : public Platform::Testing::EngineTest {
protected:
    EventButtonTest() {
        GameManager::ResetStatics();
        auto config = std::make_shared<GameConfig>();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->EventURL = "https://events.test/";
        config->DomainConfig->ImageEventUrl = "https://img.test/normal.gif";
        config->DomainConfig->ImageBombEventUrl = "https://img.test/bomb.gif";
        config->DomainConfig->ImageSupportEventUrl = "https://img.test/support.gif";
        LoadedConfig::Set(config);
        GameManager::IsGetConfig = true;
        source->images = {{"https://img.test/normal.gif", Animation(3)},
                          {"https://img.test/bomb.gif", Animation(2)},
                          {"https://img.test/support.gif", Animation(4)}};
        ButtonEventShow::SetSource(source);
    }
    ~EventButtonTest() override {
        // The objects go first, while the source and configuration they use are still set.
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        ButtonEventShow::SetSource(nullptr);
        LoadedConfig::Set(nullptr);
        GameManager::ResetStatics();
    }

    // The button as the header has it, shown.
    ButtonEventShow* Make() {
        // Built inactive, so that the countdown box and its text are assigned before SetActive
        // lets the component start. The Step after that runs its first frame, in which the
        // downloads and the first poll take place.
        button = GameObject::Create("BtnEvent", nullptr, false);
        image = button->AddComponent<Platform::RawImage>();
        button->AddComponent<Platform::Button>();
        box = GameObject::Create("CountDown", button, false);
        auto* event = button->AddComponent<ButtonEventShow>();
        event->countDownTimeObject = box;
        event->txtCountDownTime = GameObject::Create("TxtCountDown", box)->AddComponent<Platform::Text>();
        button->SetActive(true);
        Step();
        return event;
    }
    std::string Countdown() const { return box->Find("TxtCountDown")->GetComponent<Platform::Text>()->GetText(); }

    std::shared_ptr<StandInSource> source = std::make_shared<StandInSource>();
    GameObject* button = nullptr;
    GameObject* box = nullptr;
    Platform::RawImage* image = nullptr;
};

TEST_F(EventButtonTest, AFarEventPlaysTheNormalAnimationThenItsOwnUnderTheCountdown) {
    source->answer = {7, 1, 0, 3600, 0, 0};
    ButtonEventShow* event = Make();
    // All three animations are fetched up front, once each and in this order, whatever type the
    // event has.
    EXPECT_EQ(source->fetched, (std::vector<std::string>{"https://img.test/normal.gif", "https://img.test/bomb.gif",
                                                         "https://img.test/support.gif"}));
    ASSERT_TRUE(event->LoadDone());
    EXPECT_EQ(source->polls, 1);
    EXPECT_EQ(event->ShownList(), &event->NormalFrames());
    EXPECT_FALSE(box->ActiveSelf());

    // The Step in Make has already used about 0.02 s of the 3600. After 1799 s and one more half
    // second 1800.48 s remain, still above the limit of 1800; the next half second leaves 1799.98,
    // which shows as 29:59.
    RunFor(1799, 0.5);
    Step(0.5);  // 1800.48 s left
    EXPECT_EQ(event->ShownList(), &event->NormalFrames());
    EXPECT_FALSE(box->ActiveSelf());
    Step(0.5);  // inside the last 30 minutes: the bomb animation from its first frame
    EXPECT_EQ(event->ShownList(), &event->BombFrames());
    EXPECT_EQ(image->Texture(), event->BombFrames()[0]);
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_EQ(Countdown(), "29:59");
    EXPECT_EQ(source->polls, 1);  // a counted event is not polled for

    // 1799.98 s minus 1800 falls below zero, so the event is over: the countdown hides, the normal
    // animation returns and the wait for the next poll begins.
    RunFor(1800, 0.5);  // the event starts
    EXPECT_FALSE(event->HasEvent());
    EXPECT_EQ(event->ShownList(), &event->NormalFrames());
    EXPECT_FALSE(box->ActiveSelf());
    RunFor(119, 0.5);
    EXPECT_EQ(source->polls, 1);
    RunFor(1.5, 0.5);
    EXPECT_EQ(source->polls, 2);  // 120 s after the start
}

TEST_F(EventButtonTest, ANearEventCountsDownWithTheAnimationOfItsType) {
    struct Case {
        int32_t type;
        const char* list;
    } cases[] = {{2, "support"}, {0, "normal"}, {1, "bomb"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // 600 s is already inside the last 30 minutes, so the countdown and the type's own
        // animation show from the first frame. Type 0 uses the normal list even then.
        source->answer = {9, c.type, 0, 600, 0, 0};
        ButtonEventShow* event = Make();
        const ButtonEventShow::Frames* expected = c.type == 2   ? &event->SupportFrames()
                                                  : c.type == 1 ? &event->BombFrames()
                                                                : &event->NormalFrames();
        EXPECT_EQ(event->ShownList(), expected) << c.list;
        EXPECT_TRUE(box->ActiveSelf());
        EXPECT_EQ(Countdown(), "09:59");  // whole seconds, rounded down
        RunFor(60, 0.5);
        EXPECT_EQ(Countdown(), "08:59");
        // Make overwrites the fixture's pointers, so the old button has to go before the next
        // case; left alive, it would keep polling the same source.
        Platform::Destroy(button);
        engine.ProcessDestroys();
    }
}

TEST_F(EventButtonTest, AnAnswerThatDoesNotCountIsPolledAgainAfter120Seconds) {
    // The first answer has no bombID, the second no time left. Both end in fail, and the button
    // waits the full 120 s: nothing at 119 s, a second poll by 120.5 s.
    for (EventBombModel answer : {EventBombModel{0, 1, 0, 600, 0, 0}, EventBombModel{5, 1, 0, 0, 0, 0}}) {
        source->polls = 0;
        source->answer = answer;
        ButtonEventShow* event = Make();
        EXPECT_FALSE(event->HasEvent());
        EXPECT_FALSE(box->ActiveSelf());
        RunFor(119, 0.5);
        EXPECT_EQ(source->polls, 1);
        RunFor(1.5, 0.5);
        EXPECT_EQ(source->polls, 2);
        Platform::Destroy(button);
        engine.ProcessDestroys();
    }
}

TEST_F(EventButtonTest, EveryFrameShowsFor50MillisecondsWhateverTheFileAsks) {
    source->images["https://img.test/normal.gif"] = Animation(40);  // 40 frames of 100 ms
    source->answer = {};
    ButtonEventShow* event = Make();
    ASSERT_EQ(event->NormalFrames().size(), 40u);
    std::vector<std::shared_ptr<const Platform::Picture>> shown;
    // At 50 ms a frame, 2 s covers all 40 frames; at the file's own 100 ms only 20 would show.
    for (int i = 0; i < 80; ++i) {  // 2 s in steps of 25 ms
        Step(0.025);
        // Each picture lasts two steps, so it is recorded only when it differs from the last one.
        // The comparison is by pointer, which ties each entry to the very frame in the list.
        if (image->Texture() && (shown.empty() || shown.back() != image->Texture())) shown.push_back(image->Texture());
    }
    EXPECT_EQ(shown, event->NormalFrames());  // all 40, once each, in order
    Step(0.025);
    Step(0.025);
    EXPECT_EQ(image->Texture(), event->NormalFrames()[0]);  // and round again
}

TEST_F(EventButtonTest, HidingFreezesTheCountdownAndStopsThePoll) {
    source->answer = {3, 2, 0, 900, 0, 0};
    ButtonEventShow* event = Make();
    RunFor(100, 0.5);
    // About 799.98 s remain here. The 300 s spent hidden must leave this value untouched, and the
    // first half second after showing must take off just 0.5.
    const float left = event->TimeToCountDown();
    button->SetActive(false);
    RunFor(300, 0.5);
    EXPECT_FLOAT_EQ(event->TimeToCountDown(), left);
    EXPECT_EQ(source->polls, 1);
    button->SetActive(true);
    Step(0.5);
    EXPECT_NEAR(event->TimeToCountDown(), left - 0.5f, 0.01f);
    EXPECT_EQ(source->fetched.size(), 3u);  // the animations are not fetched again

    // Without an event, hiding stops the 120-s wait; showing again polls at once.
    source->answer = {};
    // About 799.5 s remain, so 800 s runs just past the start of the event. The button is then
    // less than a second into its 120-s wait and has not polled again.
    RunFor(800, 0.5);
    const int polls = source->polls;
    button->SetActive(false);
    RunFor(300, 0.5);
    EXPECT_EQ(source->polls, polls);
    button->SetActive(true);
    Step();
    EXPECT_EQ(source->polls, polls + 1);
}

TEST_F(EventButtonTest, AFailedOrBrokenAnimationStopsThePollAndKeepsTheOthers) {
    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> bytes;
    } cases[] = {{"a failed download", std::nullopt}, {"bytes that are no GIF", std::vector<uint8_t>{'G', 'I', 'F', '8'}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source->polls = 0;
        source->images["https://img.test/bomb.gif"] = c.bytes;
        // This answer would count if it were asked for, so a missing event below can only come
        // from the poll not running.
        source->answer = {4, 1, 0, 600, 0, 0};
        ButtonEventShow* event = Make();
        EXPECT_TRUE(event->BombFrames().empty());
        EXPECT_EQ(event->NormalFrames().size(), 3u);
        EXPECT_EQ(event->SupportFrames().size(), 4u);
        // 300 s spans two whole poll periods, and still no poll is made: one bad animation is
        // enough to hold polling back, although the other two lists are filled.
        RunFor(300, 0.5);
        EXPECT_EQ(source->polls, 0);
        EXPECT_FALSE(event->HasEvent());
        Platform::Destroy(button);
        engine.ProcessDestroys();
    }
}

TEST_F(EventButtonTest, TheButtonDrawsNothingUntilItsFirstFrameShows) {
    // No animation loads: no white box where the picture should be.
    for (const char* url : {"https://img.test/normal.gif", "https://img.test/bomb.gif", "https://img.test/support.gif"})
        source->images[url] = std::nullopt;
    Make();
    RunFor(1, 0.5);
    EXPECT_EQ(image->Texture(), nullptr);
    EXPECT_EQ(image->GetColor().a, 0.f);
    Platform::Destroy(button);
    engine.ProcessDestroys();
    // Its animation loads: the frame is drawn in full.
    source->images["https://img.test/normal.gif"] = Animation(3);
    source->images["https://img.test/bomb.gif"] = Animation(2);
    source->images["https://img.test/support.gif"] = Animation(4);
    // With an hour to go the normal list plays, so the picture checked comes from that animation.
    source->answer = {7, 1, 0, 3600, 0, 0};
    Make();
    RunFor(1, 0.05);
    EXPECT_NE(image->Texture(), nullptr);
    EXPECT_EQ(image->GetColor(), Platform::Color::White());
}

TEST_F(EventButtonTest, WithoutAnEventAddressTheButtonHidesItselfAndFetchesNothing) {
    // The address must be emptied before Make, because the button decides in its first frame
    // whether to hide.
    LoadedConfig::Get()->DomainConfig->EventURL = "";
    Make();
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_TRUE(source->fetched.empty());
    EXPECT_EQ(source->polls, 0);
}

}  // namespace

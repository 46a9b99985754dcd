// The counting amount label and the jackpot label that polls the fund.
#include <gtest/gtest.h>

#include <deque>

#include "fish_a/core/model/APIUrlConfig.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/screens/TextNumberUpHelper.h"
#include "fish_a/screens/UpdateValueJackpot.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;
using Vurev::ResponseData;
using Vurev::TextNumberUpHelper;

// Drives the amount label and the jackpot poll in simulated time and compares the texts shown and
// the moments of the requests. A label with Time 1 and Fps 5 counts in five steps 0.2 s apart,
// which is why many tests advance by 0.2 s. The poll waits, sends a request through a replaceable
// function and hands the fund to the label, which counts up to it. Most poll tests hold the
// answers back and deliver them by hand; the last one goes through real HTTP to a local sandbox.
class WidgetCountTest : public Platform::Testing::EngineTest {
protected:
    TextNumberUpHelper* Label(const char* name = "Amount", int time = 1, int fps = 5) {
        // The object stays inactive until it has a text component and its timing, so the label
        // starts complete.
        GameObject* object = GameObject::Create(name, nullptr, false);
        object->AddComponent<Platform::Text>();
        auto* label = object->AddComponent<TextNumberUpHelper>();
        label->Time = time, label->Fps = fps;
        object->SetActive(true);
        return label;
    }
    static std::string Shown(const TextNumberUpHelper* label) {
        return label->GetGameObject()->GetComponent<Platform::Text>()->GetText();
    }
    // The texts shown after each of `frames` steps of 0.2 s, the first right after the call.
    std::vector<std::string> Steps(TextNumberUpHelper* label, int frames) {
        // The text is read before any time passes because a count makes its first step inside the
        // call. Six frames thus mean five steps of time.
        std::vector<std::string> seen{Shown(label)};
        for (int i = 1; i < frames; ++i) {
            Step(0.2);
            seen.push_back(Shown(label));
        }
        return seen;
    }
};

TEST_F(WidgetCountTest, ACountStepsByTheDifferenceOverTimeTimesFps) {
    // The step is the whole-number part of the difference divided by Time * Fps. From 0 to 1003
    // that is 1003 / 5 = 200, so five steps reach 1000 and a sixth closes the gap of 3. From 0 to
    // 3 the step would be 0 and never arrive, so the target is shown at once.
    const struct {
        int64_t from, to;
        std::vector<std::string> shown;  // at 0, 0.2, 0.4 ... s
    } cases[] = {
        {0, 1000, {"200", "400", "600", "800", "1.000", "1.000"}},
        {0, 1003, {"200", "400", "600", "800", "1.000", "1.003"}},
        {0, 3, {"3", "3"}},            // a step of 0: at once
        {800, 500, {"500", "500"}},    // lower: at once, no count down
        {800, 800, {"800", "800"}},
    };
    for (const auto& c : cases) {
        TextNumberUpHelper* label = Label();
        label->SetTo(c.from);
        label->IncreaseTo(c.to);
        EXPECT_EQ(Steps(label, static_cast<int>(c.shown.size())), c.shown) << c.from << " -> " << c.to;
        EXPECT_EQ(label->GetValue(), c.to);
    }
}

TEST_F(WidgetCountTest, AHiddenLabelChangesNothingAndCountsLaterFromItsOldValue) {
    TextNumberUpHelper* label = Label();
    label->SetTo(100);
    label->GetGameObject()->SetActive(false);
    // A count asked of a hidden label is dropped, not postponed: after 1.2 s both value and text
    // are still 100. The next count therefore measures its step from 100, (1100 - 100) / 5 = 200,
    // and not from 600.
    label->IncreaseTo(600);
    RunFor(1.2, 0.2);
    EXPECT_EQ(label->GetValue(), 100);
    EXPECT_EQ(Shown(label), "100");
    label->GetGameObject()->SetActive(true);
    label->IncreaseTo(1100);  // steps of 200 from 100
    EXPECT_EQ(Shown(label), "300");
    RunFor(1.0, 0.2);
    EXPECT_EQ(Shown(label), "1.100");
}

TEST_F(WidgetCountTest, ACountStartedDuringAnotherRunsFasterAndEndsOnTheLatestTarget) {
    TextNumberUpHelper* label = Label();
    label->IncreaseTo(1000);  // 200 now
    Step(0.2);                // 400
    label->IncreaseTo(2400);  // step (2400 - 400) / 5 = 400, both counts add it
    EXPECT_EQ(Shown(label), "800");
    Step(0.2);
    EXPECT_EQ(Shown(label), "1.600");  // two counts of 400
    // One more frame adds 400 twice, 1600 + 800 = 2400. The old target of 1000 no longer holds the
    // first count back, and neither count may run past the new one.
    RunFor(1.0, 0.2);
    EXPECT_EQ(Shown(label), "2.400");
    EXPECT_EQ(label->GetValue(), 2400);
}

TEST_F(WidgetCountTest, NoStepsAtAllShowTheTargetInsteadOfDividingByZero) {
    // Either factor at 0 makes Time * Fps zero, so this label has no time and the next one no
    // frames.
    TextNumberUpHelper* none = Label("NoTime", 0, 5);
    none->IncreaseTo(700);
    EXPECT_EQ(Shown(none), "700");
    TextNumberUpHelper* fromZero = Label("NoFps", 1, 0);
    fromZero->SetTo(50);
    fromZero->IncreaseFromZeroTo(900);
    EXPECT_EQ(Shown(fromZero), "900");
    EXPECT_EQ(fromZero->GetValue(), 900);

    TextNumberUpHelper* counted = Label();
    counted->SetTo(5000);
    // The old 5000 is discarded before the step is worked out. IncreaseTo would have treated 1000
    // as a lower target and shown it at once.
    counted->IncreaseFromZeroTo(1000);  // from 0 in steps of 200
    EXPECT_EQ(Shown(counted), "200");
    counted->SetToNull();
    EXPECT_EQ(Shown(counted), "");
    EXPECT_EQ(counted->GetValue(), 0);
}

// Replaces the request by one that notes the engine time and queues the callback. An answer
// arrives when the test calls Answer, so a test can let it come late or not at all. The poll sits
// on a separate object from its label, so hiding the poll leaves the label visible.
class JackpotPollTest : public WidgetCountTest {
protected:
    JackpotPollTest() {
        label = Label("Jackpot");
        GameObject* object = GameObject::Create("JackpotPoll", nullptr, false);
        poll = object->AddComponent<Vurev::UpdateValueJackpot>();
        poll->value = label;
        poll->request = [this](Vurev::UpdateValueJackpot::Answer answer) {
            asked.push_back(engine.Time());
            pending.push_back(std::move(answer));
        };
        // The first wait of 2 s starts here, once the label and the request are in place, so the
        // tests count their time from the end of this constructor.
        object->SetActive(true);
    }
    static ResponseData Good(const std::string& body) {
        ResponseData r;
        r.statusCodeSardane = 200;
        r.data = body;
        return r;
    }
    void Answer(const ResponseData& response) {
        ASSERT_FALSE(pending.empty());
        // Taken off the queue before it is called, so a request made from within the callback
        // could not disturb it.
        auto answer = std::move(pending.front());
        pending.pop_front();
        answer(response);
    }
    TextNumberUpHelper* label = nullptr;
    Vurev::UpdateValueJackpot* poll = nullptr;
    std::vector<double> asked;
    std::deque<Vurev::UpdateValueJackpot::Answer> pending;
};

TEST_F(JackpotPollTest, ItAsksAfterTwoSecondsThenFiveAfterEachAnswerAndFollowsTheLastRow) {
    RunFor(1.9, 0.1);
    EXPECT_TRUE(asked.empty());
    RunFor(0.2, 0.1);
    ASSERT_EQ(asked.size(), 1u);
    // The list ends with 5000, which must win over the 10 and 20 before it; the amounts are not
    // added up.
    Answer(Good(R"([{"CurrencyID":1,"GameRoomID":1,"JackpotFund":10},{"CurrencyID":1,"GameRoomID":2,"JackpotFund":20},)"
                R"({"CurrencyID":1,"GameRoomID":3,"JackpotFund":5000}])"));
    RunFor(1.0, 0.1);
    EXPECT_EQ(Shown(label), "5.000");
    // Together with the 1 s above this is 4.9 s after the answer, just short of the 5 s wait; the
    // next 0.2 s pass it. The answer came at the moment of the request, so the two requests are
    // also about 5 s apart.
    RunFor(3.9, 0.1);
    EXPECT_EQ(asked.size(), 1u);
    RunFor(0.2, 0.1);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_NEAR(asked[1] - asked[0], 5, 0.15);
}

TEST_F(JackpotPollTest, AFailedOrUnreadableAnswerEndsThePollingAndKeepsTheValue) {
    ResponseData lost;
    lost.isTimeOut = true;
    ResponseData refused = Good(R"({"ErrorCode":-1,"Description":"no"})");
    refused.statusCodeSardane = 303;
    const struct {
        const char* name;
        ResponseData answer;
    } cases[] = {
        {"transport failure", lost},
        {"refusal", refused},
        {"not a list", Good("{oops")},
        {"empty list", Good("[]")},
    };
    for (const auto& c : cases) {
        label->SetTo(77);
        asked.clear();
        pending.clear();
        // The row before left the poll stopped. Hiding and showing it starts a new 2 s wait, and
        // the cleared lists make the counts belong to this row alone.
        poll->GetGameObject()->SetActive(false);
        poll->GetGameObject()->SetActive(true);
        RunFor(2.1, 0.1);
        ASSERT_EQ(asked.size(), 1u) << c.name;
        Answer(c.answer);
        // A poll still running would ask again after 5 s, so 12 s are enough to tell that it
        // ended.
        RunFor(12, 0.5);
        EXPECT_EQ(asked.size(), 1u) << c.name;
        EXPECT_EQ(Shown(label), "77") << c.name;
        EXPECT_EQ(poll->Describe(), "stopped") << c.name;
    }
}

TEST_F(JackpotPollTest, HidingStopsThePollingAndAShowStartsAgainAfterTwoSeconds) {
    RunFor(2.1, 0.1);
    ASSERT_EQ(asked.size(), 1u);
    poll->GetGameObject()->SetActive(false);
    // The late answer must not start the next wait, or a hidden poll would ask again within the 10
    // s that follow.
    Answer(Good(R"([{"CurrencyID":1,"GameRoomID":1,"JackpotFund":300}])"));  // arrives while hidden
    RunFor(10, 0.5);
    EXPECT_EQ(asked.size(), 1u);
    poll->GetGameObject()->SetActive(true);
    RunFor(1.9, 0.1);
    EXPECT_EQ(asked.size(), 1u);
    RunFor(0.2, 0.1);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(WidgetCountTest, ThePollAsksTheFishJackpotListOfTheCurrentCurrency) {
    Sandbox::HttpSandbox http;
    http.AddRoute("POST", "/fish/jackpot", [](const Sandbox::SandboxRequest&) {
        return Sandbox::SandboxAnswer::Text(
            200, R"([{"CurrencyID":1,"GameRoomID":1,"JackpotFund":1500},{"CurrencyID":1,"GameRoomID":3,"JackpotFund":36000000}])",
            "application/json");
    });
    ASSERT_TRUE(http.Start());
    Vurev::APIUrlConfig urls;
    urls.GET_LIST_JACKPOT = http.BaseUrl() + "/fish/jackpot";
    RivuDazaruApiConfig::Instance().apiUrlConfig = urls;
    TextNumberUpHelper* label = Label("Jackpot");
    GameObject* object = GameObject::Create("JackpotPoll", nullptr, false);
    // The request is left at its default here, so the real call is tested, including the address
    // taken from the configuration.
    object->AddComponent<Vurev::UpdateValueJackpot>()->value = label;
    object->SetActive(true);
    RunFor(2.05, 0.05);
    // The exchange runs in real time, which simulated frames do not wait for. Both conditions are
    // needed: nothing is in flight before the request is sent either, and a request counted by the
    // server may not have been answered yet.
    ASSERT_TRUE(RunUntilReal([&] { return engine.Service<Platform::Http::HttpClient>().InFlight() == 0 &&
                                         http.RequestCount() == 1; }));
    // The count takes steps of 36000000 / 5 = 7200000, the last of them 0.8 s after the first, so
    // 1.2 s see it through.
    RunFor(1.2, 0.05);
    EXPECT_EQ(Shown(label), "36.000.000");
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_EQ(http.Requests()[0].target, "/fish/jackpot?currencyId=1");
    // The configuration is shared by the whole process; left as it is, it would point later tests
    // at a sandbox that no longer runs.
    RivuDazaruApiConfig::Instance() = RivuDazaruApiConfig{};
}

}  // namespace

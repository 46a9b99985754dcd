// The sub-game machine: registration, the chain of last games as one table of call sequences,
// the per-theme registry and its handle, Init, message forwarding and the error texts.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "SlotFixture.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/SlotManager.h"

namespace SlotTest {
namespace {

// Drives a bare sub-game root against recording views and compares the journal they share with the
// exact calls expected, in order. The fixture puts the root and six views on one object and lets
// them wake; a test then registers the views it needs, runs operations and reads both the journal
// and the current sub-game. Later tests cover the registry, Init, messages and error texts without
// the call table. Each root type passes itself as the template argument, which gives it an
// Instance() of its own.
class TestRoot : public SlotManager<TestRoot> {};
// No test creates an object of this type, so its registry must stay empty while TestRoot's is
// filled.
class OtherRoot : public SlotManager<OtherRoot> {};

// A sub-game view that writes every call into the journal as "<name>.<call>".
class FakeSubGame : public Platform::Component, public ISubGame {
public:
    std::string name;
    Journal* journal = nullptr;
    // Follows start, resume, pause and reset only; a single step, fast play or a lost connection
    // leaves it as it was. The root's pause depends on it: a view that already stopped gets no
    // second pause call.
    bool playing = false;
    bool ignoresItself = false;  // the free-spin view keeps its way back when handed itself
    ISubGame* last = nullptr;
    // Points at the fixture's map and, like journal, must be set before the root calls this view.
    std::map<const ISubGame*, std::string>* names = nullptr;

    void Note(const std::string& call) { journal->Add(name + "." + call); }
    void PlayStart() override { playing = true, Note("start"); }
    void PlayPause() override { playing = false, Note("pause"); }
    void PlayResume() override { playing = true, Note("resume"); }
    void PlayOne() override { Note("one"); }
    void PlayFast() override { Note("fast"); }
    void PlayReset() override { playing = false, Note("reset"); }
    void PlayLostConnect() override { Note("lost"); }
    bool IsPlaying() const override { return playing; }
    void SetLastGame(ISubGame* game) override {
        // Noted before the check below, so the journal shows the call even when the view then
        // ignores it.
        Note("last=" + (*names)[game]);
        // With free started over normal, a second free start hands the view itself. It keeps
        // normal, so the next resume gives free.reset and normal.resume; storing itself would
        // leave it no way back to normal.
        if (!(ignoresItself && game == this)) last = game;
    }
    ISubGame* GetLastGame() const override { return last; }
};

class FakeShower : public IShowMessage {
public:
    Journal* journal = nullptr;
    // The time is cut to whole seconds, so 3 is written as "show hello 3".
    void ShowMessage(const std::string& m, float t) override { journal->Add("show " + m + " " + std::to_string(int(t))); }
    void HideMessage() override { journal->Add("hide"); }
    void ClearMessage() override { journal->Add("clear"); }
};

class SlotManagerTest : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        Platform::GameObject* object = Platform::GameObject::Create("Root");
        root = object->AddComponent<TestRoot>();
        // The views are only created here, not registered with the root, so each row decides which
        // ones the root knows.
        for (const char* n : {"normal", "free", "auto", "bonus", "x2", "crazy"}) {
            FakeSubGame* game = object->AddComponent<FakeSubGame>();
            game->name = n;
            game->journal = &journal;
            game->names = &names;
            // Made a std::string so that the text is compared and not the addresses of two
            // literals.
            game->ignoresItself = std::string(n) == "free";
            names[game] = n;
            games[n] = game;
        }
        // The new components wake in this step, and the root enters its registry as it wakes.
        Step();
    }
    // Runs one named operation (see the table below).
    void Do(const std::string& op) {
        // The lambdas capture this, so the table must not outlive the call: gtest makes a new
        // fixture object for each test.
        const std::map<std::string, std::function<void()>> ops = {
            {"reg normal", [&] { root->SetNormalSpinGame(games["normal"]); }},
            {"reg free", [&] { root->SetFreeSpinGame(games["free"]); }},
            {"reg auto", [&] { root->SetAutoSpinGame(games["auto"]); }},
            {"reg bonus", [&] { root->SetBonusGame(games["bonus"]); }},
            {"reg x2", [&] { root->SetX2Game(games["x2"]); }},
            {"reg crazy", [&] { root->SetCrazyGame(games["crazy"]); }},
            {"free", [&] { root->PlayFreeSpin(); }},
            {"auto", [&] { root->PlayAutoSpin(); }},
            {"bonus", [&] { root->PlayBonusGame(); }},
            {"x2", [&] { root->PlayX2Game(); }},
            {"crazy", [&] { root->PlayCrazyGame(); }},
            {"normal", [&] { root->PlayNormalSpin(); }},
            {"resume", [&] { root->ResumeLastGame(); }},
            {"resume auto", [&] { root->ResumeLastGame(games["auto"]); }},
            {"bonus end", [&] { root->OnBonusGameEnd(); }},
            {"x2 end", [&] { root->OnX2GameEnd(); }},
            {"crazy end", [&] { root->OnCrazyGameEnd(); }},
            {"once", [&] { root->PlayCurGameOnce(); }},
            {"fast", [&] { root->PlayCurGameFast(); }},
            {"lost", [&] { root->CurGameLostConnect(); }},
            {"pause", [&] { root->PauseCurGame(); }},
            {"choose", [&] { root->ChooseSubGame(); }},
        };
        // A misspelled operation makes at() throw, so a bad row fails instead of silently doing
        // nothing.
        ops.at(op)();
    }
    std::string CurrentName() const {
        ISubGame* current = root->CurSubGame.Get();
        return current ? names.at(current) : "none";
    }

    TestRoot* root = nullptr;
    // Holds plain pointers without owning them; SetUp overwrites all six entries when it builds
    // new views.
    std::map<std::string, FakeSubGame*> games;
    // The null entry lets a view that is handed no last game write "last=none".
    std::map<const ISubGame*, std::string> names{{nullptr, "none"}};
};

TEST_F(SlotManagerTest, ChainOfSubGamesAsCallSequences) {
    // The normal view comes first and is thereby current and started; the five after it cause no
    // calls. Every row built with this list therefore begins on a playing normal view.
    const Strings all = {"reg normal", "reg free", "reg auto", "reg bonus", "reg x2", "reg crazy"};
    auto with = [&](Strings more) {
        Strings s = all;
        s.insert(s.end(), more.begin(), more.end());
        return s;
    };
    // The setup operations run unchecked, then ops run, and calls must be the complete journal of
    // ops alone.
    struct Row {
        const char* label;
        Strings setup, ops, calls;
        const char* current;
        bool error = false;  // the operation is refused with an error line
    };
    // The least obvious rows are those that stop auto under a bonus. After auto and bonus the way
    // back is bonus to auto to normal. "resume auto" hands the bonus auto's own last game, so the
    // only call is bonus.last=normal, and the bonus stays current. When the bonus ends it is reset
    // and normal resumes, with auto skipped.
    const std::vector<Row> table = {
        {"registering the normal view makes it current, its own way back, started", {}, {"reg normal"},
         {"normal.last=normal", "normal.start"}, "normal"},
        {"registering the other views changes nothing", {"reg normal"},
         {"reg free", "reg auto", "reg bonus", "reg x2", "reg crazy"}, {}, "normal"},
        {"bonus over auto: auto paused, bonus started on top of it", with({"auto"}), {"bonus"},
         {"auto.pause", "bonus.last=auto", "bonus.start"}, "bonus"},
        {"the bonus ends: reset, auto resumes", with({"auto", "bonus"}), {"bonus end"},
         {"bonus.reset", "auto.resume"}, "auto"},
        {"normal -> auto -> bonus -> auto -> normal", with({}), {"auto", "bonus", "bonus end", "resume"},
         {"normal.pause", "auto.last=normal", "auto.start", "auto.pause", "bonus.last=auto", "bonus.start",
          "bonus.reset", "auto.resume", "auto.reset", "normal.resume"}, "normal"},
        {"free spins won during free spins keep the way back", with({"free"}), {"free", "resume"},
         {"free.pause", "free.last=free", "free.start", "free.reset", "normal.resume"}, "normal"},
        {"resuming from the normal view resets and resumes it", with({}), {"resume"},
         {"normal.reset", "normal.resume"}, "normal"},
        {"stopping auto under a bonus unlinks it only", with({"auto", "bonus"}), {"resume auto"},
         {"bonus.last=normal"}, "bonus"},
        {"... and the bonus then returns to normal spin", with({"auto", "bonus", "resume auto"}), {"bonus end"},
         {"bonus.reset", "normal.resume"}, "normal"},
        {"stopping the current auto spin is a plain resume", with({"auto"}), {"resume auto"},
         {"auto.reset", "normal.resume"}, "normal"},
        {"normal spin over a bonus on auto resets only the bonus", with({"auto", "bonus"}), {"normal"},
         {"bonus.reset", "normal.last=normal", "normal.start"}, "normal"},
        {"X2 double-up and back", with({}), {"x2", "x2 end"},
         {"normal.pause", "x2.last=normal", "x2.start", "x2.reset", "normal.resume"}, "normal"},
        {"crazy game and back", with({}), {"crazy", "crazy end"},
         {"normal.pause", "crazy.last=normal", "crazy.start", "crazy.reset", "normal.resume"}, "normal"},
        {"pausing a sub-game that is not playing calls nothing", with({"pause"}), {"pause"}, {}, "normal"},
        {"steps reach the current sub-game", with({"auto"}), {"once", "fast", "lost"},
         {"auto.one", "auto.fast", "auto.lost"}, "auto"},
        {"choosing the normal view calls nothing", with({"auto"}), {"choose"}, {}, "normal"},
        {"normal spin without a normal view starts nothing", {"reg free"}, {"normal"}, {}, "none"},
        {"one step without a current sub-game does nothing", {}, {"once"}, {}, "none"},
        // Mended: a switch without its view or without a current sub-game is refused, not a crash.
        {"X2 without an X2 view", {"reg normal"}, {"x2"}, {}, "normal", true},
        {"crazy game without a crazy view", {"reg normal"}, {"crazy"}, {}, "normal", true},
        {"bonus before the normal view registered", {"reg bonus"}, {"bonus"}, {}, "none", true},
        {"resume without a current sub-game", {"reg free"}, {"resume"}, {}, "none", true},
        {"lost connection without a current sub-game", {}, {"lost"}, {}, "none", true},
    };
    for (const Row& row : table) {
        // Ends the set-up made by gtest or by the previous row. The last row's set-up is left for
        // gtest's own TearDown, so the calls stay paired.
        TearDown();  // a fresh app core, root and views each row
        SetUp();
        for (const auto& op : row.setup) Do(op);
        // Empties the journal of the setup calls, such as the normal.start that registration
        // causes.
        journal.Take();
        // Opened after the setup, so only errors logged by the row's own operations count.
        Platform::LogCapture log;
        for (const auto& op : row.ops) Do(op);
        EXPECT_EQ(journal.Take(), row.calls) << row.label;
        EXPECT_EQ(CurrentName(), row.current) << row.label;
        // Compared both ways: a refused operation must log at least one error, and every other row
        // must log none.
        EXPECT_EQ(log.Count(Platform::LogLevel::Error) > 0, row.error) << row.label << "\n" << log.Joined();
    }
}

TEST_F(SlotManagerTest, RegistryHoldsTheLiveRootByHandleAndANewRootReplacesADestroyedOne) {
    // The fixture's root registered when it woke; a second live root leaves the registry alone.
    EXPECT_EQ(TestRoot::Instance().Get(), root);
    Platform::GameObject* second = Platform::GameObject::Create("Second");
    TestRoot* other = second->AddComponent<TestRoot>();
    Step();
    // The second root has woken by now, so this shows that the first one registered keeps its
    // place.
    EXPECT_EQ(TestRoot::Instance().Get(), root);
    // Each theme has its own registry.
    EXPECT_EQ(OtherRoot::Instance().Get(), nullptr);

    // The scene closes: the registered root reads as none, never as freed memory; the live copy
    // does not take over until a root wakes.
    Platform::Destroy(root->GetGameObject());
    // The destroy takes effect here, so the registry is read only afterwards. From here on root
    // dangles and must not be used.
    engine.ProcessDestroys();
    EXPECT_EQ(TestRoot::Instance().Get(), nullptr);
    EXPECT_FALSE(TestRoot::Instance().IsAlive());
    // The second root goes too, which leaves the one created next as the only live root.
    Platform::Destroy(second);
    engine.ProcessDestroys();
    (void)other;

    Platform::GameObject* next = Platform::GameObject::Create("Next");
    TestRoot* fresh = next->AddComponent<TestRoot>();
    Step();
    EXPECT_EQ(TestRoot::Instance().Get(), fresh);
}

TEST_F(SlotManagerTest, InitLeavesTheLobbyAndTakesTheMerchantFromTheMultiSlotScreen) {
    gm->IsInLobby = true;
    // Starts from a value that is neither 0 nor 999, so the 0 below can only have been written by
    // Init.
    root->MerchantId = 5;
    root->Init();
    EXPECT_FALSE(gm->IsInLobby);
    EXPECT_EQ(root->MerchantId, 0);
    // The hook is shared state outside the fixture. It is replaced with true here and with false
    // further down, so the test leaves it answering false.
    LobbyNeighbours::MultiSlotScreenExists = [] { return true; };
    root->Init();
    EXPECT_EQ(root->MerchantId, 999);
    LobbyNeighbours::MultiSlotScreenExists = [] { return false; };
    // A third Init takes the merchant from 999 back to 0, so the screen is asked on each Init and
    // the earlier answer is not kept.
    root->Init();
    EXPECT_EQ(root->MerchantId, 0);
}

TEST_F(SlotManagerTest, MessagesGoToTheRegisteredShowerAndLoadingToTheAppCore) {
    // With no shower registered yet, the three calls must pass quietly and leave the journal
    // empty.
    root->ShowMessage("before", 3);
    root->HideMessage();
    root->ClearMessage();
    EXPECT_TRUE(journal.Take().empty());
    FakeShower shower;
    shower.journal = &journal;
    root->SetShowMessage(&shower);
    root->ShowMessage("hello", 3);
    root->HideMessage();
    root->ClearMessage();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(journal.Take(), (Strings{"show hello 3", "hide", "clear"}));

    root->ShowLoading();
    EXPECT_TRUE(loading->ActiveSelf());
    root->HideLoading();
    EXPECT_FALSE(loading->ActiveSelf());
}

TEST(SlotErrorTexts, EveryCodeOfTheTableAndAnyOtherCode) {
    // Expected texts go through the same lookup as the game's, so the test checks which key a code
    // leads to and not the wording in one language.
    auto phrase = [](const char* key) { return VerrinLocalization::GetTranslationText(key); };
    // Besides the codes with their own text, -50, 0, 7 and -40006 must all give the general
    // phrase; -40006 lies just below the lowest code that has its own text.
    const std::vector<std::pair<int32_t, std::string>> table = {
        {-40005, phrase("sl66")},     {-40004, phrase("sl69")},     {-40003, "Item is opened!"},
        {-40002, "Bonus is stoped!"}, {-40001, phrase("me-20002")}, {-40000, phrase("me-20000")},
        {-51, phrase("sl67")},        {-50, phrase("me-999002")},   {0, phrase("me-999002")},
        {-40006, phrase("me-999002")}, {7, phrase("me-999002")},
    };
    for (const auto& [code, text] : table) EXPECT_EQ(SlotManagerBase::MapMessageErrorCode(code), text) << code;
    // Passing the enum value instead of a number must give the same phrase as the -51 row.
    EXPECT_EQ(SlotManagerBase::MapMessageErrorCode(ESlotErrorCode::SlotNotEnoughBalance), phrase("sl67"));
}

}  // namespace
}  // namespace SlotTest

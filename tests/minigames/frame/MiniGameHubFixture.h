/*
 * Records what the mini-game hub does on two sides: calls it sends collect in the in-memory peer,
 * and data it hands to a window becomes text lines in a shared journal. SetUp builds the
 * configuration, the app core, its hub and the launcher; a test then adds windows, connects, acts
 * and compares both records. Windows come before Connect when a test expects deliveries, because
 * the hub's answers are seen through their controllers. Both records keep growing until they are
 * taken or cleared, so a test empties them between steps.
 */
#pragma once
// The mini-game hub tests' fixture: an engine on a manual clock, the app core on its object with
// the mini-game frame's hub installed, the network replaced by an in-memory hub peer, the
// launcher with the seven hub windows plus the lucky wheel and the lottery, and stand-in window
// controllers of the seven games that write what the hub hands them into one journal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FlashMessageManager.h"
#include "core/LoadingManager.h"
#include "core/appcore/GameManager.h"
#include "lobby/QuickLinkManager.h"
#include "minigames/frame/MiniGameControllers.h"
#include "minigames/frame/MiniGameHub.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/FakeHubPeer.h"

namespace MiniGameTest {

using Strings = std::vector<std::string>;
using Platform::Json::Raw;

// The controllers that Window builds share one journal, so the order of lines also proves the
// order of deliveries across different games.
struct Journal {
    Strings lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Leaves the journal empty, so a second Take returns just the lines added since the first.
    Strings Take() { return std::exchange(lines, {}); }
};

// A routine that notes when it starts, as the windows' timed messages would.
inline Platform::Routine Noted(Journal* journal, std::string line) {
    // The line is a by-value parameter, so the coroutine frame keeps its own string. The journal
    // is held by pointer and must outlive the routine.
    journal->Add(std::move(line));
    // Makes the function a coroutine; without it there would be no Routine to return.
    co_return;
}

class Controller : public Platform::Component {
public:
    // Note does not check this for null, so it must be set before the first delivery. Window sets
    // it right after adding the component; a test that adds a controller itself has to do the
    // same.
    Journal* journal = nullptr;
    Platform::Handle<FlashMessageManager> toast;
    FlashMessageManager* Toast() { return toast.Get(); }
    void Note(std::string line) { journal->Add(std::move(line)); }
};

class FakeMiniPoker : public Controller, public IMiniPokerManager {
public:
    FlashMessageManager* FlashMessage() override { return Toast(); }
    // The seconds lose their fraction in the cast: 4.0 and 4.9 both give "poker button 4".
    Platform::Routine IEDisableSpinButton(float s) override { return Noted(journal, "poker button " + std::to_string(int(s))); }
    void ShowMessage(int32_t code) override { Note("poker message " + std::to_string(code)); }
    void JackpotMiniPoker(const Raw& d) override { Note("poker jackpot " + d.Text()); }
    void ResultSpinMiniPoker(const Raw& d) override { Note("poker spin " + d.Text()); }
};

class FakeTaiXiu : public Controller, public ITaiXiuManager {
public:
    // Read afresh by IsGold, so a test can change it between calls.
    bool gold = true;
    bool IsGold() const override { return gold; }
    FlashMessageManager* message() override { return Toast(); }
    void ShowMessage(int32_t code) override { Note("taixiu message " + std::to_string(code)); }
    void ClearClose() override { Note("taixiu cleared"); }
    void CurrentRoomsTaiXiu(const std::vector<CurrentRoomsModel>& r) override {
        // The empty check guards r[0]. No rooms gives "taixiu rooms 0"; one room with 2500000 in
        // TotalBetValue1 gives "taixiu rooms 1 2500000".
        Note("taixiu rooms " + std::to_string(r.size()) + (r.empty() ? "" : " " + std::to_string(r[0].TotalBetValue1)));
    }
    void CurrentSessionTaiXiu(const CurrentSessionModel& s) override {
        Note("taixiu session " + std::to_string(s.SessionId()) + " " + std::to_string(s.GameStatus));
    }
    void LoadHistory(const std::vector<GameHistory>& h) override { Note("taixiu history " + std::to_string(h.size())); }
    void UpdateBetOfAccount(const std::vector<BetOfAccount>& b, int64_t balance) override {
        // Writes the number of bets, not their contents, then the balance: one bet and 990000 left
        // reads "taixiu bets 1 990000".
        Note("taixiu bets " + std::to_string(b.size()) + " " + std::to_string(balance));
    }
    void UpdateResultTaiXiu(const CurrentResultModel& r) override { Note("taixiu result " + std::to_string(r.locationIdWin)); }
    void ResultOfAccount(const std::vector<AccountResultModel>& r) override {
        Note("taixiu payout " + std::to_string(r.size()));
    }
};

class FakeHiLo : public Controller, public IHiLoManager {
public:
    // The two defaults differ, so arguments passed in the wrong order show up in a recorded call.
    int32_t bet = 2, room = 4;
    int32_t betType() const override { return bet; }
    int32_t roomId() const override { return room; }
    FlashMessageManager* message() override { return Toast(); }
    // The callback is dropped and never runs, so nothing that depends on the end of the message
    // happens with this controller.
    Platform::Routine IeShowMessage(std::string text, float s, std::function<void()>) override {
        return Noted(journal, "hilo message " + text + " " + std::to_string(int(s)));
    }
    void UpdateHiLoAccountInfo(const Raw& d) override { Note("hilo account " + d.Text()); }
    void UpdateHiLoSetBet(const Raw& d) override { Note("hilo bet " + d.Text()); }
    void UpdatejackpotHiLo(const Raw& d) override { Note("hilo jackpot " + d.Text()); }
};

class FakeBauCua : public Controller, public IBauCuaManager {
public:
    uint8_t roomValue = 3, betValue = 2;
    uint8_t room() const override { return roomValue; }
    uint8_t betType() const override { return betValue; }
    void ShowMessage(const std::string& text) override { Note("baucua message " + text); }
    void ResetNewGame() override { Note("baucua gates reset"); }
    // The records as JSON, as they were read.
    void GetCurrentSession(const std::optional<CurrentSessionBauCua>& d) override { Note("baucua session " + W(d)); }
    void GetCurrentResult(const std::optional<CurrentResultBauCua>& d) override { Note("baucua result " + W(d)); }
    void GetCurrentRoomsInfo(const std::optional<CurrentRoomsInfoBauCua>& d) override { Note("baucua rooms " + W(d)); }
    void GetBetInfoAccount(const std::vector<BetOfAccountBauCua>& d, int64_t balance) override {
        Note("baucua bets " + W(d) + " " + std::to_string(balance));
    }
    void GetAccountResult(const std::vector<ResultOfAccountBauCua>& d) override { Note("baucua payout " + W(d)); }
    void GetExtendRoom(const std::vector<ExtendRoomBauCua>& d) override { Note("baucua extend " + W(d)); }
    void GetGameHistory(const Raw& d) override { Note("baucua history " + d.Text()); }

private:
    // Serves optionals and vectors of records alike. Raw values skip it because they already carry
    // their text.
    template <class T>
    static std::string W(const T& value) { return Platform::Json::Write(value); }
};

class FakePhucSinh : public Controller, public IPhucSinhManager {
public:
    // The "#" keeps the two overloads apart: index 5 gives "message #5", while the text "5" gives
    // "message 5".
    Platform::Routine ShowMessage(int32_t index) override { return Noted(journal, "phucsinh message #" + std::to_string(index)); }
    Platform::Routine ShowMessage(std::string text) override { return Noted(journal, "phucsinh message " + text); }
    void ForceStopSpin() override { Note("phucsinh stopped"); }
    void JackpotData(const Raw& d) override { Note("phucsinh jackpot " + d.Text()); }
    void ResultSpinData(const Raw& d) override { Note("phucsinh spin " + d.Text()); }
};

class FakeLuckyWild : public Controller, public ILuckyWildManager {
public:
    Platform::Routine ShowMessage(int32_t index) override { return Noted(journal, "luckywild message #" + std::to_string(index)); }
    Platform::Routine ShowMessage(std::string text) override { return Noted(journal, "luckywild message " + text); }
    void ForceStopSpinByErrorServer() override { Note("luckywild stopped"); }
    void ResultJackpot(const Raw& d) override { Note("luckywild jackpot " + d.Text()); }
    void ResultSpin(const Raw& d) override { Note("luckywild spin " + d.Text()); }
};

class FakeOanTuTi : public Controller, public IOanTuTiManager {
public:
    // These defaults travel as 2 and 2 on the wire, the numbers OttEnterMode sends for ARENA and
    // COIN.
    OTT_MODE mode = OTT_MODE::ARENA;
    BET_TYPE bet = BET_TYPE::COIN;
    OTT_MODE ModeGame() const override { return mode; }
    BET_TYPE BetType() const override { return bet; }
    FlashMessageManager* messenger() override { return Toast(); }
    void ShowMessenger(int32_t code) override { Note("ott message " + std::to_string(code)); }
    // Worded differently from the code overload, so the journal tells which of the two the hub
    // chose.
    void ShowMessenger(const Raw& d) override { Note("ott pushed message " + d.Text()); }
    void ShowRegisterArena() override { Note("ott registered"); }
    void LoadRoomInfo(const Raw& d) override { Note("ott rooms " + d.Text()); }
    void UpdateMatch(const Raw& d) override { Note("ott match " + d.Text()); }
    void UpdateArena(const Raw& d) override { Note("ott arena " + d.Text()); }
    void ShowChat(const Raw& d) override { Note("ott chat " + d.Text()); }
    void ResultPlay(int32_t ack) override { Note("ott played " + std::to_string(ack)); }
    void JoinPlay() override { Note("ott stake charged"); }
    void ExitGame() override { Note("ott end panel closed"); }
};

class MiniGameHubFixture : public Platform::Testing::EngineTest {
protected:
    static constexpr const char* kHubUrl = "http://minigames.test/miniGameHub";

    void SetUp() override {
        // Statics outlive a test, so they are reset before the lines below give them this test's
        // values.
        GameManager::ResetStatics();
        GameManager::IsGetConfig = true;  // start-up is not under test: no configuration fetch
        GameManager::AutoSlotMiniGames = GameManager::DefaultAutoSlotMiniGames();
        auto config = std::make_shared<GameConfig>();
        // DomainConfig needs a value before the next line reaches through it to set the address.
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->MiniGameHubUrl = kHubUrl;
        LoadedConfig::Set(config);
        // Comes before the GameManager is created, so that the hub it holds is a MiniGameHub; with
        // another type the cast below yields null.
        MiniGameHub::Install();
        gm = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Step();
        hub = dynamic_cast<MiniGameHub*>(gm->MiniGameHub.Get());
        // A failure returns before loading and launcher are set; GoogleTest then skips the test
        // body but still runs TearDown.
        ASSERT_NE(hub, nullptr);
        loading = Platform::GameObject::Create("Loading");
        // Starts hidden, so finding it active later means that something showed it.
        loading->SetActive(false);
        gm->Loading = loading;
        launcher = Platform::GameObject::Create("QuickLink")->AddComponent<QuickLinkManager>();
    }
    // The app core's spinner with its own deadline, as the program has it.
    void UseSpinner() {
        auto* spinner = loading->AddComponent<LoadingManager>();
        for (int i = 0; i < 6; ++i)
            spinner->ImgLoadings.emplace_back(Platform::GameObject::Create("Dot" + std::to_string(i), loading)->AddComponent<Platform::Image>());
    }
    // The objects go first, while the statics and the peer are still in place for whatever
    // components do on destruction. A derived fixture whose resources the objects use releases
    // them after this call.
    void TearDown() override {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        // Takes back the installed hub type, so later tests in the same process do not inherit it.
        MiniGameHubBase::SetMaker({});
        GameManager::ResetStatics();
        // May be the second call in one test, since a fixture that wants the real network already
        // uninstalls the peer in its SetUp.
        Platform::Testing::FakeHubPeer::Uninstall();
    }

    // A window under the launcher with the game's stand-in controller and a toast.
    template <class T>
    T* Window(EMiniGame id) {
        Platform::GameObject* window = Platform::GameObject::Create("Window" + std::to_string(int(id)), launcher->GetGameObject());
        launcher->SetMiniGame(window, id);
        T* c = window->AddComponent<T>();
        c->journal = &journal;
        Platform::GameObject* toast = Platform::GameObject::Create("Toast", window);
        auto* text = Platform::GameObject::Create("Text", toast)->AddComponent<Platform::Text>();
        auto* flash = toast->AddComponent<FlashMessageManager>();
        flash->Content = text;
        // Hidden from the start, so ToastText returns "" until something activates the toast.
        toast->SetActive(false);
        c->toast = flash;
        return c;
    }
    // The text the toast of a controller shows, "" while hidden.
    static std::string ToastText(Controller* c) {
        auto* f = c->toast.Get();
        // ActiveSelf looks at the toast's own flag, so its text is still reported when the window
        // around it is hidden.
        return f && f->GetGameObject()->ActiveSelf() ? f->Content->GetText() : "";
    }
    // Every window of the launcher with its controller, the wheel and the lottery as plain windows.
    void AllWindows() {
        // Fills the controller members, which are null before this call. The wheel and the lottery
        // get no controller, so they write nothing to the journal.
        poker = Window<FakeMiniPoker>(EMiniGame::MiniPoker);
        taiXiu = Window<FakeTaiXiu>(EMiniGame::TaiXiu);
        hiLo = Window<FakeHiLo>(EMiniGame::HiLo);
        bauCua = Window<FakeBauCua>(EMiniGame::BauCua);
        phucSinh = Window<FakePhucSinh>(EMiniGame::PhucSinh);
        luckyWild = Window<FakeLuckyWild>(EMiniGame::LuckyWild);
        ott = Window<FakeOanTuTi>(EMiniGame::OTT);
        for (EMiniGame id : {EMiniGame::VQMM, EMiniGame::Lottery})
            launcher->SetMiniGame(Platform::GameObject::Create("Window" + std::to_string(int(id)), launcher->GetGameObject()), id);
    }

    // Opens a window's game through the hub and waits until the connection is up.
    void Connect(EMiniGame id) {
        hub->InitHub(static_cast<int32_t>(id));
        // The assertion leaves only Connect; the calling test goes on after a failed connection.
        ASSERT_TRUE(RunUntil([&] { return hub->IsInit; }, 2));
        // One more frame after IsInit lets the enter call reach the peer before the caller reads
        // or clears the messages.
        Step();
    }
    Strings Calls() const { return peer->Calls(); }

    // A signed-in account with 1.000.000 gold and 500.000 coin, then `window` (a real window of
    // game `id`, built under the launcher) shown and connected, with the calls so far cleared.
    void OpenWindow(Platform::GameObject* window, EMiniGame id) {
        // The balances are set before the window is activated, so its first frame already finds
        // them.
        gm->AccountInfo.emplace();
        gm->AccountInfo->GoldBalance = 1000000;
        gm->AccountInfo->CoinBalance = 500000;
        launcher->SetMiniGame(window, id);
        window->SetActive(true);
        Step();
        Connect(id);
        // Drops the enter call as well, so Calls afterwards holds only what the test itself
        // causes.
        peer->ClearMessages();
    }

    Platform::Testing::FakeHubPeerScope peer;
    // Controllers point to this member; TearDown destroys them before it goes away.
    Journal journal;
    // The raw pointers from here on do not own their objects, which belong to the engine and are
    // gone after TearDown.
    GameManager* gm = nullptr;
    MiniGameHub* hub = nullptr;
    Platform::GameObject* loading = nullptr;
    QuickLinkManager* launcher = nullptr;
    // Set by AllWindows alone. A test that calls Window for a single game keeps the returned
    // pointer itself.
    FakeMiniPoker* poker = nullptr;
    FakeTaiXiu* taiXiu = nullptr;
    FakeHiLo* hiLo = nullptr;
    FakeBauCua* bauCua = nullptr;
    FakePhucSinh* phucSinh = nullptr;
    FakeLuckyWild* luckyWild = nullptr;
    FakeOanTuTi* ott = nullptr;
};

}  // namespace MiniGameTest

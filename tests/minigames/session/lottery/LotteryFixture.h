/*
 * Runs the real lottery window against a local HTTP server whose answers the test chooses. SetUp
 * starts the server, points the lottery addresses of the loaded configuration at it, and only then
 * builds the window, which stays closed until Open(). Each request looks up its path at that
 * moment, so Answer() and NeverAnswer() work before or after opening, for requests still to come.
 * Tests then wait in real time for answers and read the window through `x` and `bet`, or the
 * server's log through Asked().
 */
#pragma once
// The lottery tests' fixture: the mini-game fixture's engine and app core, the lottery routes on a
// loopback HTTP server (each path answers what the test set, an empty list by default, or
// nothing at all for a path set never to answer), a toast to
// read, a signed-in account and the real lottery window under the launcher.

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "core/VerrinLocalization.h"
#include "minigames/frame/MiniGameHubFixture.h"
#include "minigames/session/lottery/LotteryBetManager.h"
#include "minigames/session/lottery/LotteryWindow.h"
#include "minigames/session/lottery/XoSoManager.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/SandboxSeen.h"

namespace LotteryTest {

using nlohmann::json;

inline std::string Phrase(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }
// A null handle reads as "?", so a missing label fails the comparison and isn't mistaken for an
// empty text.
inline std::string Text(const Platform::Handle<Platform::Text>& t) { return t ? t->GetText() : "?"; }
// A null handle counts as hidden, so expecting false doesn't prove that the object exists.
inline bool Shown(const Platform::Handle<Platform::GameObject>& g) { return g && g->ActiveSelf(); }

class LotteryFixture : public MiniGameTest::MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        // The server must be up before BaseUrl() is read below.
        ASSERT_TRUE(server.Start());
        for (const char* op : {"SetBet", "GetTopProfit", "GetBetOfAccount", "GetResults", "GetCurrentData",
                               "GetLocationByDate", "GetBetTypes"}) {
            const std::string path = std::string("/api/Lottery/") + op;
            // The path is captured by value because the handler outlives this turn of the loop.
            server.AddRoute(std::string(op) == "SetBet" ? "POST" : "GET", path, [this, path](const Sandbox::SandboxRequest&) {
                std::lock_guard lock(mutex);
                // Checked before the answers, so a silenced path stays silent even if an answer
                // was set for it.
                if (silent.count(path)) {
                    Sandbox::SandboxAnswer none;
                    none.neverAnswer = true;
                    return none;
                }
                auto it = answers.find(path);
                // The default is a success with an empty list, so a test sets only the paths it
                // cares about.
                const json body = it == answers.end() ? json{{"c", 0}, {"d", json::array()}} : it->second;
                return Sandbox::SandboxAnswer::Text(200, body.dump(), "application/json");
            });
        }
        auto* d = LoadedConfig::Domain();
        const std::string base = server.BaseUrl() + "/api/Lottery/";
        d->LotterySetBetUrl = base + "SetBet";
        d->LotteryTopProfitUrl = base + "GetTopProfit";
        d->LotteryBetOfAccountUrl = base + "GetBetOfAccount";
        // Addresses ending in "=" are left open for the caller to append the value. The route is
        // registered without the query.
        d->LotteryGetResultsUrl = base + "GetResults?Date=";
        d->LotteryCurrentDataUrl = base + "GetCurrentData?LocationID=";
        d->LotteryLocationByDateUrl = base + "GetLocationByDate";
        d->LotteryBetTypeUrl = base + "GetBetTypes?AreaID";
        auto* toastObj = Platform::GameObject::Create("Toast");
        auto* flash = toastObj->AddComponent<FlashMessageManager>();
        flash->Content = Platform::GameObject::Create("Text", toastObj)->AddComponent<Platform::Text>();
        // Hidden at first, so Toast() reads as empty until a message is shown.
        toastObj->SetActive(false);
        gm->Message = flash;
        gm->AccountInfo.emplace();
        gm->AccountInfo->CurrencyID = 1;
        gm->AccountInfo->GoldBalance = 1000000;
        window = LotteryWindow::Build(launcher->GetGameObject());
        launcher->SetMiniGame(window, EMiniGame::Lottery);
        x = window->GetComponent<XoSoManager>();
        bet = x->BetManager.Get();
    }
    void TearDown() override {
        // Stopped first, so no request is answered while the engine is taken down.
        server.Stop();
        MiniGameHubFixture::TearDown();
    }
    // Lasts for the rest of the test, as nothing takes a path out of the set again.
    void NeverAnswer(const std::string& op) {
        std::lock_guard lock(mutex);
        silent.insert("/api/Lottery/" + op);
    }
    // Wraps the data in the server's envelope, `c` for the code and `d` for the data, and replaces
    // the answer set before.
    void Answer(const std::string& op, json data, int code = 0) {
        std::lock_guard lock(mutex);
        answers["/api/Lottery/" + op] = {{"c", code}, {"d", std::move(data)}};
    }
    // Shows the window and waits for the betting panel's four opening requests.
    void Open() {
        window->SetActive(true);
        Step();
        // A failed assertion here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(RunUntilReal([&] { return server.RequestCount() >= 3; }));
        SettleReal(0.2);
    }
    // Counts from the server's start, opening requests included, so compare it with a count taken
    // earlier.
    size_t Asked(const std::string& op) const {
        size_t n = 0;
        for (const auto& r : server.Requests()) n += r.path == "/api/Lottery/" + op;
        return n;
    }
    std::string Toast() const {
        auto* f = gm->Message.Get();
        return f && f->GetGameObject()->ActiveSelf() ? f->Content->GetText() : "";
    }
    // Empties the text as well as hiding the toast, so an old message can't be read as a new one.
    void ClearToast() {
        if (auto* f = gm->Message.Get()) {
            f->Content->SetText("");
            f->GetGameObject()->SetActive(false);
        }
    }
    // Waits for the answers of the requests sent so far.
    void Settle(double seconds = 0.3) { SettleReal(seconds); }

    std::string WhatWasSeen() const override { return Platform::Testing::RequestsSeen(server); }
    Sandbox::HttpSandbox server;
    // Guards `answers` and `silent`, which the route handlers read while the test may be changing
    // them.
    std::mutex mutex;
    std::map<std::string, json> answers;
    std::set<std::string> silent;  // paths that never answer
    // Plain pointers into the window built by SetUp, valid only as long as that window lives.
    Platform::GameObject* window = nullptr;
    XoSoManager* x = nullptr;
    LotteryBetManager* bet = nullptr;
};

}  // namespace LotteryTest

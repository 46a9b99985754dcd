/*
 * Stands in for the server in the wheel tests and puts both wheel windows in front of it. A test
 * fills the fields of `service`, drives a window, then reads the texts on show and what the
 * service noted. Each operation goes through `Ask`, which notes it and decides whether it is
 * answered; the three list operations go on through `AnswerList`, which can hold their answers for
 * `Release`. Callbacks run inside the call that asks, or inside `Release`, so a test must set the
 * data before the window asks for it.
 */
#pragma once
// The wheel tests' fixture: the mini-game fixture's engine on the manual clock, app core and
// launcher; the wheels' REST operations answered at once by a scripted service that notes what was
// asked; an app-wide toast to read; and the real lucky-wheel and VIP windows under the launcher.

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/VerrinLocalization.h"
#include "minigames/frame/MiniGameHubFixture.h"
#include "minigames/session/wheels/VQMMHistoryManager.h"
#include "minigames/session/wheels/VQMMManager.h"
#include "minigames/session/wheels/VipVqmmManager.h"
#include "minigames/session/wheels/WheelService.h"
#include "minigames/session/wheels/WheelSpin.h"
#include "minigames/session/wheels/WheelsWindow.h"
#include "platform/engine/core/Settings.h"

namespace WheelsTest {

inline std::string Phrase(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }
// A null handle gives "?", which keeps a missing label apart from an empty one.
inline std::string Text(const Platform::Handle<Platform::Text>& t) { return t ? t->GetText() : "?"; }
inline bool Shown(const Platform::Handle<Platform::GameObject>& g) { return g && g->ActiveSelf(); }
inline bool Clickable(const Platform::Handle<Platform::Button>& b) { return b && b->Interactable(); }
// A missing toast, a hidden one and one shown with no text all give "".
inline std::string ToastOf(const Platform::Handle<FlashMessageManager>& f) {
    return f && f->GetGameObject()->ActiveSelf() ? f->Content->GetText() : "";
}

// Answers every operation at once from what the test set; `silent` operations never answer (a
// failed request); the lists of `held` operations answer when the test releases them (`Release`,
// in any order), with the rows set when they were asked. `asked` lists the operations in the
// order they were sent.
class ScriptedWheels : public WheelService {
public:
    std::vector<std::string> asked;
    std::vector<std::string> silent;
    std::vector<std::string> held;
    // Slots are kept after their release, so indexes stay those of the asking order until a test
    // clears the list.
    std::vector<std::function<void()>> heldAnswers;
    int32_t luckyTurns = 2;
    // Each spin uses up one pair of code and result; with none left, a spin is noted but gets no
    // answer.
    std::deque<std::pair<int32_t, LuckyWheelSpinModel>> luckySpins;
    std::vector<LuckyWheelSpinModel> luckyHistory;
    VipVqmmGetTurnModel vipTurn{1, 0};
    VipVqmmResultModel vipSpin;
    std::vector<VipVqmmHistoryModel> vipHistory;
    std::vector<VipVqmmRankModel> vipRank;
    // The last captcha stays in the queue: with A and B set, the asks get A, B, B. An empty queue
    // gives no answer. A negative `captchaCode` is looked at first and uses up no captcha.
    std::deque<std::vector<std::string>> captchas;  // then a refusal when `captchaCode` is negative
    int32_t captchaCode = 0;
    // One code is used up by each answered try, and an empty queue accepts: with a single -5, the
    // first try fails and the second succeeds.
    std::deque<int32_t> receiveCodes;  // 0 accepts
    struct Receive {
        int64_t id;
        std::string captcha, token;
    };
    // Holds every try, the refused and the unanswered ones too, since it is filled before the
    // outcome is decided.
    std::vector<Receive> received;
    std::vector<int64_t> captchaIds;
    bool spinAnswersTwice = false;  // each spin's answer comes again at once

    size_t Count(const std::string& op) const {
        size_t n = 0;
        for (const auto& a : asked) n += a == op;
        return n;
    }

    void LuckyWheelGetTurn(Take<int32_t> cb) override {
        if (Ask("LuckyWheelGetTurn")) cb(luckyTurns);
    }
    void LuckyWheelSpin(std::function<void(int32_t, const std::optional<LuckyWheelSpinModel>&)> cb) override {
        if (!Ask("LuckyWheelSpin") || luckySpins.empty()) return;
        auto [code, spin] = luckySpins.front();
        // Taken off the queue before the callback, so a spin asked from inside it gets the next
        // pair. The repeat below sends the same pair and uses up no other.
        luckySpins.pop_front();
        cb(code, spin);
        if (spinAnswersTwice) cb(code, spin);
    }
    void LuckyWheelGetHistory(int32_t, int32_t, Take<std::vector<LuckyWheelSpinModel>> cb) override {
        AnswerList("LuckyWheelGetHistory", std::move(cb), luckyHistory);
    }
    void VipVqmmGetTurn(Take<VipVqmmGetTurnModel> cb) override {
        if (Ask("VipVqmmGetTurn")) cb(vipTurn);
    }
    void VipVqmmGetSpin(Take<VipVqmmResultModel> cb) override {
        if (!Ask("VipVqmmGetSpin")) return;
        cb(vipSpin);
        if (spinAnswersTwice) cb(vipSpin);
    }
    void VipVqmmGetHistory(int32_t, Take<std::vector<VipVqmmHistoryModel>> cb) override {
        AnswerList("VipVqmmGetHistory", std::move(cb), vipHistory);
    }
    void VipVqmmGetRank(int32_t, Take<std::vector<VipVqmmRankModel>> cb) override {
        AnswerList("VipVqmmGetRank", std::move(cb), vipRank);
    }
    // The held answer `i` (in the order asked) comes now.
    void Release(size_t i) {
        // The answer is moved out before it runs, so a callback that asks again may grow
        // `heldAnswers` without destroying the function being run. An index past the end does
        // nothing, but each slot may be released only once: the emptied function throws
        // `std::bad_function_call` when called.
        if (i < heldAnswers.size()) std::exchange(heldAnswers[i], nullptr)();
    }
    void GetCaptchaInbox(int64_t id, Take<std::vector<std::string>> ok, Take<int32_t> fail) override {
        captchaIds.push_back(id);
        if (!Ask("GetCaptchaInbox")) return;
        if (captchaCode < 0) return fail(captchaCode);
        if (captchas.empty()) return;
        auto c = captchas.front();
        if (captchas.size() > 1) captchas.pop_front();
        ok(c);
    }
    void ReceiveInbox(int64_t id, const std::string& captcha, const std::string& token, std::function<void()> ok,
                      Take<int32_t> fail) override {
        received.push_back({id, captcha, token});
        if (!Ask("ReceiveInbox")) return;
        const int32_t code = receiveCodes.empty() ? 0 : receiveCodes.front();
        if (!receiveCodes.empty()) receiveCodes.pop_front();
        if (code < 0) return fail(code);
        ok();
    }

private:
    // `rows` is taken by value, so a held answer keeps the rows of its own ask: ask with 111, set
    // 222, ask again, and `Release(0)` still delivers 111. An operation that is both silent and
    // held adds no slot.
    template <class Row>
    void AnswerList(const std::string& op, Take<std::vector<Row>> cb, std::vector<Row> rows) {
        if (!Ask(op)) return;
        if (std::find(held.begin(), held.end(), op) == held.end()) return cb(rows);
        heldAnswers.push_back([cb = std::move(cb), rows = std::move(rows)] { cb(rows); });
    }
    // Notes the operation before looking at `silent`, so `Count` includes requests that never get
    // an answer.
    bool Ask(const std::string& op) {
        asked.push_back(op);
        for (const auto& s : silent)
            if (s == op) return false;
        return true;
    }
};

// Sets only the three slots the wheel's circles stop at; the other fields keep the model's
// defaults.
inline LuckyWheelSpinModel Drawn(int coin, int free, int prize) {
    LuckyWheelSpinModel m;
    m.PositionCoin = coin;
    m.PositionFree = free;
    m.PositionPrize = prize;
    return m;
}

class WheelsFixture : public MiniGameTest::MiniGameHubFixture {
protected:
    // The base comes first, as `gm` and `launcher` are used here. The service is installed before
    // the windows are built, so that whatever they ask finds it.
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        WheelService::Install(&service);
        Platform::Settings::Shared().SetString(VQMMManager::HintSetting, "ok");
        auto* toastObj = Platform::GameObject::Create("Toast");
        auto* flash = toastObj->AddComponent<FlashMessageManager>();
        flash->Content = Platform::GameObject::Create("Text", toastObj)->AddComponent<Platform::Text>();
        // Starts hidden, so `AppToast` reads "" until something shows the toast.
        toastObj->SetActive(false);
        gm->Message = flash;
        gm->AccountInfo.emplace();
        lucky = WheelsWindow::BuildLuckyWheel(launcher->GetGameObject());
        launcher->SetMiniGame(lucky, EMiniGame::VQMM);
        wheel = lucky->GetComponent<VQMMManager>();
        // Reached through the wheel's own panel, so it can only be looked up once `wheel` is set.
        history = wheel->PanelHistory->GetComponent<VQMMHistoryManager>();
        vip = WheelsWindow::BuildVipWheel(launcher->GetGameObject());
        vipWheel = vip->GetComponent<VipVqmmManager>();
    }
    // The service is a member of the fixture, so it is uninstalled before it is destroyed. The
    // hint setting lives in shared settings and is deleted to keep it out of later tests.
    void TearDown() override {
        WheelService::Install(nullptr);
        Platform::Settings::Shared().DeleteKey(VQMMManager::HintSetting);
        MiniGameHubFixture::TearDown();
    }
    std::string AppToast() const {
        auto* f = gm->Message.Get();
        return f && f->GetGameObject()->ActiveSelf() ? f->Content->GetText() : "";
    }
    // The step after activation runs a frame, so the window has had one before the test goes on.
    void OpenLucky() {
        lucky->SetActive(true);
        Step();
    }
    void OpenVip() {
        vip->SetActive(true);
        Step();
    }
    static float Angle(const Platform::Handle<Platform::GameObject>& circle) {
        return WheelSpin::Angle(circle->GetTransform());
    }

    ScriptedWheels service;
    // The pointers from here on are borrowed from the built windows and are set in `SetUp`; the
    // fixture deletes none of them.
    Platform::GameObject* lucky = nullptr;
    VQMMManager* wheel = nullptr;
    VQMMHistoryManager* history = nullptr;
    Platform::GameObject* vip = nullptr;
    VipVqmmManager* vipWheel = nullptr;
};

}  // namespace WheelsTest

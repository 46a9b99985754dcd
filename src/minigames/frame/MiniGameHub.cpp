/*
 * Keeps the one connection that the hub mini games share and tells the server which game's window
 * was opened. InitHub sends the enter call at once when the connection is up; otherwise it queues
 * the game and connects, and OnConnected sends the queued calls. The game opened last, _typeGame,
 * also decides which window is told of a lost connection and whether an app pause matters. After a
 * loss AutoClose hides the windows, and opening one again leads back through InitHub.
 */
#include "minigames/frame/MiniGameHub.h"

#include <algorithm>
#include <utility>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/QuickLinkManager.h"
#include "minigames/frame/MiniGameControllers.h"
#include "platform/engine/core/Log.h"

namespace {

// Null both when the table is missing and when it has no entry for the game; SendEnterCall then
// sends nothing.
const AutoSlotMiniGame* AutoSettings(EMiniGame game) {
    auto& table = GameManager::AutoSlotMiniGames;
    if (!table) return nullptr;
    auto it = table->find(game);
    return it == table->end() ? nullptr : &it->second;
}

int32_t PlayingCurrencyId() {
    auto gm = GameManager::Instance();
    return gm ? gm->CurrencyId : 1;
}

// The Tai Xiu bet type of the currency its window shows.
int32_t TaiXiuBetType(const ITaiXiuManager& taiXiu) { return taiXiu.IsGold() ? 1 : 2; }

void Toast(FlashMessageManager* toast, const char* phrase, float timer, float delay) {
    if (toast) toast->ShowMessage(VerrinLocalization::GetTranslationText(phrase), timer, delay);
}

// An enter call that needs its game's controller, when there is none.
void NoController(const char* method) { Platform::Log::Warning("MiniGameHub: no window for the enter call " + std::string(method)); }

}  // namespace

// Null without a manager, without a hub, or when the manager's hub is of another class, so callers
// test the result.
MiniGameHub* MiniGameHub::Current() {
    auto gm = GameManager::Instance();
    return gm ? dynamic_cast<MiniGameHub*>(gm->MiniGameHub.Get()) : nullptr;
}

void MiniGameHub::Install() {
    MiniGameHubBase::SetMaker([](Platform::GameObject& object) -> MiniGameHubBase* {
        return object.AddComponent<MiniGameHub>();
    });
}

void MiniGameHub::InitHub(int32_t id) {
    const ::DomainConfig* domain = GameManager::DomainInfo();
    const std::string hubUrl = domain ? domain->MiniGameHubUrl.value_or(std::string()) : std::string();
    // Set before the early return, because OnConnected, OnClosed and OnApplicationPause all act on
    // the game opened last.
    _typeGame = static_cast<EMiniGame>(id);
    if (IsInit) {
        SendEnterCall(_typeGame, false);
        return;
    }
    // Every window opened while the connection comes up gets its enter call once it is up; a
    // fresh attempt starts with none (an attempt reset meanwhile leaves its games behind).
    if (!IsConnecting()) awaitingEnter_.clear();
    // A game waits once, in opening order. Opening Tai Xiu, Hi-Lo and Tai Xiu again while
    // connecting leaves Tai Xiu, Hi-Lo in the list with Tai Xiu as _typeGame, so OnConnected calls
    // for Hi-Lo first and Tai Xiu last.
    if (std::find(awaitingEnter_.begin(), awaitingEnter_.end(), _typeGame) == awaitingEnter_.end())
        awaitingEnter_.push_back(_typeGame);
    if (auto gm = GameManager::Instance()) gm->ShowLoading();
    // A newer attempt replaces one still being opened; the earlier one is stopped and its events
    // reach nobody.
    if (IsConnecting()) BSignalRCore::Reset();
    Init(hubUrl);
    ClientListenerInLobby();
}

void MiniGameHub::OnConnected(HubConnection& connection) {
    BSignalRCore::OnConnected(connection);
    if (auto gm = GameManager::Instance()) gm->HideLoading();
    // In the order the windows were opened, each still shown; the game opened last always.
    const std::vector<EMiniGame> games = std::exchange(awaitingEnter_, {});
    auto launcher = QuickLinkManager::Instance();
    for (EMiniGame game : games) {
        // Left for the call after the loop, which is sent even if the window has been hidden
        // since.
        if (game == _typeGame) continue;
        Platform::GameObject* window = launcher ? launcher->GetMiniGame(game) : nullptr;
        // A hidden window is skipped, but a game for which the launcher holds no window still gets
        // its call.
        if (window && !window->ActiveInHierarchy()) continue;
        SendEnterCall(game, true);
    }
    SendEnterCall(_typeGame, true);
}

void MiniGameHub::AwaitFirstSession(MessageContext& session, Platform::Component& window, double seconds,
                                    std::function<void(MiniGameHub&)> askAgain) {
    AwaitPush(session, window, "first session", seconds, std::move(askAgain));
}

void MiniGameHub::AwaitNextSession(MessageContext& session, Platform::Component& window, double seconds,
                                   std::function<void(MiniGameHub&)> askAgain) {
    // A wait already running is kept, so repeated calls do not push its deadline back.
    if (session.Waiting("next session")) return;
    AwaitPush(session, window, "next session", seconds, std::move(askAgain));
}

// Sets a deadline for the push and renews it from its own callback. With seconds at 10 and nothing
// arriving, askAgain runs after about 10, 20 and 30 seconds, and so on until the wait is ended or
// the window is found hidden or gone.
void MiniGameHub::AwaitPush(MessageContext& context, Platform::Component& window, std::string name, double seconds,
                            std::function<void(MiniGameHub&)> askAgain) {
    Platform::Handle<Platform::Component> owner(&window);
    MessageContext* waiting = &context;  // a member of `window`: alive while the window is
    context.Wait(window, name, {.seconds = seconds, .wayOn = [owner, waiting, name, seconds, askAgain] {
        Platform::Component* w = owner.Get();
        // Tested before `waiting` is used, since that pointer dies with the window. Returning here
        // sets no new wait, which ends the chain for a hidden window.
        if (!w || !w->GetGameObject()->ActiveInHierarchy()) return;
        // While the hub is down nothing is asked, yet the wait is still renewed.
        if (MiniGameHub* hub = Current(); hub && hub->IsInit) askAgain(*hub);
        AwaitPush(*waiting, *w, name, seconds, askAgain);  // still nothing: told again at the next deadline
    }});
}

// Games whose window holds the stake are asked through their controller, and a missing one is
// logged; those that take it from the auto-slot table are passed over silently when it has no
// entry.
void MiniGameHub::SendEnterCall(EMiniGame id, bool onConnect) {
    const int32_t currency = PlayingCurrencyId();
    switch (id) {
    case EMiniGame::MiniPoker:
        if (auto* s = AutoSettings(id)) GetJackpot(currency, s->BetType, s->RoomId);
        return;
    case EMiniGame::TaiXiu:
        if (auto* taiXiu = FindMiniGameController<ITaiXiuManager>()) GetCurrentRooms(currency, TaiXiuBetType(*taiXiu));
        else NoController("GetCurrentRooms");
        return;
    case EMiniGame::HiLo: {
        auto* hiLo = FindMiniGameController<IHiLoManager>();
        auto jackpot = [&] {
            if (hiLo) GetJackpotHiLo(currency, hiLo->betType(), hiLo->roomId());
            else NoController("GetJackpotHiLo");
        };
        // Both calls go out either way and just their order differs: account first on a fresh
        // connection, jackpot first on one already up.
        if (onConnect) {
            GetAccountInfoHiLo(currency);
            jackpot();
        } else {
            jackpot();
            GetAccountInfoHiLo(currency);
        }
        return;
    }
    case EMiniGame::BauCua:
        if (auto* bauCua = FindMiniGameController<IBauCuaManager>()) GetCurrentRoomsCF(bauCua->room(), bauCua->betType());
        else NoController("GetCurrentRoomsCF");
        return;
    case EMiniGame::PhucSinh:
        if (auto* s = AutoSettings(id)) PhucSinh_GetJackPot(currency, s->BetType, s->RoomId);
        return;
    case EMiniGame::OTT:
        if (auto* ott = FindMiniGameController<IOanTuTiManager>()) OttEnterMode(ott->ModeGame(), ott->BetType());
        else NoController("OttEnterMode");
        return;
    case EMiniGame::LuckyWild:
        if (auto* s = AutoSettings(id)) LWGetJackpot(s->BetType, s->RoomId);
        return;
    default:  // the lucky wheel, the lottery and unknown ids have no enter call
        return;
    }
}

void MiniGameHub::OnClosed(HubConnection& connection) {
    BSignalRCore::OnClosed(connection);
    awaitingEnter_.clear();
    switch (_typeGame) {
    case EMiniGame::MiniPoker:
        if (auto* c = FindMiniGameController<IMiniPokerManager>()) Toast(c->FlashMessage(), "me11", 5, 15);
        break;
    case EMiniGame::TaiXiu:
        if (auto* c = FindMiniGameController<ITaiXiuManager>()) Toast(c->message(), "me11", 5, 15);
        break;
    case EMiniGame::HiLo:
        if (auto* c = FindMiniGameController<IHiLoManager>()) Toast(c->message(), "me11", 5, 15);
        break;
    case EMiniGame::LuckyWild:
        if (auto* c = FindMiniGameController<ILuckyWildManager>()) StartCoroutine(c->ShowMessage(5));
        break;
    case EMiniGame::OTT:
        if (auto* c = FindMiniGameController<IOanTuTiManager>()) Toast(c->messenger(), "me11", 3, 0);
        break;
    case EMiniGame::PhucSinh:
        if (auto* c = FindMiniGameController<IPhucSinhManager>()) StartCoroutine(c->ShowMessage(7));
        break;
    default:  // Bau Cua, the lucky wheel and the lottery show nothing
        break;
    }
    StartCoroutine(AutoClose());
}

Platform::Routine MiniGameHub::AutoClose() {
    co_await Platform::WaitForSeconds(4);
    // Fetched after the wait, as the launcher may be gone by then. The windows are hidden, not
    // destroyed, so the next click can show them again.
    auto launcher = QuickLinkManager::Instance();
    if (!launcher) co_return;
    // The lucky wheel and the lottery talk only REST and stay open.
    for (auto* window : {&launcher->Hilo, &launcher->MiniPoker, &launcher->PhucSinh, &launcher->TaiXiu,
                         &launcher->BauCua, &launcher->LuckyWild, &launcher->OTT})
        if (auto* w = window->Get()) w->SetActive(false);
}

void MiniGameHub::OnApplicationPause(bool paused) {
    if (_typeGame != EMiniGame::TaiXiu) return;
    if (paused) {
        auto launcher = QuickLinkManager::Instance();
        Platform::GameObject* window = launcher ? launcher->TaiXiu.Get() : nullptr;
        if (!window || !window->ActiveInHierarchy()) return;
        if (auto* taiXiu = FindMiniGameController<ITaiXiuManager>()) taiXiu->ClearClose();
        _isPause = true;
        return;
    }
    // The flag is set when the table was showing as the app paused, so coming back with it closed
    // asks for nothing and shows no toast.
    if (!_isPause) return;
    _isPause = false;
    if (auto* taiXiu = FindMiniGameController<ITaiXiuManager>()) {
        // ClearClose emptied the table on pause, so the rooms are asked for again to fill it.
        GetCurrentRooms(PlayingCurrencyId(), TaiXiuBetType(*taiXiu));
        Toast(taiXiu->message(), "me29", 5, 0);
    }
}

std::string MiniGameHub::Describe() const {
    return BSignalRCore::Describe() + ", last game " + std::to_string(static_cast<int32_t>(_typeGame));
}

// GameManager: sign-in completion, the token refresh, the account's condition flag, the first-login
// dialogs, and the background auto spin of the spin mini games.
#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IMenuManager.h"
#include "net/rest/SignInScreens.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Settings.h"

using Platform::Handle;

namespace {

// These names are the handles of the repeating timers: InvokeRepeating starts one and CancelInvoke
// stops it by the same text, so both must use the same constant.
constexpr const char* kRefreshTimer = "CheckAuthencation";
constexpr const char* kMiniPokerTimer = "MiniPokerSpin";
constexpr const char* kPhucSinhTimer = "PhucSinhSpin";
constexpr const char* kLuckyWildTimer = "LuckyWildSpin";
// The currencies there are (Utils::GetCurrencyName).
constexpr int32_t kFirstCurrency = 1, kLastCurrency = 6;

}  // namespace

// ---- sign-in ----

void GameManager::Login(const std::string& user, const std::string& password, const std::string& captcha) {
    ShowLoading();
    if (auto* connector = Connector.Get()) connector->Login(user, password, captcha);
}

// Runs in two steps. The connector is marked as signed in at once, then GetAccountInfo calls one
// of two continuations: the first completes the sign-in, the other goes to RefuseSignIn, which
// takes the mark back.
void GameManager::LoginOK(bool isRegister) {
    if (auto* connector = Connector.Get()) connector->IsLogin = true;
    CurrencyId = GetCurrencyId();

    // The sign-in counts once the account is in: the floating buttons and the token refresh start
    // then, and a refused fetch leaves the client signed out with the refusal's text.
    Handle<GameManager> self(this);
    // Both continuations hold a weak handle and test it, because the answer may come after this
    // GameManager is gone.
    auto refused = [self](const std::string& text) {
        if (GameManager* gm = self.Get()) gm->RefuseSignIn(text);
    };
    GetAccountInfo([self, isRegister] {
        GameManager* gm = self.Get();
        if (!gm) return;
        const ::GameConfig* config = GameConfig();
        // With no configuration the buttons are shown, just as with InReview 0. The dialogs below
        // need a configuration with InReview above 0, so one sign-in gets either the buttons or a
        // dialog check, not both.
        if (!config || config->InReview == 0) {
            if (auto* button = gm->BtnQuickLink.Get()) button->SetActive(true);
            if (auto* button = gm->BtnListJackPot.Get()) button->SetActive(true);
        }
        // One refresh timer however often a sign-in completes.
        gm->CancelInvoke(kRefreshTimer);
        gm->InvokeRepeating(kRefreshTimer, 0, CheckAuthencationPeriod, [gm] { gm->CheckAuthencation(); });
        // Has to wait for the account: CheckCondition leaves the flag false while AccountInfo is
        // empty.
        gm->CheckCondition();
        if (config && config->InReview > 0) {
            if (isRegister) {
                // Writes the date under the key that CheckBonusFirstLogin reads, so a player who
                // has just registered and signs in again the same day does not get the first-login
                // dialog as well.
                if (auto key = gm->DailyDialogKey()) Platform::Settings::Shared().SetString(*key, TodayText());
                if (auto* dialog = gm->MessageCommander.Get())
                    dialog->Show(VerrinLocalization::GetTranslationText("app011"));
            } else {
                gm->CheckBonusFirstLogin();
            }
        }
        // Raised last, so subscribers find the refresh timer running and the condition flag
        // already worked out.
        if (OnLoginSuccess.HasSubscribers()) OnLoginSuccess.Raise();
    }, refused);
}

// Undoes what LoginOK and an earlier sign-in may have left: the session, the refresh timer and the
// account record. Clearing AccountInfo matters because GetCurrencyId, CheckCondition and
// DailyDialogKey take its presence to mean that an account is known.
void GameManager::RefuseSignIn(const std::string& text) {
    Platform::Log::Warning("The account could not be fetched after signing in; the client stays signed out");
    if (auto* connector = Connector.Get()) connector->EndSessionLocally();
    CancelInvoke(kRefreshTimer);
    AccountInfo.reset();
    ShowLoginFail(text);
}

void GameManager::LoginOTP(const std::string& username) {
    if (auto* menu = MenuManager.Get()) menu->ShowLoginOTP(username);
    HideLoading();
}

// The login form is opened before it is searched for, so that the message is set on the form the
// player now sees. Without a menu, an engine or a form, that step is skipped and the spinner is
// still hidden.
void GameManager::ShowLoginFail(const std::string& message) {
    HideLoading();
    if (auto* menu = MenuManager.Get()) menu->ShowDangNhap();
    if (auto* engine = Platform::Engine::CurrentOrNull())
        if (auto* form = engine->FindObjectOfType<ILoginForm>(true)) form->SetMessage(message);
}

// The player's stored choice wins over the account's own currency. Without a key or an account the
// current CurrencyId is returned and nothing is written.
int32_t GameManager::GetCurrencyId() {
    const auto key = CurrencyKey();
    if (!key || !AccountInfo) return CurrencyId;
    Platform::Settings& settings = Platform::Settings::Shared();
    const int stored = settings.GetInt(*key, 0);
    // GetInt gives 0 for a missing key, and a stored 0 also counts as no choice. For example, a
    // stored 3 is returned as it is, while a stored 9 is outside 1 to 6, so it is logged and then
    // overwritten with the account's CurrencyID.
    if (settings.HasKey(*key) && stored != 0) {
        if (stored >= kFirstCurrency && stored <= kLastCurrency) return stored;
        Platform::Log::Error("The stored currency of the account is not a currency; the account's own is used");
    }
    settings.SetInt(*key, AccountInfo->CurrencyID);
    return AccountInfo->CurrencyID;
}

void GameManager::CheckAuthencation() {
    // The renewed token is what matters; the result is not looked at.
    if (auto* connector = Connector.Get()) connector->CheckAuthencation([](bool) {});
}

void GameManager::OnLogout() {
    CancelInvoke(kRefreshTimer);
    // Every answer of the old session is dropped, so no wait of it may stay on screen.
    HideLoading();
}

// The flag goes down first, so a missing configuration, condition, domain or account leaves it
// false. Both limits are inclusive: with limits of 1000 gold and 2 VIP points, a player with
// exactly 1000 and 2 passes and one with 999 gold does not. Call it again when the balance or the
// points change, as the flag is a snapshot.
void GameManager::CheckCondition() {
    IsSatisfyCondition = false;
    const ::GameConfig* config = GameConfig();
    const ::DomainConfig* domain = DomainInfo();
    if (!config || !config->ConditionConfig || !domain || !AccountInfo) return;
    IsSatisfyCondition = AccountInfo->GoldBalance >= config->ConditionConfig->GoldBalance &&
                         AccountInfo->VIPPoint >= config->ConditionConfig->VipPoint &&
                         !domain->AssetPrefabsNapPath.empty();
}

// Account 42 on portal 1 gives "42:1", so players who share a device each keep their own date.
std::optional<std::string> GameManager::DailyDialogKey() const {
    if (!AccountInfo) return std::nullopt;
    return std::to_string(AccountInfo->AccountID) + ":" + std::to_string(AccountInfo->PortalID);
}

std::string GameManager::TodayText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Local time is used, so the day changes at the device's own midnight. localtime_r fills the
    // caller's struct instead of a shared static one.
    localtime_r(&now, &local);
    // Three ints of at most 11 characters, two slashes and the terminator need 36 bytes, so 40
    // hold whatever the fields contain.
    char text[40];
    // tm_mon counts from 0 and tm_year from 1900: 5 March 2024 is held as 2, 5 and 124 and gives
    // "03/05/2024". The text is only compared for equality, but changing its form would make each
    // stored date look like another day.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

void GameManager::CheckBonusFirstLogin() {
    const auto key = DailyDialogKey();
    if (!key) return;
    Platform::Settings& settings = Platform::Settings::Shared();
    const std::string today = TodayText();
    if (settings.HasKey(*key) && settings.GetString(*key) == today) return;
    // Stored before the dialog is shown, so the day counts as used even when there is no
    // MessageCommander to show it.
    settings.SetString(*key, today);
    if (auto* dialog = MessageCommander.Get()) dialog->Show(VerrinLocalization::GetTranslationText("app010"));
}

// ---- mini-game auto spin ----

std::map<EMiniGame, AutoSlotMiniGame> GameManager::DefaultAutoSlotMiniGames() {
    return {{EMiniGame::MiniPoker, AutoSlotMiniGame()},
            {EMiniGame::PhucSinh, AutoSlotMiniGame()},
            {EMiniGame::LuckyWild, AutoSlotMiniGame()}};
}

// Each game has at most one background timer: a second start replaces the first.
void GameManager::AutoSlotMiniPoker() {
    CancelInvoke(kMiniPokerTimer);
    InvokeRepeating(kMiniPokerTimer, 0, 3, [this] { MiniPokerSpin(); });
}
void GameManager::CancelMiniPokerAuto() { CancelInvoke(kMiniPokerTimer); }
void GameManager::AutoSlotPhucSinh() {
    CancelInvoke(kPhucSinhTimer);
    InvokeRepeating(kPhucSinhTimer, 0, 4, [this] { PhucSinhSpin(); });
}
void GameManager::CancelAutoPhucSinh() { CancelInvoke(kPhucSinhTimer); }
void GameManager::AutoSlotLuckyWild() {
    CancelInvoke(kLuckyWildTimer);
    InvokeRepeating(kLuckyWildTimer, 0, 4, [this] { LuckyWildSpin(); });
}
void GameManager::CancelAutoLuckyWild() { CancelInvoke(kLuckyWildTimer); }

// Called at the start of each background spin. It returns the game's record while auto spin is on;
// otherwise it cancels the timer and returns null. Code elsewhere can therefore stop a game just
// by clearing IsAutoSlot, and the timer ends at its next tick. The pointer leads into the map, so
// it must not be kept beyond the tick.
AutoSlotMiniGame* GameManager::AutoSpinOn(EMiniGame game, const char* timer) {
    AutoSlotMiniGame* record = nullptr;
    if (AutoSlotMiniGames) {
        auto it = AutoSlotMiniGames->find(game);
        if (it != AutoSlotMiniGames->end()) record = &it->second;
    }
    if (!record || !record->IsAutoSlot) {
        CancelInvoke(timer);
        return nullptr;
    }
    return record;
}

void GameManager::MiniPokerSpin() {
    AutoSlotMiniGame* record = AutoSpinOn(EMiniGame::MiniPoker, kMiniPokerTimer);
    if (!record) return;
    // Without a hub this tick sends nothing, but the timer goes on and the next tick tries again.
    if (auto* hub = MiniGameHub.Get()) hub->Spin(CurrencyId, record->BetType, record->RoomId);
}

void GameManager::PhucSinhSpin() {
    AutoSlotMiniGame* record = AutoSpinOn(EMiniGame::PhucSinh, kPhucSinhTimer);
    if (!record) return;
    if (auto* hub = MiniGameHub.Get()) hub->PhucSinh_Spin(CurrencyId, record->BetType, record->RoomId, record->DataLine);
}

// Lucky Wild's auto spin is counted: each spin takes one, as the window's own spins do, and the
// last one turns auto spin off.
void GameManager::LuckyWildSpin() {
    AutoSlotMiniGame* record = AutoSpinOn(EMiniGame::LuckyWild, kLuckyWildTimer);
    if (!record) return;
    if (auto* hub = MiniGameHub.Get()) hub->LWSpin(record->BetType, record->RoomId);
    // With AutoSpinTimes at 2, the first tick spins and leaves 1, and the second spins, leaves 0
    // and ends auto spin. The test before the decrement keeps the count from dropping below 0.
    if (record->AutoSpinTimes >= 1) --record->AutoSpinTimes;
    if (record->AutoSpinTimes < 1) {
        // The flag is cleared along with the timer, so the record no longer says that auto spin is
        // on.
        record->IsAutoSlot = false;
        CancelInvoke(kLuckyWildTimer);
    }
}

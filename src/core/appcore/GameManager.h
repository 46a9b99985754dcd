#pragma once
// GameManager: the app-lifetime core of the client, one component on the root object of the menu
// scene that lives for the whole run (BDontDestroySingleton: a copy that comes with a reloaded menu
// scene hands its lobby controller over and removes itself). It owns the REST connector and every
// hub client, holds the loaded configuration, the signed-in account, the chosen currency and the
// current game, opens and closes game scenes, fronts the shared overlays (toast, dialogs, spinner,
// scene-change bar, reconnect overlay) and raises the app-wide events.
//
// Start-up, on the kept instance's first frame: the connector and the hub clients are added, the
// shared overlay is installed, then the configuration is fetched from the deployment's addresses
// in order, falling back to the stored copy "gameconfig". A body counts only when it decrypts and
// reads as a configuration; only such a body replaces the stored copy. Without one the app shows
// "app007" and quits on OK. The configuration's Status then decides: 0 or more reads the bundle
// manifest, starts the shared bundle and shows the lobby; a negative status stops start-up (with
// the server's message in a dialog for -11 and below, except -100).
//
// Sign-in ends here (LoginOK): the connector is signed in, the player's currency restored, one
// token refresh ("CheckAuthencation") runs at once and every 300 s, and the account is fetched;
// OnLoginSuccess is raised only when that fetch answers code 0. However often a sign-in completes
// there is one refresh timer, and signing out (Connector::Logout) stops it. The spin mini games'
// background auto spin runs on three named repeating timers of their own.
//
// Main thread only. Overlay fields are filled by the overlay installer each time it installs the overlay
// into a scene; while one is missing, what would use it does nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BDontDestroySingleton.h"
#include "core/FlashMessageManager.h"
#include "core/IGameManagerServices.h"
#include "core/MessageConfirm.h"
#include "core/MessageContext.h"
#include "core/MoneyType.h"
#include "core/appcore/AutoSlotMiniGame.h"
#include "core/appcore/ICardGameHub.h"
#include "core/appcore/ICasinoHub.h"
#include "core/appcore/MiniGameHubBase.h"
#include "net/records/AccountModel.h"
#include "net/hubs/ChatHub.h"
#include "net/rest/Connector.h"
#include "net/rest/IConnectorHost.h"
#include "net/records/ResponseImage.h"
#include "net/rest/IConnectorServices.h"
#include "net/config/GameConfig.h"
#include "net/config/GameIds.h"
#include "net/records/StockAccount.h"
#include "platform/bundles/Hash128.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/TextAsset.h"

class IMenuManager;

class GameManager : public BDontDestroySingleton<GameManager>,
                    public IGameManagerServices,
                    public IConnectorHost,
                    public IConnectorServices {
public:
    using EGame = ::EGame;
    using EMiniGame = ::EMiniGame;
    using EGameType = ::EGameType;
    using EMoneyType = ::EMoneyType;
    enum class EUserState : int32_t { NotLogin = 0, NotChooseGame = 1, NotChooseRoom = 2, InGame = 3 };

    static constexpr const char* ChatChannelAllWorld = "b25d20c1-0904-4731-ae97-299b0de149e2";
    static constexpr const char* NOTIFY_CHANNELID = "f66a5e8d-2db7-4e5a-8720-8c6b8c430cd0";
    static constexpr const char* ChatTaiXiu = "game_taixiu";
    // Path and query of the configuration document on each configuration address.
    static constexpr const char* ConfigPath = "/api/config/get?s=2";
    // The stored copy of the last configuration body used.
    static constexpr const char* StoredConfigKey = "gameconfig";
    // An address that says nothing for 15 s is given up for the next one; the answer (about 2 KB)
    // may not pass 1 MB.
    static constexpr BaseConnector::Limits ConfigFetchLimits{.silenceSeconds = 15, .maxBodyBytes = 1024 * 1024};

    // ---- instance fields (scene) and (overlay) are set by the menu scene and the overlay ----
    bool IsUseAlphaConfig = false;
    std::optional<AccountModel> AccountInfo;
    // Which answer's balances the account shows: a writer of a balance an answer carried asks it
    // first (Take), so an older answer that comes later does not overwrite a newer one.
    NewestAnswer Balances{"the account's balances"};
    std::optional<::StockAccount> StockAccount;
    int32_t CurrencyId = 1;
    // A JSON array of texts whose first element is the configuration key (Base64 of 32 bytes).
    Platform::TextAsset ConfigAsset;
    bool IsSatisfyCondition = false;
    EUserState UserState = EUserState::NotLogin;
    EGame CurGame = EGame::None;
    EGameType CurGameType = EGameType::AllGame;
    std::string CurGameSceneName;
    bool IsSlotGame = false;
    std::string ChatChannelCurGame;
    Platform::Handle<Platform::GameObject> BtnQuickLink, BtnListJackPot;
    Platform::Handle<::Connector> Connector;
    Platform::Handle<::ChatHub> ChatHub;
    Platform::Handle<ICardGameHub> ThreeCardHub;
    Platform::Handle<ICardGameHub> TlmnHub;
    Platform::Handle<ICardGameHub> MauBinhHub;
    Platform::Handle<ICardGameHub> SamLocHub;
    Platform::Handle<ICardGameHub> PokerHub;
    Platform::Handle<MiniGameHubBase> MiniGameHub;  // the mini-game frame's hub in the program
    Platform::Handle<ICardGameHub> CurGameHub;
    Platform::Handle<ICasinoHub> CurCasinoHub;
    Platform::Handle<ICasinoHub> BlackjackHub;
    Platform::Handle<ICasinoHub> BaccaratHub;
    Platform::Handle<ICasinoHub> SedieHub;
    Platform::Handle<ICasinoHub> SicboHub;
    Platform::Handle<ICasinoHub> CatteHub;
    Platform::Handle<ICasinoHub> DragonTigerHub;
    Platform::Handle<ICasinoHub> RouletteHub;
    std::vector<Platform::SpritePtr> AvatarSprites;
    std::vector<Platform::SpritePtr> ChipSprites;
    std::string CambodianFontBoldName, CambodianFontRegularName;
    Platform::Handle<Platform::GameObject> Loading;       // LoadingManager
    Platform::Handle<Platform::GameObject> LoadingScene;  // the scene-change bar
    Platform::Handle<Platform::GameObject> Reconnecting;  // ReconectScript
    bool IsInLobby = true;
    Platform::Handle<IMenuManager> MenuManager;  // the lobby controller of the latest menu scene
    Platform::Handle<FlashMessageManager> Message;
    Platform::Handle<MessageConfirm> MessageCommander;
    Platform::Handle<MessageConfirm> MessageYesNoConfirmer;
    std::string _pathSaveCurrencyId = "R5CurrencyID";

    // ---- process-wide state ----
    // The bundle manifest: none until a configuration is loaded, then filled by the manifest read.
    static inline std::optional<std::map<std::string, Platform::Hash128>> AssetBundleHash128;
    static inline std::optional<std::map<EMiniGame, AutoSlotMiniGame>> AutoSlotMiniGames;
    // Taken around the start-up status dialog and the shared-bundle failure dialog.
    static inline std::recursive_mutex _lock;
    static inline bool IsGetConfig = false;
    // Where the configuration is fetched, in order. Empty means the deployment's configuration
    // addresses, each followed by ConfigPath.
    static inline std::vector<std::string> GameConfigUrl;

    static inline Platform::Event<> OnGetConfigDone;
    // Raised once a configuration has been read, before its start-up status is judged (the voice
    // chat takes its server address here).
    static inline Platform::Event<> OnGameConfigReceived;
    static inline Platform::Event<> OnLoginSuccess;
    static inline Platform::Event<> OnGetAccountInfo;
    static inline Platform::Event<int32_t> OnChangeCurrency;
    // What a game adds to its choice: the game's own record of the signed-in player, filled from
    // the account (fish game A registers its player record here).
    static inline std::map<EGame, std::function<void(const AccountModel&)>> GameChosenFills;

    // The loaded server configuration and its address table; none before start-up has read one.
    static ::GameConfig* GameConfig();
    static ::DomainConfig* DomainInfo();
    // The configuration addresses in the order they are tried.
    static std::vector<std::string> ConfigUrls();

    // ---- game switching ----
    void SetCurGame(EGame id);
    void LoadScene(const std::string& level);
    void CloseGame() override;
    void QuitApp();
    // The engine's quit notice (the program calls it once its frame loop ends).
    void OnApplicationQuit();

    // Hub connection reports for the reconnect overlay.
    void OnGameReconnecting();
    void OnGameReconnected();
    void OnGameClosed();

    // ---- currency and account ----
    void SetCurrencyId(int32_t currencyId);
    void GetAccountInfo(std::function<void()> callback = {}, std::function<void(const std::string&)> refused = {});
    void UpdateAccountInfo() override;
    // "R5CurrencyID-<account id>": the stored setting of the signed-in account's currency.
    std::optional<std::string> CurrencyKey() const;

    // ---- sign-in ----
    // The period of the token refresh, seconds.
    static constexpr double CheckAuthencationPeriod = 300;
    // The login form's sign-in: the spinner, then Connector::Login.
    void Login(const std::string& user, const std::string& password, const std::string& captcha);
    // Completes a sign-in (see the class comment); `isRegister` for the first nickname of a new
    // account.
    void LoginOK(bool isRegister) override;
    // The server wants a one-time password: the lobby's one-time-password form for `username`.
    void LoginOTP(const std::string& username) override;
    // A failed sign-in: the login form with `message`.
    void ShowLoginFail(const std::string& message) override;
    // The account fetch that completes a sign-in was refused: signed out again, with `text`.
    void RefuseSignIn(const std::string& text);
    // The currency to use after sign-in: the one stored for the account, else the account's own
    // (which is then stored).
    int32_t GetCurrencyId();
    // One token refresh.
    void CheckAuthencation();
    // IsSatisfyCondition := gold and VIP points reach the configured thresholds and the top-up
    // bundle path is configured.
    void CheckCondition();
    // The once-a-day dialog "app010" (review mode).
    void CheckBonusFirstLogin();
    // "<account id>:<portal id>": where the date of the last once-a-day dialog is stored.
    std::optional<std::string> DailyDialogKey() const;
    // Today's local date as the once-a-day dialog stores it ("MM/dd/yyyy").
    static std::string TodayText();

    // ---- mini-game auto spin in the background ----
    // Three default records: Mini Poker, Phuc Sinh and Lucky Wild (at start-up and sign-out).
    static std::map<EMiniGame, AutoSlotMiniGame> DefaultAutoSlotMiniGames();
    // The game windows start these when they are destroyed and cancel them when shown again.
    void AutoSlotMiniPoker();
    void CancelMiniPokerAuto();
    void AutoSlotPhucSinh();
    void CancelAutoPhucSinh();
    void AutoSlotLuckyWild();
    void CancelAutoLuckyWild();
    // One background spin each; a game whose auto spin is off stops its own timer instead.
    void MiniPokerSpin();
    void PhucSinhSpin();
    void LuckyWildSpin();

    // ---- win sharing ----
    // A slot theme's big win: the routine waits one frame and ends; nothing is captured or shared
    // during play.
    Platform::Routine SharePhotoOnFaceBook(int32_t type, int64_t prizeAmount);
    // Captures the screen once the frame is drawn and uploads it as JPEG for the current game;
    // the photo service's answer goes to `callBack`.
    Platform::Routine UploadPhoto(int32_t type, int64_t prizeAmount, std::function<void(const ResponseImage&)> callBack);
    // Asks on the yes/no dialog whether to share the uploaded picture on Facebook; a picture that
    // is not shared is removed once the player declined or the prompt ended (holds _lock).
    Platform::Routine UploadCallback(int32_t type, ResponseImage responseImage);

    // ---- overlays ----
    // A toast; raw server texts (an "http:" error page, a JSON body) are dropped.
    void ShowMessage(const std::string& message, float seconds) override;
    void ShowLoading() override;
    Platform::Routine ShowLoading(float timeout);
    void HideLoading() override;

    // ---- start-up ----
    Platform::Routine GetConfig();
    void OnGetGameConfig();
    void LoadFail();
    void SetConfigAndInitMenu();
    Platform::Routine DownloadAllManifest();
    void DownloadAssetFail();

    // Reads a configuration body as received: every double quote removed, decrypted with the key
    // of ConfigAsset and read as a configuration, its bundle address extended with the app's
    // version folder. std::nullopt, with the reason in `error` (never a value of the body or the
    // key), when it is not a sealed configuration.
    std::optional<::GameConfig> ReadConfigBody(std::string_view body, std::string* error = nullptr) const;
    // The bundle manifest text into AssetBundleHash128 (entries already there are kept). The text
    // should be a JSON object of 32-digit hashes; when it is not, the readable entries before the
    // fault are kept and `error` says what was wrong. Returns how many entries were added.
    static size_t ReadManifest(std::string_view text, std::string* error = nullptr);

    // Forgets the process-wide state (a fresh run; tests).
    static void ResetStatics();

    // ---- IGameManagerServices ----
    int LogClientLevel() const override;
    std::string LogUrl() const override;
    IRemoteLogSink* RemoteLog() override;
    std::optional<int64_t> SignedInAccountId() const override;
    bool HasCurGameHub() const override { return CurGameHub.IsAlive(); }
    void ResetCurGameHub() override;
    void SetCurGame(int gameId) override { SetCurGame(static_cast<EGame>(gameId)); }
    std::string CambodianFontBold() const override { return CambodianFontBoldName; }
    std::string CambodianFontRegular() const override { return CambodianFontRegularName; }
    std::string CurGameChatChannel() const override { return ChatChannelCurGame; }

    // ---- IConnectorHost ----
    // The account an answer carried; an answer to an older request than the one whose balances
    // stand keeps those balances (the rest of the account is taken).
    void SetAccountInfo(std::optional<AccountModel> account) override;
    void OnLogout() override;
    // ---- IConnectorServices (ShowMessage, ShowLoading and HideLoading above serve it too) ----
    int32_t ChosenCurrencyId() const override { return CurrencyId; }
    int32_t PlayingGameId() const override { return static_cast<int32_t>(CurGame); }
    void SetStockAccount(const std::optional<::StockAccount>& account) override { StockAccount = account; }

    std::string Describe() const override;
    std::string TypeName() const override { return "GameManager"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Adds the Google sign-in component to this object and wires its events (first frame).
    void AddGoogleSignIn();
    void LoadedCallback();
    void InstallOverlay();
    // The confirming button of a status dialog: the update address, then quit.
    void OpenUpdateAndQuit();
    // The record of `game` when auto spin is on; otherwise the game's timer `timer` is cancelled
    // and there is none.
    AutoSlotMiniGame* AutoSpinOn(EMiniGame game, const char* timer);

    bool installed_ = false;
};

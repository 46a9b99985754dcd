#include "core/appcore/GameManager.h"
#include "core/appcore/GameTable.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "core/LoadingManager.h"
#include "core/LoadingScene.h"
#include "core/MessageContext.h"
#include "core/ReconectScript.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/AesGcm256Utils.h"
#include "core/appcore/AssetBundleManager.h"
#include "core/appcore/TableHubRegistry.h"
#include "core/appcore/IMenuManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "core/social/FacebookManager.h"
#include "net/config/Deployment.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/AppInfo.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/animation/TweenManager.h"
#include "platform/http/HttpClient.h"
#include "platform/json/Json.h"

using Platform::Handle;
using Platform::Routine;
namespace Http = Platform::Http;

namespace {

// Which hub field a game of the table puts into CurGameHub or CurCasinoHub.
enum class Hub { None, ClearCard, ThreeCard, Tlmn, MauBinh, SamLoc, Poker, Baccarat, Blackjack, Sedie, Roulette,
                 Sicbo, DragonTiger, Catte };

struct GameRow {
    EGame id;
    const char* scene;
    Hub hub;
    const char* channel;  // nullptr: unchanged
    bool slot;            // IsSlotGame := true
};

constexpr GameRow kGameTable[] = {
    {EGame::None, "MenuScene", Hub::ClearCard, nullptr, false},
    {EGame::BaCay, "ThreeCardScene", Hub::ThreeCard, "bacay_lobby", false},
    {EGame::TLMN, "TLMNScene", Hub::Tlmn, "tlmn_dl_lobby", false},
    {EGame::MauBinh, "MauBinhScene", Hub::MauBinh, "maubinh_lobby", false},
    {EGame::Poker, "PokerScene", Hub::Poker, "poker_lobby", false},
    {EGame::SamLoc, "SamLocScene", Hub::SamLoc, "loc_lobby", false},
    {EGame::TLMNSolo, "TLMNScene", Hub::Tlmn, "tlmn_dl_solo_lobby", false},
    {EGame::SamLocSolo, "SamLocScene", Hub::SamLoc, "loc_solo_lobby", false},
    {EGame::Baccarat, "BaccaratScene", Hub::Baccarat, "baccarat_lobby", false},
    {EGame::Blackjack, "BlackJackScene", Hub::Blackjack, "blackjack_lobby", false},
    {EGame::Sedie, "XocXocNewScene", Hub::Sedie, "sedie_lobby", false},
    {EGame::NewRoulette, "RouletteNewScene", Hub::Roulette, "roulette_lobby", false},
    {EGame::NewSicbo, "SicboNewScene", Hub::Sicbo, "casinosicbo_lobby", false},
    {EGame::DragonTiger, "DragonTigerScene", Hub::DragonTiger, "dragontiger_lobby", false},
    {EGame::Catte, "CatteScene", Hub::Catte, "catte_lobby", false},
    {EGame::Kingdom, "KingdomScene", Hub::None, nullptr, true},
    {EGame::Dizuzad, "DizuzadScene", Hub::None, nullptr, true},
    {EGame::Dancing, "DancingSlotScene", Hub::None, nullptr, true},
    {EGame::Ocean, "OceanScene", Hub::None, nullptr, true},
    {EGame::VurEv, "Vurev", Hub::None, nullptr, true},
    {EGame::Vantora, "Vantora", Hub::None, nullptr, true},
    {EGame::DiRo, "DiroScene", Hub::None, nullptr, true},
};

std::string ToLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) out.push_back(static_cast<char>(std::tolower(c)));
    return out;
}

// 1 to 366: the day of the year of the local date.
int LocalDayOfYear() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_yday + 1;
}

// Collects the top-level members of a JSON object whose values are texts; stops at the first
// fault of the text and remembers what it was (by position only: values are never echoed).
class ManifestReader final : public nlohmann::json::json_sax_t {
public:
    std::vector<std::pair<std::string, std::string>> entries;
    size_t skipped = 0;  // members whose value is not a text
    std::string fault;

    bool null() override { return Value(false); }
    bool boolean(bool) override { return Value(false); }
    bool number_integer(number_integer_t) override { return Value(false); }
    bool number_unsigned(number_unsigned_t) override { return Value(false); }
    bool number_float(number_float_t, const string_t&) override { return Value(false); }
    bool binary(binary_t&) override { return Value(false); }
    bool string(string_t& value) override {
        if (depth_ == 1 && !key_.empty()) {
            entries.emplace_back(std::move(key_), std::move(value));
            key_.clear();
            return true;
        }
        return Value(false);
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        if (depth_ == 1) key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        fault = "the text is not well-formed JSON (at byte " + std::to_string(position) + ")";
        return false;
    }

private:
    bool Value(bool) {
        if (depth_ == 0) {
            fault = "the text is not a JSON object";
            return false;
        }
        if (depth_ == 1) {
            ++skipped;
            key_.clear();
        }
        return true;
    }
    bool Open(bool object) {
        if (depth_ == 0 && !object) {
            fault = "the text is not a JSON object";
            return false;
        }
        if (depth_ == 1) {
            ++skipped;
            key_.clear();
        }
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    std::string key_;
};

}  // namespace

// ---- process-wide state ----

::GameConfig* GameManager::GameConfig() { return LoadedConfig::Get(); }

::DomainConfig* GameManager::DomainInfo() { return LoadedConfig::Domain(); }

std::vector<std::string> GameManager::ConfigUrls() {
    if (!GameConfigUrl.empty()) return GameConfigUrl;
    std::vector<std::string> urls;
    for (const std::string& base : Deployment::Current().ConfigBaseAddresses) urls.push_back(base + ConfigPath);
    return urls;
}

void GameManager::ResetStatics() {
    AssetBundleHash128.reset();
    AutoSlotMiniGames.reset();
    IsGetConfig = false;
    GameConfigUrl.clear();
    OnGetConfigDone.Clear();
    OnGameConfigReceived.Clear();
    OnLoginSuccess.Clear();
    OnGetAccountInfo.Clear();
    OnChangeCurrency.Clear();
    LoadedConfig::Reset();
}

// ---- life cycle ----

void GameManager::Awake() {
    Platform::Screen::SetNeverSleep(true);
    LoadedAction = [this] { LoadedCallback(); };
    BDontDestroySingleton<GameManager>::Awake();
    if (IsDuplicate()) return;
    IGameManagerServices::Install(this);
    installed_ = true;
    // A wait past its deadline says so with the toast.
    Platform::Handle<GameManager> self(this);
    MessageContext::SetNotice([self](const std::string& text) {
        if (GameManager* gm = self.Get()) gm->ShowMessage(text, 3.5f);
    });
}

void GameManager::OnDestroy() {
    if (installed_ && &IGameManagerServices::Current() == this) IGameManagerServices::Install(nullptr);
    if (installed_) MessageContext::SetNotice({});
    installed_ = false;
}

// Runs on the copy that comes with a reloaded menu scene, just before it removes itself.
void GameManager::LoadedCallback() {
    auto kept = Instance();
    if (!kept || kept.Get() == this) return;
    kept->MenuManager = MenuManager;
    kept->SetConfigAndInitMenu();
    kept->InstallOverlay();
}

void GameManager::InstallOverlay() {
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
}

void GameManager::Start() {
    if (IsDuplicate()) return;
    Platform::GameObject* go = GetGameObject();
    Connector = go->AddComponent<::Connector>();
    ThreeCardHub = TableHubRegistry::Add<ICardGameHub>(EGame::BaCay, *go);
    TlmnHub = TableHubRegistry::Add<ICardGameHub>(EGame::TLMN, *go);
    MauBinhHub = TableHubRegistry::Add<ICardGameHub>(EGame::MauBinh, *go);
    SamLocHub = TableHubRegistry::Add<ICardGameHub>(EGame::SamLoc, *go);
    PokerHub = TableHubRegistry::Add<ICardGameHub>(EGame::Poker, *go);
    CatteHub = TableHubRegistry::Add<ICasinoHub>(EGame::Catte, *go);
    MiniGameHub = MiniGameHubBase::AddTo(*go);
    ChatHub = go->AddComponent<::ChatHub>();
    BaccaratHub = TableHubRegistry::Add<ICasinoHub>(EGame::Baccarat, *go);
    DragonTigerHub = TableHubRegistry::Add<ICasinoHub>(EGame::DragonTiger, *go);
    BlackjackHub = TableHubRegistry::Add<ICasinoHub>(EGame::Blackjack, *go);
    SedieHub = TableHubRegistry::Add<ICasinoHub>(EGame::Sedie, *go);
    RouletteHub = TableHubRegistry::Add<ICasinoHub>(EGame::NewRoulette, *go);
    SicboHub = TableHubRegistry::Add<ICasinoHub>(EGame::NewSicbo, *go);
    AddGoogleSignIn();

    Platform::Screen::SetNeverSleep(true);
    GetEngine().Service<Platform::TweenManager>();
    IsInLobby = true;
    InstallOverlay();

    if (IsGetConfig) {
        SetConfigAndInitMenu();
        return;
    }
    if (IsUseAlphaConfig) {
        LoadedConfig::Set(std::make_shared<::GameConfig>(::GameConfig::GetConfigAlpha()));
        OnGetGameConfig();
        return;
    }
    StartCoroutine(GetConfig());
}

// ---- game switching ----

void GameManager::SetCurGame(EGame id) {
    CurGame = id;
    const GameRow* row = nullptr;
    for (const GameRow& r : kGameTable)
        if (r.id == id) row = &r;
    if (!row) return;
    CurGameSceneName = row->scene;
    switch (row->hub) {
        case Hub::None: break;
        case Hub::ClearCard: CurGameHub.Reset(); break;
        case Hub::ThreeCard: CurGameHub = ThreeCardHub; break;
        case Hub::Tlmn: CurGameHub = TlmnHub; break;
        case Hub::MauBinh: CurGameHub = MauBinhHub; break;
        case Hub::SamLoc: CurGameHub = SamLocHub; break;
        case Hub::Poker: CurGameHub = PokerHub; break;
        case Hub::Baccarat: CurCasinoHub = BaccaratHub; break;
        case Hub::Blackjack: CurCasinoHub = BlackjackHub; break;
        case Hub::Sedie: CurCasinoHub = SedieHub; break;
        case Hub::Roulette: CurCasinoHub = RouletteHub; break;
        case Hub::Sicbo: CurCasinoHub = SicboHub; break;
        case Hub::DragonTiger: CurCasinoHub = DragonTigerHub; break;
        case Hub::Catte: CurCasinoHub = CatteHub; break;
    }
    if (row->channel) ChatChannelCurGame = row->channel;
    if (row->slot) IsSlotGame = true;

    if (auto fill = GameChosenFills.find(id); fill != GameChosenFills.end() && fill->second) {
        // A game that takes the signed-in player with it; the lobby opens games only for them.
        if (!AccountInfo) {
            Platform::Log::Warning("SetCurGame: a game that needs the signed-in player was chosen while signed out");
            return;
        }
        fill->second(*AccountInfo);
    }
}

std::vector<std::string> GameTable::SceneNames() {
    std::vector<std::string> names;
    for (const GameRow& r : kGameTable)
        if (std::find(names.begin(), names.end(), r.scene) == names.end()) names.emplace_back(r.scene);
    return names;
}

void GameManager::LoadScene(const std::string& level) {
    Platform::GameObject* bar = LoadingScene.Get();
    if (!bar) return;
    bar->SetAsLastSibling();
    if (auto* scene = bar->GetComponent<::LoadingScene>()) scene->LoadScene(level);
}

void GameManager::CloseGame() {
    IsInLobby = true;
    IsSlotGame = false;
    if (auto* chat = ChatHub.Get()) chat->UnregisterChat(ChatChannelCurGame);
    if (auto* hub = CurGameHub.Get()) {
        hub->ExitLobby();
        hub->Reset();
    }
    CurGameHub.Reset();
    if (auto* hub = CurCasinoHub.Get()) {
        hub->ExitGame();
        hub->Reset();
    }
    CurCasinoHub.Reset();
    LoadScene("MenuScene");
}

void GameManager::QuitApp() {
    Platform::Settings::Shared().SetString("VQMM", "");
    CancelInvoke("CheckAuthencation");
    Platform::Application::Quit();
}

void GameManager::OnApplicationQuit() {
    if (auto* hub = CurGameHub.Get()) hub->Reset();
    if (auto* hub = MiniGameHub.Get()) hub->Reset();
    if (auto* hub = ChatHub.Get()) hub->Reset();
}

void GameManager::OnGameReconnecting() {
    HideLoading();
    if (auto* go = Reconnecting.Get()) {
        go->SetActive(true);
        if (auto* panel = go->GetComponent<ReconectScript>()) panel->ShowReconnecting();
    }
}

void GameManager::OnGameReconnected() {
    HideLoading();
    if (auto* go = Reconnecting.Get())
        if (auto* panel = go->GetComponent<ReconectScript>()) panel->HideReconnect();
}

void GameManager::OnGameClosed() {
    HideLoading();
    if (auto* go = Reconnecting.Get()) {
        go->SetActive(true);
        if (auto* panel = go->GetComponent<ReconectScript>()) panel->ShowResetGame();
    }
}

// ---- currency and account ----

std::optional<std::string> GameManager::CurrencyKey() const {
    if (!AccountInfo) return std::nullopt;
    return _pathSaveCurrencyId + "-" + std::to_string(AccountInfo->AccountID);
}

void GameManager::SetCurrencyId(int32_t currencyId) {
    if (currencyId < 1) return;
    CurrencyId = currencyId;
    if (auto key = CurrencyKey()) Platform::Settings::Shared().SetInt(*key, currencyId);
    GetAccountInfo();
    if (OnChangeCurrency.HasSubscribers()) OnChangeCurrency.Raise(currencyId);
}

void GameManager::GetAccountInfo(std::function<void()> callback, std::function<void(const std::string&)> refused) {
    if (auto* connector = Connector.Get())
        connector->GetAccountInfo(CurrencyId, std::move(callback), std::move(refused));
}

void GameManager::SetAccountInfo(std::optional<AccountModel> account) {
    const bool same = account && AccountInfo && account->AccountID == AccountInfo->AccountID;
    if (!Balances.Take() && same) {
        account->GoldBalance = AccountInfo->GoldBalance;
        account->CoinBalance = AccountInfo->CoinBalance;
    }
    AccountInfo = std::move(account);
}

void GameManager::UpdateAccountInfo() {
    if (OnGetAccountInfo.HasSubscribers()) OnGetAccountInfo.Raise();
}

// ---- overlays ----

void GameManager::ShowMessage(const std::string& message, float seconds) {
    if (seconds <= 0) seconds = 3.5f;
    const std::string lower = ToLower(message);
    if (lower.find("http:") != std::string::npos && lower.find("error") != std::string::npos) return;
    if (message.starts_with("{\"")) return;
    if (auto* toast = Message.Get()) toast->ShowMessage(message, seconds, 0);
}

void GameManager::ShowLoading() {
    if (auto* go = Loading.Get()) {
        go->SetActive(true);
        if (auto* spinner = go->GetComponent<LoadingManager>()) spinner->Init();
    }
}

Routine GameManager::ShowLoading(float timeout) {
    ShowLoading();
    co_await Platform::WaitForSeconds(timeout);
    HideLoading();
}

void GameManager::HideLoading() {
    if (auto* go = Loading.Get()) go->SetActive(false);
}

// ---- start-up ----

std::optional<::GameConfig> GameManager::ReadConfigBody(std::string_view body, std::string* error) const {
    auto fail = [error](std::string reason) -> std::optional<::GameConfig> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    std::string key;
    {
        std::string reason;
        auto keys = Platform::Json::Read<std::vector<std::string>>(ConfigAsset.text, &reason);
        if (!keys || keys->empty() || keys->front().empty()) return fail("the configuration key is not set");
        key = std::move(keys->front());
    }
    std::string sealed;
    sealed.reserve(body.size());
    for (char c : body)
        if (c != '"') sealed.push_back(c);
    AesGcmError cryptError;
    auto plain = AesGcm256Utils::DecryptWithKey(sealed, key, 0, &cryptError);
    if (!plain) return fail("the body does not decrypt: " + cryptError.message);
    std::string reason;
    auto config = ::GameConfig::FromJson(*plain, &reason);
    if (!config) return fail("the decrypted body is not a configuration: " + reason);
    // A document without an address table runs on the built-in one, as an empty table would.
    if (!config->DomainConfig) config->DomainConfig = ::DomainConfig(DomainType::ALPHA);
    config->DomainConfig->AppendVersionFolder(Platform::AppInfo::Get().version);
    return config;
}

Routine GameManager::GetConfig() {
    Handle<GameManager> self(this);
    std::optional<::GameConfig> config;
    std::string used;
    for (const std::string& url : ConfigUrls()) {
        ShowLoading();
        Handle<::Connector> connector = Connector;
        if (!connector) break;
        std::string body;
        long status = 0;
        co_await connector->IEGet(url, ConfigFetchLimits, [&body, &status](const Http::Response& r) {
            body = r.Text();
            status = r.status;
        }, nullptr);
        if (!self) co_return;
        if (body.empty()) continue;
        std::string reason;
        config = ReadConfigBody(body, &reason);
        if (config) {
            used = std::move(body);
            Platform::Log::Info("configuration fetched from " + url + " and decrypted");
            break;
        }
        Platform::Log::Error("configuration from " + url + " is not usable (HTTP " + std::to_string(status) + "): " + reason);
    }
    Platform::Settings& settings = Platform::Settings::Shared();
    if (!config) {
        const std::string stored = settings.GetString(StoredConfigKey);
        if (!stored.empty()) {
            std::string reason;
            config = ReadConfigBody(stored, &reason);
            if (config) {
                used = stored;
                Platform::Log::Info("configuration read from the stored copy");
            } else {
                Platform::Log::Error("the stored configuration is not usable: " + reason);
            }
        }
    }
    if (!config) {
        LoadFail();
        co_return;
    }
    settings.SetString(StoredConfigKey, used);
    LoadedConfig::Set(std::make_shared<::GameConfig>(std::move(*config)));
    OnGetGameConfig();
}

void GameManager::OnGetGameConfig() {
    HideLoading();
    IsGetConfig = true;
    AssetBundleHash128.emplace();
    AutoSlotMiniGames = DefaultAutoSlotMiniGames();
    const ::GameConfig* config = GameConfig();
    if (!config) return;
    OnGameConfigReceived.Raise();
    if (config->IsInReview())
        if (auto loader = IQuickLinkLoader::Find()) loader->RemoveSomeItems();

    const int32_t status = config->Status;
    if (status >= 0) {
        Platform::Log::Info("init config");
        StartCoroutine(DownloadAllManifest());
        if (OnGetConfigDone.HasSubscribers()) OnGetConfigDone.Raise();
        if (auto* facebook = FacebookManager::Instance.Get()) facebook->Init();
        return;
    }
    const std::string message = config->ServerMessage.value_or("");
    if (status <= -101) {
        if (auto* dialog = MessageCommander.Get()) {
            Handle<GameManager> self(this);
            dialog->Show(message, [self] {
                if (auto* gm = self.Get()) gm->OpenUpdateAndQuit();
            });
        }
    } else if (status <= -11 && status >= -99) {
        std::lock_guard lock(_lock);
        if (auto* dialog = MessageYesNoConfirmer.Get()) {
            Handle<GameManager> self(this);
            dialog->Show(message, [self] {
                if (auto* gm = self.Get()) gm->OpenUpdateAndQuit();
            });
        }
    }
    Platform::Log::Info("start-up stopped by the configuration (status " + std::to_string(status) + ")");
}

void GameManager::OpenUpdateAndQuit() {
    const ::GameConfig* config = GameConfig();
    if (config && config->UpdateURL && !config->UpdateURL->empty()) Platform::Application::OpenURL(*config->UpdateURL);
    QuitApp();
}

void GameManager::LoadFail() {
    HideLoading();
    Platform::Log::Error("no usable configuration: start-up cannot go on");
    if (auto* dialog = MessageCommander.Get()) {
        Handle<GameManager> self(this);
        dialog->Show(VerrinLocalization::GetTranslationText("app007"), [self] {
            if (auto* gm = self.Get()) gm->QuitApp();
        });
    }
}

void GameManager::SetConfigAndInitMenu() {
    if (auto* menu = MenuManager.Get()) menu->Init();
}

size_t GameManager::ReadManifest(std::string_view text, std::string* error) {
    if (!AssetBundleHash128) AssetBundleHash128.emplace();
    ManifestReader reader;
    nlohmann::json::sax_parse(text, &reader);
    size_t added = 0, unreadable = reader.skipped;
    for (auto& [name, value] : reader.entries) {
        auto hash = Platform::Hash128::Parse(value);
        if (!hash) {
            ++unreadable;
            continue;
        }
        if (AssetBundleHash128->emplace(name, *hash).second) ++added;
    }
    std::string problem = reader.fault;
    if (unreadable > 0) {
        if (!problem.empty()) problem += "; ";
        problem += std::to_string(unreadable) + " entries are not 32-digit hashes";
    }
    if (error) *error = problem;
    return added;
}

Routine GameManager::DownloadAllManifest() {
    Handle<GameManager> self(this);
    // The cache opens before the first frame; one that is not ready then has no usable folder.
    // Waiting for it would hold the lobby back for ever: go on, and the downloads fail instead.
    if (!AssetBundleManager::IsCacheReady()) Platform::Log::Error("bundles: the bundle cache is not ready");
    const ::DomainConfig* domain = DomainInfo();
    const std::string base = domain ? domain->AssetBundleUrl : std::string();
    const std::string address =
        base + AssetBundleManager::CRCOutputURL() + "?t=" + std::to_string(LocalDayOfYear());

    Http::Request manifest = Http::Request::Get(address);
    manifest.maxBodyBytes = 4 * 1024 * 1024;  // a name and a hash per bundle: some kilobytes
    // The lobby waits on the manifest: the loading overlay says so for as long as it takes.
    ShowLoading();
    auto transfer = GetEngine().Service<Http::HttpClient>().Send(std::move(manifest));
    const Http::Response& answer = co_await transfer->Wait();
    if (!self) co_return;
    HideLoading();
    if (answer.state != Http::RequestState::Finished) {
        Platform::Log::Error((answer.error.empty() ? std::string(Http::StateName(answer.state)) : answer.error) +
                             " : " + address);
    } else {
        std::string problem;
        const size_t added = ReadManifest(answer.Text(), &problem);
        if (!problem.empty())
            Platform::Log::Error("bundles: the manifest " + address + " is not a JSON object of hashes: " + problem);
        Platform::Log::Info("bundles: manifest read, " + std::to_string(added) + " entries");
    }

    const std::string common = base + AssetBundleManager::UrlCommon();
    Platform::Hash128 hash = Platform::Hash128::FromWords(1, 1, 1, 1);
    if (auto it = AssetBundleHash128->find(AssetBundleManager::CommomAsset);
        it != AssetBundleHash128->end() && it->second.IsValid())
        hash = it->second;
    StartCoroutine(AssetBundleManager::DownloadAssetBundle(
        common, hash, {}, [] { Platform::Log::Info("bundles: common loaded"); },
        [self] {
            if (auto* gm = self.Get()) gm->DownloadAssetFail();
        }));
    SetConfigAndInitMenu();
}

void GameManager::DownloadAssetFail() {
    std::lock_guard lock(_lock);
    if (auto* dialog = MessageCommander.Get()) {
        Handle<GameManager> self(this);
        dialog->Show(VerrinLocalization::GetTranslationText("app008"), [self] {
            if (auto* gm = self.Get()) gm->QuitApp();
        });
    }
}

// ---- IGameManagerServices ----

int GameManager::LogClientLevel() const {
    const ::GameConfig* config = GameConfig();
    return config ? config->LogClientLevel : 5;
}

std::string GameManager::LogUrl() const {
    const ::DomainConfig* domain = DomainInfo();
    return domain ? domain->LogUrl : std::string();
}

IRemoteLogSink* GameManager::RemoteLog() { return Connector.Get(); }

std::optional<int64_t> GameManager::SignedInAccountId() const {
    if (!AccountInfo) return std::nullopt;
    return AccountInfo->AccountID;
}

void GameManager::ResetCurGameHub() {
    if (auto* hub = CurGameHub.Get()) hub->Reset();
}

std::string GameManager::Describe() const {
    std::string d = IsGetConfig ? "configuration loaded" : "no configuration";
    d += ", game " + std::to_string(static_cast<int>(CurGame));
    if (!CurGameSceneName.empty()) d += " (" + CurGameSceneName + ")";
    d += ", currency " + std::to_string(CurrencyId);
    d += AccountInfo ? ", signed in" : ", signed out";
    return d;
}

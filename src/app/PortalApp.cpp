#include "app/PortalApp.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "app/CommandRunner.h"
#include "account/HistoryForms.h"
#include "account/LoginForms.h"
#include "account/ProfileForms.h"
#include "app/LineSource.h"
#include "app/ScreenCensus.h"
#include "core/AssetPaths.h"
#include "core/VerrinLocalizedText.h"
#include "core/appcore/AssetBundleManager.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/GameTable.h"
#include "core/appcore/TableHubRegistry.h"
#include "fish_a/core/protocol/FishScene.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/screens/ScreenLayer.h"
#include "fish_a/screens/TweenManager.h"
#include "fish_b/views/scene/VantoraScene.h"
#include "fish_b/views/panels/InGamePanel.h"
#include "fish_b/views/panels/LobbyViews.h"
#include "fish_b/views/popups/PopupViews.h"
#include "fish_b/views/table/TableViews.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/LobbyScene.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/frame/taixiu/TaiXiuWindow.h"
#include "platform/net/TlsTrust.h"
#include "minigames/session/baucua/BauCuaWindow.h"
#include "minigames/session/lottery/LotteryWindow.h"
#include "minigames/session/oantuti/OanTuTiWindow.h"
#include "minigames/session/wheels/WheelsWindow.h"
#include "minigames/spin/hilo/HiLoWindow.h"
#include "minigames/spin/mini_poker/MiniPokerWindow.h"
#include "minigames/spin/lucky_wild/LuckyWildWindow.h"
#include "minigames/spin/phuc_sinh/PhucSinhWindow.h"
#include "net/config/Deployment.h"
#include "payments/ChooseCard.h"
#include "payments/LineAgency.h"
#include "payments/ShopForms.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/bundles/BundleCache.h"
#include "platform/audio/DesktopSound.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/device/UrlOpener.h"
#include "platform/http/HttpClient.h"
#include "platform/render/DesktopWindow.h"
#include "platform/render/LayoutCheck.h"
#include "platform/look/Layouts.h"
#include "platform/engine/ui/Screen.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/MultiSlotScene.h"
#include "slots/engine/predict/DiroScene.h"
#include "slots/themes_a/dancing/DancingSlotScene.h"
#include "slots/themes_a/dizuzad/DizuzadScene.h"
#include "slots/themes_b/kingdom/KingdomScene.h"
#include "slots/themes_b/ocean/OceanScene.h"
#include "tables/casino_a/baccarat/BaccaratScene.h"
#include "tables/casino_a/sedie/SedieScene.h"
#include "tables/casino_a/sicbo/SicboScene.h"
#include "tables/casino_b/blackjack/BlackjackScene.h"
#include "tables/casino_b/dragon_tiger/DragonTigerScene.h"
#include "tables/casino_b/roulette/RouletteScene.h"
#include "tables/cards_shedding/catte/CatteScene.h"
#include "tables/cards_shedding/samloc/SamLocScene.h"
#include "tables/cards_shedding/tienlen/TLMNScene.h"
#include "tables/cards_showdown/CardsShowdownHubs.h"
#include "tables/cards_showdown/ba_cay/ThreeCardScene.h"
#include "tables/cards_showdown/mau_binh/MauBinhScene.h"
#include "tables/cards_showdown/poker/PokerScene.h"
#include "tables/framework/TableHubs.h"
#include "voice/EventProcessor.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatWindowLayout.h"
#include "voice/ui/VChatUIManager.h"

#ifndef PORTAL_ASSETS_DIR
#define PORTAL_ASSETS_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace {

// Runs frames until the commands are done; returns the exit status.
// `keepOpen`: the end of the input does not end the program (a window the player closes).
int RunLoop(Platform::Engine& engine, CommandRunner& runner, LineSource& source, bool script, bool keepOpen) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    for (;;) {
        // The frame rate the player chose in the lobby header, else the program's own.
        const int fps = Platform::Application::TargetFrameRate();
        const auto frame = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(fps > 0 ? 1.0 / fps : PortalApp::FrameSeconds));
        if (engine.QuitRequested() || runner.QuitRequested()) break;
        if (script && runner.Failures() > 0) return 1;
        if (!runner.Busy()) {
            // A wait that ended in a failure stops a script before its next command.
            if (script && runner.Failures() > 0) return 1;
            if (auto line = source.Next()) {
                runner.ExecuteLine(*line);
                continue;  // the next command, or the end, is decided with a frame in between
            }
            if (source.AtEnd() && !keepOpen) break;
        }
        engine.Frame();
        next += frame;
        const auto now = Clock::now();
        if (next < now - std::chrono::seconds(1)) next = now;  // a long frame: do not race to catch up
        std::this_thread::sleep_until(next);
    }
    // A script that ran to its end has seen all it will: it notes the pending findings it did not show.
    if (script && runner.Failures() == 0) runner.ReportPendingStale();
    return runner.Failures() > 0 ? 1 : 0;
}

// A scripted run has no one at a browser: the addresses the app would open are printed instead
// (on standard output, which outlives the run).
class PrintingUrlOpener final : public Platform::IUrlOpener {
public:
    bool Open(const std::string& url) override {
        if (!Platform::DesktopUrlOpener::IsOpenable(url)) return false;
        std::cout << "open " << url << std::endl;
        return true;
    }
};

}  // namespace

std::vector<std::string> PortalApp::UnsetHooks(const Platform::SceneManager& scenes) {
    std::vector<std::string> unset;
    auto check = [&unset](bool set, std::string name) {
        if (!set) unset.push_back(std::move(name));
    };
    // The lobby's calls into the screens above it.
    check(static_cast<bool>(LobbyNeighbours::DisconnectVoiceChat), "the lobby's voice-chat disconnect");
    check(static_cast<bool>(LobbyNeighbours::AddMultiSlotTile), "the lobby's multi-slot tile");
    check(static_cast<bool>(LobbyNeighbours::BuildLoginPanel), "the lobby's login form");
    check(static_cast<bool>(LobbyNeighbours::BuildLoginOtpPanel), "the lobby's one-time-password form");
    check(static_cast<bool>(LobbyNeighbours::BuildRegisterPanel), "the lobby's register form");
    check(static_cast<bool>(LobbyNeighbours::BuildProfileWindow), "the lobby's profile window");
    check(static_cast<bool>(LobbyNeighbours::AddProfileOpener), "the lobby's profile openers");
    check(static_cast<bool>(LobbyNeighbours::AddDropdownRow), "the lobby's dropdown rows");
    check(static_cast<bool>(LobbyNeighbours::AddMiniGameButton), "the lobby's mini-game buttons");
    check(static_cast<bool>(LobbyNeighbours::BuildGiftClaimPanel), "the inbox's gift-claim panel");
    check(static_cast<bool>(LobbyNeighbours::AddLauncherControls), "the mini-game launcher's controls");
    // The profile window's and the history's pages from the payment screens.
    check(static_cast<bool>(ProfileForms::BuildShop), "the profile window's shop");
    check(static_cast<bool>(ProfileForms::BuildCodesWindow), "the profile window's VIP-code and gift-code window");
    check(static_cast<bool>(HistoryForms::BuildCardInfo), "the history's card-detail page");
    check(static_cast<bool>(LineAgency::QuickOpenVoiceChat), "the agency list's voice chat");
    // The fish games' screens: fish A's screen layer, fish B's panels, popups and table views.
    check(Vurev::FishScene::HasScreens(), "fish game A's screen layer");
    check(!Vantora::VantoraScene::buildViews.empty(), "fish game B's panels and popups");
    check(static_cast<bool>(Vantora::VantoraScene::buildTable), "fish game B's table views");
    // A hub client for each table hub field of the app core, a scene for each scene its game
    // table opens, and each theme's canvas of the multi-slot screen.
    for (EGame game : {EGame::BaCay, EGame::TLMN, EGame::MauBinh, EGame::SamLoc, EGame::Poker, EGame::Catte,
                       EGame::Baccarat, EGame::DragonTiger, EGame::Blackjack, EGame::Sedie, EGame::NewRoulette,
                       EGame::NewSicbo})
        check(TableHubRegistry::Has(game), "the hub client of game " + std::to_string(static_cast<int32_t>(game)));
    for (const std::string& scene : GameTable::SceneNames())
        check(scenes.HasScene(scene), "the scene " + scene);
    for (const std::string& canvas : MultiSlotManager::CanvasNames())
        check(MultiSlotManager::FindCanvas(canvas) != nullptr, "the multi-slot canvas " + canvas);
    return unset;
}

int PortalApp::Run(const PortalOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    auto deployment = Deployment::LoadFile(options.deployment, &error);
    if (!deployment) {
        err << "portal: " << error << std::endl;
        return 2;
    }
    for (const std::string& name : deployment->MissingSettings())
        Platform::Log::Warning("deployment: " + name + " is not set");
    Deployment::Install(std::move(*deployment));
    if (!options.trustCertificate.empty()) {
        std::ifstream file(options.trustCertificate);
        std::stringstream pem;
        pem << file.rdbuf();
        if (!file || !Platform::Net::TlsTrust::AddTestAuthority(pem.str())) {
            err << "portal: no certificate in " << options.trustCertificate << std::endl;
            return 2;
        }
    }

    std::error_code ec;
    fs::create_directories(options.data, ec);
    if (ec || !fs::is_directory(options.data, ec)) {
        err << "portal: cannot use the data folder " << options.data << std::endl;
        return 2;
    }
    std::unique_ptr<LineSource> source;
    if (options.script.empty() && options.checkScreens) {
        // The census without a script starts on the lobby once its start-up has shown it.
        source = LineSource::FromLines({"wait-until-shown /Canvas/PanelGameSelect 60", "wait 1"});
    } else if (options.script.empty()) {
        source = LineSource::Terminal();
    } else if (!(source = LineSource::OpenScript(options.script, &error))) {
        err << "portal: " << error << std::endl;
        return 2;
    }
    CommandRunner::LayoutCheckSettings layoutCheck;
    layoutCheck.afterDump = options.checkLayout;
    // A pending list's text; nothing (and the reason on the error stream) when it cannot be read.
    auto readList = [&err](const std::string& path, const char* what) -> std::optional<std::string> {
        std::ifstream file(path);
        std::stringstream text;
        if (file.is_open()) text << file.rdbuf();
        if (!file.is_open() || file.bad()) {
            err << "portal: cannot read the " << what << " " << path << std::endl;
            return std::nullopt;
        }
        return text.str();
    };
    if (!options.layoutPending.empty()) {
        const auto text = readList(options.layoutPending, "layout pending list");
        if (!text) return 2;
        layoutCheck.pending = Platform::Render::LayoutCheck::ParsePending(*text);
    }
    if (!options.lookPending.empty()) {
        const auto text = readList(options.lookPending, "look pending list");
        if (!text) return 2;
        layoutCheck.pendingFindings = Platform::Render::LayoutCheck::ParsePendingLines(*text);
    }
    const fs::path data(options.data);
    const std::string assets = options.assets.empty() ? std::string(PORTAL_ASSETS_DIR) : options.assets;
    AssetPaths::SetRoot(assets);

    Platform::Settings settings;
    settings.Open((data / "settings.db").string());
    Platform::Settings::SetShared(&settings);
    if (options.script.empty())
        Platform::Application::SetUrlOpener(std::make_shared<Platform::DesktopUrlOpener>());
    else
        Platform::Application::SetUrlOpener(std::make_shared<PrintingUrlOpener>());
    // Remembered passwords: the desktop's keyring, or an encrypted file of this user.
    std::unique_ptr<Platform::CredentialStore> credentials = Platform::CredentialStore::OpenDesktop(data.string(), "portal-client");
    Platform::CredentialStore::SetShared(credentials.get());

    int status = 0;
    {
        // The census steps the clock itself once it begins.
        auto clock = std::make_unique<CensusClock>();
        CensusClock& censusClock = *clock;
        Platform::Engine engine(std::move(clock));
        engine.AddSystem(Platform::FramePhase::AfterLateUpdate, [&settings] {
            if (settings.Dirty()) settings.Save();
        });
        engine.Service<Platform::Resources>().SetAssetRoot(assets);
        // Clips registered by name sound as the bundles' and the package's sounds.
        Platform::Audio::SoundLibrary::Install(engine);
        // Screens get their look from the layout files of the asset folder and the bundles.
        Platform::Layouts::Install(engine);
        // A field's caption from a layout shows its phrase in the player's language.
        Platform::Layouts::SetPhraseShower(engine, [](Platform::GameObject* caption, const std::string& phrase) {
            auto* shown = caption->GetComponent<VerrinLocalizedText>();
            if (!shown) shown = caption->AddComponent<VerrinLocalizedText>();
            shown->SetPhraseName(phrase);
        });
        engine.Service<Platform::EventSystem>();
        // The screen the program lays out for: the window's (which sets it again once open), or the
        // headless one's.
        Platform::Screen::SetSize(options.width, options.height);
        // The drawn front end: the window shows the tree every frame and feeds its input in.
        std::unique_ptr<Platform::Render::DesktopWindow> window;
        if (options.window) {
            Platform::Render::DesktopWindow::Options w;
            w.width = options.width;
            w.height = options.height;
            if (!(window = Platform::Render::DesktopWindow::Open(engine, w, &error))) {
                err << "portal: " << error << std::endl;
                return 2;
            }
            window->OnCloseRequested = [] {
                if (auto gm = GameManager::Instance()) gm->QuitApp();
                else Platform::Application::Quit();
            };
            // What plays is heard: game sounds and the voice chat through the machine's output.
            Platform::Audio::StartDesktopSound(engine);
        }
        Platform::BundleCache cache(engine, engine.Service<Platform::Http::HttpClient>(), data / "bundles");
        cache.Open();
        AssetBundleManager::SetBundleCache(&cache);

        auto& scenes = engine.Service<Platform::SceneManager>();
        // The screens above the lobby hand it their sign-in, register and profile panels and dropdown rows.
        LoginForms::Install();
        ProfileForms::Install();
        ChooseCard::Install();
        // The shop window and its forms in the profile window.
        ShopForms::Install();
        LobbyScene::Register(scenes);
        // The mini-game frame's hub is the one the app core adds; its buttons download and open
        // the windows (Tai Xiu's among them).
        MiniGameHub::Install();
        MiniGameAssetBundle::Install();
        TaiXiuWindow::Install();
        BauCuaWindow::Install();
        MiniPokerWindow::Install();
        PhucSinhWindow::Install();
        LuckyWildWindow::Install();
        HiLoWindow::Install();
        LotteryWindow::Install();
        OanTuTiWindow::Install();
        // The lucky wheel (tile 111), the VIP wheel in the launcher and the inbox's wheel-turn claim.
        WheelsWindow::Install();
        // Fish game A's scene, under the name the app core's game table opens.
        Vurev::FishScene::Register(scenes);
        Vurev::AudioManager::Install();
        // Its tables' tweens and timed effect list.
        Vurev::TweenManager::Install();
        // Its screen layer: the screens (the offline table against the computer among them) with
        // their music, the popups, the loading overlay, the sound settings and the help.
        Vurev::ScreenLayer::Install();
        // Fish game B's scene, under its name in the game table ("Vantora").
        Vantora::VantoraScene::Register(scenes);
        // Its table views: the seats, guns, fish and bullets over the room.
        Vantora::TableViews::Install();
        // Its game-screen HUD with the room chat and the notice banners.
        Vantora::InGamePanel::Install();
        // Its popups and its lobby panel.
        Vantora::PopupViews::Install();
        Vantora::LobbyViews::Install();
        // The table games: the casino hub clients for the app core, then each card and casino
        // game's table scene (the card games and Catte register their own hubs).
        TableHubs::Register();
        CardsShowdownHubs::Register();
        // Tien Len's hub and table scene (games 7 and 33).
        TLMNScene::Register(scenes);
        // Sam Loc's hub and table scene (games 15 and 35).
        SamLocScene::Register(scenes);
        // Catte's hub and table scene.
        CatteScene::Register(scenes);
        // The Baccarat table scene (its hub is the app core's).
        BaccaratScene::Register(scenes);
        // The Sedie table scene.
        SedieScene::Register(scenes);
        // The Sicbo table scene.
        SicboScene::Register(scenes);
        // The Dragon Tiger table scene.
        DragonTigerScene::Register(scenes);
        // The Roulette table scene.
        RouletteScene::Register(scenes);
        // The Blackjack table scene.
        BlackjackScene::Register(scenes);
        // Mau Binh's table scene.
        MauBinhScene::Register(scenes);
        // Poker's table scene.
        PokerScene::Register(scenes);
        // Ba Cay's table scene (game 1).
        ThreeCardScene::Register(scenes);
        // The Dizuzad slot's scene, and its canvas on the multi-slot screen.
        DizuzadScene::Register(scenes);
        // The Dancing slot's scene and canvas.
        DancingSlotScene::Register(scenes);
        // The Gold Kingdom slot's scene (also its restart name) and canvas.
        RoruDozadodOvo::KingdomScene::Register(scenes);
        // The Ocean slot's scene (also its restart name) and canvas.
        Ocean::OceanScene::Register(scenes);
        // Predict's table scene (game 401).
        DiroScene::Register(scenes);
        // The multi-slot screen (game 990), its theme canvases and the lobby tile that downloads them.
        MultiSlotScene::Register(scenes);
        // The voice chat lives for the whole run beside the app core: the main-thread queue the
        // voice client posts to, and the manager, which connects a qualifying player on sign-in
        // when the server's configuration enables voice chat.
        auto* voiceChat = Platform::GameObject::Create("VoiceChat", nullptr, false);
        Platform::DontDestroyOnLoad(voiceChat);
        voiceChat->AddComponent<Voice::EventProcessor>();
        auto* voiceManager = voiceChat->AddComponent<VChatManager>();
        auto* callSound = voiceChat->AddComponent<VChatSound>();
        // The call tones of the app package (assets/Sounds), one ring cycle each: they loop.
        callSound->CallingClip = Platform::AudioClip::Make("vchat_calling", 3);
        callSound->RingingClip = Platform::AudioClip::Make("vchat_ringing", 2);
        voiceManager->Sound = callSound;
        voiceChat->SetActive(true);
        // The chat window the manager drives; the payment screens' agency rows open it on a tier.
        voiceManager->VChatUI = ChatWindowLayout::Build(voiceChat);
        LineAgency::QuickOpenVoiceChat = [](int32_t type, int32_t tier, const std::string& nickname, int sibling) {
            if (auto* window = VChatUIManager::Instance.Get()) window->QuickOpenVoiceChat(type, tier, nickname, sibling);
        };
        // Every hook the layers below expect is set by now; one left unset is a fault of this
        // wiring (the screen it serves would be missing a part).
        if (const std::vector<std::string> unset = UnsetHooks(scenes); !unset.empty()) {
            for (const std::string& name : unset) Platform::Log::Error("start-up: " + name + " is not set");
        } else {
            Platform::Log::Info("start-up: every hook is set");
        }
        scenes.LoadScene(LobbyScene::SceneName);

        CommandRunner runner(engine, out, err);
        layoutCheck.hasLayout = [](const std::string& screen) { return Platform::Layouts::Has(screen); };
        if (!options.captureAtDump.empty()) {
            fs::create_directories(options.captureAtDump, ec);
            runner.SetCaptureAtDump(options.captureAtDump,
                                    options.script.empty() ? "portal" : fs::path(options.script).stem().string());
        }
        const std::set<std::string> pendingScreens = layoutCheck.pending, pendingFindings = layoutCheck.pendingFindings;
        runner.SetLayoutCheck(std::move(layoutCheck));
        runner.SetPatience(options.patience);
        status = RunLoop(engine, runner, *source, !options.script.empty() || options.checkScreens,
                         options.window && options.script.empty() && !options.checkScreens);
        if (options.checkScreens && status == 0) {
            ScreenCensus::Options census;
            census.sizes = {{1280, 720}, {1920, 1080}};
            census.pendingScreens = pendingScreens;
            census.pendingFindings = pendingFindings;
            census.hasLayout = [](const std::string& screen) { return Platform::Layouts::Has(screen); };
            census.bundles = options.censusBundles;
            census.lobby = LobbyScene::SceneName;
            census.writeNew = options.censusNew;
            censusClock.Hold();
            census.step = [&censusClock] { censusClock.Advance(FrameSeconds); };
            status = ScreenCensus(engine, out, err).Run(census);
        }

        if (auto* voice = VChatManager::Instance.Get()) voice->OnApplicationQuit();
        if (auto gm = GameManager::Instance()) gm->OnApplicationQuit();
        AssetBundleManager::SetBundleCache(nullptr);
        AssetBundleManager::Reset();
    }
    settings.Save();
    Platform::Settings::SetShared(nullptr);
    Platform::CredentialStore::SetShared(nullptr);
    return status;
}

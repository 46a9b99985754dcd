/*
 * Runs one screen with up to four slot themes: Start loads the theme canvases hidden, and a tap on
 * a tile shows one canvas and minimizes the other tiles. A theme whose tile is in MinimizeAuto
 * goes on spinning in the background: StartAutoSpin waits, MinimizeSpin sends the call through
 * HubCalls, and AwaitResult starts the timeout. The result event then updates the record and the
 * tile, and AfterEffects starts the next round or ends the series. Background spins need the
 * record stored by a join or result and, for the default calls, the hub TakeHub stored when the
 * theme was chosen.
 */
#include "slots/engine/multislot/MultiSlotManager.h"

#include <algorithm>

#include "core/MessageConfirm.h"
#include "core/TextNumberHelper.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include <nlohmann/json.hpp>

#include "core/appcore/AssetBundleManager.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "slots/engine/DancingManager.h"
#include "slots/engine/DizuzadManager.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/OceanManager.h"
#include "slots/engine/SlotThemeScene.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

std::map<std::string, MultiSlotManager::CanvasBuilder>& Canvases() {
    // A function-local static is built on first use, so a canvas registered during static
    // initialization, before this file's own globals are ready, still finds a working map.
    static std::map<std::string, MultiSlotManager::CanvasBuilder> canvases;
    return canvases;
}

std::string Lower(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Dancing's waiting bonus game lists its items.
bool HasBonusItems(const Platform::Json::Raw& bonus) {
    if (bonus.GetKind() != Platform::Json::Raw::Kind::Object) return false;
    const auto tree = bonus.Tree();
    auto it = tree.find("BonusItemsData");
    return it != tree.end() && !it->is_null();
}

// Whether a first-family result carries its prize-line list (an empty list counts); a record
// made in code, without the text it came from, counts as carrying it.
bool HasPrizeLines(const Platform::Json::Raw& source) {
    if (source.GetKind() != Platform::Json::Raw::Kind::Object) return true;
    const auto tree = source.Tree();
    auto spin = tree.find("SpinData");
    if (spin == tree.end() || !spin->is_object()) return false;
    auto lines = spin->find("PrizeLines");
    return lines != spin->end() && lines->is_array();
}

// The name of a theme's background result wait.
const char* ResultWait(SlotGame game) {
    switch (game) {
        case SlotGame::KINGDOM: return "kingdom result";
        case SlotGame::OCEAN: return "ocean result";
        case SlotGame::DANCING: return "dancing result";
        case SlotGame::DIZUZAD: return "dizuzad result";
        case SlotGame::NONE: break;
    }
    return "result";
}

// The root of a theme, when it lives.
SlotManagerBase* ThemeRoot(SlotGame game) {
    switch (game) {
        case SlotGame::KINGDOM: return KingdomManager::Instance().Get();
        case SlotGame::OCEAN: return OceanManager::Instance().Get();
        case SlotGame::DANCING: return DancingManager::Instance().Get();
        case SlotGame::DIZUZAD: return DizuzadManager::Instance().Get();
        case SlotGame::NONE: break;
    }
    return nullptr;
}

}  // namespace

// The background calls go to the hubs the screen took from the theme roots.
class MultiSlotManager::ThemeHubCalls final : public IMultiSlotHubCalls {
public:
    // Keeps a handle rather than the reference, since HubCalls is a shared pointer that can
    // outlive the screen; a call made after that finds no screen and does nothing.
    explicit ThemeHubCalls(MultiSlotManager& screen) : screen_(Handle<MultiSlotManager>(&screen)) {}
    void Spin(SlotGame game, int32_t roomId, int32_t currencyId, const std::string& lines, int32_t totalLine,
              int32_t merchantId) override {
        MultiSlotManager* s = screen_.Get();
        if (!s) return;
        switch (game) {
            case SlotGame::KINGDOM:
                if (auto* hub = s->_kmxHub.Get()) hub->Spin(roomId, currencyId, lines, merchantId);
                break;
            case SlotGame::OCEAN:
                if (auto* hub = s->_oceanHub.Get()) hub->Spin(roomId, currencyId, lines, merchantId);
                break;
            case SlotGame::DANCING:
                if (auto* hub = s->_dancingHub.Get()) hub->Spin(roomId, currencyId, totalLine, merchantId);
                break;
            case SlotGame::DIZUZAD:
                if (auto* hub = s->_dizuzadHub.Get()) hub->Spin(roomId, currencyId, totalLine, merchantId);
                break;
            case SlotGame::NONE: break;
        }
    }
    void PlayBonusGameAll(SlotGame game, int32_t roomId, int32_t currencyId) override {
        MultiSlotManager* s = screen_.Get();
        if (!s) return;
        if (game == SlotGame::DANCING) {
            if (auto* hub = s->_dancingHub.Get()) hub->PlayBonusGameAll(roomId, currencyId);
        } else if (game == SlotGame::DIZUZAD) {
            if (auto* hub = s->_dizuzadHub.Get()) hub->PlayBonusGameAll(roomId, currencyId);
        }
    }
    void PlayCrazyGameAll(int32_t roomId, int32_t currencyId) override {
        MultiSlotManager* s = screen_.Get();
        if (auto* hub = s ? s->_dancingHub.Get() : nullptr) hub->PlayCrazyGameAll(roomId, currencyId);
    }

private:
    Handle<MultiSlotManager> screen_;
};

// Registering a name a second time replaces the earlier builder.
void MultiSlotManager::RegisterCanvas(const std::string& name, CanvasBuilder builder) { Canvases()[name] = std::move(builder); }

void MultiSlotManager::RegisterThemeCanvas(const std::string& name, void (*build)(GameObject* into)) {
    // The name is captured by value because the builder stays in the registry long after this call
    // has returned. The shared canvas is built first and the theme's own function then fills it.
    RegisterCanvas(name, [name, build](GameObject* parent) {
        GameObject* canvas = SlotThemeScene::BuildCanvas(name, parent);
        build(canvas);
        return canvas;
    });
}

const MultiSlotManager::CanvasBuilder* MultiSlotManager::FindCanvas(const std::string& name) {
    auto it = Canvases().find(name);
    return it == Canvases().end() ? nullptr : &it->second;
}

const std::vector<std::string>& MultiSlotManager::CanvasNames() {
    static const std::vector<std::string> names = {"KingdomCanvas", "DizuzadCanvas", "OceanCanvas", "DancingCanvas"};
    return names;
}

MultiSlotManager::GameType MultiSlotManager::ConvertGameType(std::string_view name) {
    if (name == "DizuzadCanvas") return GameType::Dizuzad;
    if (name == "OceanCanvas") return GameType::Ocean;
    if (name == "DancingCanvas") return GameType::Dancing;
    // Every name not matched above counts as Kingdom, so a canvas added without its own branch
    // here would take Kingdom's entry in _listCans.
    return GameType::Kingdom;
}

// Without domain information the address starts directly with the game asset path. The name is
// lowered here and in GameBundleHash alike, so that "OceanCanvas" is looked up as "oceancanvas" in
// both.
std::string MultiSlotManager::GameBundleUrl(const std::string& name) {
    const DomainConfig* domain = GameManager::DomainInfo();
    return (domain ? domain->AssetBundleUrl : std::string()) + AssetBundleManager::UrlGameAsset() + Lower(name);
}

// A missing table and a missing entry both give a default hash; the caller is not told which of
// the two it was.
Platform::Hash128 MultiSlotManager::GameBundleHash(const std::string& name) {
    if (!GameManager::AssetBundleHash128) return {};
    auto it = GameManager::AssetBundleHash128->find(Lower(name));
    return it == GameManager::AssetBundleHash128->end() ? Platform::Hash128() : it->second;
}

void MultiSlotManager::Awake() {
    BSingleton::Awake();
    IMultiSlotScreen::SetCurrent(this);
    LobbyNeighbours::MultiSlotScreenExists = [] { return IMultiSlotScreen::Current() != nullptr; };
    // Filled only when empty, so a replacement set before Awake stays in use.
    if (!HubCalls) HubCalls = std::make_shared<ThemeHubCalls>(*this);
    Init();
}

void MultiSlotManager::Init() {
    // A second Init keeps result waits that are already active and rebuilds only the bundle list.
    if (!_results.Active()) _results.Begin(1);
    _assetBundle.clear();
    for (const std::string& name : AssetBundleName) _assetBundle.push_back({name, GameBundleUrl(name), GameBundleHash(name)});
}

void MultiSlotManager::Start() {
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("QuickLinkCanvas", LIST_JACKPOT_TYPE::SLOT);
    StartCoroutine(LoadAllAsset());
    auto gm = GameManager::Instance();
    if (auto* balance = TextBalance.Get(); balance && gm && gm->AccountInfo) balance->SetTo(gm->AccountInfo->GoldBalance);
    auto bind = [this](const Handle<ScriptButtonSlot>& tile, GameType type) {
        Platform::Button* button = tile ? tile->Button() : nullptr;
        if (!button) return;
        // The listener holds a handle instead of the raw pointer, so a click that arrives after
        // the screen is gone is ignored.
        Handle<MultiSlotManager> self(this);
        button->OnClick().AddListener([self, type] {
            if (auto* s = self.Get()) s->OnChooseGame(type);
        });
    };
    bind(BtnKmx, GameType::Kingdom);
    bind(BtnDizuzad, GameType::Dizuzad);
    bind(BtnOcean, GameType::Ocean);
    bind(BtnDancing, GameType::Dancing);
    LayoutKit::Bind(this, BtnLobby, &MultiSlotManager::OnClickLobby);
}

void MultiSlotManager::OnEnable() {
    // Subscribes one handler and stores the matching undo for OnDisable; without it, each time the
    // screen is enabled again a result would be handled once more. The undo may keep a reference
    // to the event because the hub events are static members and do not belong to a single hub
    // object. The generic parameter lets the same helper serve jackpots, joins and results.
    auto follow = [this](auto& event, auto handler) {
        Handle<MultiSlotManager> self(this);
        auto id = event.Subscribe(this, [self, handler](const auto& value) {
            if (auto* s = self.Get()) (s->*handler)(value);
        });
        _unsubscribe.push_back([&event, id] { event.Unsubscribe(id); });
    };
    follow(KingdomHub::KingdomJoingame, &MultiSlotManager::KMXJoinGame);
    follow(KingdomHub::KingdomSpinResult, &MultiSlotManager::KMXResultSpin);
    follow(KingdomHub::KingdomGetJackpot, &MultiSlotManager::KMXUpdateJackpot);
    follow(OceanHub::OceanJoingame, &MultiSlotManager::OceanJoinGame);
    follow(OceanHub::OceanResult, &MultiSlotManager::OceanResultSpin);
    follow(OceanHub::OceanJackpot, &MultiSlotManager::OceanUpdateJackpot);
    follow(DancingHub::DancingJoingame, &MultiSlotManager::DancingJoinGame);
    follow(DancingHub::DancingResult, &MultiSlotManager::DancingResultSpin);
    follow(DancingHub::DancingJackpot, &MultiSlotManager::DancingUpdateJackpot);
    follow(DizuzadHub::DizuzadJoingame, &MultiSlotManager::DizuzadJoinGame);
    follow(DizuzadHub::DizuzadResult, &MultiSlotManager::DizuzadResultSpin);
    follow(DizuzadHub::DizuzadJackpot, &MultiSlotManager::DizuzadUpdateJackpot);
}

void MultiSlotManager::OnDisable() {
    for (auto& undo : _unsubscribe) undo();
    _unsubscribe.clear();
}

// Only the hubs this screen has taken are reset. The current-screen pointer and the lobby's
// question are cleared only while they still mean this screen, so a newer screen that has
// registered itself in the meantime is left alone.
void MultiSlotManager::OnDestroy() {
    if (auto* hub = _kmxHub.Get()) hub->Reset();
    if (auto* hub = _dizuzadHub.Get()) hub->Reset();
    if (auto* hub = _oceanHub.Get()) hub->Reset();
    if (auto* hub = _dancingHub.Get()) hub->Reset();
    if (IMultiSlotScreen::Current() == this) {
        IMultiSlotScreen::SetCurrent(nullptr);
        LobbyNeighbours::MultiSlotScreenExists = nullptr;
    }
}

// Loads the bundles one after another behind the loading display. A bundle that fails or lacks its
// canvas is logged and skipped, so the other themes stay playable and the loading display is still
// hidden at the end. The loop walks a copy, because Init can refill _assetBundle while the routine
// is suspended.
Platform::Routine MultiSlotManager::LoadAllAsset() {
    auto gm = GameManager::Instance();
    if (gm) gm->ShowLoading();
    for (const SlotBundleModel& model : std::vector<SlotBundleModel>(_assetBundle)) {
        Platform::Routine download = AssetBundleManager::DownloadAssetBundle(model.BundleName, model.BundleHash);
        co_await download;
        auto bundle = AssetBundleManager::GetAssetBundle(model.BundleName);
        if (!bundle) {
            Platform::Log::Warning("multi slot: bundle " + model.BundleName + " not loaded, skipped");
            continue;
        }
        // The canvas loads over a frame, as an asynchronous asset load does.
        co_await Platform::NextFrame();
        const Platform::BundleResource* asset = bundle->FindResource(model.AssetName);
        const CanvasBuilder* builder = FindCanvas(model.AssetName);
        // Three things must agree before a canvas is made: the bundle lists the asset, the asset
        // has the canvas type, and code has registered a builder under the same name.
        if (!asset || asset->type != CanvasResourceType || !builder) {
            Platform::Log::Warning("multi slot: bundle " + model.BundleName + " has no canvas " + model.AssetName);
            continue;
        }
        AddCanvasToScene(model.AssetName, *builder);
    }
    // The manager is looked up again, since it may have gone during the awaits above.
    if (auto core = GameManager::Instance()) core->HideLoading();
}

// Hangs the new canvas under the main camera and takes over its layer and camera; with no camera
// object it goes under the screen itself and keeps the builder's settings. It is switched off at
// once, so a theme stays hidden until its tile is tapped.
GameObject* MultiSlotManager::MakeCanvas(const CanvasBuilder& builder) {
    GameObject* parent = MainCamera.Get();
    GameObject* canvasObject = builder(parent ? parent : GetGameObject());
    if (!canvasObject) return nullptr;
    canvasObject->SetActive(false);
    if (parent) {
        canvasObject->SetLayer(parent->Layer());
        if (auto* canvas = canvasObject->GetComponent<Platform::Canvas>()) {
            canvas->SetWorldCamera(parent->GetComponent<Platform::Camera>());
            canvas->SetSortingLayerName("Slot");
        }
    }
    return canvasObject;
}

void MultiSlotManager::AddCanvasToScene(const std::string& assetName, const CanvasBuilder& builder) {
    // A builder that returns null leaves the map as it was, and OnChooseGame then answers a tap on
    // that theme with a message.
    if (GameObject* canvasObject = MakeCanvas(builder)) _listCans[ConvertGameType(assetName)] = Handle<GameObject>(canvasObject);
}

// Null stands both for a theme that was never loaded and for a canvas destroyed since, so callers
// need one test only.
Platform::GameObject* MultiSlotManager::Canvas(GameType type) const {
    auto it = _listCans.find(type);
    return it == _listCans.end() ? nullptr : it->second.Get();
}

void MultiSlotManager::OnChooseGame(GameType gameType) {
    if (!Canvas(gameType)) {
        if (auto gm = GameManager::Instance()) gm->ShowMessage(VerrinLocalization::GetTranslationText("app008"), 3.5f);
        return;
    }
    // The other canvases are switched off, not destroyed, so their themes can be shown again
    // without another load.
    for (auto& [type, canvas] : _listCans)
        if (GameObject* go = canvas.Get()) go->SetActive(type == gameType);
    // The theme's header shows the balance from now on: one figure on the screen, not two.
    if (TextNumberHelper* balance = TextBalance.Get()) balance->GetGameObject()->SetActive(false);
    TakeHub(gameType);
    using Order = std::array<const Handle<ScriptButtonSlot>*, 4>;
    // The first entry is the tile to show and the rest are minimized in the order given: choosing
    // Ocean shows Ocean, then minimizes Kingdom, Dancing and Dizuzad. Pointers to the handles are
    // held, so the tiles' members are read in place.
    Order order;
    switch (gameType) {
        case GameType::Kingdom: order = {&BtnKmx, &BtnOcean, &BtnDancing, &BtnDizuzad}; break;
        case GameType::Dizuzad: order = {&BtnDizuzad, &BtnOcean, &BtnKmx, &BtnDancing}; break;
        case GameType::Ocean: order = {&BtnOcean, &BtnKmx, &BtnDancing, &BtnDizuzad}; break;
        case GameType::Dancing: order = {&BtnDancing, &BtnOcean, &BtnKmx, &BtnDizuzad}; break;
    }
    if (ScriptButtonSlot* shown = order[0]->Get()) shown->Show();
    for (size_t i = 1; i < order.size(); ++i)
        if (ScriptButtonSlot* tile = order[i]->Get()) tile->Minimize();
}

// Stores the hub of the chosen theme once and keeps it. If the theme's root is not alive yet the
// handle stays empty, and the next choice of that theme tries again; until then the default
// background calls for it do nothing.
void MultiSlotManager::TakeHub(GameType gameType) {
    switch (gameType) {
        case GameType::Kingdom:
            if (!_kmxHub) if (auto root = KingdomManager::Instance(); root.IsAlive()) _kmxHub = root->Hub;
            break;
        case GameType::Dizuzad:
            if (!_dizuzadHub) if (auto root = DizuzadManager::Instance(); root.IsAlive()) _dizuzadHub = root->Hub;
            break;
        case GameType::Ocean:
            if (!_oceanHub) if (auto root = OceanManager::Instance(); root.IsAlive()) _oceanHub = root->Hub;
            break;
        case GameType::Dancing:
            if (!_dancingHub) if (auto root = DancingManager::Instance(); root.IsAlive()) _dancingHub = root->Hub;
            break;
    }
}

void MultiSlotManager::OnClickLobby() {
    // The screen's own dialog comes first, then the game manager's; with neither, the player
    // leaves without being asked.
    MessageConfirm* dialog = PopupConfirm.Get();
    if (!dialog) {
        auto gm = GameManager::Instance();
        dialog = gm ? gm->MessageCommander.Get() : nullptr;
    }
    Handle<MultiSlotManager> self(this);
    auto ok = [self] {
        if (auto* s = self.Get()) s->ReturnLobby();
    };
    if (dialog) dialog->Show(VerrinLocalization::GetTranslationText("sl64"), ok);
    else ReturnLobby();
}

void MultiSlotManager::ReturnLobby() {
    if (auto gm = GameManager::Instance()) gm->CloseGame();
}

ScriptButtonSlot* MultiSlotManager::GetScriptButtonSlot(SlotGame game) const {
    switch (game) {
        case SlotGame::KINGDOM: return BtnKmx.Get();
        case SlotGame::OCEAN: return BtnOcean.Get();
        case SlotGame::DANCING: return BtnDancing.Get();
        case SlotGame::DIZUZAD: return BtnDizuzad.Get();
        case SlotGame::NONE: break;
    }
    return nullptr;
}

void MultiSlotManager::SetBtnChoseSlotState(SlotGame game, bool isAuto) {
    ScriptButtonSlot* tile = GetScriptButtonSlot(game);
    if (!tile) return;
    if (isAuto) {
        // The tile is updated before the loop starts, because IE_MinimizeSpin ends at once for a
        // tile whose Status is not MinimizeAuto.
        tile->UpdateBtnStatusAuto();
        StartAutoSpin(game);
    } else {
        // No loop is stopped here: one still waiting finds the changed Status after its delay and
        // sends nothing.
        tile->Status = ESlotState::Minimize;
    }
}

// Clears the flag in the screen's stored record only; no hub is called. A theme without a record
// has nothing to clear.
void MultiSlotManager::SetDataStopAuto(SlotGame game) {
    switch (game) {
        case SlotGame::KINGDOM: if (KmxData) KmxData->AutoSpin = false; break;
        case SlotGame::OCEAN: if (OceanData) OceanData->AutoSpin = false; break;
        case SlotGame::DANCING: if (DancingData) DancingData->AutoSpin = false; break;
        case SlotGame::DIZUZAD: if (DizuzadData) DizuzadData->AutoSpin = false; break;
        case SlotGame::NONE: break;
    }
}

bool MultiSlotManager::CheckIsGameAuto(SlotGame game) {
    ScriptButtonSlot* tile = GetScriptButtonSlot(game);
    return tile && tile->Status == ESlotState::MinimizeAuto;
}

void MultiSlotManager::StartAutoSpin(SlotGame game) {
    if (game == SlotGame::NONE) return;
    Platform::RoutineHandle& loop = _spinLoops[static_cast<size_t>(game)];
    // Each theme has one pending loop at most. Two starts in quick succession restart the delay
    // and lead to one spin, not two.
    if (loop) StopCoroutine(loop);
    loop = StartCoroutine(IE_MinimizeSpin(game));
}

bool MultiSlotManager::SpinWaiting(SlotGame game) const {
    const Platform::RoutineHandle loop = _spinLoops[static_cast<size_t>(game)];
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    // The stored handle is not cleared when its routine ends, so the engine is asked whether it
    // still runs.
    return loop && engine && engine->Routines().IsRunning(loop);
}

Platform::Routine MultiSlotManager::IE_MinimizeSpin(SlotGame game) {
    if (!CheckIsGameAuto(game)) co_return;
    co_await Platform::WaitForSeconds(SpinDelay);
    // MinimizeSpin repeats the check made before the delay, since the player may have opened the
    // theme or stopped the series in the meantime.
    MinimizeSpin(game);
}

// Sends one background spin built from the theme's stored record. Without a record it returns
// before AwaitResult, so no timeout runs for a spin that was never asked. Kingdom and Ocean take
// the room from their live root, or 1 without one; Dancing and Dizuzad take it from the record.
void MultiSlotManager::MinimizeSpin(SlotGame game) {
    if (!CheckIsGameAuto(game) || !HubCalls) return;
    switch (game) {
        case SlotGame::KINGDOM: {
            if (!KmxData) return;
            auto root = KingdomManager::Instance();
            HubCalls->Spin(game, root.IsAlive() ? root->RoomId : 1, KmxData->CurrencyID, KmxData->Lines, 0, MerchantId);
            break;
        }
        case SlotGame::OCEAN: {
            if (!OceanData) return;
            auto root = OceanManager::Instance();
            HubCalls->Spin(game, root.IsAlive() ? root->RoomId : 1, OceanData->CurrencyID, OceanData->Lines, 0, MerchantId);
            break;
        }
        case SlotGame::DANCING:
            if (!DancingData) return;
            HubCalls->Spin(game, DancingData->RoomID, DancingData->CurrencyID, "", DancingData->TotalLine, MerchantId);
            break;
        case SlotGame::DIZUZAD:
            if (!DizuzadData) return;
            HubCalls->Spin(game, DizuzadData->RoomID, DizuzadData->CurrencyID, "", DizuzadData->TotalLine, MerchantId);
            break;
        case SlotGame::NONE: return;
    }
    AwaitResult(game);
}

// The name from ResultWait is the key that links starting, finishing and querying a wait, so all
// three must pass the same game; a separate name per theme keeps one theme's result from ending
// another's wait.
bool MultiSlotManager::ResultAwaited(SlotGame game) const { return _results.Waiting(ResultWait(game)); }

void MultiSlotManager::AwaitResult(SlotGame game) {
    // The spin the root marks now is the one waited for; a spin asked after it (the theme shown
    // and played) is the theme's own to time out.
    const SlotManagerBase* root = ThemeRoot(game);
    // Without a root the number is 0. The wait is started after the spin call, so the number read
    // here is the one compared when time runs out.
    const uint64_t spinNumber = root ? root->SpinNumber() : 0;
    Handle<MultiSlotManager> self(this);
    _results.Wait(*this, ResultWait(game), {.seconds = SlotManagerBase::SpinSeconds(game), .wayOn = [self, game, spinNumber] {
        if (auto* s = self.Get()) s->ResultTimedOut(game, spinNumber);
    }});
}

void MultiSlotManager::ResultCame(SlotGame game) { _results.Done(ResultWait(game)); }

// Ends a background series whose result did not arrive in time. If the wait began at spin 7 and
// the root still stands at 7, that spin is given up; if the root has reached 8, only the missing
// result is reported to it and spin 8 goes on.
void MultiSlotManager::ResultTimedOut(SlotGame game, uint64_t spinNumber) {
    // The player was told ("me12"); a result that still comes is the root's late one.
    if (SlotManagerBase* root = ThemeRoot(game)) {
        if (root->SpinNumber() == spinNumber) root->SpinGivenUp();
        else root->SpinWithoutResult();  // a later spin waits on its own; this one is not counted on
    }
    ScriptButtonSlot* tile = GetScriptButtonSlot(game);
    // A tile that has left MinimizeAuto since the spin was sent keeps its present state.
    if (!tile || tile->Status != ESlotState::MinimizeAuto) return;
    SetDataStopAuto(game);
    tile->Status = ESlotState::Minimize;
    tile->Minimize();
}

// ---- joins and jackpots ----

template <class Player>
void MultiSlotManager::StoreJoin(SlotGame game, std::optional<Player>& record, const Player& data) {
    // The record is stored before the tile is looked up, so a join counts even when no tile is
    // assigned. From here on MinimizeSpin has the data it needs for this theme.
    record = data;
    if (ScriptButtonSlot* tile = GetScriptButtonSlot(game)) {
        tile->IsJoinGame = true;
        tile->SetBetValue(data.BetValue);
    }
}

void MultiSlotManager::KMXJoinGame(const RoruDozadodOvo::Model::GamePlayer& data) { StoreJoin(SlotGame::KINGDOM, KmxData, data); }
void MultiSlotManager::OceanJoinGame(const Ocean::Model::GamePlayer& data) { StoreJoin(SlotGame::OCEAN, OceanData, data); }
void MultiSlotManager::DancingJoinGame(const SlotModel::DancingPlayer& data) { StoreJoin(SlotGame::DANCING, DancingData, data); }
void MultiSlotManager::DizuzadJoinGame(const SlotModel::LineCountPlayer& data) { StoreJoin(SlotGame::DIZUZAD, DizuzadData, data); }

void MultiSlotManager::KMXUpdateJackpot(int64_t jackpot) {
    if (auto* tile = BtnKmx.Get()) tile->UpdateJackpot(jackpot);
}
void MultiSlotManager::OceanUpdateJackpot(int64_t jackpot) {
    if (auto* tile = BtnOcean.Get()) tile->UpdateJackpot(jackpot);
}
void MultiSlotManager::DancingUpdateJackpot(int64_t jackpot) {
    if (auto* tile = BtnDancing.Get()) tile->UpdateJackpot(jackpot);
}
void MultiSlotManager::DizuzadUpdateJackpot(int64_t jackpot) {
    if (auto* tile = BtnDizuzad.Get()) tile->UpdateJackpot(jackpot);
}

// ---- spin results ----

namespace {

// The steps every result takes first: the tile's bet, cleared flags, the count-up of a hidden
// theme and the balance label 2 s later.
void BeginResult(ScriptButtonSlot& tile, int64_t bet, int64_t prize, TextNumberHelper* balance, int64_t gold) {
    tile.SetBetValue(bet);
    // The flags must be cleared before any effect runs: a jackpot mark left from the previous spin
    // would suppress the big win and make AfterEffects end the series.
    tile.IsJackpot = tile.IsBigWin = tile.IsBonus = tile.IsFreeSpin = false;
    if (tile.Status != ESlotState::Showing) tile.SetPrizeValue(prize);
    if (balance) balance->StartSetValueWithDelay(gold, 2);
}

void JackpotAndBigWin(ScriptButtonSlot& tile, bool jackpot, int64_t prize) {
    if (jackpot) {
        tile.IsJackpot = true;
        tile.EffectJackpot(prize);
    }
    // A jackpot rules out the big win. With a bet of 1,000 the big win starts at a prize of
    // 100,000; 99,999 shows none.
    if (!tile.IsJackpot && prize >= tile.BetValue * 100) {
        tile.IsBigWin = true;
        tile.EffectBigwin(prize);
    }
}

}  // namespace

// Decides whether the series goes on. With a bet of 100, a counted result without a jackpot
// continues up to a prize of 800,000; anything above it, a jackpot or an exhausted count stops a
// tile in MinimizeAuto. For a theme that is shown, StartAutoSpin is harmless, because its loop
// leaves at the first status check.
void MultiSlotManager::AfterEffects(SlotGame game, ScriptButtonSlot& tile, int64_t prize, bool counted) {
    if (!tile.IsJackpot && counted && prize <= tile.BetValue * 8000) {
        StartAutoSpin(game);
        return;
    }
    if (tile.Status == ESlotState::MinimizeAuto) {
        SetDataStopAuto(game);
        tile.Status = ESlotState::Minimize;
        tile.Minimize();
    }
}

bool MultiSlotManager::EarlierSpinsResult(SlotGame game, int64_t gold) {
    // The theme's root still awaits a spin asked after this result's own (its hub counted the
    // result off as the earlier spin's): it is not the background spin's outcome, so that spin
    // goes on waiting, and the series is not steered by it. Its balance stands.
    const SlotManagerBase* root = ThemeRoot(game);
    // False hands the result to the caller as usual; true makes the caller return before it
    // touches the wait, the record or the tile.
    if (!root || !root->SpinAwaited()) return false;
    if (TextNumberHelper* balance = TextBalance.Get()) balance->StartSetValueWithDelay(gold, 2);
    return true;
}

template <class Player>
void MultiSlotManager::LineListResult(SlotGame game, std::optional<Player>& record, const Player& data) {
    if (EarlierSpinsResult(game, data.Account.GoldBalance)) return;
    // The wait is closed only after the check above; closing it earlier would let an older spin's
    // result end the timeout of the one still running.
    ResultCame(game);
    record = data;
    ScriptButtonSlot* tile = GetScriptButtonSlot(game);
    if (!tile) return;
    const auto& spin = data.SpinData;
    const int64_t prize = spin.PaylinePrizeValue;
    BeginResult(*tile, data.BetValue, prize, TextBalance.Get(), data.Account.GoldBalance);
    JackpotAndBigWin(*tile, spin.IsJackpot, prize);
    if (!spin.BonusGameData.empty()) {
        tile->IsBonus = true;
        tile->EffecBonus();
    }
    // Bonus and free spins are tested independently, so one result can mark the tile with both.
    if (spin.TotalFreeSpin > 0) {
        tile->IsFreeSpin = true;
        tile->EffectFreeSpin(spin.TotalFreeSpin);
    }
    // No spin counter is kept for these two themes here, so only a jackpot, a very large prize or
    // the tile's state ends the series.
    AfterEffects(game, *tile, prize, true);
}

template <class Player>
void MultiSlotManager::LineCountResult(SlotGame game, std::optional<Player>& record, int32_t& autoSpinTimes, const Player& data) {
    if (EarlierSpinsResult(game, data.Account.GoldBalance)) return;
    ResultCame(game);
    record = data;
    // Changes the stored copy, not the incoming data. With AutoSpin off the count becomes 0, which
    // makes the last line pass false and stop the series; with 3 left it passes true.
    if (!record->AutoSpin) record->TotalAutoSpin = 0;
    autoSpinTimes = record->TotalAutoSpin;
    ScriptButtonSlot* tile = GetScriptButtonSlot(game);
    if (!tile) return;
    const auto& spin = data.SpinData;
    const int64_t prize = spin.PayLinePrizeValue;
    BeginResult(*tile, data.BetValue, prize, TextBalance.Get(), data.Account.GoldBalance);
    // A result without its prize-line list skips the jackpot, big-win, bonus and free-spin steps,
    // but the tile's bet and balance are already updated and AfterEffects still decides on the
    // next round.
    if (HasPrizeLines(data.Source)) {
        // The jackpot is recognised by the prize id of a line: 1 for Dancing, 4 for Dizuzad.
        const int32_t jackpotId = game == SlotGame::DANCING ? 1 : 4;
        const bool jackpot = std::any_of(spin.PrizeLines.begin(), spin.PrizeLines.end(),
                                         [jackpotId](const SlotModel::PrizeLine& line) { return line.PrizeID == jackpotId; });
        JackpotAndBigWin(*tile, jackpot, prize);
        // A reference into the stored record, so the status changes below last beyond this call.
        auto& info = record->SlotInfo;
        // Whole bonus and crazy games are requested only for a hidden theme; for a shown one
        // nothing is asked here.
        const bool hidden = tile->Status != ESlotState::Showing;
        // Chosen at compile time, so BonusGame need exist only in Dancing's player type.
        if constexpr (std::is_same_v<Player, SlotModel::DancingPlayer>) {
            if (record->AutoSpin && (info.GameStatus == 3 || HasBonusItems(record->BonusGame)) && hidden && HubCalls) {
                HubCalls->PlayBonusGameAll(game, record->RoomID, record->CurrencyID);
                tile->IsBonus = true;
                tile->EffecBonus();
                // Resetting the status and emptying the bonus keeps the stored record from still
                // showing a game already asked for. It also settles a result that has both bonus
                // items and status 4: the status is 1 by the next test, so the crazy game is not
                // requested as well.
                info.GameStatus = 1;
                info.CanPlayBonusGame = false;
                record->BonusGame = Platform::Json::Raw();
            }
            if (record->AutoSpin && info.GameStatus == 4 && hidden && HubCalls) {
                HubCalls->PlayCrazyGameAll(record->RoomID, record->CurrencyID);
                info.GameStatus = 1;
            }
        } else {
            if (record->AutoSpin && info.GameStatus == 3 && hidden && HubCalls) {
                HubCalls->PlayBonusGameAll(game, record->RoomID, record->CurrencyID);
                info.CanPlayBonusGame = false;
                info.GameStatus = 1;
                tile->IsBonus = true;
                tile->EffecBonus();
            }
        }
        if (info.FreeSpins > 0) {
            tile->IsFreeSpin = true;
            tile->EffectFreeSpin(info.FreeSpins);
        }
    }
    AfterEffects(game, *tile, prize, autoSpinTimes > 0);
}

void MultiSlotManager::KMXResultSpin(const RoruDozadodOvo::Model::GamePlayer& data) { LineListResult(SlotGame::KINGDOM, KmxData, data); }
void MultiSlotManager::OceanResultSpin(const Ocean::Model::GamePlayer& data) { LineListResult(SlotGame::OCEAN, OceanData, data); }
void MultiSlotManager::DancingResultSpin(const SlotModel::DancingPlayer& data) {
    LineCountResult(SlotGame::DANCING, DancingData, DancingAutoSpinTimes, data);
}
void MultiSlotManager::DizuzadResultSpin(const SlotModel::LineCountPlayer& data) {
    LineCountResult(SlotGame::DIZUZAD, DizuzadData, DizuzadAutoSpinTimes, data);
}

std::string MultiSlotManager::Describe() const {
    std::string d = "multi slot: canvases";
    for (const auto& [type, canvas] : _listCans)
        if (GameObject* go = canvas.Get()) d += " " + go->Name() + (go->ActiveSelf() ? "(shown)" : "");
    return d;
}

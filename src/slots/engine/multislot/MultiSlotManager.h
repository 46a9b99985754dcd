#pragma once
// MultiSlotManager: the multi-slot screen ("MultiSlotScene"). It loads the four theme canvases
// from their bundles under its camera, shows one theme at a time and keeps the others playing as
// tiles (ScriptButtonSlot): it follows every theme through its hub's static join, result and
// jackpot events, counts up the hidden themes' prizes, shows their effects and, while a hidden
// theme's tile is in MinimizeAuto, sends its background spins (merchant 999) 3 s after hiding and
// 3 s after each result until a stop condition. A scene singleton; while it exists the themes see
// it through IMultiSlotScreen::Current() and the lobby's MultiSlotScreenExists hook.
//
// At most one background spin routine waits per theme: a new start replaces the one waiting, so
// a result that was already on its way when the theme was hidden cannot start a second loop.
// A background spin sent waits for its result as long as the theme's own reels would (the
// configuration's spin time-out): without one the player is told ("me12"), the theme's root
// gives the spin up (a result after it is late: its balance counts, its win is told) and the
// tile's auto series stops.
// A bundle that cannot be loaded is skipped with a log line; a tap on a theme whose canvas is not
// loaded shows a message and does nothing else. Main thread only.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BSingleton.h"
#include "core/MessageContext.h"
#include "platform/bundles/Hash128.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "slots/engine/DancingHub.h"
#include "slots/engine/DizuzadHub.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/KingdomHub.h"
#include "slots/engine/OceanHub.h"
#include "slots/engine/multislot/IMultiSlotHubCalls.h"
#include "slots/engine/multislot/ScriptButtonSlot.h"

class MessageConfirm;
class TextNumberHelper;

class MultiSlotManager : public BSingleton<MultiSlotManager>, public IMultiSlotScreen {
public:
    enum class GameType { Kingdom = 0, Dizuzad = 1, Ocean = 2, Dancing = 3 };

    struct SlotBundleModel {
        std::string AssetName;
        std::string BundleName;
        Platform::Hash128 BundleHash;
    };

    // A theme canvas as its bundle carries it: a resource of this type named after the canvas,
    // made by the builder registered under that name (inactive, under `parent`).
    static constexpr const char* CanvasResourceType = "canvas";
    using CanvasBuilder = std::function<Platform::GameObject*(Platform::GameObject* parent)>;
    static void RegisterCanvas(const std::string& name, CanvasBuilder builder);
    // A theme's canvas: a hidden canvas of that name with its background, which `build` fills with
    // the theme's own screen (the builder its scene uses, given the canvas to build into).
    static void RegisterThemeCanvas(const std::string& name, void (*build)(Platform::GameObject* into));
    static const CanvasBuilder* FindCanvas(const std::string& name);
    // A theme's canvas made as the screen adds it (hidden, under its camera, seen by it), where
    // the screen's layout dresses it; the screen does not keep it.
    Platform::GameObject* MakeCanvas(const CanvasBuilder& builder);
    // The four canvas names, also their bundle names in lower case.
    static const std::vector<std::string>& CanvasNames();
    static GameType ConvertGameType(std::string_view name);
    // The address of a game bundle and its manifest version (all zero when not listed).
    static std::string GameBundleUrl(const std::string& name);
    static Platform::Hash128 GameBundleHash(const std::string& name);

    static constexpr int32_t MerchantId = 999;
    static constexpr double SpinDelay = 3;

    std::vector<std::string> AssetBundleName;
    Platform::Handle<Platform::GameObject> MainCamera;
    Platform::Handle<ScriptButtonSlot> BtnKmx, BtnDizuzad, BtnOcean, BtnDancing;
    std::optional<RoruDozadodOvo::Model::GamePlayer> KmxData;
    std::optional<Ocean::Model::GamePlayer> OceanData;
    std::optional<SlotModel::DancingPlayer> DancingData;
    std::optional<SlotModel::LineCountPlayer> DizuzadData;
    Platform::Handle<Platform::Button> BtnLobby;
    Platform::Handle<MessageConfirm> PopupConfirm;
    Platform::Handle<TextNumberHelper> TextBalance;
    int32_t DancingAutoSpinTimes = 0, DizuzadAutoSpinTimes = 0;
    Platform::SpritePtr SprStop, SprStart;
    // Where the background spins go; the themes' hub clients unless a test sets its own.
    std::shared_ptr<IMultiSlotHubCalls> HubCalls;

    void Init();
    Platform::Routine LoadAllAsset();
    void OnChooseGame(GameType gameType);
    void OnClickLobby();
    void ReturnLobby();

    // ---- what the themes call ----
    void SetBtnChoseSlotState(SlotGame game, bool isAuto);
    void SetDataStopAuto(SlotGame game) override;
    bool CheckIsGameAuto(SlotGame game) override;
    void StartAutoSpin(SlotGame game);
    ScriptButtonSlot* GetScriptButtonSlot(SlotGame game) const;

    // ---- what the tiles call: one spin now when the tile is in MinimizeAuto ----
    void KMXMinimizeSpin() { MinimizeSpin(SlotGame::KINGDOM); }
    void OceanMinimizeSpin() { MinimizeSpin(SlotGame::OCEAN); }
    void DancingMinimizeSpin() { MinimizeSpin(SlotGame::DANCING); }
    void DizuzadMinimizeSpin() { MinimizeSpin(SlotGame::DIZUZAD); }

    // ---- the hubs' static events ----
    void KMXJoinGame(const RoruDozadodOvo::Model::GamePlayer& data);
    void OceanJoinGame(const Ocean::Model::GamePlayer& data);
    void DancingJoinGame(const SlotModel::DancingPlayer& data);
    void DizuzadJoinGame(const SlotModel::LineCountPlayer& data);
    void KMXResultSpin(const RoruDozadodOvo::Model::GamePlayer& data);
    void OceanResultSpin(const Ocean::Model::GamePlayer& data);
    void DancingResultSpin(const SlotModel::DancingPlayer& data);
    void DizuzadResultSpin(const SlotModel::LineCountPlayer& data);
    void KMXUpdateJackpot(int64_t jackpot);
    void OceanUpdateJackpot(int64_t jackpot);
    void DancingUpdateJackpot(int64_t jackpot);
    void DizuzadUpdateJackpot(int64_t jackpot);

    const std::vector<SlotBundleModel>& Bundles() const { return _assetBundle; }
    Platform::GameObject* Canvas(GameType type) const;
    // Whether a background spin routine of the theme is waiting.
    bool SpinWaiting(SlotGame game) const;
    // Whether a background spin of the theme was sent and its result is awaited.
    bool ResultAwaited(SlotGame game) const;

    std::string Describe() const override;
    std::string TypeName() const override { return "MultiSlotManager"; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    class ThemeHubCalls;
    template <class Player>
    void LineListResult(SlotGame game, std::optional<Player>& record, const Player& data);
    template <class Player>
    void LineCountResult(SlotGame game, std::optional<Player>& record, int32_t& autoSpinTimes, const Player& data);
    template <class Player>
    void StoreJoin(SlotGame game, std::optional<Player>& record, const Player& data);
    void AfterEffects(SlotGame game, ScriptButtonSlot& tile, int64_t prize, bool counted);
    // A result of a spin earlier than the one the theme awaits: only its balance shown (true).
    bool EarlierSpinsResult(SlotGame game, int64_t gold);
    void AddCanvasToScene(const std::string& assetName, const CanvasBuilder& builder);
    Platform::Routine IE_MinimizeSpin(SlotGame game);
    void MinimizeSpin(SlotGame game);
    void AwaitResult(SlotGame game);
    void ResultCame(SlotGame game);
    void ResultTimedOut(SlotGame game, uint64_t spinNumber);
    void TakeHub(GameType gameType);

    std::vector<SlotBundleModel> _assetBundle;
    Platform::Handle<KingdomHub> _kmxHub;
    Platform::Handle<OceanHub> _oceanHub;
    Platform::Handle<DancingHub> _dancingHub;
    Platform::Handle<DizuzadHub> _dizuzadHub;
    std::map<GameType, Platform::Handle<Platform::GameObject>> _listCans;
    std::array<Platform::RoutineHandle, 5> _spinLoops{};
    MessageContext _results{"background slot spin"};
    std::vector<std::function<void()>> _unsubscribe;
};

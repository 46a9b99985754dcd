/*
 * Builds the Ocean screen in code: its nodes, its components and the handles that join them.
 * BuildTheme is the common path, run without a parent for the theme's own scene or with the
 * multi-slot screen's node. The helpers above it each build one part and return its component, and
 * BuildTheme links these to one another once both ends exist. Node names and array order are part
 * of the contract, since the managers find buttons by name and reach rooms, cells and pay lines by
 * index.
 */
#include "slots/themes_b/ocean/OceanScene.h"

#include "core/AnimationControl.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/LookImage.h"
#include "slots/engine/OceanManager.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/SlotThemeSoundBundle.h"
#include "slots/themes_b/SlotSceneKit.h"
#include "slots/themes_b/ocean/BonusManager.h"
#include "slots/themes_b/ocean/DrawLine.h"
#include "slots/themes_b/ocean/EffectManager.h"
#include "slots/themes_b/ocean/FreeSpinManager.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/NormalGameManager.h"
#include "slots/themes_b/ocean/OceanTrialManager.h"
#include "slots/themes_b/ocean/StatisticManager.h"
#include "slots/themes_b/ocean/SelectLinesManager.h"
#include "slots/themes_b/ocean/Setting.h"
#include "slots/themes_b/ocean/SoundManager.h"
#include "slots/themes_b/ocean/SpinManager.h"
#include "slots/themes_b/ocean/StatisticManager.h"
#include "slots/themes_b/ocean/TopHeaderManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean {

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;
using SlotSceneKit::AddNumber;
using View::ViewContainer;

namespace {

// A reel column's animation: at rest, turning ("Run") and stopping ("Stop").
std::shared_ptr<Platform::AnimatorController> ColumnStates() {
    // Made anew at each call, so the columns do not share a controller.
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->defaultState = "Reel_Idle";
    controller->states.push_back({"Reel_Idle", 1, true, 1, {}});
    controller->states.push_back({"Reel_Run", 0.5f, true, 1, {}});
    controller->states.push_back({"Reel_Stop", 0.3f, false, 1, {}});
    return controller;
}

// An animated decoration with the named states, "Idle" first.
AnimationControl* Animated(GameObject* node, const char* prefix, std::initializer_list<const char*> states) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The state names are prefix and state joined: "Room" with {"Up"} gives "Room_Idle" and
    // "Room_Up". The menu plays them by the short names "Up" and "Idle".
    controller->defaultState = std::string(prefix) + "_Idle";
    controller->states.push_back({controller->defaultState, 1, true, 1, {}});
    for (const char* state : states) controller->states.push_back({std::string(prefix) + "_" + state, 2, false, 1, {}});
    node->AddComponent<Platform::Animator>()->SetController(controller);
    return node->AddComponent<AnimationControl>();
}

// "Reels/Col<c>" (its animation and blur) and "Reels/Cells/Cell<k>" in cell order.
SpinManager* BuildReels(GameObject* parent) {
    // Created inactive and switched on at the end, so the spin manager is not active while its
    // columns, cells and pictures are still being filled in.
    GameObject* reels = Node("Reels", parent, false);
    auto* spin = reels->AddComponent<SpinManager>();
    for (int c = 1; c <= SlotReelCycle::Columns; ++c) {
        GameObject* column = Node("Col" + std::to_string(c), reels);
        column->AddComponent<Platform::Animator>()->SetController(ColumnStates());
        // Node names count from 1 and the arrays from 0: "Col3" is Column[2].
        spin->Column[static_cast<size_t>(c - 1)] = column->AddComponent<AnimationControl>();
        spin->_listImageBlur[static_cast<size_t>(c - 1)] = Node("Blur", column)->AddComponent<Platform::Image>();
    }
    GameObject* cells = Node("Cells", reels);
    for (int k = 1; k <= SlotReelCycle::Cells; ++k) {
        GameObject* cell = Node("Cell" + std::to_string(k), cells);
        cell->GetTransform()->SetLocalPosition(SlotSceneKit::CellCentre(k));
        // Appended in cell order, so Cell k is item k - 1.
        spin->ListItem.emplace_back(cell->AddComponent<Platform::Image>());
    }
    SlotSceneKit::RoomPictures(*spin, "ocean-room", "-fish");
    reels->SetActive(true);
    return spin;
}

// Each line's head marker takes its own colour, which its segments take up.
Utils::DrawLine* BuildLines(GameObject* parent) {
    auto* drawer = SlotSceneKit::BuildLines<Utils::DrawLine>(parent, "DrawLine");
    for (int n = 1; n <= SlotLineGeometry::LineCount; ++n) {
        GameObject* head = drawer->GetGameObject()->Find("L" + std::to_string(n) + "/" + std::to_string(n));
        // Red rises and green falls by equal steps, so each line differs and the last has red 1
        // and green 0. The cast comes before the division; in integers the quotient would be 0 for
        // all but the last line.
        const float hue = static_cast<float>(n) / SlotLineGeometry::LineCount;
        head->GetComponent<Platform::Image>()->SetColor({hue, 1.0f - hue, 0.5f, 0.6f});
    }
    drawer->GetGameObject()->SetActive(true);
    return drawer;
}

// The statistics window, its detail rows naming their spin; and its request front.
Ocean_Statistic* BuildStatistics(GameObject* parent, ViewContainer& c) {
    const SlotSceneKit::StatisticParts parts =
        SlotSceneKit::BuildStatistics<Managers::StatisticManager, Ocean_Statistic, JackPotEntry, OceanHistoryEntry, JackpotDetailEntry>(
            parent, c, "TxtTotalBet");
    // The shared builder is told the name of this theme's stake text; the session text is this
    // theme's own addition to the detail row.
    parts.detailRow->GetComponent<JackpotDetailEntry>()->TxtSession = AddText(parts.detailRow, "TxtSession", "");
    // The request front is returned, not the window, because that is what BuildTheme gives the
    // header.
    return parts.panel->GetComponent<Managers::StatisticManager>()->Front.Get();
}

// The bonus board of thirty coffers laid out by their panel, the second-level pick of five items
// and the result popup.
Managers::BonusManager* BuildBonus(GameObject* parent) {
    auto* bonus = parent->AddComponent<Managers::BonusManager>();
    GameObject* pick = SlotSceneKit::BuildBonusBoard<Managers::BonusManager, BonusItemObject>(*bonus, parent, "ImgCoffer", "ImgGold");
    for (size_t k = 0; k < 5; ++k) {
        // These names count from 0, in step with the index in BtnGame2_Item.
        GameObject* host = AddButton(pick, "BtnGame2_Item" + std::to_string(k), "")->GetGameObject();
        Node("ImgIcon", host);
        Node("ImgSelect", host, false);
        AddText(Node("ImgPrize", host, false), "TxtPrizeValue", "");
        bonus->BtnGame2_Item[k] = host->AddComponent<BonusItem2>();
        // Init comes last, when the icon, the selection mark and the prize text are all under the
        // host.
        bonus->BtnGame2_Item[k]->Init();
    }
    return bonus;
}

// The banners after a spin and the coin flight.
Managers::EffectManager* BuildEffects(GameObject* parent, ViewContainer& c, View::ViewManager& view) {
    // On a node of its own: a second instance removes its own object.
    auto* effects = Node("Effects", parent)->AddComponent<Managers::EffectManager>();
    // The banners hang from the parent, not from the Effects node, and start hidden. Their texts
    // are children, so they appear and vanish with the banner.
    effects->EffectBigwin = Node("EffectBigwin", parent, false);
    effects->TxtBigwin = AddNumber(effects->EffectBigwin.Get(), "TxtBigwin");
    effects->EffectJackpot = Node("EffectJackpot", parent, false);
    effects->TxtJackpot = AddNumber(effects->EffectJackpot.Get(), "TxtJackpot");
    effects->TxtJackpotCount = AddText(effects->EffectJackpot.Get(), "TxtJackpotCount", "");
    effects->EffectBonus = Node("EffectBonus", parent, false);
    // Hidden on its own inside a hidden banner: showing EffectBonus alone does not bring it up.
    effects->TxtBonusNotify = Node("TxtBonusNotify", effects->EffectBonus.Get(), false);
    effects->EffectFreeSpin = Node("EffectFreeSpin", parent, false);
    effects->TextCountStart = AddText(effects->EffectFreeSpin.Get(), "TextCountStart", "");
    effects->EffectFlycoin = Node("EffectFlycoin", parent, false);
    effects->View = &view;
    effects->Container = &c;
    return effects;
}

// The pay-line picker: four rows of five toggles, each with its highlight.
Managers::SelectLinesManager* BuildSelectLines(GameObject* parent, ViewContainer& c) {
    auto* picker = SlotSceneKit::BuildLinePicker<Managers::SelectLinesManager, Managers::LineObject>(parent);
    // The cast relies on the builder having been given LineObject as its button type.
    auto* line = static_cast<Managers::LineObject*>(picker->PrefabBtn.Get());
    line->highlight = Node("Highlight", line->GetGameObject(), false);
    for (int n = 1; n <= SlotPayLines::Count; ++n)
        picker->ListImageLine[static_cast<size_t>(n - 1)] = Platform::Sprite::Make("ocean-line" + std::to_string(n), {150, 100});
    // This is the panel that MenuManager::OnClickLine opens and ResetPlayScreen closes.
    c.PanelSelectLine = picker->GetGameObject();
    return picker;
}

// The scene's names of rooms 1, 2 and 3 on their backgrounds and pay tables.
constexpr const char* RoomSuffix[] = {"CM", "BN", "KN"};

// Trial results of each room: a win on lines 1 and 5 and a loss.
std::string TrialText(int room) { return SlotSceneKit::TrialText(room, "2,3,4,5,6,1,1,1,4,2,7,6,5,3,2", 1, "6,7,8", 15, "\n"); }

// The theme's layout, in a canvas of its own (`into` none) or in the multi-slot screen's.
void BuildTheme(GameObject* into) {
    // A canvas is made only when none was handed in.
    GameObject* canvas = into ? into : SlotSceneKit::BuildCanvas();

    // The root, its hub and its managers on one object, inactive until the layout is complete.
    auto* root = SlotSceneKit::BuildRoot<OceanManager, OceanHub>(canvas, "Ocean");
    GameObject* slot = root->GetGameObject();
    auto* c = slot->AddComponent<ViewContainer>();
    auto* sounds = slot->AddComponent<Managers::SoundManager>();
    SlotSceneKit::BuildSounds(slot, *sounds, "oc_");
    // Each room's background and pay table, behind the rest of the screen: shown while the room
    // is played.
    std::array<Platform::Image*, 3> backgrounds{}, payTables{};
    // Index 0 is room 1, the order MenuManager::SetUiRoom counts on. All start hidden, as no room
    // is picked yet.
    for (size_t n = 0; n < 3; ++n) backgrounds[n] = Node(std::string("ImageBG") + RoomSuffix[n], slot, false)->AddComponent<Platform::Image>();
    for (size_t n = 0; n < 3; ++n)
        payTables[n] = Node(std::string("ImagePayTable") + RoomSuffix[n], slot, false)->AddComponent<Platform::Image>();
    AddText(slot, "TxtTitle", "Ocean");
    c->Loading = Node("Loading", slot, false);
    // The root and the container share this one node, so either can show or hide it.
    root->Loading = c->Loading;
    c->PanelVinhdanh = Node("PanelVinhdanh", slot);
    SlotSceneKit::BuildTicker(c->PanelVinhdanh.Get());
    c->ImgPrizeBg = Node("ImgPrizeBg", slot, false);
    c->ImgSpinEffect = Node("ImgSpinEffect", slot, false);
    SpinManager* reels = BuildReels(slot);
    // The win frames over the cells.
    GameObject* frames = Node("WinSlots", slot);
    std::vector<Platform::Handle<GameObject>> winSlots;
    for (int k = 1; k <= SlotReelCycle::Cells; ++k) {
        GameObject* frame = Node("Frame" + std::to_string(k), frames, false);
        // The same CellCentre(k) placed Cell k in BuildReels, so each frame lies on its cell. The
        // list order lets ShowWinFrames turn position k into index k - 1.
        frame->GetTransform()->SetLocalPosition(SlotSceneKit::CellCentre(k));
        winSlots.emplace_back(frame);
    }
    Utils::DrawLine* lines = BuildLines(slot);

    SlotSceneKit::BuildControls(slot, *c);
    GameObject* picker = Node("TxtNumAutoSpin", slot);
    auto* count = picker->AddComponent<TextValueUpDown>();
    picker->AddComponent<Platform::Text>();
    // Must keep the counts and order of MenuManager::NumAutoSpinTimes, because the menu uses the
    // picker's index in that table: index 3 has to read 100 in both.
    count->values = {"5", "10", "25", "100", "500", "1000", "2000"};
    c->TxtNumAutoSpin = count;

    // The room screen: three rooms, each with its jackpot, on a sea of its own over the reels.
    c->PanelSelectRoom = Platform::LookImage::On(Node("PanelSelectRoom", slot));

    // The header: balance, the room's jackpot, statistics and settings.
    auto* header = SlotSceneKit::BuildHeader<Managers::TopHeaderManager>(slot, *c);

    auto* trial = SlotSceneKit::BuildTrial<OceanTrialManager>(slot, "OceanTrial", TrialText);

    // Made after the container, reels and header it points to, and before the managers below,
    // which take it as an argument.
    auto* view = slot->AddComponent<View::ViewManager>();
    root->View = view;
    view->Container = c;
    view->Reels = reels;
    view->TopHeader = header;
    reels->View = view;
    trial->View = view;

    auto* normal = slot->AddComponent<Managers::NormalGameManager>();
    normal->NormalGameContainer = Node("NormalGameContainer", slot);
    // The view, container, reels, header, lines and trial are handles that this class and the menu
    // have in common, so one helper serves both.
    SlotSceneKit::Attach(*normal, view, c, reels, header, lines, trial);
    normal->ObjWinSlots = winSlots;
    normal->Effects = BuildEffects(slot, *c, *view);
    view->NormalGame = normal;

    // Each text's node name is passed along with the member that is to hold it, which lets the
    // shared builder fill a class it does not know.
    auto* free = SlotSceneKit::BuildFreeSpinScreen<Managers::FreeSpinManager>(
        slot, "TextCountResult", &Managers::FreeSpinManager::TextCountResult, "TextMox", &Managers::FreeSpinManager::TextMox);
    free->View = view;
    free->Container = c;
    view->FreeSpin = free;

    Managers::BonusManager* bonus = BuildBonus(slot);
    bonus->Container = c;
    bonus->viewManager = view;
    bonus->Header = header;

    auto* menu = slot->AddComponent<Managers::MenuManager>();
    for (int n = 1; n <= 3; ++n) {
        // MenuManager::Start looks for "BtnRoom1" to "BtnRoom3" under this panel; a button with
        // another name would get no listener.
        Platform::Button* button = AddButton(c->PanelSelectRoom.Get(), "BtnRoom" + std::to_string(n), "Room " + std::to_string(n));
        menu->TxtRoomJackpot[static_cast<size_t>(n - 1)] = AddNumber(button->GetGameObject(), "TxtJackpot" + std::to_string(n));
        // "Up" is the state HandleSelectRoom plays on the picked room.
        menu->BtnRoomAnim[static_cast<size_t>(n - 1)] = Animated(button->GetGameObject(), "Room", {"Up"});
    }
    // The fish that swim across the room screen.
    Platform::Handle<AnimationControl>* fish[] = {&menu->Fish1, &menu->Fish2, &menu->Fish3};
    // The array of pointers lets one loop fill three separate members. The states are bare numbers
    // because MenuManager plays a fish by the number it has drawn.
    for (int n = 1; n <= 3; ++n)
        *fish[n - 1] = Animated(Platform::LookImage::On(Node("Fish" + std::to_string(n), c->PanelSelectRoom.Get())), "Fish", {"1", "2", "3"});
    for (size_t n = 0; n < 3; ++n) {
        menu->ImageBG[n] = backgrounds[n];
        menu->ImagePayTable[n] = payTables[n];
    }
    SlotSceneKit::Attach(*menu, view, c, reels, header, lines, trial);
    menu->Normal = normal;
    menu->Bonus = bonus;
    // The menu and these managers point at each other, so the links back to it can be set only now
    // that it exists.
    normal->Menu = menu;
    bonus->Menu = menu;
    bonus->NormalGame = normal;
    free->Menu = menu;
    view->Menu = menu;
    reels->Menu = menu;
    header->Statistic = BuildStatistics(slot, *c);
    Managers::SelectLinesManager* lineChoice = BuildSelectLines(slot, *c);
    // The picker gets the view, the menu and the normal game because a choice of lines touches the
    // stake on one side and the spin request on the other.
    lineChoice->viewManager = view;
    lineChoice->Menu = menu;
    lineChoice->Normal = normal;

    // The four sub-game views.
    auto [spinView, autoView, freeView, bonusView] =
        SlotSceneKit::BuildViews<View::OceanSubGameView, View::SpinView, View::AutoSpinView, View::FreeSpinView, View::BonusGameView>(
            slot, c, view, normal);
    // The bonus manager and its view hold each other, as do their menu links above, so both must
    // be built before either is joined.
    bonusView->Bonus = bonus;
    freeView->FreeSpin = free;
    bonus->ViewBonus = bonusView;

    SlotSceneKit::BuildWindows<Managers::Setting>(slot, *c);
    // Comes last because startup code reads the handles set above: MenuManager::Start, for one,
    // wires no button without its Container. The final argument is true only when the canvas was
    // made here and not handed in.
    SlotSceneKit::Finish(canvas, slot, into == nullptr);
}

}  // namespace

void OceanScene::Build() {
    // A null parent asks BuildTheme for a canvas of its own.
    BuildTheme(nullptr);
    SlotThemeSoundBundle::Place(CanvasName);  // the theme's sounds
}

// Opens two ways in. Loading the scene runs Build, with its own canvas and the sound bundle; the
// multi-slot screen receives BuildTheme itself and hands in its node, so that path does not pass
// through Build.
void OceanScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
    MultiSlotManager::RegisterThemeCanvas(CanvasName, &BuildTheme);
}

}  // namespace Ocean

/*
 * Builds the Gold Kingdom theme in code: each Build function creates one part's nodes, adds its
 * manager and fills that manager's fields. BuildTheme calls them in dependency order under one
 * root object and then links the managers to one another, so most pointers between them are set
 * there and not inside the parts. It is reached in two ways, from Build with a canvas of its own
 * or from the multi-slot manager with a canvas passed in. Register ties both ways, and the restart
 * name, to their scene and canvas names.
 */
#include "slots/themes_b/kingdom/KingdomScene.h"

#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/KingdomManager.h"
#include "core/TextNumberHelper.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/LookImage.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/SlotThemeSoundBundle.h"
#include "slots/themes_b/SlotSceneKit.h"
#include "slots/themes_b/kingdom/DrawLine.h"
#include "slots/themes_b/kingdom/BonusManager.h"
#include "slots/themes_b/kingdom/EffectManager.h"
#include "slots/themes_b/kingdom/FreeSpinManager.h"
#include "slots/themes_b/kingdom/StatisticManager.h"
#include "slots/themes_b/kingdom/ReplayJackpotManager.h"
#include "slots/themes_b/kingdom/SelectLinesManager.h"
#include "slots/themes_b/kingdom/StatisticManager.h"
#include "slots/themes_b/kingdom/KingdomTrialManager.h"
#include "slots/themes_b/kingdom/MenuManager.h"
#include "slots/themes_b/kingdom/NormalGameManager.h"
#include "slots/themes_b/kingdom/SelectRoomManager.h"
#include "slots/themes_b/kingdom/TopHeaderManager.h"
#include "slots/themes_b/kingdom/Setting.h"
#include "slots/themes_b/kingdom/SoundManager.h"
#include "slots/themes_b/kingdom/SpinManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using SlotSceneKit::AddNumber;
using Platform::GameObject;

namespace {

// "Reels/Container/Col<c>/PrimaryObject/ImageItem<r>" and "SecondaryObject/Blur" for each column.
SpinManager* BuildReels(GameObject* parent) {
    // The reels start inactive and are switched on at the end, once SpinManager has its columns
    // and room pictures, so the component never goes live on a half-built tree.
    GameObject* reels = Node("Reels", parent, false);
    GameObject* container = Node("Container", reels);
    // Columns and rows are named from 1, so the top-level names run Col1, Col2 and so on, each
    // with ImageItem1 to ImageItem3 for the three visible rows. The blur node starts hidden next
    // to them.
    for (int c = 1; c <= SpinManager::Columns; ++c) {
        GameObject* column = Node("Col" + std::to_string(c), container);
        GameObject* primary = Node("PrimaryObject", column);
        for (int r = 1; r <= 3; ++r) Node("ImageItem" + std::to_string(r), primary)->AddComponent<Platform::Image>();
        GameObject* secondary = Node("SecondaryObject", column, false);
        Node("Blur", secondary)->AddComponent<Platform::Image>();
    }
    auto* spin = reels->AddComponent<SpinManager>();
    // The two name parts go around a room number, giving the same names that SymbolPictures builds
    // for the replay, such as "kingdom-room2-symbol".
    SlotSceneKit::RoomPictures(*spin, "kingdom-room", "-symbol");
    reels->SetActive(true);
    return spin;
}

// The pay lines (the shared layout) with each room's picture of the segments: a stroke thin
// enough to show which symbols it joins without hiding them.
template <class Drawer = DrawLine>
Drawer* BuildLines(GameObject* parent, const std::string& name = "DrawLine") {
    // The drawer type is a parameter because the jackpot replay uses this builder too, with
    // ReplayDrawLine. Such a type needs an SprLine array with a slot for each of the three rooms.
    auto* drawer = SlotSceneKit::BuildLines<Drawer>(parent, name);
    // The stroke gets thinner as the room number rises: the height 14 - 2 * room is 12, 10 and 8
    // for rooms 1, 2 and 3. The room counts from 1 and SprLine from 0, hence the shift by one.
    for (int room = 1; room <= 3; ++room)
        drawer->SprLine[room - 1] = Platform::Sprite::Make("kingdom-line-room" + std::to_string(room), {16, 14.0f - 2 * room});
    // Switched on last, when every room's segment picture is in place.
    drawer->GetGameObject()->SetActive(true);
    return drawer;
}

// The room screen: three room buttons, each with its jackpot and its glow.
SelectRoomManager* BuildRooms(GameObject* parent, View::ViewContainer& c) {
    GameObject* panel = Platform::LookImage::On(Node("PanelSelectRoom", parent, false));
    // The jackpot number and the glow are children of their button, so they show, hide and move
    // with it. The room number ends each name: room 2 has BtnRoom2, TxtJackpot2 and ImgGlow2.
    for (int n = 1; n <= 3; ++n) {
        Platform::Button* button = AddButton(panel, "BtnRoom" + std::to_string(n), "Room " + std::to_string(n));
        AddNumber(button->GetGameObject(), "TxtJackpot" + std::to_string(n));
        Node("ImgGlow" + std::to_string(n), button->GetGameObject(), false);
    }
    auto* rooms = panel->AddComponent<SelectRoomManager>();
    // Only the container is linked here. Menu, Reels and Header are set by BuildTheme, which holds
    // those managers.
    rooms->Container = &c;
    // MenuManager uses this handle to bring the room screen back, and to refuse the line picker
    // while the screen is up.
    c.PanelSelectRoom = panel;
    panel->SetActive(true);
    return rooms;
}

// Seven symbol pictures for one room; room 1 takes names that begin with "kingdom-room1-symbol".
// The replay loads one such set for each room.
std::vector<Platform::SpritePtr> SymbolPictures(int room) { return SlotSceneKit::Pictures("kingdom-room" + std::to_string(room) + "-symbol", 7); }

// The banners after a spin and the flying money.
EffectManager* BuildEffects(GameObject* parent, View::ViewContainer& c, ViewManager& view) {
    // The component sits on the parent itself, which is the theme's root object, while the banners
    // are child nodes that start hidden. Each banner's texts hang under it and so appear only
    // together with it.
    auto* effects = parent->AddComponent<EffectManager>();
    effects->EffectBigwin = Node("EffectBigwin", parent, false);
    effects->TxtBigwinValue = AddNumber(effects->EffectBigwin.Get(), "TxtBigwinValue");
    effects->EffectJackpot = Node("EffectJackpot", parent, false);
    effects->TxtJackpotValue = AddNumber(effects->EffectJackpot.Get(), "TxtJackpotValue");
    effects->TxtJackpotCount = AddText(effects->EffectJackpot.Get(), "TxtJackpotCount", "");
    effects->EffectBonus = Node("EffectBonus", parent, false);
    effects->TxtBonusMultiplier = AddText(effects->EffectBonus.Get(), "TxtBonusMultiplier", "");
    effects->EffectFreeSpin = Node("EffectFreeSpin", parent, false);
    effects->TxtFreeCountStart = AddText(effects->EffectFreeSpin.Get(), "TxtFreeCountStart", "");
    effects->Tien_bay = Node("Tien_bay", parent, false);
    effects->View = &view;
    effects->Container = &c;
    return effects;
}

// The free-spin panel with its counter and the result popup.
FreeSpinManager* BuildFreeSpin(GameObject* parent, View::ViewContainer& c, ViewManager& view) {
    // The member pointers tell the shared builder which FreeSpinManager fields receive the two
    // result texts, so it can serve themes whose managers name or hold them differently.
    auto* free = SlotSceneKit::BuildFreeSpinScreen<FreeSpinManager>(parent, "TxtCountResult", &FreeSpinManager::TxtCountResult,
                                                                     "TxtResultValue", &FreeSpinManager::TxtResultValue);
    // The starting count belongs to the free-spin panel, the close button to the result popup, so
    // each is visible only while its own parent is.
    free->TxtCountStart = AddText(free->FreeSpinContainer.Get(), "TxtCountStart", "");
    free->BtnClose = AddButton(free->PopupResult.Get(), "BtnClose", "Close");
    free->View = &view;
    free->Container = &c;
    return free;
}

// The bonus board: thirty items from a template on a grid of six by five, the second-level pick
// of five, the result popup and the board's texts.
BonusManager* BuildBonus(GameObject* parent, View::ViewContainer& c, ViewManager& view) {
    auto* bonus = parent->AddComponent<BonusManager>();
    // The shared builder fills the component through the reference, so the component has to be
    // added first. The node it returns is the parent of the five second-level buttons made below.
    GameObject* pick = SlotSceneKit::BuildBonusBoard<BonusManager, BonusItemObject>(*bonus, parent, "ImgGrave", "ImgWin");
    // Items fill the grid row by row from the top left, 150 apart across and 120 apart down. Item
    // 0 is at (-375, 240), item 8 is column 2 of row 1 at (-75, 120), and item 29 is at (375,
    // -240). The integer division i / 6 picks the row, so it must stay in whole numbers.
    for (int i = 0; i < BonusManager::ItemCount; ++i)
        bonus->ListPosition[static_cast<size_t>(i)] = {-375.0f + 150.0f * (i % 6), 240.0f - 120.0f * (i / 6), 0};
    bonus->TxtStartNotify = AddText(bonus->BonusGameContainer.Get(), "TxtStartNotify", "Auto play: the result shows by itself");
    // These names count from 0, unlike the reels and rooms, so k is both the number in the name
    // and the array index. The prize text and the flare are children of their button.
    for (size_t k = 0; k < 5; ++k) {
        Platform::Button* b = AddButton(pick, "BtnGame2_Item" + std::to_string(k), "");
        bonus->BtnGame2_Item[k] = b;
        bonus->TxtGame2_Prize[k] = AddText(b->GetGameObject(), "TxtGame2_Prize" + std::to_string(k), "");
        bonus->ImgFlare[k] = Node("ImgFlare" + std::to_string(k), b->GetGameObject(), false);
    }
    bonus->View = &view;
    bonus->Container = &c;
    return bonus;
}

// The pay-line picker: twenty toggles from a template and the four shortcuts.
SelectLinesManager* BuildSelectLines(GameObject* parent, View::ViewContainer& c, ViewManager& view) {
    auto* picker = SlotSceneKit::BuildLinePicker<SelectLinesManager, LineObject>(parent);
    for (int n = 1; n <= SlotPayLines::Count; ++n) {
        picker->ListImageLineActive[static_cast<size_t>(n - 1)] = Platform::Sprite::Make("kingdom-line-on" + std::to_string(n), {60, 40});
        picker->ListImageLineInActive[static_cast<size_t>(n - 1)] = Platform::Sprite::Make("kingdom-line-off" + std::to_string(n), {60, 40});
    }
    picker->View = &view;
    // The container holds the picker's panel so that the menu can open it from the line button and
    // close it in ResetUI without knowing the picker.
    c.PanelSelectLine = picker->GetGameObject();
    return picker;
}

// The jackpot replay: five reels of three result cells and an eight-picture strip, the replay
// lines, the button and the announcement.
ReplayJackpotManager* BuildReplay(GameObject* parent) {
    // Built inactive and switched on at the end, so the replay and its column scripts get their
    // cells, pictures and lines before they go live.
    GameObject* node = Node("ReplayJackpot", parent, false);
    GameObject* spin = Node("PanelSpin", node, false);
    GameObject* columns = Node("Collums", spin);
    auto* replay = node->AddComponent<ReplayJackpotManager>();
    replay->PanelSpin = spin;
    for (int r = 1; r <= ReplayJackpotManager::Columns; ++r) {
        GameObject* column = Node("PanelCollum" + std::to_string(r), columns);
        GameObject* primary = Node("PrimaryObject", column);
        // Cells are created column by column but stored row by row, so the index is (row - 1) * 5
        // + r - 1: row 2 of reel 3 lands at 5 + 2 = 7. The factor 5 is the number of reels and has
        // to agree with Columns.
        for (int row = 1; row <= 3; ++row)
            replay->ListItem[static_cast<size_t>((row - 1) * 5 + r - 1)] = Node("ImageItem" + std::to_string(row), primary)->AddComponent<Platform::Image>();
        GameObject* strip = Node("SecondaryObject", column, false);
        // The strip is a separate hidden node whose pictures reuse the ImageItem names. They do
        // not clash with the three result cells, because those stand under PrimaryObject.
        for (int j = 1; j <= ReplaySpinColumnScript::StripCount; ++j) {
            GameObject* picture = Node("ImageItem" + std::to_string(j), strip);
            picture->AddComponent<Platform::Image>();
            picture->AddComponent<ReplaySpinItemScript>();
        }
        column->AddComponent<ReplaySpinColumnScript>();
    }
    replay->ListSprites1 = SymbolPictures(1);
    replay->ListSprites2 = SymbolPictures(2);
    replay->ListSprites3 = SymbolPictures(3);
    // Room 1's set is the starting choice, so ListSprites is never empty of a set before a room is
    // picked.
    replay->ListSprites = replay->ListSprites1;
    // The lines get a node name of their own to keep them apart from the "DrawLine" node of the
    // live reels.
    replay->Lines = BuildLines<ReplayDrawLine>(node, "ReplayLines");
    replay->BtnReplay = AddButton(node, "BtnReplay", "Replay");
    replay->EffectJackpot = Node("EffectJackpot", node, false);
    replay->TxtNumJackpot = AddText(replay->EffectJackpot.Get(), "TxtNumJackpot", "");
    replay->TxtPrizeValue = AddText(replay->EffectJackpot.Get(), "TxtPrizeValue", "");
    node->SetActive(true);
    return replay;
}

// The statistics window, its empty-page text, the detail's spin number and the jackpot replay;
// and its request front.
KMXNew_Statistic* BuildStatistics(GameObject* parent, View::ViewContainer& c) {
    const SlotSceneKit::StatisticParts parts =
        SlotSceneKit::BuildStatistics<StatisticManager, KMXNew_Statistic, JackPotEntry, KMXHistoryEntry, JackpotDetailEntry>(parent, c, "TxtBet");
    // The shared builder has already put the StatisticManager on the panel, so it is fetched here
    // and not added a second time.
    auto* window = parts.panel->GetComponent<StatisticManager>();
    window->TxtNoData = AddText(parts.panel, "TxtNoData", "No data");
    // Hidden from the start, so an opened window does not claim to be empty before there is a page
    // to judge.
    window->TxtNoData->GetGameObject()->SetActive(false);
    window->PanelContentJackpot = parts.jackpotRows;
    window->PanelContentHistory = parts.historyRows;
    window->PanelJackpotDetail = parts.detail;
    window->TxtSessionId = AddText(parts.detail, "TxtSessionId", "");
    window->Replay = BuildReplay(parts.detail);
    // What goes back is the window's request front and not the window itself, since that is what
    // the header's Statistic field takes.
    return window->Front.Get();
}

// Trial results of each room: a win on line 2 and a loss.
std::string TrialText(int room) { return SlotSceneKit::TrialText(room, "5,5,5,2,3,1,4,6,7,2,3,6,1,4,7", 2, "1,2,3", 25, "\r\n"); }

// The theme's layout, in a canvas of its own (`into` none) or in the multi-slot screen's.
void BuildTheme(GameObject* into) {
    // A null `into` means the theme stands alone and makes its own canvas. The same test is passed
    // to Finish at the end, so both ends of the function agree on which case it is.
    GameObject* canvas = into ? into : SlotSceneKit::BuildCanvas();

    // The root, its hub and its managers on one object, inactive until the layout is complete.
    auto* root = SlotSceneKit::BuildRoot<KingdomManager, KingdomHub>(canvas, "Kingdom");
    GameObject* slot = root->GetGameObject();
    auto* c = slot->AddComponent<View::ViewContainer>();
    auto* view = slot->AddComponent<ViewManager>();
    // The root reaches the view manager and the view manager reaches the container; the other
    // parts rely on this chain to find the theme's shared nodes.
    root->View = view;
    view->Container = c;
    auto* sounds = slot->AddComponent<Managers::SoundManager>();
    SlotSceneKit::BuildSounds(slot, *sounds, "gk_");

    AddText(slot, "TxtTitle", "Gold Kingdom");
    c->Loading = Node("Loading", slot, false);
    root->Loading = c->Loading;
    // Each entry gives a node name, the container field that receives it and whether it starts
    // visible. Only the first entry spells out std::tuple: the list's type is deduced from it and
    // the other braces convert to that type, so the first entry must keep its type name.
    for (auto [name, field, shown] :
         {std::tuple{"PanelMash", &c->PanelMash, true}, {"PanelMashAuto", &c->PanelMashAuto, false},
          {"PanelMashPlayTry", &c->PanelMashPlayTry, true}, {"PanelVinhdanh", &c->PanelVinhdanh, true},
          {"PrizeBg", &c->PrizeBg, false}, {"ImgPlayTry", &c->ImgPlayTry, false}})
        *field = Node(name, slot, shown);
    // Has to follow the loop above, which is what sets PanelVinhdanh.
    SlotSceneKit::BuildTicker(c->PanelVinhdanh.Get());
    SpinManager* reels = BuildReels(slot);
    view->Reels = reels;
    // Reels and view point at each other, so the second link is made once both exist. The reels'
    // Menu link waits until the menu is built further down.
    reels->View = view;

    SlotSceneKit::BuildControls(slot, *c);
    c->ImgEffectButtonSpin = Node("ImgEffectButtonSpin", slot, false);
    c->BtnGuide = AddButton(slot, "BtnGuide", "Help");
    c->PanelBangThuong = Node("PanelBangThuong", slot, false);

    DrawLine* lines = BuildLines(slot);

    // The header: balance, room 3's jackpot, statistics and settings.
    auto* header = SlotSceneKit::BuildHeader<TopHeaderManager>(slot, *c);
    // TrialText is handed over as a function of the room number, so each room gets its own canned
    // results.
    auto* trial = SlotSceneKit::BuildTrial<KingdomTrialManager>(slot, "KingdomTrial", TrialText);
    trial->View = view;

    auto* normal = slot->AddComponent<NormalGameManager>();
    normal->NormalGameContainer = Node("NormalGameContainer", slot);
    // The normal game and the menu receive the same six partners through the same call, so all six
    // must exist before this point.
    SlotSceneKit::Attach(*normal, view, c, reels, header, lines, trial);

    auto* menu = slot->AddComponent<MenuManager>();
    // The pay tables, one for each room, start hidden; MenuManager::SetRoomUI later shows the one
    // that fits the room.
    for (auto [name, field] : {std::pair{"PayTable1", &menu->PayTable1}, {"PayTable2", &menu->PayTable2}, {"PayTable3", &menu->PayTable3}})
        *field = Platform::LookImage::On(Node(name, slot, false));
    SlotSceneKit::Attach(*menu, view, c, reels, header, lines, trial);
    // The menu and the normal game refer to each other, which is why these links are set after
    // both have been added.
    menu->Normal = normal;
    normal->Menu = menu;

    SelectRoomManager* rooms = BuildRooms(slot, *c);
    // The room screen comes after the menu, reels and header because it needs all three. The
    // menu's link back lets it reset the rooms when the player leaves one.
    rooms->Menu = menu;
    rooms->Reels = reels;
    rooms->Header = header;
    menu->Rooms = rooms;

    // The win effects, free spins, bonus game, pay-line picker and statistics.
    EffectManager* effects = BuildEffects(slot, *c, *view);
    normal->Effects = effects;
    FreeSpinManager* free = BuildFreeSpin(slot, *c, *view);
    // The builders link only the view and the container; the menu and normal game are added here,
    // and the bonus and the picker below follow the same pattern.
    free->Menu = menu;
    free->NormalGame = normal;
    BonusManager* bonus = BuildBonus(slot, *c, *view);
    bonus->Header = header;
    bonus->Menu = menu;
    bonus->NormalGame = normal;
    SelectLinesManager* picker = BuildSelectLines(slot, *c, *view);
    picker->Menu = menu;
    picker->NormalGame = normal;
    // Set this late because the statistics window is built long after the header that opens it.
    header->Statistic = BuildStatistics(slot, *c);
    // The view manager was created first, so its links to the other managers can only be filled
    // now. They must all be set before Finish, since parts such as MenuManager reach effects and
    // views through it.
    view->NormalGame = normal;
    view->Menu = menu;
    view->Effects = effects;
    view->TopHeader = header;
    view->FreeSpin = free;
    reels->Menu = menu;

    // The four sub-game views.
    auto [spinView, autoView, freeView, bonusView] =
        SlotSceneKit::BuildViews<View::KingdomSubGameView, View::SpinView, View::AutoSpinView, View::FreeSpinView, View::BonusGameView>(
            slot, c, view, normal);
    // BuildViews receives only the parts common to the four views, so the free-spin and bonus
    // views get their own screens here.
    freeView->FreeSpin = free;
    bonusView->Bonus = bonus;

    SlotSceneKit::BuildWindows<Managers::Setting>(slot, *c);
    // The last argument is true only when the theme made its own canvas. Nothing may be linked
    // after this call, as it closes the layout.
    SlotSceneKit::Finish(canvas, slot, into == nullptr);
}

}  // namespace

// The way in for the theme's own scene: no canvas is passed, so BuildTheme makes one. The sounds
// are placed under the canvas name afterwards, a step the multi-slot way does not take here.
void KingdomScene::Build() {
    BuildTheme(nullptr);
    SlotThemeSoundBundle::Place(CanvasName);  // the theme's sounds
}

namespace {

// The scene under the restart watchdog's name goes on at its first frame to the scene under its
// own name, which its layout file dresses (built under the other name it would stand bare).
class RestartUnderOwnName final : public Platform::Component {
public:
    std::string TypeName() const override { return "KingdomRestart"; }

protected:
    // SceneName differs from RestartSceneName, so this load ends in the real scene and does not
    // come back to this component.
    void Start() override { Platform::SceneManager::Current().LoadScene(KingdomScene::SceneName); }
};

}  // namespace

// Registering builds nothing yet; it only stores the functions to run. The multi-slot manager gets
// BuildTheme itself, because it has to pass in the node that the theme is built under.
void KingdomScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
    scenes.RegisterScene(RestartSceneName, [] { Platform::GameObject::Create("KingdomRestart")->AddComponent<RestartUnderOwnName>(); });
    MultiSlotManager::RegisterThemeCanvas(CanvasName, &BuildTheme);
}

}  // namespace RoruDozadodOvo

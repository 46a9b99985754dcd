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
#include "slots/themes_b/SlotSceneKit.h"
#include "slots/themes_b/kingdom/DrawLine.h"
#include "slots/themes_b/kingdom/BonusManager.h"
#include "slots/themes_b/kingdom/EffectManager.h"
#include "slots/themes_b/kingdom/FreeSpinManager.h"
#include "slots/themes_b/kingdom/KMXNew_Statistic.h"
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

SpinManager::SpriteSet Pictures(const std::string& prefix, int count) {
    SpinManager::SpriteSet set;
    for (int i = 1; i <= count; ++i) set.push_back(Platform::Sprite::Make(prefix + std::to_string(i), {150, 150}));
    return set;
}

// "Reels/Container/Col<c>/PrimaryObject/ImageItem<r>" and "SecondaryObject/Blur" for each column.
SpinManager* BuildReels(GameObject* parent) {
    GameObject* reels = Node("Reels", parent, false);
    GameObject* container = Node("Container", reels);
    for (int c = 1; c <= SpinManager::Columns; ++c) {
        GameObject* column = Node("Col" + std::to_string(c), container);
        GameObject* primary = Node("PrimaryObject", column);
        for (int r = 1; r <= 3; ++r) Node("ImageItem" + std::to_string(r), primary)->AddComponent<Platform::Image>();
        GameObject* secondary = Node("SecondaryObject", column, false);
        Node("Blur", secondary)->AddComponent<Platform::Image>();
    }
    auto* spin = reels->AddComponent<SpinManager>();
    SpinManager::SpriteSet* sets[] = {&spin->ListSpriteRoom1, &spin->ListSpriteRoom2, &spin->ListSpriteRoom3};
    SpinManager::SpriteSet* blurs[] = {&spin->ListSpriteBlurRoom1, &spin->ListSpriteBlurRoom2, &spin->ListSpriteBlurRoom3};
    for (int room = 1; room <= 3; ++room) {
        *sets[room - 1] = Pictures("kingdom-room" + std::to_string(room) + "-symbol", 7);
        *blurs[room - 1] = Pictures("kingdom-room" + std::to_string(room) + "-blur", 3);
    }
    spin->ListSprite = spin->ListSpriteRoom1;
    spin->ListSpriteBlur = spin->ListSpriteBlurRoom1;
    reels->SetActive(true);
    return spin;
}

// The pay lines (the shared layout) with each room's picture of the segments.
template <class Drawer = DrawLine>
Drawer* BuildLines(GameObject* parent, const std::string& name = "DrawLine") {
    auto* drawer = SlotSceneKit::BuildLines<Drawer>(parent, name);
    for (int room = 1; room <= 3; ++room)
        drawer->SprLine[room - 1] = Platform::Sprite::Make("kingdom-line-room" + std::to_string(room), {16, 38.0f - 4 * room});
    drawer->GetGameObject()->SetActive(true);
    return drawer;
}

// The room screen: three room buttons, each with its jackpot and its glow.
SelectRoomManager* BuildRooms(GameObject* parent, View::ViewContainer& c) {
    GameObject* panel = Node("PanelSelectRoom", parent, false);
    for (int n = 1; n <= 3; ++n) {
        Platform::Button* button = AddButton(panel, "BtnRoom" + std::to_string(n), "Room " + std::to_string(n));
        AddNumber(button->GetGameObject(), "TxtJackpot" + std::to_string(n));
        Node("ImgGlow" + std::to_string(n), button->GetGameObject(), false);
    }
    auto* rooms = panel->AddComponent<SelectRoomManager>();
    rooms->Container = &c;
    c.PanelSelectRoom = panel;
    panel->SetActive(true);
    return rooms;
}

std::vector<Platform::SpritePtr> SymbolPictures(int room) { return Pictures("kingdom-room" + std::to_string(room) + "-symbol", 7); }

// The banners after a spin and the flying money.
EffectManager* BuildEffects(GameObject* parent, View::ViewContainer& c, ViewManager& view) {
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
    auto* free = parent->AddComponent<FreeSpinManager>();
    free->FreeSpinContainer = Node("FreeSpinContainer", parent, false);
    free->TxtCountStart = AddText(free->FreeSpinContainer.Get(), "TxtCountStart", "");
    free->ImgFreeCount = Node("ImgFreeCount", free->FreeSpinContainer.Get(), false);
    free->TxtCount = AddText(free->ImgFreeCount.Get(), "TxtCount", "");
    free->PopupResult = Node("PopupFreeSpinResult", parent, false);
    free->TxtCountResult = AddText(free->PopupResult.Get(), "TxtCountResult", "");
    free->TxtResultValue = AddText(free->PopupResult.Get(), "TxtResultValue", "");
    free->BtnClose = AddButton(free->PopupResult.Get(), "BtnClose", "Close");
    free->View = &view;
    free->Container = &c;
    return free;
}

// The bonus board: thirty items from a template on a grid of six by five, the second-level pick
// of five, the result popup and the board's texts.
BonusManager* BuildBonus(GameObject* parent, View::ViewContainer& c, ViewManager& view) {
    auto* bonus = parent->AddComponent<BonusManager>();
    GameObject* screen = Node("BonusGameContainer", parent, false);
    bonus->BonusGameContainer = screen;
    GameObject* board = Node("PanelMinigame_1", screen);
    bonus->PanelMinigame_1 = board;
    bonus->PanelContent = Node("PanelContent", board);
    Platform::Button* template_ = AddButton(screen, "ItemTemplate", "", false);
    auto* item = template_->GetGameObject()->AddComponent<BonusItemObject>();
    for (auto [name, field] : {std::pair{"ImgGrave", &item->ImgGrave}, {"ImgWin", &item->ImgWin}, {"ImgLose", &item->ImgLose},
                               {"ImgBonus", &item->ImgBonus}, {"ImgPrize", &item->ImgPrize}})
        *field = Node(name, template_->GetGameObject(), false);
    item->TxtPrizeValue = AddText(item->ImgPrize.Get(), "TxtPrizeValue", "");
    bonus->PrefabBtn = item;
    for (int i = 0; i < BonusManager::ItemCount; ++i)
        bonus->ListPosition[static_cast<size_t>(i)] = {-375.0f + 150.0f * (i % 6), 240.0f - 120.0f * (i / 6), 0};
    bonus->TxtTurnCount = AddText(screen, "TxtTurnCount", "");
    bonus->TxtMultiplier = AddText(screen, "TxtMultiplier", "");
    bonus->TxtSession = AddText(screen, "TxtSession", "");
    bonus->TxtStartNotify = AddText(screen, "TxtStartNotify", "Auto play: the result shows by itself");
    bonus->BtnQuickPlay = AddButton(screen, "BtnQuickPlay", "Quick play");
    GameObject* pick = Node("PanelMinigame_2", screen, false);
    bonus->PanelMinigame_2 = pick;
    for (size_t k = 0; k < 5; ++k) {
        Platform::Button* b = AddButton(pick, "BtnGame2_Item" + std::to_string(k), "");
        bonus->BtnGame2_Item[k] = b;
        bonus->TxtGame2_Prize[k] = AddText(b->GetGameObject(), "TxtGame2_Prize" + std::to_string(k), "");
        bonus->ImgFlare[k] = Node("ImgFlare" + std::to_string(k), b->GetGameObject(), false);
    }
    GameObject* result = Node("PopUpResult", screen, false);
    bonus->PopUpResult = result;
    bonus->TxtTotalPrizeValue = AddText(result, "TxtTotalPrizeValue", "");
    bonus->BtnClose = AddButton(result, "BtnClose", "Close");
    bonus->View = &view;
    bonus->Container = &c;
    return bonus;
}

// The pay-line picker: twenty toggles from a template and the four shortcuts.
SelectLinesManager* BuildSelectLines(GameObject* parent, View::ViewContainer& c, ViewManager& view) {
    GameObject* panel = Node("PanelSelectLine", parent, false);
    auto* picker = panel->AddComponent<SelectLinesManager>();
    picker->PanelContent = Node("PanelContent", panel);
    Platform::Button* template_ = AddButton(panel, "LineTemplate", "", false);
    auto* line = template_->GetGameObject()->AddComponent<LineObject>();
    line->lineImage = template_->GetGameObject()->GetComponent<Platform::Image>();
    picker->PrefabBtn = line;
    for (int n = 1; n <= SlotPayLines::Count; ++n) {
        picker->ListImageLineActive[static_cast<size_t>(n - 1)] = Platform::Sprite::Make("kingdom-line-on" + std::to_string(n), {60, 40});
        picker->ListImageLineInActive[static_cast<size_t>(n - 1)] = Platform::Sprite::Make("kingdom-line-off" + std::to_string(n), {60, 40});
    }
    picker->BtnAll = AddButton(panel, "BtnAll", "All");
    picker->BtnChan = AddButton(panel, "BtnChan", "Even");
    picker->BtnLe = AddButton(panel, "BtnLe", "Odd");
    picker->BtnCancel = AddButton(panel, "BtnCancel", "None");
    picker->BtnClose = AddButton(panel, "BtnClose", "Close");
    picker->View = &view;
    c.PanelSelectLine = panel;
    return picker;
}

// The jackpot replay: five reels of three result cells and an eight-picture strip, the replay
// lines, the button and the announcement.
ReplayJackpotManager* BuildReplay(GameObject* parent) {
    GameObject* node = Node("ReplayJackpot", parent, false);
    GameObject* spin = Node("PanelSpin", node, false);
    GameObject* columns = Node("Collums", spin);
    auto* replay = node->AddComponent<ReplayJackpotManager>();
    replay->PanelSpin = spin;
    for (int r = 1; r <= ReplayJackpotManager::Columns; ++r) {
        GameObject* column = Node("PanelCollum" + std::to_string(r), columns);
        GameObject* primary = Node("PrimaryObject", column);
        for (int row = 1; row <= 3; ++row)
            replay->ListItem[static_cast<size_t>((row - 1) * 5 + r - 1)] = Node("ImageItem" + std::to_string(row), primary)->AddComponent<Platform::Image>();
        GameObject* strip = Node("SecondaryObject", column, false);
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
    replay->ListSprites = replay->ListSprites1;
    replay->Lines = BuildLines<ReplayDrawLine>(node, "ReplayLines");
    replay->BtnReplay = AddButton(node, "BtnReplay", "Replay");
    replay->EffectJackpot = Node("EffectJackpot", node, false);
    replay->TxtNumJackpot = AddText(replay->EffectJackpot.Get(), "TxtNumJackpot", "");
    replay->TxtPrizeValue = AddText(replay->EffectJackpot.Get(), "TxtPrizeValue", "");
    node->SetActive(true);
    return replay;
}

// The statistics window: the jackpot tab (ten rows, its detail beside it with the replay) and
// the history tab (ten rows), the paging and close buttons; and its request front.
KMXNew_Statistic* BuildStatistics(GameObject* parent, View::ViewContainer& c) {
    GameObject* panel = Node("PanelStatistic", parent, false);
    auto* window = panel->AddComponent<StatisticManager>();
    auto* front = parent->AddComponent<KMXNew_Statistic>();
    front->PanelStatistic = panel;
    front->Window = window;
    window->Front = front;
    window->TxtTitle = AddText(panel, "TxtTitle", "");
    window->TxtNoData = AddText(panel, "TxtNoData", "No data");
    window->TxtNoData->GetGameObject()->SetActive(false);
    window->BtnClose = AddButton(panel, "BtnClose", "Close");
    window->BtnNext = AddButton(panel, "BtnNext", "Next");
    window->BtnPrev = AddButton(panel, "BtnPrev", "Previous");
    window->Loading = Node("Loading", panel, false);

    GameObject* jackpots = Node("PanelJackPot", panel, false);
    window->PanelJackPot = jackpots;
    window->PanelContentJackpot = Node("PanelContentJackpot", jackpots);
    for (int i = 1; i <= 10; ++i) {
        GameObject* row = Node("Row" + std::to_string(i), window->PanelContentJackpot.Get());
        auto* entry = row->AddComponent<JackPotEntry>();
        entry->TxtTime = AddText(row, "TxtTime", "");
        entry->TxtRoom = AddText(row, "TxtRoom", "");
        entry->TxtUsername = AddText(row, "TxtUsername", "");
        entry->TxtJackNum = AddText(row, "TxtJackNum", "");
        entry->TextPrizeValue = AddText(row, "TextPrizeValue", "");
        entry->ButtonDetail = AddButton(row, "ButtonDetail", "Detail", false);
        window->ListJackpotEntry.emplace_back(entry);
    }
    GameObject* detail = Node("PanelJackpotDetail", jackpots);
    detail->GetTransform()->SetLocalPosition({1280, 0, 0});
    window->PanelJackpotDetail = detail;
    window->TxtSessionId = AddText(detail, "TxtSessionId", "");
    window->PanelContentDetail = Node("PanelContentDetail", detail);
    GameObject* detailRow = Node("DetailTemplate", detail, false);
    auto* detailEntry = detailRow->AddComponent<JackpotDetailEntry>();
    detailEntry->TxtLine = AddText(detailRow, "TxtLine", "");
    detailEntry->TxtWin = AddText(detailRow, "TxtWin", "");
    window->JackpotDetailPrefab = detailEntry;
    window->BtnDetailBack = AddButton(detail, "BtnDetailBack", "Back");
    window->Replay = BuildReplay(detail);

    GameObject* history = Node("PanelHistory", panel, false);
    window->PanelHistory = history;
    window->PanelContentHistory = Node("PanelContentHistory", history);
    for (int i = 1; i <= 10; ++i) {
        GameObject* row = Node("Row" + std::to_string(i), window->PanelContentHistory.Get());
        for (const char* name : {"TxtTime", "TxtRoom", "TxtBet", "TxtResult", "TxtWin"}) AddText(row, name, "");
        window->ListHistoryEntry.emplace_back(row->AddComponent<KMXHistoryEntry>());
    }
    c.PanelStatistic = panel;
    return front;
}

// Trial results of each room: a win on line 2 and a loss, at twenty lines of the room's bet.
std::string TrialText(int room) {
    const int64_t bet = room == 1 ? 100 : room == 2 ? 1000 : 10000;
    const std::string stake = std::to_string(bet * 20), prize = std::to_string(bet * 25);
    auto record = [&](int id, const char* slots, const std::string& prizes, const char* positions, const std::string& won) {
        return R"({"Account":{"GoldBalance":0},"BetValue":)" + std::to_string(bet) + R"(,"RoomID":)" + std::to_string(room) +
               R"(,"SlotInfo":{"FreeSpins":0,"LastLinesData":""},"SpinData":{"SpinID":)" + std::to_string(id) +
               R"(,"SlotsData":")" + slots + R"(","PrizesData":")" + prizes + R"(","PositionData":")" + positions +
               R"(","TotalBetValue":)" + stake + R"(,"PaylinePrizeValue":)" + won + "}}";
    };
    return record(1, "5,5,5,2,3,1,4,6,7,2,3,6,1,4,7", "2,1," + prize, "1,2,3", prize) + "\r\n" +
           record(2, "1,4,6,2,7,5,3,1,6,2,4,7,5,3,1", "", "", "0") + "\n";
}

}  // namespace

void KingdomScene::Build() {
    auto* canvas = GameObject::Create("Canvas", nullptr, false);
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    GameObject::Create("Background", canvas)->AddComponent<Platform::Image>();

    // The root, its hub and its managers on one object, inactive until the layout is complete.
    GameObject* slot = Node("Kingdom", canvas, false);
    auto* root = slot->AddComponent<KingdomManager>();
    root->Hub = slot->AddComponent<KingdomHub>();
    auto* c = slot->AddComponent<View::ViewContainer>();
    auto* view = slot->AddComponent<ViewManager>();
    root->View = view;
    view->Container = c;
    auto* sounds = slot->AddComponent<Managers::SoundManager>();
    SlotSceneKit::BuildSounds(slot, *sounds);

    AddText(slot, "TxtTitle", "Gold Kingdom");
    c->Loading = Node("Loading", slot, false);
    root->Loading = c->Loading;
    for (auto [name, field, shown] :
         {std::tuple{"PanelMash", &c->PanelMash, true}, {"PanelMashAuto", &c->PanelMashAuto, false},
          {"PanelMashPlayTry", &c->PanelMashPlayTry, true}, {"PanelVinhdanh", &c->PanelVinhdanh, true},
          {"PrizeBg", &c->PrizeBg, false}, {"ImgPlayTry", &c->ImgPlayTry, false}})
        *field = Node(name, slot, shown);
    SlotSceneKit::BuildTicker(c->PanelVinhdanh.Get());
    SpinManager* reels = BuildReels(slot);
    view->Reels = reels;
    reels->View = view;

    c->TxtMaPhien = AddText(slot, "TxtMaPhien", "");
    c->TxtWin = AddText(slot, "TxtWin", "0");
    c->TxtPrizeValue = AddNumber(slot, "TxtPrizeValue");
    c->TxtLineNumber = AddText(slot, "TxtLineNumber", "");
    c->TxtVeFree = AddText(slot, "TxtVeFree", "");
    c->TxtVeFree->GetGameObject()->SetActive(false);
    c->BtnStartSpin = AddButton(slot, "BtnStartSpin", "Spin");
    c->BtnStartSpin->SetInteractable(false);
    c->ImgEffectButtonSpin = Node("ImgEffectButtonSpin", slot, false);
    c->BtnAutoSpin = AddButton(slot, "BtnAutoSpin", "Auto");
    c->BtnAutoSpinStop = AddButton(slot, "BtnAutoSpinStop", "Stop", false);
    c->BtnPlayReal = AddButton(slot, "BtnPlayReal", "Real");
    c->BtnPlayTry = AddButton(slot, "BtnPlayTry", "Trial");
    c->BtnLine = AddButton(slot, "BtnLine", "Lines");
    c->BtnBet = AddButton(slot, "BtnBet", "Bet");

    c->TxtBetValue = AddText(slot, "TxtBetValue", "");
    c->TxtTotalBet = AddText(slot, "TxtTotalBet", "");
    c->BtnBackRoom = AddButton(slot, "BtnBackRoom", "Rooms", false);
    c->BtnSanh = AddButton(slot, "BtnSanh", "Lobby");
    c->BtnGuide = AddButton(slot, "BtnGuide", "Help");
    c->PanelBangThuong = Node("PanelBangThuong", slot, false);

    DrawLine* lines = BuildLines(slot);

    // The header: balance, room 3's jackpot, statistics and settings.
    GameObject* headerNode = Node("Header", slot);
    auto* header = headerNode->AddComponent<TopHeaderManager>();
    header->TxtBalance = AddNumber(headerNode, "TxtBalance");
    header->TxtJackpot = AddNumber(headerNode, "TxtJackpot");
    header->BtnJackpot = AddButton(headerNode, "BtnJackpot", "Jackpots");
    header->BtnHistory = AddButton(headerNode, "BtnHistory", "History");
    header->BtnSetting = AddButton(headerNode, "BtnSetting", "Settings");
    header->Container = c;

    auto* trial = slot->AddComponent<KingdomTrialManager>();
    trial->View = view;
    Platform::TextAssetPtr* files[] = {&trial->TrialTextFileRoom1, &trial->TrialTextFileRoom2, &trial->TrialTextFileRoom3};
    for (int room = 1; room <= 3; ++room)
        *files[room - 1] = std::make_shared<Platform::TextAsset>(Platform::TextAsset{"KingdomTrial" + std::to_string(room), TrialText(room)});

    auto* normal = slot->AddComponent<NormalGameManager>();
    normal->NormalGameContainer = Node("NormalGameContainer", slot);
    normal->Manager = view;
    normal->Container = c;
    normal->Reels = reels;
    normal->Header = header;
    normal->Lines = lines;
    normal->Trial = trial;

    auto* menu = slot->AddComponent<MenuManager>();
    for (auto [name, field] : {std::pair{"PayTable1", &menu->PayTable1}, {"PayTable2", &menu->PayTable2}, {"PayTable3", &menu->PayTable3}})
        *field = Node(name, slot, false);
    menu->Container = c;
    menu->Manager = view;
    menu->Normal = normal;
    menu->Reels = reels;
    menu->Header = header;
    menu->Lines = lines;
    menu->Trial = trial;
    normal->Menu = menu;

    SelectRoomManager* rooms = BuildRooms(slot, *c);
    rooms->Menu = menu;
    rooms->Reels = reels;
    rooms->Header = header;
    menu->Rooms = rooms;

    // The win effects, free spins, bonus game, pay-line picker and statistics.
    EffectManager* effects = BuildEffects(slot, *c, *view);
    normal->Effects = effects;
    FreeSpinManager* free = BuildFreeSpin(slot, *c, *view);
    free->Menu = menu;
    free->NormalGame = normal;
    BonusManager* bonus = BuildBonus(slot, *c, *view);
    bonus->Header = header;
    bonus->Menu = menu;
    bonus->NormalGame = normal;
    SelectLinesManager* picker = BuildSelectLines(slot, *c, *view);
    picker->Menu = menu;
    picker->NormalGame = normal;
    header->Statistic = BuildStatistics(slot, *c);
    view->NormalGame = normal;
    view->Menu = menu;
    view->Effects = effects;
    view->TopHeader = header;
    view->FreeSpin = free;
    reels->Menu = menu;

    // The four sub-game views.
    auto* spinView = slot->AddComponent<View::SpinView>();
    auto* autoView = slot->AddComponent<View::AutoSpinView>();
    auto* freeView = slot->AddComponent<View::FreeSpinView>();
    auto* bonusView = slot->AddComponent<View::BonusGameView>();
    for (View::KingdomSubGameView* v : std::initializer_list<View::KingdomSubGameView*>{spinView, autoView, freeView, bonusView}) {
        v->Container = c;
        v->Manager = view;
        v->NormalGame = normal;
    }
    freeView->FreeSpin = free;
    bonusView->Bonus = bonus;
    view->ViewSpin = spinView;
    view->ViewAuto = autoView;
    view->ViewFree = freeView;
    view->ViewBonus = bonusView;

    c->PanelSetting = SlotSceneKit::BuildSetting<Managers::Setting>(slot, c->PanelVinhdanh.Get());
    c->PopupConfirm = SlotSceneKit::BuildDialog(slot, "PopupConfirm");
    c->PopupNotifyQuit = SlotSceneKit::BuildDialog(slot, "PopupNotifyQuit");

    slot->SetActive(true);
    LobbyScene::BuildHeader(canvas);
    canvas->SetActive(true);
}

void KingdomScene::Register(Platform::SceneManager& scenes) {
    for (const char* name : {SceneName, RestartSceneName}) scenes.RegisterScene(name, [] { Build(); });
}

}  // namespace RoruDozadodOvo

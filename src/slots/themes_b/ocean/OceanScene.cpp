#include "slots/themes_b/ocean/OceanScene.h"

#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Canvas.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/SlotSceneKit.h"
#include "slots/themes_b/ocean/BonusManager.h"
#include "slots/themes_b/ocean/DrawLine.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/NormalGameManager.h"
#include "slots/themes_b/ocean/OceanTrialManager.h"
#include "slots/themes_b/ocean/Ocean_Statistic.h"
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

SlotReelCycle::SpriteSet Pictures(const std::string& prefix, int count) {
    SlotReelCycle::SpriteSet set;
    for (int i = 1; i <= count; ++i) set.push_back(Platform::Sprite::Make(prefix + std::to_string(i), {150, 150}));
    return set;
}

// A reel column's animation: at rest, turning ("Run") and stopping ("Stop").
std::shared_ptr<Platform::AnimatorController> ColumnStates() {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->defaultState = "Reel_Idle";
    controller->states.push_back({"Reel_Idle", 1, true, 1, {}});
    controller->states.push_back({"Reel_Run", 0.5f, true, 1, {}});
    controller->states.push_back({"Reel_Stop", 0.3f, false, 1, {}});
    return controller;
}

// "Reels/Col<c>" (its animation and blur) and "Reels/Cells/Cell<k>" in cell order.
SpinManager* BuildReels(GameObject* parent) {
    GameObject* reels = Node("Reels", parent, false);
    auto* spin = reels->AddComponent<SpinManager>();
    for (int c = 1; c <= SlotReelCycle::Columns; ++c) {
        GameObject* column = Node("Col" + std::to_string(c), reels);
        column->AddComponent<Platform::Animator>()->SetController(ColumnStates());
        spin->Column[static_cast<size_t>(c - 1)] = column->AddComponent<AnimationControl>();
        spin->_listImageBlur[static_cast<size_t>(c - 1)] = Node("Blur", column)->AddComponent<Platform::Image>();
    }
    GameObject* cells = Node("Cells", reels);
    for (int k = 1; k <= SlotReelCycle::Cells; ++k) {
        GameObject* cell = Node("Cell" + std::to_string(k), cells);
        cell->GetTransform()->SetLocalPosition(SlotSceneKit::CellCentre(k));
        spin->ListItem.emplace_back(cell->AddComponent<Platform::Image>());
    }
    SlotReelCycle::SpriteSet* sets[] = {&spin->ListSpriteRoom1, &spin->ListSpriteRoom2, &spin->ListSpriteRoom3};
    SlotReelCycle::SpriteSet* blurs[] = {&spin->ListSpriteBlurRoom1, &spin->ListSpriteBlurRoom2, &spin->ListSpriteBlurRoom3};
    for (int room = 1; room <= 3; ++room) {
        *sets[room - 1] = Pictures("ocean-room" + std::to_string(room) + "-fish", 7);
        *blurs[room - 1] = Pictures("ocean-room" + std::to_string(room) + "-blur", 3);
    }
    spin->ListSprite = spin->ListSpriteRoom1;
    spin->ListSpriteBlur = spin->ListSpriteBlurRoom1;
    reels->SetActive(true);
    return spin;
}

// Each line's head marker takes its own colour, which its segments take up.
Utils::DrawLine* BuildLines(GameObject* parent) {
    auto* drawer = SlotSceneKit::BuildLines<Utils::DrawLine>(parent, "DrawLine");
    for (int n = 1; n <= SlotLineGeometry::LineCount; ++n) {
        GameObject* head = drawer->GetGameObject()->Find("L" + std::to_string(n) + "/" + std::to_string(n));
        const float hue = static_cast<float>(n) / SlotLineGeometry::LineCount;
        head->GetComponent<Platform::Image>()->SetColor({hue, 1.0f - hue, 0.5f, 0.6f});
    }
    drawer->GetGameObject()->SetActive(true);
    return drawer;
}

// The statistics window: the jackpot page (ten rows, the detail beside it) and the history page
// (ten rows), the paging and close buttons; and its request front.
Ocean_Statistic* BuildStatistics(GameObject* parent, ViewContainer& c) {
    GameObject* panel = Node("PanelStatistic", parent, false);
    auto* window = panel->AddComponent<Managers::StatisticManager>();
    auto* front = parent->AddComponent<Ocean_Statistic>();
    front->PanelStatistic = panel;
    front->Window = window;
    window->Front = front;
    window->TxtTitle = AddText(panel, "TxtTitle", "");
    window->BtnClose = AddButton(panel, "BtnClose", "Close");
    window->BtnNext = AddButton(panel, "BtnNext", "Next");
    window->BtnPrev = AddButton(panel, "BtnPrev", "Previous");
    window->Loading = Node("Loading", panel, false);
    GameObject* jackpots = Node("PanelJackPot", panel, false);
    window->PanelJackPot = jackpots;
    GameObject* jackpotRows = Node("PanelContentJackpot", jackpots);
    for (int i = 1; i <= Managers::StatisticManager::PageSize; ++i) {
        GameObject* row = Node("Row" + std::to_string(i), jackpotRows);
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
    window->PanelContentDetail = Node("PanelContentDetail", detail);
    GameObject* detailRow = Node("DetailTemplate", detail, false);
    auto* detailEntry = detailRow->AddComponent<JackpotDetailEntry>();
    detailEntry->TxtSession = AddText(detailRow, "TxtSession", "");
    detailEntry->TxtLine = AddText(detailRow, "TxtLine", "");
    detailEntry->TxtWin = AddText(detailRow, "TxtWin", "");
    window->JackpotDetailPrefab = detailEntry;
    window->BtnDetailBack = AddButton(detail, "BtnDetailBack", "Back");
    GameObject* history = Node("PanelHistory", panel, false);
    window->PanelHistory = history;
    GameObject* historyRows = Node("PanelContentHistory", history);
    for (int i = 1; i <= Managers::StatisticManager::PageSize; ++i) {
        GameObject* row = Node("Row" + std::to_string(i), historyRows);
        for (const char* name : {"TxtTime", "TxtRoom", "TxtTotalBet", "TxtResult", "TxtWin"}) AddText(row, name, "");
        window->ListHistoryEntry.emplace_back(row->AddComponent<OceanHistoryEntry>());
    }
    c.PanelStatistic = panel;
    return front;
}

// The bonus game: its texts, the pick that shows the result, and the result popup.
Managers::BonusManager* BuildBonus(GameObject* parent) {
    auto* bonus = parent->AddComponent<Managers::BonusManager>();
    GameObject* screen = Node("BonusGameContainer", parent, false);
    bonus->BonusGameContainer = screen;
    bonus->TxtTurnCount = AddText(screen, "TxtTurnCount", "");
    bonus->TxtMultiplier = AddText(screen, "TxtMultiplier", "");
    bonus->TxtSession = AddText(screen, "TxtSession", "");
    bonus->TxtCount = AddText(screen, "TxtCount", "");
    bonus->BtnPick = AddButton(screen, "BtnPick", "Open");
    GameObject* result = Node("PopUpResult", screen, false);
    bonus->PopUpResult = result;
    bonus->TxtTotalPrizeValue = AddText(result, "TxtTotalPrizeValue", "");
    bonus->BtnClose = AddButton(result, "BtnClose", "Close");
    return bonus;
}

// Trial results of each room: a win on lines 1 and 5 and a loss, at twenty lines of the room's bet.
std::string TrialText(int room) {
    const int64_t bet = room == 1 ? 100 : room == 2 ? 1000 : 10000;
    const std::string stake = std::to_string(bet * 20), prize = std::to_string(bet * 15);
    auto record = [&](int id, const char* slots, const std::string& prizes, const char* positions, const std::string& won) {
        return R"({"Account":{"GoldBalance":0},"BetValue":)" + std::to_string(bet) + R"(,"RoomID":)" + std::to_string(room) +
               R"(,"SlotInfo":{"FreeSpins":0,"LastLinesData":""},"SpinData":{"SpinID":)" + std::to_string(id) +
               R"(,"SlotsData":")" + slots + R"(","PrizesData":")" + prizes + R"(","PositionData":")" + positions +
               R"(","TotalBetValue":)" + stake + R"(,"PaylinePrizeValue":)" + won + "}}";
    };
    return record(1, "2,3,4,5,6,1,1,1,4,2,7,6,5,3,2", "1,1," + prize, "6,7,8", prize) + "\n" +
           record(2, "1,4,6,2,7,5,3,1,6,2,4,7,5,3,1", "", "", "0") + "\n";
}

}  // namespace

void OceanScene::Build() {
    auto* canvas = GameObject::Create("Canvas", nullptr, false);
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    GameObject::Create("Background", canvas)->AddComponent<Platform::Image>();

    // The root, its hub and its managers on one object, inactive until the layout is complete.
    GameObject* slot = Node("Ocean", canvas, false);
    auto* root = slot->AddComponent<OceanManager>();
    root->Hub = slot->AddComponent<OceanHub>();
    auto* c = slot->AddComponent<ViewContainer>();
    auto* sounds = slot->AddComponent<Managers::SoundManager>();
    SlotSceneKit::BuildSounds(slot, *sounds);
    AddText(slot, "TxtTitle", "Ocean");
    c->Loading = Node("Loading", slot, false);
    root->Loading = c->Loading;
    c->PanelVinhdanh = Node("PanelVinhdanh", slot);
    SlotSceneKit::BuildTicker(c->PanelVinhdanh.Get());
    c->ImgPrizeBg = Node("ImgPrizeBg", slot, false);
    c->ImgSpinEffect = Node("ImgSpinEffect", slot, false);
    SpinManager* reels = BuildReels(slot);
    Utils::DrawLine* lines = BuildLines(slot);

    c->TxtMaPhien = AddText(slot, "TxtMaPhien", "");
    c->TxtWin = AddText(slot, "TxtWin", "0");
    c->TxtPrizeValue = AddNumber(slot, "TxtPrizeValue");
    c->TxtLineNumber = AddText(slot, "TxtLineNumber", "");
    c->TxtVeFree = AddText(slot, "TxtVeFree", "");
    c->TxtVeFree->GetGameObject()->SetActive(false);
    c->BtnStartSpin = AddButton(slot, "BtnStartSpin", "Spin");
    c->BtnStartSpin->SetInteractable(false);
    c->BtnAutoSpin = AddButton(slot, "BtnAutoSpin", "Auto");
    c->BtnAutoSpinStop = AddButton(slot, "BtnAutoSpinStop", "Stop", false);
    GameObject* picker = Node("TxtNumAutoSpin", slot);
    auto* count = picker->AddComponent<TextValueUpDown>();
    picker->AddComponent<Platform::Text>();
    count->values = {"5", "10", "25", "100", "500", "1000", "2000"};
    c->TxtNumAutoSpin = count;
    c->BtnPlayReal = AddButton(slot, "BtnPlayReal", "Real");
    c->BtnPlayTry = AddButton(slot, "BtnPlayTry", "Trial");
    c->BtnLine = AddButton(slot, "BtnLine", "Lines");
    c->BtnBet = AddButton(slot, "BtnBet", "Bet");
    c->TxtBetValue = AddText(slot, "TxtBetValue", "");
    c->TxtTotalBet = AddText(slot, "TxtTotalBet", "");
    c->BtnBackRoom = AddButton(slot, "BtnBackRoom", "Rooms", false);
    c->BtnSanh = AddButton(slot, "BtnSanh", "Lobby");
    c->PanelFreeSpin = Node("PanelFreeSpin", slot, false);
    c->TxtFreeSpin = AddText(c->PanelFreeSpin.Get(), "TxtFreeSpin", "");
    GameObject* effectBonus = Node("EffectBonus", slot, false);

    // The room screen: three rooms, each with its jackpot.
    c->PanelSelectRoom = Node("PanelSelectRoom", slot);

    // The header: balance, the room's jackpot, statistics and settings.
    GameObject* headerNode = Node("Header", slot);
    auto* header = headerNode->AddComponent<Managers::TopHeaderManager>();
    header->TxtBalance = AddNumber(headerNode, "TxtBalance");
    header->TxtJackpot = AddNumber(headerNode, "TxtJackpot");
    header->BtnJackpot = AddButton(headerNode, "BtnJackpot", "Jackpots");
    header->BtnHistory = AddButton(headerNode, "BtnHistory", "History");
    header->BtnSetting = AddButton(headerNode, "BtnSetting", "Settings");
    header->Container = c;

    auto* trial = slot->AddComponent<OceanTrialManager>();
    Platform::TextAssetPtr* files[] = {&trial->TrialTextFileRoom1, &trial->TrialTextFileRoom2, &trial->TrialTextFileRoom3};
    for (int room = 1; room <= 3; ++room)
        *files[room - 1] = std::make_shared<Platform::TextAsset>(Platform::TextAsset{"OceanTrial" + std::to_string(room), TrialText(room)});

    auto* view = slot->AddComponent<View::ViewManager>();
    root->View = view;
    view->Container = c;
    view->Reels = reels;
    view->TopHeader = header;
    view->EffectBonus = effectBonus;
    reels->View = view;
    trial->View = view;

    auto* normal = slot->AddComponent<Managers::NormalGameManager>();
    normal->NormalGameContainer = Node("NormalGameContainer", slot);
    normal->Manager = view;
    normal->Container = c;
    normal->Reels = reels;
    normal->Header = header;
    normal->Lines = lines;
    normal->Trial = trial;
    view->NormalGame = normal;

    Managers::BonusManager* bonus = BuildBonus(slot);
    bonus->Container = c;
    bonus->View = view;
    bonus->Header = header;

    auto* menu = slot->AddComponent<Managers::MenuManager>();
    for (int n = 1; n <= 3; ++n) {
        Platform::Button* button = AddButton(c->PanelSelectRoom.Get(), "BtnRoom" + std::to_string(n), "Room " + std::to_string(n));
        menu->TxtRoomJackpot[static_cast<size_t>(n - 1)] = AddNumber(button->GetGameObject(), "TxtJackpot" + std::to_string(n));
    }
    menu->Container = c;
    menu->Manager = view;
    menu->Normal = normal;
    menu->Reels = reels;
    menu->Header = header;
    menu->Lines = lines;
    menu->Bonus = bonus;
    menu->Trial = trial;
    normal->Menu = menu;
    bonus->Menu = menu;
    view->Menu = menu;
    reels->Menu = menu;
    header->Statistic = BuildStatistics(slot, *c);

    // The four sub-game views.
    auto* spinView = slot->AddComponent<View::SpinView>();
    auto* autoView = slot->AddComponent<View::AutoSpinView>();
    auto* freeView = slot->AddComponent<View::FreeSpinView>();
    auto* bonusView = slot->AddComponent<View::BonusGameView>();
    for (View::OceanSubGameView* v : std::initializer_list<View::OceanSubGameView*>{spinView, autoView, freeView, bonusView}) {
        v->Container = c;
        v->Manager = view;
        v->NormalGame = normal;
    }
    bonusView->Bonus = bonus;
    bonus->ViewBonus = bonusView;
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

void OceanScene::Register(Platform::SceneManager& scenes) { scenes.RegisterScene(SceneName, [] { Build(); }); }

}  // namespace Ocean

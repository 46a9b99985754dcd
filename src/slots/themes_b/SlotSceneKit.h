#pragma once
// SlotSceneKit: the pieces of layout the second family's theme scenes share: the canvas, counting
// number labels, symbol pictures, the sound sources, the spin controls, the header, trial play's
// canned results, the statistics window, the sub-game views, message dialogs, the settings
// window, the pay-line drawer's containers and points, the pay-line picker and the honour
// ticker's strip.

#include <functional>
#include <initializer_list>
#include <tuple>
#include <memory>
#include <string>

#include "core/MessageConfirm.h"
#include "core/TextNumberHelper.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask2D.h"
#include "slots/engine/SlotThemeScene.h"
#include "slots/themes_b/KMXVinhdanhManager.h"
#include "slots/themes_b/SlotBonusItem.h"
#include "slots/themes_b/SlotLineGeometry.h"
#include "slots/themes_b/SlotReelCycle.h"
#include "slots/themes_b/SlotSoundBank.h"
#include "slots/themes_b/SlotViewContainer.h"

namespace SlotSceneKit {

// The scene's canvas (inactive until Finish) with its background.
using SlotThemeScene::BuildCanvas;

// The layout is complete: the theme's object and the canvas come alive under the portal's header.
// The multi-slot screen's canvas (`ownScene` false) has no portal header and stays hidden until the
// screen shows the theme.
inline void Finish(Platform::GameObject* canvas, Platform::GameObject* slot, bool ownScene = true) {
    SlotThemeScene::NoticesInFront(slot);
    slot->SetActive(true);
    if (!ownScene) return;
    LobbyScene::BuildHeader(canvas);
    canvas->SetActive(true);
}

// `count` pictures "<prefix>1".. of a reel cell's size.
inline std::vector<Platform::SpritePtr> Pictures(const std::string& prefix, int count) {
    std::vector<Platform::SpritePtr> set;
    for (int i = 1; i <= count; ++i) set.push_back(Platform::Sprite::Make(prefix + std::to_string(i), {150, 150}));
    return set;
}

inline TextNumberHelper* AddNumber(Platform::GameObject* parent, const std::string& name) {
    Platform::GameObject* node = LayoutKit::Node(name, parent);
    auto* number = node->AddComponent<TextNumberHelper>();
    number->number = node->AddComponent<Platform::Text>();
    return number;
}

// "Sounds" with one source a sound of `bank`, each playing the clip "<prefix><name>" (the bundle's
// sound of that name); the music loops.
inline void BuildSounds(Platform::GameObject* parent, SlotSoundBank& bank, const std::string& prefix) {
    Platform::GameObject* sounds = LayoutKit::Node("Sounds", parent);
    for (auto [name, source] : {std::pair{"Sound_Music_Bg", &bank.Sound_Music_Bg}, {"Sound_Spin_Win", &bank.Sound_Spin_Win},
                                {"Sound_Spin", &bank.Sound_Spin}, {"Sound_Spin_Done", &bank.Sound_Spin_Done},
                                {"Sound_Start_Bonus", &bank.Sound_Start_Bonus}, {"Sound_Bonus_Win", &bank.Sound_Bonus_Win},
                                {"Sound_Bonus_Lose", &bank.Sound_Bonus_Lose}, {"Sound_Bonus_Bonus", &bank.Sound_Bonus_Bonus},
                                {"Sound_Effect", &bank.Sound_Effect}, {"Sound_Select_Line", &bank.Sound_Select_Line},
                                {"Sound_Select_Room", &bank.Sound_Select_Room}})
    {
        *source = LayoutKit::Node(name, sounds)->AddComponent<Platform::AudioSource>();
        (*source)->SetPlayOnAwake(false);
        (*source)->SetClip(Platform::AudioClip::Make(prefix + name, source == &bank.Sound_Music_Bg ? 60.f : 3.f));
    }
    bank.Sound_Music_Bg->SetLoop(true);
}

// The spin's texts and the play buttons on the theme's object.
inline void BuildControls(Platform::GameObject* slot, SlotViewContainer& c) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    c.TxtMaPhien = AddText(slot, "TxtMaPhien", "");
    c.TxtWin = AddText(slot, "TxtWin", "0");
    c.TxtPrizeValue = AddNumber(slot, "TxtPrizeValue");
    c.TxtLineNumber = AddText(slot, "TxtLineNumber", "");
    c.TxtVeFree = AddText(slot, "TxtVeFree", "");
    c.TxtVeFree->GetGameObject()->SetActive(false);
    c.BtnStartSpin = AddButton(slot, "BtnStartSpin", "Spin");
    c.BtnStartSpin->SetInteractable(false);
    c.BtnAutoSpin = AddButton(slot, "BtnAutoSpin", "Auto");
    c.BtnAutoSpinStop = AddButton(slot, "BtnAutoSpinStop", "Stop", false);
    c.BtnPlayReal = AddButton(slot, "BtnPlayReal", "Real");
    c.BtnPlayTry = AddButton(slot, "BtnPlayTry", "Trial");
    c.BtnLine = AddButton(slot, "BtnLine", "Lines");
    c.BtnBet = AddButton(slot, "BtnBet", "Bet");
    c.TxtBetValue = AddText(slot, "TxtBetValue", "");
    c.TxtTotalBet = AddText(slot, "TxtTotalBet", "");
    c.BtnBackRoom = AddButton(slot, "BtnBackRoom", "Rooms", false);
    c.BtnSanh = AddButton(slot, "BtnSanh", "Lobby");
}

// The header "Header": balance, a room's jackpot, statistics and settings.
template <class Header, class Container>
Header* BuildHeader(Platform::GameObject* slot, Container& c) {
    Platform::GameObject* node = LayoutKit::Node("Header", slot);
    auto* header = node->AddComponent<Header>();
    header->TxtBalance = AddNumber(node, "TxtBalance");
    header->TxtJackpot = AddNumber(node, "TxtJackpot");
    header->BtnJackpot = LayoutKit::AddButton(node, "BtnJackpot", "Jackpots");
    header->BtnHistory = LayoutKit::AddButton(node, "BtnHistory", "History");
    header->BtnSetting = LayoutKit::AddButton(node, "BtnSetting", "Settings");
    header->Container = &c;
    return header;
}

// One canned spin record of trial play, at twenty lines of the room's bet.
inline std::string TrialRecord(int room, int id, const char* slots, const std::string& prizes, const char* positions, int64_t won) {
    const int64_t bet = room == 1 ? 100 : room == 2 ? 1000 : 10000;
    return R"({"Account":{"GoldBalance":0},"BetValue":)" + std::to_string(bet) + R"(,"RoomID":)" + std::to_string(room) +
           R"(,"SlotInfo":{"FreeSpins":0,"LastLinesData":""},"SpinData":{"SpinID":)" + std::to_string(id) +
           R"(,"SlotsData":")" + slots + R"(","PrizesData":")" + prizes + R"(","PositionData":")" + positions +
           R"(","TotalBetValue":)" + std::to_string(bet * 20) + R"(,"PaylinePrizeValue":)" + std::to_string(won) + "}}";
}

// A room's canned results: a win of `factor` times the bet on `line` at `positions`, and a loss;
// the records end in `endOfLine`.
inline std::string TrialText(int room, const char* winSlots, int line, const char* positions, int64_t factor, const char* endOfLine) {
    const int64_t won = (room == 1 ? 100 : room == 2 ? 1000 : 10000) * factor;
    return TrialRecord(room, 1, winSlots, std::to_string(line) + ",1," + std::to_string(won), positions, won) + endOfLine +
           TrialRecord(room, 2, "1,4,6,2,7,5,3,1,6,2,4,7,5,3,1", "", "", 0) + "\n";
}

// The theme's object "<name>" (inactive until Finish) with its root and the root's hub.
template <class Root, class Hub>
Root* BuildRoot(Platform::GameObject* canvas, const std::string& name) {
    Platform::GameObject* slot = LayoutKit::Node(name, canvas, false);
    auto* root = slot->template AddComponent<Root>();
    root->Hub = slot->template AddComponent<Hub>();
    return root;
}

// A game part (the normal game, the menu) told of the screen's controller, container, reels,
// header, pay lines and trial play.
template <class Part, class View, class Container, class Reels, class Header, class Lines, class Trial>
void Attach(Part& part, View* view, Container* c, Reels* reels, Header* header, Lines* lines, Trial* trial) {
    part.Manager = view;
    part.Container = c;
    part.Reels = reels;
    part.Header = header;
    part.Lines = lines;
    part.Trial = trial;
}

// Trial play on the theme's object with each room's canned results, "<name><room>".
template <class Trial>
Trial* BuildTrial(Platform::GameObject* slot, const std::string& name, const std::function<std::string(int room)>& text) {
    auto* trial = slot->AddComponent<Trial>();
    Platform::TextAssetPtr* files[] = {&trial->TrialTextFileRoom1, &trial->TrialTextFileRoom2, &trial->TrialTextFileRoom3};
    for (int room = 1; room <= 3; ++room)
        *files[room - 1] = std::make_shared<Platform::TextAsset>(Platform::TextAsset{name + std::to_string(room), text(room)});
    return trial;
}

// The statistics window "PanelStatistic" (hidden): title, close and paging, the jackpot page of
// ten rows with its detail beside it (the detail's row template with its line and win) and the
// history page of ten rows whose stake text is `betName`; the request front on `parent`.
struct StatisticParts {
    Platform::GameObject *panel, *jackpotRows, *detail, *detailRow, *historyRows;
};
template <class Window, class Front, class JackpotRow, class HistoryRow, class DetailRow>
StatisticParts BuildStatistics(Platform::GameObject* parent, SlotViewContainer& c, const char* betName) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    Platform::GameObject* panel = SlotThemeScene::Grounded(Node("PanelStatistic", parent, false));
    // The jackpot page slides aside for its detail: the window shows only what lies in its frame.
    panel->AddComponent<Platform::RectMask2D>();
    auto* window = panel->AddComponent<Window>();
    auto* front = parent->AddComponent<Front>();
    front->PanelStatistic = panel;
    front->Window = window;
    window->Front = front;
    window->TxtTitle = AddText(panel, "TxtTitle", "");
    window->BtnClose = AddButton(panel, "BtnClose", "Close");
    window->BtnNext = AddButton(panel, "BtnNext", "Next");
    window->BtnPrev = AddButton(panel, "BtnPrev", "Previous");
    window->Loading = Node("Loading", panel, false);
    Platform::GameObject* jackpots = Node("PanelJackPot", panel, false);
    window->PanelJackPot = jackpots;
    Platform::GameObject* jackpotRows = Node("PanelContentJackpot", jackpots);
    for (int i = 1; i <= 10; ++i) {
        Platform::GameObject* row = Node("Row" + std::to_string(i), jackpotRows);
        auto* entry = row->AddComponent<JackpotRow>();
        entry->TxtTime = AddText(row, "TxtTime", "");
        entry->TxtRoom = AddText(row, "TxtRoom", "");
        entry->TxtUsername = AddText(row, "TxtUsername", "");
        entry->TxtJackNum = AddText(row, "TxtJackNum", "");
        entry->TextPrizeValue = AddText(row, "TextPrizeValue", "");
        entry->ButtonDetail = AddButton(row, "ButtonDetail", "Detail", false);
        window->ListJackpotEntry.emplace_back(entry);
    }
    Platform::GameObject* detail = Node("PanelJackpotDetail", jackpots);
    detail->GetTransform()->SetLocalPosition({1280, 0, 0});
    window->PanelContentDetail = Node("PanelContentDetail", detail);
    Platform::GameObject* detailRow = Node("DetailTemplate", detail, false);
    auto* detailEntry = detailRow->AddComponent<DetailRow>();
    detailEntry->TxtLine = AddText(detailRow, "TxtLine", "");
    detailEntry->TxtWin = AddText(detailRow, "TxtWin", "");
    window->JackpotDetailPrefab = detailEntry;
    window->BtnDetailBack = AddButton(detail, "BtnDetailBack", "Back");
    Platform::GameObject* history = Node("PanelHistory", panel, false);
    window->PanelHistory = history;
    Platform::GameObject* historyRows = Node("PanelContentHistory", history);
    for (int i = 1; i <= 10; ++i) {
        Platform::GameObject* row = Node("Row" + std::to_string(i), historyRows);
        for (const char* name : {"TxtTime", "TxtRoom", betName, "TxtResult", "TxtWin"}) AddText(row, name, "");
        window->ListHistoryEntry.emplace_back(row->AddComponent<HistoryRow>());
    }
    c.PanelStatistic = panel;
    return {panel, jackpotRows, detail, detailRow, historyRows};
}

// The four sub-game views on the theme's object, wired to the container, view manager and normal
// game, and handed to the view manager.
template <class Base, class Spin, class Auto, class Free, class Bonus, class Container, class View, class Normal>
std::tuple<Spin*, Auto*, Free*, Bonus*> BuildViews(Platform::GameObject* slot, Container* c, View* view, Normal* normal) {
    auto* spinView = slot->AddComponent<Spin>();
    auto* autoView = slot->AddComponent<Auto>();
    auto* freeView = slot->AddComponent<Free>();
    auto* bonusView = slot->AddComponent<Bonus>();
    for (Base* v : std::initializer_list<Base*>{spinView, autoView, freeView, bonusView}) {
        v->Container = c;
        v->Manager = view;
        v->NormalGame = normal;
    }
    view->ViewSpin = spinView;
    view->ViewAuto = autoView;
    view->ViewFree = freeView;
    view->ViewBonus = bonusView;
    return {spinView, autoView, freeView, bonusView};
}

// The free-spin panel with its counter and the result popup with its two texts (named by the
// theme), on a new screen component.
template <class Screen>
Screen* BuildFreeSpinScreen(Platform::GameObject* parent, const char* countName, Platform::Handle<Platform::Text> Screen::*count,
                            const char* valueName, Platform::Handle<Platform::Text> Screen::*value) {
    using LayoutKit::AddText;
    using LayoutKit::Node;
    auto* screen = parent->AddComponent<Screen>();
    screen->FreeSpinContainer = Node("FreeSpinContainer", parent, false);
    screen->ImgFreeCount = Node("ImgFreeCount", screen->FreeSpinContainer.Get(), false);
    screen->TxtCount = AddText(screen->ImgFreeCount.Get(), "TxtCount", "");
    screen->PopupResult = SlotThemeScene::Grounded(Node("PopupFreeSpinResult", parent, false));
    screen->*count = AddText(screen->PopupResult.Get(), countName, "");
    screen->*value = AddText(screen->PopupResult.Get(), valueName, "");
    return screen;
}

// Each room's symbol and blur pictures ("<prefix><room><symbols>", "<prefix><room>-blur"), room 1's
// in use.
inline void RoomPictures(SlotReelCycle& reels, const std::string& prefix, const std::string& symbols) {
    SlotReelCycle::SpriteSet* sets[] = {&reels.ListSpriteRoom1, &reels.ListSpriteRoom2, &reels.ListSpriteRoom3};
    SlotReelCycle::SpriteSet* blurs[] = {&reels.ListSpriteBlurRoom1, &reels.ListSpriteBlurRoom2, &reels.ListSpriteBlurRoom3};
    for (int room = 1; room <= 3; ++room) {
        *sets[room - 1] = Pictures(prefix + std::to_string(room) + symbols, 7);
        *blurs[room - 1] = Pictures(prefix + std::to_string(room) + "-blur", 3);
    }
    reels.ListSprite = reels.ListSpriteRoom1;
    reels.ListSpriteBlur = reels.ListSpriteBlurRoom1;
}

// The bonus screen both themes share: the board with its item template (the cover and won
// pictures named by the theme, the key, the pick and the prize plate with its text), the turn,
// multiplier and session texts, quick play, the second-level panel (empty: the theme fills it)
// and the result popup. Returns the second-level panel.
template <class Bonus, class Item>
Platform::GameObject* BuildBonusBoard(Bonus& bonus, Platform::GameObject* parent, const char* cover, const char* won) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    Platform::GameObject* screen = SlotThemeScene::Grounded(Node("BonusGameContainer", parent, false));
    bonus.BonusGameContainer = screen;
    Platform::GameObject* board = Node("PanelMinigame_1", screen);
    bonus.PanelMinigame_1 = board;
    bonus.PanelContent = Node("PanelContent", board);
    Platform::Button* template_ = AddButton(screen, "ItemTemplate", "", false);
    Platform::GameObject* host = template_->GetGameObject();
    auto* item = host->template AddComponent<Item>();
    SlotBonusItem& common = *item;
    common.Cover() = Node(cover, host, false);
    common.Won() = Node(won, host, false);
    item->ImgLose = Node("ImgLose", host, false);
    item->ImgBonus = Node("ImgBonus", host, false);
    item->ImgPrize = Node("ImgPrize", host, false);
    item->TxtPrizeValue = AddText(item->ImgPrize.Get(), "TxtPrizeValue", "");
    bonus.PrefabBtn = item;
    bonus.TxtTurnCount = AddText(screen, "TxtTurnCount", "");
    bonus.TxtMultiplier = AddText(screen, "TxtMultiplier", "");
    bonus.TxtSession = AddText(screen, "TxtSession", "");
    bonus.BtnQuickPlay = AddButton(screen, "BtnQuickPlay", "Quick play");
    Platform::GameObject* pick = Node("PanelMinigame_2", screen, false);
    bonus.PanelMinigame_2 = pick;
    Platform::GameObject* result = Node("PopUpResult", screen, false);
    bonus.PopUpResult = result;
    bonus.TxtTotalPrizeValue = AddText(result, "TxtTotalPrizeValue", "");
    bonus.BtnClose = AddButton(result, "BtnClose", "Close");
    return pick;
}

// A message dialog: its text, OK and close.
inline MessageConfirm* BuildDialog(Platform::GameObject* parent, const std::string& name) {
    return SlotThemeScene::BuildDialog(parent, name, "Close");
}

// The settings window "PanelSetting": three pairs of switch buttons and a close button; the
// notification switch shows and hides `ticker`.
template <class Setting>
Platform::GameObject* BuildSetting(Platform::GameObject* parent, Platform::GameObject* ticker) {
    Platform::GameObject* panel = SlotThemeScene::Grounded(LayoutKit::Node("PanelSetting", parent, false));
    LayoutKit::AddButton(panel, "BtnClose", "Close");
    for (const char* name : {"ButtonSoundON", "ButtonSoundOFF", "ButtonNotifyON", "ButtonNotifyOFF", "ButtonRungON", "ButtonRungOFF"})
        LayoutKit::AddButton(panel, name, "");
    panel->Find("ButtonSoundOFF")->SetActive(false);
    panel->Find("ButtonNotifyOFF")->SetActive(false);
    panel->Find("ButtonRungON")->SetActive(false);
    panel->AddComponent<Setting>()->PanelVinhdanh = ticker;
    return panel;
}

// The settings window and the two dialogs of the theme's object.
template <class Setting>
void BuildWindows(Platform::GameObject* slot, SlotViewContainer& c) {
    c.PanelSetting = BuildSetting<Setting>(slot, c.PanelVinhdanh.Get());
    c.PopupConfirm = BuildDialog(slot, "PopupConfirm");
    c.PopupNotifyQuit = BuildDialog(slot, "PopupNotifyQuit");
}

// Cell k's centre: five reels 150 apart, three rows 150 apart, centred on the reels.
using SlotThemeScene::CellCentre;

// The pay lines under `name`: "L<n>" with its head marker "<n>" beside the line's first cell (left
// of the reels for lines 1..10, right for 11..20) and "Points/P<k>" at the cell centres, all from
// one origin, and the segment template "ImgLine". Returns the drawer, its object still inactive.
template <class Drawer>
Drawer* BuildLines(Platform::GameObject* parent, const std::string& name) {
    Platform::GameObject* root = LayoutKit::Node(name, parent, false);
    Platform::GameObject* points = LayoutKit::Node("Points", root);
    for (int k = 1; k <= SlotLineGeometry::PointCount; ++k)
        LayoutKit::Node("P" + std::to_string(k), points)->GetTransform()->SetLocalPosition(CellCentre(k));
    for (int n = 1; n <= SlotLineGeometry::LineCount; ++n) {
        Platform::GameObject* line = LayoutKit::Node("L" + std::to_string(n), root);
        const Platform::Vector3 first = CellCentre(SlotLineGeometry::Lines()[n - 1][1]);
        const float side = n <= 10 ? -1.0f : 1.0f;
        Platform::GameObject* head = LayoutKit::Node(std::to_string(n), line);
        head->GetTransform()->SetLocalPosition({first.x + side * 110.0f, first.y, 0});
        head->AddComponent<Platform::Image>();
    }
    Platform::GameObject* segment = LayoutKit::Node("ImgLine", root, false);
    auto* drawer = root->AddComponent<Drawer>();
    drawer->ImgLine = segment->AddComponent<Platform::Image>();
    return drawer;
}

// The pay-line picker "PanelSelectLine" (hidden): its toggles' container, the toggle template
// "LineTemplate" with the theme's `Line`, the four shortcuts and the close button.
template <class Picker, class Line>
Picker* BuildLinePicker(Platform::GameObject* parent) {
    Platform::GameObject* panel = SlotThemeScene::Grounded(LayoutKit::Node("PanelSelectLine", parent, false));
    auto* picker = panel->AddComponent<Picker>();
    picker->PanelContent = LayoutKit::Node("PanelContent", panel);
    Platform::Button* template_ = LayoutKit::AddButton(panel, "LineTemplate", "", false);
    auto* line = template_->GetGameObject()->template AddComponent<Line>();
    line->lineImage = template_->GetGameObject()->template GetComponent<Platform::Image>();
    picker->PrefabBtn = line;
    picker->BtnAll = LayoutKit::AddButton(panel, "BtnAll", "All");
    picker->BtnChan = LayoutKit::AddButton(panel, "BtnChan", "Even");
    picker->BtnLe = LayoutKit::AddButton(panel, "BtnLe", "Odd");
    picker->BtnCancel = LayoutKit::AddButton(panel, "BtnCancel", "None");
    picker->BtnClose = LayoutKit::AddButton(panel, "BtnClose", "Close");
    return picker;
}

// The honour ticker on `panel`: its strip "PanelContent" and the line template.
inline KMXVinhdanhManager* BuildTicker(Platform::GameObject* panel) {
    // Lines wait at the strip's far end for their turn: the strip shows only what lies on it.
    panel->AddComponent<Platform::RectMask2D>();
    Platform::GameObject* content = LayoutKit::Node("PanelContent", panel);
    Platform::GameObject* line = LayoutKit::Node("VinhdanhTemplate", panel, false);
    auto* object = line->AddComponent<KMXVinhdanhObject>();
    object->Line = line->AddComponent<Platform::Text>();
    line->GetTransform()->SetSizeDelta({600, 40});
    auto* ticker = panel->AddComponent<KMXVinhdanhManager>();
    ticker->PanelContent = content;
    ticker->VinhdanhPrefab = object;
    return ticker;
}

}  // namespace SlotSceneKit

/*
 * Builds the slot screen's whole object tree in code and connects it to the components that run
 * it. BuildTheme makes the frame, then works through the header, reels, buttons and panels,
 * calling a builder for each larger panel; builders create named nodes and add the components that
 * use them. References shared between parts are kept on the view container and the view manager.
 * The frame is finished last, when these are set. The same layout serves the theme's own scene and
 * the multi-slot screen, and Register announces it to both.
 */
#include "slots/themes_a/dizuzad/DizuzadScene.h"

#include <vector>

#include "core/MessageConfirm.h"
#include "core/TextNumberHelper.h"
#include "lobby/GuideManager.h"
#include "lobby/LayoutKit.h"
#include "platform/look/Layouts.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/DizuzadHub.h"
#include "slots/engine/SlotThemeScene.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/InputField.h"
#include "slots/themes_a/dizuzad/AutoSpinManager.h"
#include "slots/themes_a/dizuzad/AutoSpinView.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/EffectManager.h"
#include "slots/themes_a/dizuzad/OLPDrawLine.h"
#include "slots/themes_a/dizuzad/BonusGameView.h"
#include "slots/themes_a/dizuzad/BonusManager.h"
#include "slots/themes_a/dizuzad/CountDownTimer.h"
#include "slots/themes_a/dizuzad/FreeSpinManager.h"
#include "slots/themes_a/dizuzad/FreeSpinView.h"
#include "slots/themes_a/dizuzad/Setting.h"
#include "slots/themes_a/dizuzad/StatisticManager.h"
#include "slots/themes_a/dizuzad/VinhdanhManager.h"
#include "slots/themes_a/dizuzad/TichLuyManager.h"
#include "slots/themes_a/dizuzad/X2GameView.h"
#include "slots/themes_a/dizuzad/X2Manager.h"
#include "slots/themes_a/dizuzad/SoundManager.h"
#include "slots/engine/TextValueUpDown.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/SlotThemeSoundBundle.h"
#include "slots/themes_a/dizuzad/DizuzadTrialManager.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_a/dizuzad/NormalGameManager.h"
#include "slots/themes_a/dizuzad/SpinManager.h"
#include "slots/themes_a/dizuzad/SpinView.h"
#include "slots/themes_a/dizuzad/TopHeaderManager.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

using Platform::GameObject;

namespace {

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using SlotThemeScene::AddImage;
using SlotThemeScene::AddNumber;
using SlotThemeScene::CellCentre;

// Fills the reel manager's lists in the order its indexes expect: sprites by symbol id, cells by
// their place in the window. Passed to BuildNormalGame as a callback, so its signature has to fit
// that call.
void BuildReels(GameObject* parent, Dizuzad::SpinManager* reels) {
    using Dizuzad::SpinManager;
    // Symbol ids start at 1 and the list at 0, so the sprite of id 7 is ListSprite[6].
    for (int id = 1; id <= Dizuzad::Model::SpinData::SymbolCount; ++id)
        reels->ListSprite.push_back(Platform::Sprite::Make("symbol-" + std::to_string(id), {150, 150}));
    // The cells are filled reel by reel, not in index order, so the list needs its full size
    // before the loops assign into it.
    reels->ListItem.resize(Dizuzad::Model::SpinData::CellCount);
    for (int r = 0; r < SpinManager::Reels; ++r) {
        GameObject* reel = Node("Reel" + std::to_string(r + 1), parent);
        GameObject* still = Node("Still", reel);
        reels->PrimaryObj[r] = still;
        reels->SecondaryObj[r] = AddImage(reel, "Strip", false)->GetGameObject();
        // Reel r holds cells r, r + 5 and r + 10; the scene's first picture is the default window.
        for (int row = 0; row < 3; ++row) {
            // Cells are numbered row by row. Reel 1 in row 2 gives 1 + 2 * 5 = 11, and its node
            // carries the 1-based name "Cell12".
            const int cell = r + row * SpinManager::Reels;
            Platform::Image* image = AddImage(still, "Cell" + std::to_string(cell + 1));
            image->SetSprite(reels->ListSprite[SpinManager::DefaultSymbols[cell] - 1]);
            reels->ListItem[cell] = image;
        }
    }
}

// Makes a text that steps through a fixed list of captions, starting on the first; an empty list
// starts with an empty text. The selector sits on the text's own object, so hiding that object
// hides both.
TextValueUpDown* AddValueText(GameObject* parent, const std::string& name, std::vector<std::string> values,
                                               bool active = true) {
    Platform::Text* text = AddText(parent, name, values.empty() ? "" : values.front());
    text->GetGameObject()->SetActive(active);
    auto* selector = text->GetGameObject()->AddComponent<TextValueUpDown>();
    selector->content = text;
    // The list is moved only here, after its first entry has been read for the caption.
    selector->values = std::move(values);
    return selector;
}

// Builds the auto-spin settings and returns the manager through the reference parameter. The
// manager's container is not set here: BuildTheme does that after the call.
void BuildAutoPanel(GameObject* slot, Dizuzad::Managers::AutoSpinManager*& manager) {
    using Dizuzad::Managers::AutoSpinManager;
    GameObject* panel = SlotThemeScene::Grounded(Node("PanelAutoSetting", slot, false));
    manager = panel->AddComponent<AutoSpinManager>();
    // One button per entry and in the same order, so a button's index in ButtonAutoNumber is also
    // the index of its count in NumAutoSpinTimes.
    for (int32_t count : AutoSpinManager::NumAutoSpinTimes)
        manager->ButtonAutoNumber.emplace_back(AddButton(panel, "BtnAuto" + std::to_string(count), std::to_string(count)));
    manager->Active = Platform::Sprite::Make("auto-active", {120, 60});
    manager->InActive = Platform::Sprite::Make("auto-inactive", {120, 60});
    manager->BtnAutoClient = AddButton(panel, "BtnAutoClient", "Client");
    manager->BtnAutoServer = AddButton(panel, "BtnAutoServer", "Server");
    manager->TextNoteC = AddText(panel, "TextNoteC", "The client plays each spin");
    manager->TextNoteS = AddText(panel, "TextNoteS", "The server plays the series");
    manager->InputHigher = LayoutKit::AddInput(panel, "InputHigher", "Balance at least", false);
    manager->InputLower = LayoutKit::AddInput(panel, "InputLower", "Balance below", false);
    manager->InputBigWin = LayoutKit::AddInput(panel, "InputBigWin", "Big win", false);
    // Each condition has an "on" and an "off" button for its two states. The "on" ones are created
    // hidden and the "off" ones shown, so the panel opens with the four conditions off.
    manager->BtnBigWinOn = AddButton(panel, "BtnBigWinOn", "Big win: on", false);
    manager->BtnBigWinOff = AddButton(panel, "BtnBigWinOff", "Big win: off");
    manager->BtnJackPotOn = AddButton(panel, "BtnJackPotOn", "Jackpot: on", false);
    manager->BtnJackPotOff = AddButton(panel, "BtnJackPotOff", "Jackpot: off");
    manager->BtnBalanceHighOn = AddButton(panel, "BtnBalanceHighOn", "Balance at least: on", false);
    manager->BtnBalanceHighOff = AddButton(panel, "BtnBalanceHighOff", "Balance at least: off");
    manager->BtnBalanceLowOn = AddButton(panel, "BtnBalanceLowOn", "Balance below: on", false);
    manager->BtnBalanceLowOff = AddButton(panel, "BtnBalanceLowOff", "Balance below: off");
    manager->BtnAutoSpin = AddButton(panel, "BtnAutoSpin", "Start");
    manager->BtnClose = AddButton(panel, "BtnClose", "X");
}

// The double-up panel: four shield places, the shield template, the step's figures and buttons,
// and the closing pop-up.
void BuildX2(GameObject* panel, Dizuzad::X2Manager* x2) {
    GameObject* content = Node("PanelContent", panel);
    x2->PanelContent = content;
    for (int i = 0; i < Dizuzad::X2Manager::Items; ++i) {
        GameObject* place = Node("Place" + std::to_string(i), panel);
        // Spreads the places evenly about the centre: with four of them x is -240, -80, 80 and
        // 240.
        place->GetTransform()->SetLocalPosition({-240.0f + 160.0f * static_cast<float>(i), 0, 0});
        x2->listObject.emplace_back(place);
    }
    // A hidden pattern for the shields. Picture, button and item component share this one object,
    // so a copy of it brings all three along.
    GameObject* shield = Node("Shield", panel, false);
    shield->AddComponent<Platform::Image>();
    shield->AddComponent<Platform::Button>();
    shield->AddComponent<Dizuzad::X2ItemObject>();
    x2->ItemTemplate = shield;
    x2->SprMiniItem1 = Platform::Sprite::Make("x2-win", {140, 160});
    x2->SprMiniItem2 = Platform::Sprite::Make("x2-lose", {140, 160});
    // Starts hidden while "Collect" is shown; the two are switched separately.
    x2->BtnX2 = AddButton(panel, "BtnX2", "Double again", false);
    x2->BtnStop = AddButton(panel, "BtnStop", "Collect");
    x2->TxtNotify = AddText(panel, "TxtNotify", "");
    x2->TxtstartBetValue = AddNumber(panel, "TxtstartBetValue");
    x2->TxtX2Value = AddNumber(panel, "TxtX2Value");
    GameObject* popup = Node("PanelPopUpResult", panel, false);
    x2->PanelPopUpResult = popup;
    x2->TxtResult = AddText(popup, "TxtResult", "");
}

// The accumulate meter: nine covers, the two angels, the count-down and the revenue line.
void BuildMeter(GameObject* slot) {
    // The panel is created inactive and switched on in the last line, so that the meter and its
    // children do not come alive before the handles below are set.
    GameObject* panel = Node("Tichluy", slot, false);
    auto* meter = panel->AddComponent<Dizuzad::TichLuyManager>();
    for (int i = 1; i <= Dizuzad::TichLuyManager::Positions; ++i) {
        Platform::Image* cover = AddImage(panel, "Cover" + std::to_string(i));
        // The loop starts at 1, so the nine covers run from x = -300 to x = 500 in steps of 100,
        // and cover n is ImagesTichLuy[n - 1].
        cover->GetTransform()->SetLocalPosition({-400.0f + 100.0f * static_cast<float>(i), 300, 0});
        meter->ImagesTichLuy.emplace_back(cover);
    }
    meter->AngelGold = AddImage(panel, "AngelGold")->GetGameObject();
    meter->AngelFly = AddImage(panel, "AngelFly", false)->GetGameObject();
    GameObject* countDown = Node("CountDown", panel, false);
    // CountDownTimer::OnEnable finds its texts by exactly these names; a renamed node would leave
    // that part of the time without a text.
    for (const char* name : {"TextHour", "TextMin", "TextSec"}) AddText(countDown, name, "");
    // Added while the node is inactive. The count-down therefore starts only when the node is
    // shown, which also gives the player record time to arrive.
    countDown->AddComponent<Dizuzad::CountDownTimer>();
    meter->CountDown = countDown;
    meter->TextRevenue = AddText(panel, "TextRevenue", "");
    meter->TextResult = AddText(panel, "TextResult", "");
    panel->SetActive(true);
}

// The free-spin frame with its count and the series' result pop-up.
void BuildFreeSpin(GameObject* slot) {
    GameObject* frame = Node("FreeSpin", slot);
    // The manager sits on the frame, which stays active, and not on the container or the pop-up,
    // which are shown and hidden. Hiding either of them leaves the manager running.
    auto* manager = frame->AddComponent<Dizuzad::Managers::FreeSpinManager>();
    manager->FreeSpinContainer = Node("FreeSpinContainer", frame, false);
    manager->TxtCount = AddText(manager->FreeSpinContainer.Get(), "TxtCount", "");
    GameObject* popup = SlotThemeScene::FreeSpinResultPopup(frame);
    manager->PopupResult = popup;
    AddText(popup, "TxtCountCaption", "Spins played");
    manager->TxtCountResult = AddText(popup, "TxtCountResult", "");
    manager->TxtGold = AddText(popup, "TxtGold", "");
    manager->BtnClose = AddButton(popup, "BtnClose", "X");
}

// The bonus game's panel: stage 1 with the creature, twelve attack points, the award and the
// countdown; stage 2 with three coins; the result panel; the way back to the lobby.
Dizuzad::Managers::BonusManager* BuildBonus(GameObject* panel) {
    // Builds the two stages as sibling panels with only the first one shown, so the game moves on
    // by switching panels instead of rebuilding them.
    GameObject* stage1 = Node("PanelMinigame_1", panel);
    AddImage(stage1, "Bocap");
    GameObject* points = Node("AttackPoints", stage1);
    // Attack points are named from 1 to 12, while the coins of stage 2 are named from 0 to 2. Keep
    // the two ranges apart when turning a name into an index.
    for (int n = 1; n <= Dizuzad::Managers::BonusManager::AttackPoints; ++n) {
        Platform::Button* point = AddButton(points, "Btn" + std::to_string(n), std::to_string(n));
        // BonusObject::Init looks for "ImgBlood" below its own object, so the mark has to be a
        // child of the point's button and keep this name.
        AddImage(point->GetGameObject(), "ImgBlood", false);
    }
    AddNumber(Node("TxtAward", stage1), "TxtAwardPrize");
    AddText(stage1, "TxtHitPrize", "")->GetTransform()->SetLocalPosition({0, -220, 0});
    AddText(Node("ImgTimer", stage1, false), "TxtTimer", "");
    GameObject* stage2 = Node("PanelMinigame_2", panel, false);
    AddText(stage2, "TxtAwarded", "");
    GameObject* content = Node("PanelContent", stage2);
    for (int k = 0; k < Dizuzad::Managers::BonusManager::Coins; ++k) {
        const std::string n = std::to_string(k);
        AddButton(content, "BtnItem_" + n, "Coin " + n);
        AddText(content, "TxtMultiplier_" + n, "");
        // The flame is a sibling of the coin's button, not its child, so it can be shown or hidden
        // whatever the state of the button.
        Node("Flame" + n, content, false);
    }
    GameObject* result = Node("PanelResult", panel, false);
    AddText(result, "TxtResultValue", "");
    AddButton(result, "BtnClose", "Close");
    AddButton(panel, "BtnLobby", "Lobby");
    // Added last, when the whole tree below the panel exists. None of the manager's handles is set
    // in this builder.
    return panel->AddComponent<Dizuzad::Managers::BonusManager>();
}

// The statistics panel: the two tables of ten rows with their headings, the three tabs, paging.
void BuildStatistic(GameObject* panel) {
    auto* m = panel->AddComponent<Dizuzad::Managers::StatisticManager>();
    // Each entry pairs the address of a manager's button field with the node name and caption of
    // its tab, so the buttons are tied to their fields in one table.
    m->Build(false, {{&m->BtnStatisticJackpot, "BtnStatisticJackpot", "Jackpot"},
                     {&m->BtnStatisticTichLuy, "BtnStatisticTichLuy", "Treasure"},
                     {&m->BtnStatisticKhac, "BtnStatisticKhac", "Other"}});
}

// The honours ticker: the row template under the panel's content.
void BuildVinhdanh(GameObject* panel) {
    // Rows wait at the strip's far end for their turn: the strip shows only what lies on it.
    panel->AddComponent<Platform::RectMask2D>();
    auto* ticker = panel->AddComponent<Dizuzad::VinhdanhManager>();
    GameObject* content = Node("PanelContent", panel);
    ticker->PanelContent = content;
    // The template lies beside PanelContent and not inside it, so it does not count among the
    // content's rows. It is hidden, and copies made from it have to be switched on.
    GameObject* row = Node("VinhdanhTemplate", panel, false);
    row->GetTransform()->SetSizeDelta({600, 40});
    row->AddComponent<Platform::Text>();
    // The handle refers to the row's component and not to its node. The text is added first, so
    // the component finds it on its own object.
    ticker->VinhdanhTemplate = row->AddComponent<Dizuzad::VinhdanhObject>();
}

// The cells a pay line passes, row by row: its path's cells and, where two of them lie reels apart,
// the cell of each reel between on the straight run from one to the other (line 1's path is only
// its two ends, the whole middle row between them).
std::vector<bool> LineCells(const std::vector<int>& path) {
    // Path entry 0 is the line's id and the rest are 1-based cells. For {1, 6, 10} the loop lights
    // indexes 5 and 9, both in row 1, and fills 6, 7 and 8 between them.
    constexpr int reels = Dizuzad::SpinManager::Reels;
    std::vector<bool> lit(Dizuzad::Model::SpinData::CellCount, false);
    for (size_t i = 1; i < path.size(); ++i) {
        lit[static_cast<size_t>(path[i] - 1)] = true;
        // The last cell has no successor to run to; without this the next line would read past the
        // end of the path.
        if (i + 1 == path.size()) break;
        const int a = path[i] - 1, b = path[i + 1] - 1;
        const int reelA = a % reels, rowA = a / reels, reelB = b % reels, rowB = b / reels;
        // Paths may run to the left as well. Two successive cells must lie on different reels,
        // since the row below is divided by their distance; on neighbouring reels the loop has
        // nothing to fill.
        const int step = reelB > reelA ? 1 : -1;
        for (int reel = reelA + step; reel != reelB; reel += step) {
            // Whole-number division cuts the fraction off, so the run keeps to the starting row
            // longer. From cell 1 to cell 15 the rows are 0, 0, 1, 1, 2, which lights cells 1, 2,
            // 8, 9 and 15.
            const int row = rowA + (rowB - rowA) * (reel - reelA) / (reelB - reelA);
            lit[static_cast<size_t>(row * reels + reel)] = true;
        }
    }
    return lit;
}

// The guide: three pages (the 25 pay lines' paths, the stakes and prizes, the sub-games) paged
// with previous and next, on a ground that takes the taps. Its look is a file of its own, so the
// theme's scene and the multi-slot screen's copy of it read alike.
void BuildGuide(GameObject* panel) {
    // The page manager sits on the outer panel, while pages, buttons and the look belong to the
    // inner "Guide" node. Only that node is passed to the layout.
    auto* pages = panel->AddComponent<GuideManager>();
    GameObject* guide = Node("Guide", panel);
    guide->AddComponent<Platform::Image>();
    AddText(guide, "TxtTitle", "Guide");
    GameObject* lines = Node("PageLines", guide);
    AddText(lines, "TxtCaption", "The 25 pay lines: a line pays for the symbols on its lit cells");
    GameObject* grid = Node("Lines", lines);
    // The boards are drawn from the same paths as the pay lines in play, so a changed path shows
    // up in the guide without an edit here.
    for (const std::vector<int>& path : Dizuzad::OLPDrawLine::Paths()) {
        GameObject* board = Node("Line" + std::to_string(path.front()), grid);
        AddText(board, "TxtId", std::to_string(path.front()));
        GameObject* cells = Node("Cells", board);
        // Adds one picture for each cell of the window, lit or not, in reading order. The unlit
        // ones are needed too: they keep the lit ones in their right places on the board.
        for (bool on : LineCells(path)) AddImage(cells, on ? "On" : "Off");
    }
    GameObject* rules = Node("PageRules", guide);
    AddText(rules, "TxtCaption", "Stakes and prizes");
    AddText(rules, "TxtText",
            "Bet per line: 100, 1.000 or 10.000 (Bet). Lines: 1 to 25 (Lines; hold to step on). The total bet is the "
            "bet per line times the lines.\n"
            "A win of 100 times the bet per line or more is a big win; a jackpot line wins the room's jackpot.\n"
            "In the 100 room a free ticket plays one spin on all 25 lines.\n"
            "Hold Spin to set up auto spin: a number of spins and when to stop.\n"
            "Try plays on a trial balance and stakes nothing.");
    GameObject* games = Node("PageGames", guide);
    AddText(games, "TxtCaption", "Bonus games");
    AddText(games, "TxtText",
            "Bonus game: hit the creature at its points, each hit adds to the award; then pick one of three coins, "
            "which multiplies the award by X1 to X5.\n"
            "Free spins cost nothing; at the end the spins played and the total won are shown.\n"
            "Double up (X2): after a win, break one of four shields. A win raises the amount to 1,99 times, a loss "
            "loses it; up to three steps, or collect at any time.\n"
            "Treasure meter: real spins fill its nine places in time; the ninth pays its prize.");
    // The order here is the order of paging.
    pages->Pages = {lines, rules, games};
    pages->BtnPrev = AddButton(guide, "BtnPrev", "<");
    pages->BtnNext = AddButton(guide, "BtnNext", ">");
    pages->BtnClose = AddButton(guide, "BtnClose", "X");
    // Comes last because the layout is applied to the finished tree; nodes added after this line
    // would miss it.
    Platform::Layouts::Apply(guide, "Slots/DizuzadGuide");
}

}  // namespace

// Canned spins for trial play, one JSON record per line, each with 15 symbols and a stake of 2500,
// which is 100 on each of 25 lines. The first pays 2500, the second nothing and the third 10000,
// which is 100 times the bet per line and so reaches the guide's big win. None brings free spins.
// The text is built once and returned by reference.
const std::string& DizuzadScene::TrialText() {
    static const std::string text =
        R"({"SpinData":{"SpinID":1,"TotalLines":25,"SlotsData":"3,3,3,7,9,1,5,8,2,6,10,4,11,7,2","PrizesData":"1,1,2500;","PositionData":"1,2,3;","TotalBetValue":2500,"PayLinePrizeValue":2500},"SlotInfo":{"FreeSpins":0}})"
        "\n"
        R"({"SpinData":{"SpinID":2,"TotalLines":25,"SlotsData":"1,8,11,4,5,6,7,8,9,10,2,5,9,4,3","PrizesData":"","PositionData":"","TotalBetValue":2500,"PayLinePrizeValue":0},"SlotInfo":{"FreeSpins":0}})"
        "\n"
        R"({"SpinData":{"SpinID":3,"TotalLines":25,"SlotsData":"6,6,6,6,2,1,8,3,9,10,4,5,7,11,2","PrizesData":"6,2,10000;","PositionData":"6,7,8,9;","TotalBetValue":2500,"PayLinePrizeValue":10000},"SlotInfo":{"FreeSpins":0}})"
        "\n";
    return text;
}

namespace {

// The theme's layout, in a canvas of its own (`into` none) or in the multi-slot screen's.
void BuildTheme(GameObject* into) {
    using namespace Dizuzad;
    // The root, its hub and the screen controller on one object, inactive until the layout is done.
    SlotThemeScene::Frame<Dizuzad::DizuzadManager, DizuzadHub, View::ViewManager, View::ViewContainer, Managers::MenuManager,
                          DizuzadTrialManager>
        frame("Dizuzad", DizuzadScene::TrialText(), into);
    GameObject* slot = frame.slot;
    auto* view = frame.view;
    auto* container = frame.container;

    GameObject* header = Node("Header", slot);
    auto* top = header->AddComponent<Managers::TopHeaderManager>();
    top->TxtBalance = AddText(header, "TxtBalance", "");
    // The balance can be reached in two ways, as plain text and as a counting number, and both
    // write to the same text component.
    top->BalanceNumber = top->TxtBalance->GetGameObject()->AddComponent<TextNumberHelper>();
    top->BalanceNumber->number = top->TxtBalance;
    GameObject* jackpot = Node("TxtJackpot", header);
    auto* jackpotNumber = jackpot->AddComponent<TextNumberHelper>();
    jackpotNumber->number = jackpot->AddComponent<Platform::Text>();
    top->TxtJackpot = jackpotNumber;
    view->Header = top;

    // Filled by BuildNormalGame through the pointer; the win marks below need it as their parent,
    // so they can only be made after that call.
    GameObject* reelsObject = nullptr;
    auto* normalGame = frame.BuildNormalGame<Managers::NormalGameManager, View::SpinView, SpinManager, OLPDrawLine>(
        Model::SpinData::CellCount, BuildReels, &reelsObject);
    // CellCentre takes the 1-based cell number, while the list is filled from 0: the mark of cell
    // 1 is ObjWinSlots[0].
    for (int cell = 1; cell <= Model::SpinData::CellCount; ++cell) {
        Platform::Image* win = AddImage(reelsObject, "Win" + std::to_string(cell), false);
        win->GetTransform()->SetLocalPosition(CellCentre(cell));
        normalGame->ObjWinSlots.emplace_back(win->GetGameObject());
    }
    view->ViewAuto = slot->AddComponent<View::AutoSpinView>();
    slot->AddComponent<SoundManager>()->AddSources(Platform::GameObject::Create("Sounds", slot), "dz_", Sound::Sound_Button_Auto,
                                                   Sound::BackgroundMusic, true);  // the music plays from the start
    auto* effects = slot->AddComponent<EffectManager>();
    effects->Container = container;
    view->Effects = effects;
    // The shared builder calls this back with its own maker for effect nodes, and the theme adds
    // the one effect that is its own, the accumulate prize with its value text.
    SlotThemeScene::BuildEffects(slot, effects, [effects](auto effect) {
        effects->EffectAccumulate = effect("EffectAccumulate");
        effects->TxtAccumulateValue = AddText(effects->EffectAccumulate.Get(), "TxtAccumulateValue", "");
    });

    container->TxtMaphien = AddText(slot, "TxtMaphien", "#");
    container->TxtWin = AddText(slot, "TxtWin", "0");
    container->TxtPrizeValue = AddNumber(slot, "TxtPrizeValue");
    container->TxtLineNumber = AddText(slot, "TxtLineNumber", "");
    // The dots separate thousands: "1.000" is one thousand. These are the three stakes the guide
    // names.
    container->TxtBetValue = AddValueText(slot, "TxtBetValue", {"100", "1.000", "10.000"});
    container->TxtTotalBetValue = AddValueText(slot, "TxtTotalBetValue", {"2.500", "2.500", "2.500"});
    // Created hidden, unlike the bet texts, because it has a meaning only during an auto-spin
    // series.
    container->TxtNumAutoSpin = AddValueText(slot, "TxtNumAutoSpin", {"5", "10", "25", "100", "500", "1000", "5000"}, false);
    container->BtnStartSpin = AddButton(slot, "BtnStartSpin", "Spin");
    // The spin and line buttons act on press and release (hold for the auto panel, hold to repeat).
    container->BtnXSpin = container->BtnStartSpin->GetGameObject()->AddComponent<ButtonMultiEvent>();
    // Stop, "Quick on" and "Real" start hidden and their counterparts shown, so the screen opens
    // at rest, with quick spin off and real play on.
    container->BtnStopSpin = AddButton(slot, "BtnStopSpin", "Stop", false);
    container->BtnQuickSpinOn = AddButton(slot, "BtnQuickSpinOn", "Quick on", false);
    container->BtnQuickSpinOff = AddButton(slot, "BtnQuickSpinOff", "Quick off");
    container->BtnPlayTry = AddButton(slot, "BtnPlayTry", "Try");
    container->BtnPlayReal = AddButton(slot, "BtnPlayReal", "Real", false);
    container->BtnX2 = AddButton(slot, "BtnX2", "X2");
    container->BtnLine = AddButton(slot, "BtnLine", "Lines");
    container->BtnXLineNum = container->BtnLine->GetGameObject()->AddComponent<ButtonMultiEvent>();
    container->BtnBet = AddButton(slot, "BtnBet", "Bet");
    container->BtnSanh = AddButton(slot, "BtnSanh", "Lobby");
    container->ImgPlayTry = AddImage(slot, "ImgPlayTry", false);
    container->ImgVefree = AddImage(slot, "ImgVefree", false);
    // A child of the picture, so the free-ticket count appears and disappears together with it.
    container->TxtVefree = AddText(container->ImgVefree->GetGameObject(), "TxtVefree", "");
    container->PopupConfirm = SlotThemeScene::BuildDialog(slot, "PopupConfirm");
    container->PopupNotifyQuit = SlotThemeScene::BuildDialog(slot, "PopupNotifyQuit");
    container->PanelMask = Node("PanelMask", slot, false);
    container->BtnSetting = AddButton(slot, "BtnSetting", "Settings");
    container->BtnGuide = AddButton(slot, "BtnGuide", "Guide");
    container->PanelVinhdanh = Node("PanelVinhdanh", slot);
    BuildVinhdanh(container->PanelVinhdanh.Get());
    container->BtnHistory = AddButton(slot, "BtnHistory", "History");
    container->BtnStatistic = AddButton(slot, "BtnStatistic", "Statistics");
    container->PanelStatistic = SlotThemeScene::Grounded(Node("PanelStatistic", slot, false));
    BuildStatistic(container->PanelStatistic.Get());
    container->PanelSetting = SlotThemeScene::Grounded(Node("PanelSetting", slot, false));
    SlotThemeScene::BuildSetting<Setting>(container->PanelSetting.Get(), container);
    container->PanelGuide = Node("PanelGuide", slot, false);
    BuildGuide(container->PanelGuide.Get());
    // Only the empty panel is made here; BuildX2 fills it further down, together with its manager.
    container->PanelX2Game = SlotThemeScene::Grounded(Node("PanelX2Game", slot, false));
    view->ViewX2 = slot->AddComponent<View::X2GameView>();
    BuildMeter(slot);
    container->PanelBonusGame = SlotThemeScene::Grounded(Node("PanelBonusGame", slot, false));
    view->ViewBonus = slot->AddComponent<View::BonusGameView>();
    // Needs PanelBonusGame from two lines above. The view manager keeps the returned manager, so
    // other code reaches the bonus game without searching the tree.
    view->Bonus = BuildBonus(container->PanelBonusGame.Get());
    view->ViewFreeSpin = slot->AddComponent<View::FreeSpinView>();
    BuildFreeSpin(slot);
    BuildX2(container->PanelX2Game.Get(), container->PanelX2Game->AddComponent<X2Manager>());
    // BuildAutoPanel sets this through its reference parameter; the lines after the call rely on
    // it.
    Managers::AutoSpinManager* autoManager = nullptr;
    BuildAutoPanel(slot, autoManager);
    autoManager->container = container;
    view->AutoManager = autoManager;
    container->PanelAutoSetting = autoManager->GetGameObject();
    // Must stay the last step. The screen's start code reads the container and the view manager,
    // so whatever they refer to has to be in place before the frame is finished.
    frame.Finish();
}

}  // namespace

// The theme on its own: passing no parent makes BuildTheme use a canvas of its own. The sounds are
// placed here and not in BuildTheme, so a build into the multi-slot screen does not place them.
void DizuzadScene::Build() {
    BuildTheme(nullptr);
    SlotThemeSoundBundle::Place(CanvasName);  // the theme's sounds
}

// Only stores the two ways to build; nothing is created until a scene or a multi-slot canvas is
// asked for. The second entry takes BuildTheme itself, because that screen supplies the parent
// object.
void DizuzadScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
    MultiSlotManager::RegisterThemeCanvas(CanvasName, &BuildTheme);
}

/*
 * Builds the whole screen in code: a frame with root, hub, view, container and menu, then the
 * header, reels, buttons, panels and sub-games hung on its slot object. BuildTheme runs the steps
 * in order, and the helpers make their objects and store them in the fields of the manager that
 * will drive them. Register hands the same builder to the scene manager, through Build, and to the
 * multi-slot screen, so a change to the layout reaches both. The frame is finished last, when the
 * references its components read are in place.
 */
#include "slots/themes_a/dancing/DancingSlotScene.h"

#include "core/MessageConfirm.h"
#include "core/TextNumberHelper.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/DancingHub.h"
#include "slots/engine/SlotThemeScene.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/SlotThemeSoundBundle.h"
#include "slots/themes_a/dancing/DCDrawLine.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/DancingTrialManager.h"
#include "slots/themes_a/dancing/EffectManager.h"
#include "slots/themes_a/dancing/MenuManager.h"
#include "slots/themes_a/dancing/NormalGameManager.h"
#include "slots/themes_a/dancing/Setting.h"
#include "slots/themes_a/dancing/SoundManager.h"
#include "slots/themes_a/dancing/SpinManager.h"
#include "slots/themes_a/dancing/SpinView.h"
#include "slots/themes_a/dancing/BonusGameView.h"
#include "slots/themes_a/dancing/BonusManager.h"
#include "slots/themes_a/dancing/FreeSpinManager.h"
#include "slots/themes_a/dancing/FreeSpinView.h"
#include "slots/themes_a/dancing/SubGameSeam.h"
#include "slots/themes_a/dancing/AutoSpinView.h"
#include "slots/themes_a/dancing/StatisticManager.h"
#include "slots/themes_a/dancing/CrazyManager.h"
#include "slots/themes_a/dancing/TichLuyView.h"
#include "slots/themes_a/dancing/TopHeaderManager.h"
#include "slots/themes_a/dancing/ViewContainer.h"
#include "slots/themes_a/dancing/ViewManager.h"

using Platform::GameObject;

namespace {

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using SlotThemeScene::AddImage;
using SlotThemeScene::AddNumber;
using SlotThemeScene::CellCentre;

// Names count from 1 while the list counts from 0: "symbol-" with 11 makes symbol-1 to symbol-11,
// and symbol 4 sits at index 3.
std::vector<Platform::SpritePtr> Sprites(const std::string& prefix, int count, Platform::Vector2 size = {150, 150}) {
    std::vector<Platform::SpritePtr> sprites;
    for (int i = 1; i <= count; ++i) sprites.push_back(Platform::Sprite::Make(prefix + std::to_string(i), size));
    return sprites;
}

void BuildReels(GameObject* parent, Dancing::SpinManager* reels) {
    using Dancing::SpinManager;
    reels->ListSpriteNormal = Sprites("symbol-", 11);
    reels->ListSpriteGold = Sprites("gold-symbol-", 11);
    reels->ListSprite = reels->ListSpriteNormal;
    reels->ListBlurNormal = Sprites("blur-", 3, {150, 450});
    reels->ListBlurGold = Sprites("gold-blur-", 3, {150, 450});
    reels->ListSpriteBlur = reels->ListBlurNormal;
    for (int id = 1; id <= 11; ++id) {
        reels->ListSpriteAnim[static_cast<size_t>(id - 1)] = Sprites("anim-" + std::to_string(id) + "-", 4);
        // Ids 2 and 3 get no gold frames, so their entries stay as constructed and readers of this
        // list must allow for that.
        if (id != 2 && id != 3) reels->ListSpriteAnimGold[static_cast<size_t>(id - 1)] = Sprites("anim-gold-" + std::to_string(id) + "-", 4);
    }
    // Sized up front because the loops fill by index and not in order: with five reels the first
    // one writes cells 0, 5 and 10.
    reels->ListItem.resize(SpinManager::Cells);
    reels->ListWildGold.resize(SpinManager::Cells);
    for (int r = 0; r < SpinManager::Reels; ++r) {
        GameObject* reel = Node("Reel" + std::to_string(r + 1), parent);
        reels->PrimaryObj[static_cast<size_t>(r)] = Node("Still", reel);
        Platform::Image* strip = AddImage(reel, "Strip", false);
        reels->SecondaryObj[static_cast<size_t>(r)] = strip->GetGameObject();
        reels->ListImgBlur.emplace_back(strip);
        for (int row = 0; row < 3; ++row) {
            // Cells run row by row across the reels: with five reels, r = 1 and row = 2 give 1 + 2
            // x 5 = 11, named Cell12 since names and CellCentre count from 1.
            const int cell = r + row * SpinManager::Reels;
            Platform::Image* image = AddImage(reels->PrimaryObj[static_cast<size_t>(r)].Get(), "Cell" + std::to_string(cell + 1));
            image->GetTransform()->SetLocalPosition(CellCentre(cell + 1));
            auto* item = image->GetGameObject()->AddComponent<Dancing::SpinItemScript>();
            item->itemIndex = cell;
            reels->ListItem[static_cast<size_t>(cell)] = item;
            // The mark hangs on the reel and not on Still, so it can stay in view while Still is
            // switched off for the strip.
            Platform::Image* mark = AddImage(reel, "Sticky" + std::to_string(cell + 1), false);
            mark->SetSprite(reels->ListSpriteGold[0]);
            mark->GetTransform()->SetLocalPosition(CellCentre(cell + 1));
            auto* sticky = mark->GetGameObject()->AddComponent<Dancing::SpinItemScript>();
            sticky->itemIndex = cell;
            sticky->SetId(SpinManager::Wild);
            reels->ListWildGold[static_cast<size_t>(cell)] = sticky;
        }
    }
    // The overlays of reels 2-4 wait below the window.
    for (int i = 0; i < 3; ++i) {
        // Cells 2, 3 and 4 are the top row of reels 2 to 4, and only their x is used. The height
        // of 450 covers three rows of 150.
        Platform::Image* overlay = AddImage(parent, "ExpandWild" + std::to_string(i + 2), false);
        overlay->GetTransform()->SetLocalPosition({CellCentre(i + 2).x, Dancing::SpinManager::ExpandHiddenY, 0});
        overlay->GetTransform()->SetSizeDelta({150, 450});
        reels->ExpandWild[static_cast<size_t>(i)] = overlay->GetGameObject();
    }
    // The dancer: idle until "isMove".
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->states = {{.name = "Idle", .loop = true}, {.name = "Move", .loop = true}};
    controller->parameters = {{.name = "isMove", .type = Platform::AnimatorParameterType::Bool}};
    // One flag drives both directions, so clearing isMove is enough to bring the dancer back to
    // Idle. Both states loop and so hold until the flag changes.
    controller->transitions = {{.from = "Idle", .to = "Move", .conditions = {{.mode = Platform::AnimatorCondition::Mode::If, .parameter = "isMove"}}},
                               {.from = "Move", .to = "Idle", .conditions = {{.mode = Platform::AnimatorCondition::Mode::IfNot, .parameter = "isMove"}}}};
    auto* dancer = AddImage(parent, "AnimGirlIdle")->GetGameObject()->AddComponent<Platform::Animator>();
    dancer->SetController(controller);
    reels->AnimGirlIdle = dancer;
}

// The bonus panel (on a ground that takes the taps, so none reaches the reels): twelve balls made
// from a template under the stage-1 panel, three hats, the award and the result pop-up.
void BuildBonus(GameObject* panel) {
    using Dancing::Managers::BonusManager;
    auto* bonus = panel->AddComponent<BonusManager>();
    GameObject* stage1 = Node("PanelMinigame_1", panel);
    GameObject* stage2 = Node("PanelMinigame_2", panel, false);
    bonus->PanelMinigame1 = stage1;
    bonus->PanelMinigame2 = stage2;
    bonus->PanelContent = Node("PanelContent", stage1);
    bonus->TxtawardedPrize = AddNumber(stage1, "TxtAwardPrize");
    bonus->BallSprites = Sprites("ball-", 4, {120, 120});
    // A function serves as the template: each call makes a new ball under the parent it is given.
    // It captures nothing, so it stays valid after this builder returns.
    bonus->BallTemplate = [](GameObject* parent) {
        GameObject* go = Node("Ball", parent);
        auto* ball = go->AddComponent<Dancing::BonusObject>();
        go->AddComponent<Platform::Button>();
        ball->ImgBall = AddImage(go, "ImgBall");
        ball->TxtPrize = AddText(go, "TxtPrize", "");
        return ball;
    };
    bonus->TxtMini2Prize = AddText(stage2, "TxtAwarded", "");
    for (int k = 0; k < BonusManager::Hats; ++k) {
        const std::string n = std::to_string(k);
        bonus->BtnHat[static_cast<size_t>(k)] = AddButton(stage2, "BtnHat" + n, "Hat");
        bonus->TxtMultiplier[static_cast<size_t>(k)] = AddText(stage2, "TxtMultiplier" + n, "");
    }
    GameObject* result = Node("PopUpResult", panel, false);
    bonus->PopUpResult = result;
    bonus->TxtResult = AddText(result, "TxtResult", "");
    bonus->BtnClose = AddButton(result, "BtnClose", "X");
}

// The free-spin manager stays active so the frame can be shown from the first free spin.
void BuildFreeSpin(GameObject* panel, GameObject* parent) {
    // Placed under parent because the panel starts inactive, and an object inside an inactive one
    // is off with it. The container goes inside the panel, so it shows and hides with it.
    auto* free = Node("FreeSpinManager", parent)->AddComponent<Dancing::Managers::FreeSpinManager>();
    free->FreeSpinContainer = Node("FreeSpinContainer", panel);
    free->TxtCount = AddText(free->FreeSpinContainer.Get(), "TxtCount", "");
    free->TxtCount->SetSupportRichText(true);
    GameObject* popup = SlotThemeScene::FreeSpinResultPopup(parent);
    free->PopupResult = popup;
    free->TxtCountResult = AddText(popup, "TxtCountResult", "");
    free->TxtMox = AddText(popup, "TxtMox", "");
    free->BtnClose = AddButton(popup, "BtnClose", "X");
}

// The crazy game: the board of 24 boxes made from a template (on a ground that takes the taps)
// with the running total and multiplier and the result panel, and the five letters on the screen,
// in front of the board: the five collected stay in sight while it is open.
void BuildCrazy(GameObject* slot) {
    using Dancing::Managers::CrazyManager;
    // A node of its own keeps the manager active while PanelCrazy is hidden, since letters are
    // collected during spins, before the board opens.
    auto* crazy = Node("CrazyManager", slot)->AddComponent<CrazyManager>();
    GameObject* panel = SlotThemeScene::Grounded(Node("PanelCrazy", slot, false));
    // Made after the panel, and that order is what draws the letters in front; made earlier, they
    // would be covered by the board.
    GameObject* letters = Node("Letters", slot);
    for (int i = 0; i < CrazyManager::Letters; ++i)
        crazy->ImagesTichLuy[static_cast<size_t>(i)] = AddImage(letters, "Letter" + std::to_string(i + 1), false);
    crazy->PanelCrazy = panel;
    crazy->PanelContent = Node("PanelContent", panel);
    crazy->SprBox = Sprites("crazy-box-", 3, {110, 100});
    // With twelve pictures, prize ids ending in 01 to 12 find one; CrazyObject::PictureIndex turns
    // any other ending into none.
    crazy->SprItems = Sprites("crazy-prize-", 12, {110, 100});
    // A new box matches the state CrazyObject::Reset leaves: closed picture shown, prize picture
    // hidden.
    crazy->BoxTemplate = [](GameObject* parent) {
        GameObject* go = Node("Box", parent);
        auto* box = go->AddComponent<Dancing::CrazyObject>();
        go->AddComponent<Platform::Button>();
        box->ImgBox = AddImage(go, "ImgBox");
        box->ImgItem = AddImage(go, "ImgItem", false);
        return box;
    };
    crazy->TxtTotalPrize = AddNumber(panel, "TxtTotalPrize");
    // The 0 here and the "1" below match the manager's starting total and multiplier. Step
    // multipliers are added to that 1, so steps of 2 and 3 make it 6.
    crazy->TxtTotalPrize->SetTo(0);
    crazy->TxtMultiplier = AddText(panel, "TxtMultiplier", "1");
    GameObject* result = Node("PanelResult", panel, false);
    crazy->PanelResult = result;
    crazy->TxtResult = AddText(result, "TxtResult", "");
    crazy->BtnClose = AddButton(result, "BtnClose", "X");
}

// The statistics panel: the two tables of ten rows with their headings, the four tabs, paging.
void BuildStatistic(GameObject* panel) {
    auto* m = panel->AddComponent<Dancing::Managers::StatisticManager>();
    // Each entry pairs the address of a button field with an object name and a caption, so that
    // Build can store the button it makes in that field.
    m->Build(true, {{&m->BtnStatisticJackpot, "BtnStatisticJackpot", "Jackpot"},
                    {&m->BtnStatisticFreespin, "BtnStatisticFreespin", "Free spins"},
                    {&m->BtnStatisticCrazy, "BtnStatisticCrazy", "Crazy"},
                    {&m->BtnStatisticKhac, "BtnStatisticKhac", "Other"}});
}

}  // namespace

// Three trial results, one JSON record to a line. In the first, positions 1, 2 and 3 are the
// leading entries of SlotsData, all symbol 4, and the 2500 in PrizesData equals PayLinePrizeValue;
// keep these fields in agreement when editing a record. The text is built on the first call and
// lives until the program ends, so callers may hold the reference.
const std::string& DancingSlotScene::TrialText() {
    static const std::string text =
        R"({"SpinData":{"SpinID":1,"SlotsData":"4,4,4,7,9,10,5,8,2,6,10,5,11,7,2","PrizesData":"1,3,2500;","PositionData":"1,2,3;","TotalBetValue":2500,"PayLinePrizeValue":2500},"SlotInfo":{"FreeSpins":0}})"
        "\n"
        R"({"SpinData":{"SpinID":2,"SlotsData":"10,8,11,4,5,6,7,8,9,10,2,5,9,4,3","PrizesData":"","PositionData":"","TotalBetValue":2500,"PayLinePrizeValue":0},"SlotInfo":{"FreeSpins":0}})"
        "\n"
        R"({"SpinData":{"SpinID":3,"SlotsData":"6,6,1,6,2,11,8,1,9,10,4,5,7,11,2","PrizesData":"6,3,10000;","PositionData":"6,7,8,9;","TotalBetValue":2500,"PayLinePrizeValue":10000},"SlotInfo":{"FreeSpins":0}})"
        "\n";
    return text;
}

namespace {

// The theme's layout, in a canvas of its own (`into` none) or in the multi-slot screen's.
void BuildTheme(GameObject* into) {
    using namespace Dancing;
    // The root, its hub and the screen controller on one object, inactive until the layout is done.
    SlotThemeScene::Frame<Dancing::DancingManager, DancingHub, View::ViewManager, View::ViewContainer, Managers::MenuManager,
                          DancingTrialManager>
        frame("Dancing", DancingSlotScene::TrialText(), into);
    GameObject* slot = frame.slot;
    auto* root = frame.root;
    auto* view = frame.view;
    auto* container = frame.container;
    auto* menu = frame.menu;

    GameObject* header = Node("Header", slot);
    auto* top = header->AddComponent<Managers::TopHeaderManager>();
    top->TxtBalance = AddNumber(header, "TxtBalance");
    top->TxtJackpot = AddNumber(header, "TxtJackpot");
    top->BtnStatistic = AddButton(header, "BtnStatistic", "Statistics");
    top->BtnHistory = AddButton(header, "BtnHistory", "History");
    top->BtnSetting = AddButton(header, "BtnSetting", "Settings");
    view->Header = top;

    // BuildReels is passed as a callback: it receives the parent and the SpinManager and supplies
    // the contents of the reels.
    frame.BuildNormalGame<Managers::NormalGameManager, View::SpinView, SpinManager, DCDrawLine>(SpinManager::Cells, BuildReels);
    slot->AddComponent<SoundManager>()->AddSources(Platform::GameObject::Create("Sounds", slot), "dc_", Sound::Sound_Button_Auto,
                                                   Sound::BackgroundMusic, false);  // the menu starts the music

    container->TxtMaphien = AddText(slot, "TxtMaphien", "");
    container->TxtWin = AddText(slot, "TxtWin", "0");
    container->ImgPrizeValue = AddImage(slot, "ImgPrizeValue", false);
    // The number is a child of the hidden image, so switching ImgPrizeValue shows or hides both.
    // TxtVefree hangs on ImgVefree in the same way.
    container->TxtPrizeValue = AddNumber(container->ImgPrizeValue->GetGameObject(), "TxtPrizeValue");
    container->TxtLineNumber = AddText(slot, "TxtLineNumber", "25");
    container->TxtBetValue = AddText(slot, "TxtBetValue", "");
    container->TxtTotalBetValue = AddText(slot, "TxtTotalBetValue", "");
    container->TxtNumAutoSpin = AddText(slot, "TxtNumAutoSpin", "");
    container->BtnStartSpin = AddButton(slot, "BtnStartSpin", "Spin");
    // The spin and line buttons act on press and release (hold for the auto panel).
    container->BtnXSpin = container->BtnStartSpin->GetGameObject()->AddComponent<ButtonMultiEvent>();
    container->ImgSpin = AddImage(container->BtnStartSpin->GetGameObject(), "ImgSpin");
    container->ImgStop = AddImage(container->BtnStartSpin->GetGameObject(), "ImgStop", false);
    container->ImgNeedle = AddImage(slot, "ImgNeedle");
    container->BtnStopSpin = AddButton(slot, "BtnStopSpin", "Stop", false);
    // One button of each pair starts hidden: the screen opens with the quick-spin off button in
    // view and with Try offered in place of Real.
    container->BtnQuickSpinOn = AddButton(slot, "BtnQuickSpinOn", "Quick on", false);
    container->BtnQuickSpinOff = AddButton(slot, "BtnQuickSpinOff", "Quick off");
    container->BtnPlayTry = AddButton(slot, "BtnPlayTry", "Try");
    container->BtnPlayReal = AddButton(slot, "BtnPlayReal", "Real", false);
    container->BtnLine = AddButton(slot, "BtnLine", "Lines");
    container->BtnXLineNum = container->BtnLine->GetGameObject()->AddComponent<ButtonMultiEvent>();
    container->BtnBet = AddButton(slot, "BtnBet", "Bet");
    container->BtnSanh = AddButton(slot, "BtnSanh", "Lobby");
    container->BtnGuide = AddButton(slot, "BtnGuide", "Guide");
    container->TxtVersion = AddText(slot, "TxtVersion", "");
    container->ImgPlayTry = Node("ImgPlayTry", slot, false);
    container->ImgVefree = AddImage(slot, "ImgVefree", false);
    container->TxtVefree = AddText(container->ImgVefree->GetGameObject(), "TxtVefree", "");
    container->PopupConfirm = SlotThemeScene::BuildDialog(slot, "PopupConfirm");
    container->PopupNotifyQuit = SlotThemeScene::BuildDialog(slot, "PopupNotifyQuit");
    container->PanelVinhdanh = Node("PanelVinhdanh", slot);
    container->PanelSetting = SlotThemeScene::Grounded(Node("PanelSetting", slot, false));
    SlotThemeScene::BuildSetting<Setting>(container->PanelSetting.Get(), container);
    container->PanelGuide = Node("PanelGuide", slot, false);
    container->PanelStatistic = SlotThemeScene::Grounded(Node("PanelStatistic", slot, false));
    container->PanelAutoMask = Node("PanelAutoMask", slot, false);
    container->PanelAuto = Node("PanelAuto", slot, false);
    // The panel starts inactive and also at ViewManager's own hidden x, so the build and the view
    // agree on where a closed panel sits.
    container->PanelAuto->GetTransform()->SetLocalPosition({View::ViewManager::PanelAutoHiddenX, 0, 0});
    // Buttons are added in the order of NumAutoSpinTimes, so a button's index in ListBtnAuto is
    // also the index of its count. Adding a count there adds a button here.
    for (int32_t count : Managers::MenuManager::NumAutoSpinTimes)
        menu->ListBtnAuto.emplace_back(AddButton(container->PanelAuto.Get(), "BtnAuto" + std::to_string(count), std::to_string(count)));
    BuildStatistic(container->PanelStatistic.Get());
    container->PanelBonusGame = SlotThemeScene::Grounded(Node("PanelBonusGame", slot, false));
    container->PanelFreeSpin = Node("PanelFreeSpin", slot, false);

    // The bonus, free-spin, crazy and auto views, registered with the sub-game machine.
    BuildBonus(container->PanelBonusGame.Get());
    BuildFreeSpin(container->PanelFreeSpin.Get(), slot);
    view->ViewBonus = Node("BonusGameView", slot)->AddComponent<View::BonusGameView>();
    view->ViewFree = Node("FreeSpinView", slot)->AddComponent<View::FreeSpinView>();
    BuildCrazy(slot);
    view->ViewTichLuy = Node("TichLuyView", slot)->AddComponent<View::TichLuyView>();
    view->ViewAuto = Node("AutoSpinView", slot)->AddComponent<View::AutoSpinView>();
    // Registered while the layout is still inactive, so the sub-game machine has all four views
    // before the root starts.
    root->SetBonusGame(view->ViewBonus.Get());
    root->SetFreeSpinGame(view->ViewFree.Get());
    root->SetCrazyGame(view->ViewTichLuy.Get());
    root->SetAutoSpinGame(view->ViewAuto.Get());

    auto* effects = slot->AddComponent<EffectManager>();
    effects->Container = container;
    effects->ViewBonus = view->ViewBonus.Get();
    effects->ViewTichLuy = view->ViewTichLuy.Get();
    effects->Menu = menu;
    view->Effects = effects;
    // BuildEffects calls back with a maker that takes an effect's name, used here for EffectCrazy.
    // The lambda copies the effects pointer, so it does not depend on this local variable.
    SlotThemeScene::BuildEffects(slot, effects, [effects](auto effect) { effects->EffectCrazy = effect("EffectCrazy"); });

    // Must stay last: the root's start has the view show its first state, and finishing earlier
    // would let that run on a half-filled container.
    frame.Finish();
}

}  // namespace

// With no parent given, BuildTheme makes its own canvas, and the sounds are then placed under that
// canvas's name. The multi-slot path calls BuildTheme directly and does not pass through here.
void DancingSlotScene::Build() {
    BuildTheme(nullptr);
    SlotThemeSoundBundle::Place(CanvasName);  // the theme's sounds
}

// Nothing is built here: both calls hand over a builder to be run later. The scene gets a canvas
// of its own, while the multi-slot screen passes its object as `into`.
void DancingSlotScene::Register(Platform::SceneManager& scenes) {
    scenes.RegisterScene(SceneName, [] { Build(); });
    MultiSlotManager::RegisterThemeCanvas(CanvasName, &BuildTheme);
}

/*
 * Builds the predict table as a tree of objects in code and wires the components to one another
 * through their handle fields. Build makes the canvas, has BuildTable fill it, adds the lobby
 * header and switches everything on last. BuildTable creates the controller on an inactive root,
 * and the BuildBets, BuildCarts, BuildStrip and BuildEffects helpers each add one part beneath it
 * and store its component in the controller. The windows and the toast go on the canvas instead,
 * and BuildLists fills the history and rank windows once they exist.
 */
#include "slots/engine/predict/DiroScene.h"

#include <memory>
#include <string>

#include "core/AnimationControl.h"
#include "core/FlashMessageManager.h"
#include "core/TextNumberHelper.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/SlotThemeScene.h"
#include "slots/engine/predict/DiroBetManager.h"
#include "slots/engine/predict/DiroColorManager.h"
#include "slots/engine/predict/DiroEffectManager.h"
#include "slots/engine/predict/DiroHistory.h"
#include "slots/engine/predict/DiroManager.h"
#include "slots/engine/predict/DiroMoveXeManager.h"
#include "slots/engine/predict/DiroNumbersData.h"
#include "slots/engine/predict/DiroRoomManager.h"
#include "slots/engine/predict/DiroTopBigWin.h"
#include "slots/engine/predict/DiroTopWin.h"
#include "slots/engine/predict/DiroTrialPlay.h"
#include "slots/engine/predict/DiroXeManager.h"
#include "slots/engine/predict/IncreaseFillAmout.h"

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;

namespace {

using SlotThemeScene::AddImage;

TextNumberHelper* AddNumber(GameObject* parent, const std::string& name) { return SlotThemeScene::AddNumber(parent, name, "0"); }

// A state player with "Idle" and `states`; the ones in `reporting` are played once and report
// their end ("OnFinish"), the others loop.
AnimationControl* AddStatePlayer(GameObject* node, std::initializer_list<const char*> states,
                                 std::initializer_list<const char*> reporting) {
    // A new controller is made on each call, so every node has its own: the three carts each get a
    // separate set of rolling and dumping states.
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->defaultState = "Idle";
    controller->states.push_back({"Idle", 1, true, 1, {}});
    for (const char* state : states) controller->states.push_back({state, 1, true, 1, {}});
    for (const char* state : reporting) controller->states.push_back({state, 1, false, 1, {{1, "OnFinish"}}});
    node->AddComponent<Platform::Animator>()->SetController(std::move(controller));
    return node->AddComponent<AnimationControl>();
}

// A bar that fills from the left (an image's own fill is a pie, which draws a wedge on a wide bar),
// empty until its first value: no number drawn and no dump counted before a turn's first step.
Platform::Image* AddFillBar(GameObject* parent, const std::string& name) {
    Platform::Image* bar = AddImage(parent, name);
    bar->SetFillMethod(Platform::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0);
    return bar;
}

// The position is local to the parent, so moving the track would carry its points along.
GameObject* Point(GameObject* parent, const std::string& name, float x, float y) {
    GameObject* point = Node(name, parent);
    point->GetTransform()->SetLocalPosition({x, y, 0});
    return point;
}

// The gate buttons in the panel's field order, with their captions.
constexpr std::pair<EPredictGate, const char*> kGates[] = {
    {EPredictGate::Up, "BtnBetUp"},           {EPredictGate::Down, "BtnBetDown"},
    {EPredictGate::Red, "BtnBetRed"},         {EPredictGate::RedUp, "BtnBetRedUp"},
    {EPredictGate::RedDown, "BtnBetRedDown"}, {EPredictGate::Yellow, "BtnBetYellow"},
    {EPredictGate::YellowUp, "BtnBetYellowUp"}, {EPredictGate::YellowDown, "BtnBetYellowDown"},
    {EPredictGate::Green, "BtnBetGreen"},     {EPredictGate::GreenUp, "BtnBetGreenUp"},
    {EPredictGate::GreenDown, "BtnBetGreenDown"},
};

void BuildBets(DiroManager& table, GameObject* root) {
    // The panel is made inactive and switched on in the last line, when all its fields are set.
    // The other builders follow the same pattern, since a component such as DiroRoomManager reads
    // its button fields in Start and would attach no listeners to handles still empty.
    GameObject* panel = Node("BetPanel", root, false);
    auto* bets = panel->AddComponent<DiroBetManager>();
    for (auto [gate, name] : kGates) {
        Platform::Button* button = AddButton(panel, name, "");
        // The slot comes from the gate's numeric value less one, not from its place in kGates.
        // Reordering that table changes the order of the child objects but not which index a gate
        // has.
        const size_t at = static_cast<size_t>(gate) - 1;
        bets->btnGates[at] = button;
        bets->txtGates[at] = AddText(button->GetGameObject(), "TxtValue", "0");
    }
    bets->btnStart = AddButton(panel, "BtnStart", "Start");
    // Hidden at first, as is BtnRealPlay in the top bar, so the table opens with the buttons for
    // real play.
    bets->btnStartTrial = AddButton(panel, "BtnStartTrial", "Start (trial)", false);
    bets->btnFinish = AddButton(panel, "BtnFinish", "Finish");
    bets->btn50_50 = AddButton(panel, "Btn50_50", "Take half");
    bets->btnDumpCart = AddButton(panel, "BtnDumpCart", "Dump cart");
    Platform::Image* bar = AddFillBar(panel, "ImgDumpCart");
    // The component that drives the fill sits on the bar's own object and is handed that bar's
    // image; the panel then keeps the component, not the image.
    auto* fill = bar->GetGameObject()->AddComponent<IncreaseFillAmout>();
    fill->img = bar;
    bets->imgDumpCart = fill;
    // Added after the buttons, so once it is shown it lies over them as a later sibling. It starts
    // hidden.
    bets->MaskEvent = AddImage(panel, "MaskEvent", false)->GetGameObject();
    table.BetManager = bets;
    panel->SetActive(true);
}

void BuildCarts(DiroManager& table, GameObject* root) {
    GameObject* track = Node("Track", root, false);
    auto* carts = track->AddComponent<DiroMoveXeManager>();
    // From left to right the points are start (-700), second (-150), first (200) and end (700), so
    // the first position is the one nearer the end of the track.
    carts->startPosition = Point(track, "StartPosition", -700, 0);
    carts->firstPosition = Point(track, "FirstPosition", 200, 0);
    carts->secondPosition = Point(track, "SecondPosition", -150, 0);
    carts->endPosition = Point(track, "EndPosition", 700, 0);
    for (int i = 0; i < 3; ++i) {
        GameObject* node = Node("Xe" + std::to_string(i + 1), track, false);
        // All three carts begin on the same spot as StartPosition; keep the two values equal if
        // the track is resized.
        node->GetTransform()->SetLocalPosition({-700, 0, 0});
        AddStatePlayer(node, {DiroXeManager::Rolling}, {DiroXeManager::Dumping});
        auto* cart = node->AddComponent<DiroXeManager>();
        // Both pictures start hidden, so a cart shows neither a number nor a load until they are
        // switched on.
        cart->imgNumber = AddImage(node, "ImgNumber", false);
        cart->imgResource = AddImage(node, "ImgResource", false);
        // The cart is stored while its node is still inactive; the node is switched on only after
        // its state player, component and pictures are in place.
        carts->lsXe[static_cast<size_t>(i)] = cart;
        node->SetActive(true);
    }
    table.XeManager = carts;
    track->SetActive(true);
}

void BuildStrip(DiroManager& table, GameObject* root) {
    GameObject* strip = Node("NumberStrip", root, false);
    auto* numbers = strip->AddComponent<DiroNumbersData>();
    numbers->imgNumbers = AddFillBar(strip, "ImgNumbers");
    GameObject* content = Node("Content", strip);
    // This is the width for no numbers: 0 x 45 + 12 = 12. Three numbers would need 3 x 45 + 12 =
    // 147.
    content->GetTransform()->SetSizeDelta({DiroNumbersData::Margin, 45});
    numbers->numberContend = content;
    // The sample is a hidden child of the strip, not of Content, so it takes no place among the
    // drawn numbers.
    numbers->sampleNumber = AddImage(strip, "SampleNumber", false);
    numbers->btnMoveLeft = AddButton(strip, "BtnMoveLeft", "<");
    numbers->btnMoveRight = AddButton(strip, "BtnMoveRight", ">");
    table.NumberManager = numbers;
    strip->SetActive(true);

    GameObject* marks = Node("ColorMarks", root, false);
    auto* colours = marks->AddComponent<DiroColorManager>();
    // The three lists grow together, so index i gives the lit sprite, the unlit sprite and the
    // image of the same mark. An entry added to one list must be added to the others too. Every
    // mark starts with its unlit sprite.
    for (int i = 0; i < DiroScene::ColorMarks; ++i) {
        colours->lsActive.push_back(Platform::Sprite::Make("mark_lit", {24, 24}));
        colours->lsInActive.push_back(Platform::Sprite::Make("mark_unlit", {24, 24}));
        Platform::Image* mark = AddImage(marks, "Mark" + std::to_string(i + 1));
        mark->SetSprite(colours->lsInActive.back());
        colours->lsColor.emplace_back(mark);
    }
    table.ColorManager = colours;
    marks->SetActive(true);
}

void BuildEffects(DiroManager& table, GameObject* root) {
    GameObject* node = Node("Effects", root, false);
    // The reporting list is empty, so both effects loop and neither sends OnFinish; whatever
    // closes an effect can't wait for that event.
    AddStatePlayer(node, {"BigWin", "JackPot"}, {});
    auto* effects = node->AddComponent<DiroEffectManager>();
    // Both prize panels start hidden although the effects node itself is switched on below, so at
    // first the node shows neither prize.
    GameObject* big = Node("PanelBigWin", node, false);
    effects->txtBigWinPrize = AddNumber(big, "TxtBigWinPrize");
    GameObject* jackpot = Node("PanelJackPot", node, false);
    effects->txtJackPotPrize = AddNumber(jackpot, "TxtJackPotPrize");
    effects->panelBigWin = big;
    effects->panelJackPot = jackpot;
    effects->btnExit = AddButton(node, "BtnExit", "x", false);  // shown with an effect
    table.EffectManager = effects;
    node->SetActive(true);
}

// A pager under `parent`: first, previous, three numbered buttons, next and last.
PageManager* BuildPager(GameObject* parent) {
    GameObject* node = Node("PageManager", parent);
    auto* pager = node->AddComponent<PageManager>();
    pager->btnStart = AddButton(node, "BtnStart", "<<");
    pager->btnBack = AddButton(node, "BtnBack", "<");
    // The arrays run in parallel: pass i fills the i-th button handle and its label handle, with
    // captions 1, 2 and 3 to begin with. The label is the text found under the new button,
    // inactive children included, so the pager can reach the caption without searching for it.
    Platform::Handle<Platform::Button>* numbered[] = {&pager->btnFirst, &pager->btnSecond, &pager->btnThird};
    Platform::Handle<Platform::Text>* labels[] = {&pager->txtFirst, &pager->txtSecond, &pager->txtThird};
    const char* names[] = {"BtnFirst", "BtnSecond", "BtnThird"};
    for (int i = 0; i < 3; ++i) {
        Platform::Button* button = AddButton(node, names[i], std::to_string(i + 1));
        *numbered[i] = button;
        *labels[i] = button->GetGameObject()->GetComponentInChildren<Platform::Text>(true);
    }
    pager->btnNext = AddButton(node, "BtnNext", ">");
    pager->btnEnd = AddButton(node, "BtnEnd", ">>");
    return pager;
}

// `panel` of rows `Row`, each with the text fields `fields` (name, member) under "Line<n>".
template <class Panel, class Row>
Panel* BuildList(GameObject* node, std::initializer_list<std::pair<const char*, Platform::Handle<Platform::Text> Row::*>> fields) {
    auto* panel = node->AddComponent<Panel>();
    panel->pagemanager = BuildPager(node);
    // Ten rows match DiroTopWin::PageSize and the ten per page that DiroTopBigWin divides by. With
    // fewer rows, the last entries of a full page would have no line to appear on.
    for (int i = 1; i <= 10; ++i) {
        // The rows stay inactive here; in the two top lists, ShowPage switches on those it has
        // filled, so unused lines don't show as blanks.
        GameObject* line = Node("Line" + std::to_string(i), node, false);
        auto* row = line->AddComponent<Row>();
        // Each pair gives a child name and a pointer to the row's member, which lets one template
        // fill three different row types.
        for (const auto& [name, member] : fields) row->*member = AddText(line, name, "");
        panel->lsline.emplace_back(row);
    }
    return panel;
}

// The history and rank windows must be set on the table before this call, because their handles
// are used directly as parents.
void BuildLists(DiroManager& table) {
    using H = DiroLineHistory;
    BuildList<DiroHistory, H>(table.panelHistory.Get(), {{"TxtSesstion", &H::txtSesstion}, {"TxtTime", &H::txtTime},
                                                          {"TxtStep", &H::txtStep}, {"TxtGate", &H::txtGate},
                                                          {"TxtResult", &H::txtResult}, {"TxtReward", &H::txtReward},
                                                          {"TxtDetail", &H::txtDetail}})
        ->pagemanager->LoadTotalPage(5);  // the layout's page count: the history answers carry none
    GameObject* rank = table.panelRank.Get();
    GameObject* topWin = Node("DiroTopWin", rank);
    // The big wins list starts inactive and the top list active, so the rank window opens on the
    // "Top" tab.
    GameObject* bigWin = Node("DiroTopBigWin", rank, false);
    using T = DiroLineTop;
    BuildList<DiroTopWin, T>(topWin, {{"TxtTop", &T::txtTop}, {"TxtNickName", &T::txtNickName}, {"TxtWinPrize", &T::txtWinPrize}});
    using B = DiroLineTopBinWin;
    BuildList<DiroTopBigWin, B>(bigWin, {{"TxtTime", &B::txtTime}, {"TxtNickName", &B::txtNickName}, {"TxtRoom", &B::txtRoom},
                                         {"TxtWinPrize", &B::txtWinPrize}, {"TxtKindWin", &B::txtKindWin}});
    // The two tabs of the rank panel.
    auto tab = [rank](const char* name, const char* label, GameObject* show, GameObject* hide) {
        // The listener captures handles, not raw pointers, and tests each one on a tap, so a list
        // that has since been destroyed is skipped. Hiding comes before showing, so the two lists
        // are not active together.
        AddButton(rank, name, label)->OnClick().AddListener(rank, [show = Platform::Handle<GameObject>(show),
                                                                    hide = Platform::Handle<GameObject>(hide)] {
            if (auto* h = hide.Get()) h->SetActive(false);
            if (auto* s = show.Get()) s->SetActive(true);
        });
    };
    tab("BtnTopWin", "Top", topWin, bigWin);
    tab("BtnBigWin", "Big wins", bigWin, topWin);
}

}  // namespace

DiroManager* DiroScene::BuildTable(GameObject* canvas) {
    // The root stays inactive when this function returns, so the caller has to switch it on, as
    // Build does, after everything it needs is in place.
    GameObject* root = Node("DiroTable", canvas, false);
    auto* table = root->AddComponent<DiroManager>();
    table->Hub = root->AddComponent<PredictHub>();
    table->trialManager = root->AddComponent<DiroTrialPlay>();
    // Number n lands at index n - 1, so the picture for 1 is at 0.
    for (int n = 1; n <= kPredictHighest; ++n) table->lsSpriteNumber.push_back(Platform::Sprite::Make("number_" + std::to_string(n), {40, 40}));
    // The load order is green, red, yellow, which differs from the red, green, yellow of the trial
    // gate names; an index from one can't be used in the other.
    for (const char* load : {"load_green", "load_red", "load_yellow"}) table->lsResource.push_back(Platform::Sprite::Make(load, {90, 60}));

    GameObject* top = Node("TopBar", root);
    table->TxtGoldBalance = AddNumber(top, "TxtGoldBalance");
    table->txtJackPot = AddNumber(top, "TxtJackPot");
    table->txtBetValue = AddNumber(top, "TxtBetValue");
    table->txtSafebet = AddNumber(top, "TxtSafebet");
    table->txtTotalPoint = AddText(top, "TxtTotalPoint", "0/200");
    table->txtSessionID = AddText(top, "TxtSessionID", "#0");
    table->btnRealPlay = AddButton(top, "BtnRealPlay", "Real play", false);
    table->btnTrialPlay = AddButton(top, "BtnTrialPlay", "Trial play");
    table->btnHelp = AddButton(top, "BtnHelp", "Help");
    table->btnHistory = AddButton(top, "BtnHistory", "History");
    table->btnRank = AddButton(top, "BtnRank", "Top");
    table->btnNapGold = AddButton(top, "BtnNapGold", "Buy gold");
    table->btnBack = AddButton(top, "BtnBack", "Back");
    GameObject* roomBar = Node("RoomBar", root, false);
    auto* rooms = roomBar->AddComponent<DiroRoomManager>();
    // Room n goes to slot n - 1, the same mapping DiroRoomManager uses when it attaches its clicks
    // and shuts the current room.
    for (int room = 1; room <= DiroRoomManager::RoomCount; ++room)
        rooms->btnRooms[static_cast<size_t>(room - 1)] = AddButton(roomBar, "BtnRoom" + std::to_string(room), "Room " + std::to_string(room));
    table->RoomManager = rooms;
    roomBar->SetActive(true);

    // The order of these calls is also the order of siblings under the root: the effects come last
    // and so are drawn over the bets, the carts and the strip.
    BuildBets(*table, root);
    BuildCarts(*table, root);
    BuildStrip(*table, root);
    BuildEffects(*table, root);

    // The windows the player opens (help, history, the top lists) stand over the whole table, as
    // layers of the canvas after it: an open one is drawn over the carts, the strip, the rooms and
    // the effects and takes the taps there. The toast, a notice, stands in front of them.
    table->panelHelp = Node("PanelHelp", canvas, false);
    table->panelHistory = SlotThemeScene::Grounded(Node("PanelHistory", canvas, false));
    table->panelRank = SlotThemeScene::Grounded(Node("PanelRank", canvas, false));
    // Must follow the lines above, which create the windows that the lists are built in.
    BuildLists(*table);

    GameObject* toast = Node("Message", canvas);
    // The background image is on the toast object itself and the text is its child, so the text is
    // drawn over it.
    toast->AddComponent<Platform::Image>();
    auto* flash = toast->AddComponent<FlashMessageManager>();
    flash->Content = AddText(toast, "Content", "");
    // The toast is created active and hidden only once its component and text are in place.
    toast->SetActive(false);
    table->message = flash;
    return table;
}

void DiroScene::Build() {
    GameObject* canvasObject = SlotThemeScene::BuildCanvas();
    DiroManager* table = BuildTable(canvasObject);
    LobbyScene::BuildHeader(canvasObject);
    // BuildTable leaves the table inactive, so switching on the canvas alone would not show it.
    // Both calls come last, when all references are set.
    table->GetGameObject()->SetActive(true);
    canvasObject->SetActive(true);
}

// The lambda keeps no state, so each call of it builds a new canvas and table.
void DiroScene::Register(Platform::SceneManager& scenes) { scenes.RegisterScene(DiroManager::SceneName, [] { Build(); }); }

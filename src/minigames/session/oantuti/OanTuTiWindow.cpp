/*
 * Builds the whole game window in code, as a tree of objects whose components are joined through
 * their handle fields. Install hands Build to the bundle registry, and Build makes an inactive
 * root with the manager on it, then hangs each panel below and stores it in the manager. The
 * larger panels come from the helper functions at the top. Texts that depend on a match are left
 * empty here and pictures get starting sprites. Object names, sprite order and starting visibility
 * are what the panel classes build on, so change them together with those classes.
 */
#include "minigames/session/oantuti/OanTuTiWindow.h"

#include <string>

#include "core/FlashMessageManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/HelpPanel.h"
#include "minigames/frame/HistoryMiniGame.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "minigames/session/oantuti/OanTuTiBXH.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OantuTiChatManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;
using Platform::Sprite;

namespace {

// An empty sprite name leaves the image without a sprite, for pictures that are given one later.
// The component is returned, so callers that need the object go on through GetGameObject.
Platform::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, bool active = true) {
    auto* go = Node(name, parent, active);
    auto* image = go->AddComponent<Platform::Image>();
    if (!sprite.empty()) image->SetSprite(Sprite::Make(sprite, {80, 80}));
    return image;
}

// Reaches the caption that AddButton put below the button, so a panel can keep a handle to it and
// change the wording.
Platform::Text* Label(Platform::Button* button) { return button->GetGameObject()->GetComponentInChildren<Platform::Text>(true); }

TimerCount* Timer(GameObject* parent, bool withClock) {
    auto* go = Node("Timer", parent);
    // The text sits on the same object as the TimerCount and is added before it. The clock picture
    // is a child, so it shows and hides with the timer.
    go->AddComponent<Platform::Text>();
    if (withClock) Picture(go, "Clock", "ott_clock");
    return go->AddComponent<TimerCount>();
}

// Builds the room list with RoomTiles tiles. Each tile is a button that also carries the room
// component, so the button, its two texts and the room id stay together on one object.
OanTuTiSoLoRoomManager* SoloRooms(GameObject* window) {
    auto* go = Node("SoloRooms", window);
    auto* list = go->AddComponent<OanTuTiSoLoRoomManager>();
    for (int i = 0; i < OanTuTiWindow::RoomTiles; ++i) {
        auto* button = AddButton(go, "Room" + std::to_string(i + 1), "");
        auto* tile = button->GetGameObject()->AddComponent<OanTuTiRoomInformation>();
        // Room ids start at 1 while the list starts at 0: lsRoom[0] holds room 1 and lsRoom[4]
        // room 5.
        tile->RoomID = i + 1;
        tile->btn = button;
        tile->txtRoomValue = AddText(button->GetGameObject(), "TxtRoomValue", "");
        tile->txtTotalPlayer = AddText(button->GetGameObject(), "TxtTotalPlayer", "");
        list->lsRoom.emplace_back(tile);
    }
    list->btnChangeBetMox = AddButton(go, "BtnChangeBetMox", "Gold", false);
    list->btnChangeBetCoin = AddButton(go, "BtnChangeBetCoin", "Coin");
    list->btnPlay = AddButton(go, "BtnPlay", "Play now");
    return list;
}

// Builds the arena panel, hidden at first. Its three states are the child nodes RegisterArena,
// WaitBattle and Matching; the first starts visible, the other two hidden.
OanTuTiArenaRoomManager* Arena(GameObject* window) {
    auto* go = Node("Arena", window, false);
    auto* a = go->AddComponent<OanTuTiArenaRoomManager>();
    a->txtSessionID = AddText(go, "TxtSessionID", "");
    a->txtBetValueRoom = AddText(go, "TxtBetValueRoom", "");
    a->txtTotalPlayer = AddText(go, "TxtTotalPlayer", "");
    a->txtRoundInformation = AddText(go, "TxtRoundInformation", "");
    a->txtTotalPrize = AddText(go, "TxtTotalPrize", "");
    a->txtMatch = AddText(go, "TxtMatch", "");
    a->imgStatus = Picture(go, "ImgStatus", "ott_arena_open");
    // Index 0 is the open sign and index 1 the closed one. The status picture above starts with
    // the open sign, so the two agree before any data arrives.
    a->lsSprite = {Sprite::Make("ott_arena_open", {80, 40}), Sprite::Make("ott_arena_closed", {80, 40})};
    a->imgBetType = Picture(go, "ImgBetType", "currency_gold");
    a->btnChangeToMox = AddButton(go, "BtnChangeToMox", "", false);
    // Uses the Image on the button's own object without a check, so AddButton must go on putting
    // one there. The caption is empty because the icon takes its place.
    a->btnChangeToMox->GetComponent<Platform::Image>()->SetSprite(Sprite::Make("currency_coin", {48, 48}));
    a->btnChangeToCoin = AddButton(go, "BtnChangeToCoin", "");
    a->btnChangeToCoin->GetComponent<Platform::Image>()->SetSprite(Sprite::Make("currency_gold", {48, 48}));
    a->btnBackRoom = AddButton(go, "BtnBackRoom", "<", false);
    a->btnNextRoom = AddButton(go, "BtnNextRoom", ">", false);
    a->timer = Timer(go, false);
    // Set for the arena timer alone; the matching panel and the hand round keep the default of
    // TimerCount.
    a->timer->isShort = false;
    a->registerArena = Node("RegisterArena", go);
    // Placed under RegisterArena, so hiding that node also takes away the play button.
    a->btnPlay = AddButton(a->registerArena.Get(), "BtnPlay", "Play");
    a->waitBattle = Node("WaitBattle", go, false);
    a->txtTotalPrizeWaiting = AddText(a->waitBattle.Get(), "TxtTotalPrizeWaiting", "");
    a->matching = Node("Matching", go, false);
    AddText(a->matching.Get(), "Text", "Looking for an opponent...");
    return a;
}

OanTuTiSoiCau* SoiCau(GameObject* parent) {
    // The panel is made inactive before its component is added, so OnEnable, which loads the
    // statistics, waits until the panel is opened.
    auto* go = Picture(parent, "SoiCau", "ott_stats_panel", false)->GetGameObject();
    auto* s = go->AddComponent<OanTuTiSoiCau>();
    s->btnTotalStatitics = AddButton(go, "BtnTotalStatitics", "Totals");
    s->btnLasttestStatitics = AddButton(go, "BtnLasttestStatitics", "Latest");
    s->btnClose = AddButton(go, "BtnClose", "X");
    s->TotalStatitics = Node("TotalStatitics", go);
    s->txtTotalResult = AddText(s->TotalStatitics.Get(), "TxtTotalResult", "");
    s->txtTotalRock = AddText(s->TotalStatitics.Get(), "TxtTotalRock", "");
    s->txtTotalPaper = AddText(s->TotalStatitics.Get(), "TxtTotalPaper", "");
    s->txtTotalScissors = AddText(s->TotalStatitics.Get(), "TxtTotalScissors", "");
    // Hidden while the totals node above is visible, so the panel first opens on the totals.
    s->LasttestStatitics = Node("LasttestStatitics", go, false);
    // Ten pictures, Result0 to Result9, without sprite and hidden until there is a choice to show
    // in them.
    for (int i = 0; i < OanTuTiWindow::LatestChoices; ++i)
        s->lsResult.emplace_back(Picture(s->LasttestStatitics.Get(), "Result" + std::to_string(i), "", false));
    // The order is fixed by the lookup at choice - 1: choice 1 is rock at index 0, choice 3
    // scissors at index 2, choice 5 coin_down at index 4. Both lists are filled in the same pass
    // so that one index means the same choice in each.
    for (const char* choice : {"rock", "paper", "scissors", "coin_up", "coin_down"}) {
        s->lsSpriteCurrentResult.push_back(Sprite::Make(std::string("ott_current_") + choice, {40, 40}));
        s->lsSpriteResult.push_back(Sprite::Make(std::string("ott_latest_") + choice, {30, 30}));
    }
    return s;
}

GameObject* Ranking(GameObject* window) {
    auto* go = Picture(window, "PanelRank", "", false)->GetGameObject();
    auto* board = go->AddComponent<OanTuTiBXH>();
    board->btnGold = AddButton(go, "BtnGold", "Gold");
    board->btnCoin = AddButton(go, "BtnCoin", "Coin");
    board->txtHeaderTotalWin = AddText(go, "TxtHeaderTotalWin", "");
    // The listener holds a handle instead of the raw pointer, so a click that comes after the
    // panel is destroyed does nothing.
    Platform::Handle<GameObject> self(go);
    AddButton(go, "BtnClose", "X")->OnClick().AddListener(go, [self] {
        if (auto* g = self.Get()) g->SetActive(false);
    });
    board->Historycontent = Node("Content", go)->GetTransform();
    // The sample row stays hidden and is a child of the panel, not of Content, so clearing or
    // counting the rows under Content does not touch it.
    auto* sample = Picture(go, "LineRank", "", false)->GetGameObject();
    auto* line = sample->AddComponent<OanTuTiLineRank>();
    line->txtSTT = AddText(sample, "TxtSTT", "");
    line->txtAccount = AddText(sample, "TxtAccount", "");
    line->txtWinRate = AddText(sample, "TxtWinRate", "");
    line->txtWinMoney = AddText(sample, "TxtWinMoney", "");
    board->lineHistorySample = sample;
    return go;
}

// Builds the hand round, hidden at first: the three hand buttons, both players' hands, the
// countdown, the marks and the quick chat. The chat component is handed back through the out
// parameter, which must not be null.
OanTuTiRoundManager* Round(GameObject* window, OantuTiChatManager** chat) {
    auto* go = Node("Round", window, false);
    auto* r = go->AddComponent<OanTuTiRoundManager>();
    r->BtnRock = AddButton(go, "BtnRock", "Rock");
    r->BtnPaper = AddButton(go, "BtnPaper", "Paper");
    r->BtnScissors = AddButton(go, "BtnScissors", "Scissors");
    r->btnChat = AddButton(go, "BtnChat", "Chat");
    // Rock, paper, scissors at 0, 1, 2 in both lists. The coin sides of the statistics lists have
    // no entry here, so a coin choice must not be used as an index.
    for (const char* hand : {"rock", "paper", "scissors"}) {
        r->lsMyResultSprite.push_back(Sprite::Make(std::string("ott_my_") + hand, {80, 80}));
        r->lsEnemySprite.push_back(Sprite::Make(std::string("ott_enemy_") + hand, {80, 80}));
    }
    r->imgMyResult = Picture(go, "ImgMyResult", "ott_my_rock");
    // No field keeps this picture, so it can be reached only through the tree below the player's
    // hand. Keep its name and parent if you move things around.
    Picture(r->imgMyResult->GetGameObject(), "imgAuto", "ott_auto", false);
    r->imgEnemyResult = Picture(go, "ImgEnemyResult", "ott_enemy_rock");
    r->animationShakeMyHand = Picture(go, "ShakeMyHand", "ott_shake", false)->GetGameObject();
    r->animationShakeEnemyHand = Picture(go, "ShakeEnemyHand", "ott_shake", false)->GetGameObject();
    r->timerCount = Timer(go, true);
    for (int i = 0; i < OanTuTiWindow::RoundMarks; ++i) {
        // My mark 0 has the auto picture and marks 1 to 3 the chosen one, while the opponent's
        // four all have the chosen one. They start hidden.
        r->lsMyStatus.emplace_back(Picture(go, "MyStatus" + std::to_string(i), i == 0 ? "ott_mark_auto" : "ott_mark_chosen", false));
        r->lsEnemyStatus.emplace_back(Picture(go, "EnemyStatus" + std::to_string(i), "ott_mark_chosen", false));
    }
    r->txtResult = AddText(go, "TxtResult", "");
    r->imgMyEmoChat = Picture(go, "ImgMyEmoChat", "", false);
    r->imgEnemyEmoChat = Picture(go, "ImgEnemyEmoChat", "", false);
    // Picture number n lies at index n - 1, so ott_emo_1 is at 0. There are five, as many as the
    // emoticon codes the chat panel sends.
    for (int i = 1; i <= 5; ++i) r->lsEmoSprite.push_back(Sprite::Make("ott_emo_" + std::to_string(i), {40, 40}));
    // The text is a child of the bubble, so showing or hiding the bubble is enough for both.
    r->myTextChat = Picture(go, "MyTextChat", "ott_bubble", false)->GetGameObject();
    r->txtMyChat = AddText(r->myTextChat.Get(), "Text", "");
    r->enemyTextChat = Picture(go, "EnemyTextChat", "ott_bubble", false)->GetGameObject();
    r->txtEnemyChat = AddText(r->enemyTextChat.Get(), "Text", "");
    auto* panel = Node("PanelChat", go, false);
    auto* c = panel->AddComponent<OantuTiChatManager>();
    // The five emoticon buttons need no caption, since each sends a fixed code.
    c->btnCool = AddButton(panel, "BtnCool", "");
    c->btncry = AddButton(panel, "BtnCry", "");
    c->btnbeauty = AddButton(panel, "BtnBeauty", "");
    c->btnangry = AddButton(panel, "BtnAngry", "");
    c->btnSmile = AddButton(panel, "BtnSmile", "");
    // The captions of these six are more than decoration: a press sends the caption as the chat
    // line, so a changed wording also changes what goes to the server.
    c->btnBuaNe = AddButton(panel, "BtnBuaNe", "Rock coming!");
    c->btnKeoNe = AddButton(panel, "BtnKeoNe", "Scissors coming!");
    c->btnBaoNe = AddButton(panel, "BtnBaoNe", "Paper coming!");
    c->btnTuyetVoi = AddButton(panel, "BtnTuyetVoi", "Wonderful!");
    c->btnNguNguoi = AddButton(panel, "BtnNguNguoi", "Oops!");
    c->btnANgon = AddButton(panel, "BtnANgon", "Too easy!");
    r->panelChat = panel;
    *chat = c;
    return r;
}

}  // namespace

// Passes on the function only; no object is made until the registry calls Build.
void OanTuTiWindow::Install() { MiniGameAssetBundle::RegisterWindow(BundleName, &Build); }

GameObject* OanTuTiWindow::Build(GameObject* parent) {
    // The root stays inactive while it is put together, so the parts are not enabled half wired.
    // The caller gets it hidden and has to activate it.
    auto* window = Node("OanTuTi", parent, false);
    window->AddComponent<Platform::Image>();
    window->AddComponent<Platform::Button>();  // the background: brings the window to the front
    auto* w = window->AddComponent<OanTuTiManager>();

    auto* header = Node("Header", window);
    w->btnTournament = AddButton(header, "BtnTournament", "");
    // The button's own caption is left empty because this separate text shows the mode and can be
    // changed through txtMode.
    w->txtMode = AddText(w->btnTournament->GetGameObject(), "TxtMode", "Arena");
    w->btnHelp = AddButton(header, "BtnHelp", "Help");
    w->btnRank = AddButton(header, "BtnRank", "Top");
    w->btnHistory = AddButton(header, "BtnHistory", "History");
    w->btnClose = AddButton(header, "BtnClose", "X");

    w->soloRoomManager = SoloRooms(window);
    // Built hidden beside the visible solo rooms, so the window first opens on the solo side.
    w->arenaRoomManager = Arena(window);
    // The arena panel has a child with this same name. This one hangs directly on the window, so a
    // search by name must start from the right parent.
    auto* matchingGo = Node("Matching", window, false);
    auto* matching = matchingGo->AddComponent<OanTuTiMatchingManager>();
    matching->timer = Timer(matchingGo, false);
    matching->txtValueRoom = AddText(matchingGo, "TxtValueRoom", "");
    matching->btnCancel = AddButton(matchingGo, "BtnCancel", "Cancel");
    w->matchingManager = matching;

    auto* battleGo = Node("Battle", window, false);
    auto* battle = battleGo->AddComponent<OanTuTiBattleManager>();
    battle->txtSession = AddText(battleGo, "TxtSession", "");
    battle->txtEnemyName = AddText(battleGo, "TxtEnemyName", "");
    battle->txtMyName = AddText(battleGo, "TxtMyName", "");
    battle->txtValue = AddText(battleGo, "TxtValue", "");
    battle->btnSoicau = AddButton(battleGo, "BtnSoiCau", "Stats");
    // A child of the match header, so the statistics disappear whenever the header is hidden.
    battle->soiCau = SoiCau(battleGo);
    // The toggle is wrapped in a hidden node: the battle panel gets the node, to show or hide the
    // choice, and the end panel further down gets the toggle itself.
    auto* autoPlay = Node("AutoPlay", battleGo, false);
    auto* toggle = LayoutKit::AddToggle(autoPlay, "TogAutoPlay", "Auto play");
    // Starts switched off without telling listeners, so building the window does not count as a
    // choice by the player.
    toggle->SetIsOnWithoutNotify(false);
    battle->toggleAutoPlay = autoPlay;
    w->battleManager = battle;

    auto* startGo = Node("StartRound", window, false);
    auto* start = startGo->AddComponent<OanTuTiStartRoundManager>();
    // A picture in spite of its name. It lies beside the information node, not in it, so the
    // banner can show while the information is still hidden.
    start->txtStart = Picture(startGo, "TxtStart", "ott_start", false)->GetGameObject();
    auto* info = Node("InformationRound", startGo, false);
    start->objInformationRound = info;
    start->imgMode = Picture(info, "ImgMode", "ott_mode_solo");
    // This and the position of TxtRound are the places OanTuTiStartRoundManager records in Start.
    // The picture comes in from x = -400 and the text from x = 400, both towards 0.
    start->imgMode->GetGameObject()->GetTransform()->SetAnchoredPosition({-400, 60});
    start->txtRound = AddText(info, "TxtRound", "");
    start->txtRound->GetGameObject()->GetTransform()->SetAnchoredPosition({400, -60});
    start->txtRoundArena = AddText(info, "TxtRoundArena", "");
    // The arena text gets no position of its own, as the animation puts it where the mode picture
    // starts. It is hidden because the layout begins as a solo one.
    start->txtRoundArena->GetGameObject()->SetActive(false);
    w->startBattleManager = start;

    OantuTiChatManager* chat = nullptr;
    w->roundManager = Round(window, &chat);

    auto* randomGo = Node("RandomGame", window, false);
    auto* random = randomGo->AddComponent<OanTuTiRandomGameManager>();
    random->imgMyCoin = Picture(randomGo, "ImgMyCoin", "ott_coin_up");
    // The two coins stand mirrored around the middle, mine at -150 and the opponent's at 150.
    random->imgMyCoin->GetGameObject()->GetTransform()->SetAnchoredPosition({-150, 0});
    random->imgEnemyCoin = Picture(randomGo, "ImgEnemyCoin", "ott_coin_down");
    random->imgEnemyCoin->GetGameObject()->GetTransform()->SetAnchoredPosition({150, 0});
    random->imgResult = Picture(randomGo, "ImgResult", "");
    random->txtMyName = AddText(randomGo, "TxtMyName", "");
    random->txtEnemyName = AddText(randomGo, "TxtEnemyName", "");
    random->animationCoin = Picture(randomGo, "AnimationCoin", "ott_coin_toss", false)->GetGameObject();
    random->effectWin = Picture(randomGo, "EffectWin", "ott_win_glow", false)->GetGameObject();
    w->randomGameManager = random;

    auto* endGo = Node("EndBattle", window, false);
    auto* end = endGo->AddComponent<OanTuTiEndBattleManager>();
    end->btnEnd = AddButton(endGo, "BtnEnd", "Leave");
    // Kept apart from the button so the end panel can change the captions for leaving and playing
    // again.
    end->txtEnd = Label(end->btnEnd.Get());
    end->btnContinues = AddButton(endGo, "BtnContinues", "Play again");
    end->txtCountinues = Label(end->btnContinues.Get());
    end->WinEffect = Picture(endGo, "WinEffect", "ott_win")->GetGameObject();
    end->WinEffect->GetTransform()->SetAnchoredPosition({-200, 100});
    // Neither the bar nor the prize text is kept in a field; the text is reached from WinEffect by
    // way of Image and txtPrize, so both names matter.
    AddText(Picture(end->WinEffect.Get(), "Image", "ott_prize_bar")->GetGameObject(), "txtPrize", "");
    end->LoseEffect = Picture(endGo, "LoseEffect", "ott_lose")->GetGameObject();
    end->LoseEffect->GetTransform()->SetAnchoredPosition({200, 100});
    // The same toggle that was built with the battle panel, so the match and its end share one
    // setting. The battle block must therefore stay above this one.
    end->togAutoPlay = toggle;
    w->endGameManager = end;

    auto* finishGo = Picture(window, "FinishArena", "ott_arena_win", false)->GetGameObject();
    auto* finish = finishGo->AddComponent<OanTuTiFinshArenaManager>();
    finish->txtPrize = AddText(finishGo, "TxtPrize", "");
    finish->txtTotalPlayers = AddText(finishGo, "TxtTotalPlayers", "");
    // The gold picture starts visible and the coin picture hidden, so one currency shows before
    // any result is loaded.
    finish->imgMox = Picture(finishGo, "ImgMox", "currency_gold")->GetGameObject();
    finish->imgXu = Picture(finishGo, "ImgXu", "currency_coin", false)->GetGameObject();
    w->finishArenaManager = finish;
    auto* nextGo = Picture(window, "NextRegister", "", false)->GetGameObject();
    auto* next = nextGo->AddComponent<OanTuTiNextRegisterManager>();
    // Two states in one panel: the question with its button is visible first, the confirmation
    // hidden. The exit button lies outside both, so it works in either.
    next->Register = Node("Register", nextGo);
    AddText(next->Register.Get(), "Text", "Register for the next arena?");
    next->btnRegister = AddButton(next->Register.Get(), "BtnRegister", "Register");
    next->SuccessRegister = Node("SuccessRegister", nextGo, false);
    AddText(next->SuccessRegister.Get(), "Text", "You are registered for the next arena.");
    next->btnExit = AddButton(nextGo, "BtnExit", "X");
    w->nextRegisterManager = next;
    w->passTurn = Picture(window, "PassTurn", "ott_pass_turn", false)->GetGameObject();
    w->txtPrizeText = AddText(window, "TxtPrizeText", "");
    // Hidden in a separate step; it hangs on the window itself and so does not depend on which
    // panel is open.
    w->txtPrizeText->GetGameObject()->SetActive(false);

    w->panelHelp = HelpPanel::Build(window, "PanelHelp", "Text",
                                    "Pick rock, paper or scissors before the clock runs out; a tie after three hands goes to the coin.",
                                    "BtnClose");
    w->panelRank = Ranking(window);
    // Both history panels are made for the same game and differ here only in name and in the
    // manager field that holds them.
    w->panelHistory = HistoryMiniGame::Build(window, EMiniGame::OTT, "PanelHistory")->GetGameObject();
    w->panelHistoryArena = HistoryMiniGame::Build(window, EMiniGame::OTT, "PanelHistoryArena")->GetGameObject();

    auto* toastGo = Node("FlashMessage", window, false);
    toastGo->AddComponent<Platform::Image>();
    auto* flash = toastGo->AddComponent<FlashMessageManager>();
    flash->Content = AddText(toastGo, "Content", "");
    w->toast = flash;
    return window;
}

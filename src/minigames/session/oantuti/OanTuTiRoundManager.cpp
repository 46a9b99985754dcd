/*
 * Runs a hand round in two halves: LoadBattle opens it with buttons and clock, and ShowResultRound
 * closes it and starts the routine that reveals hands, marks and outcome. A pick leaves through
 * ChosseResult and becomes _lastChoose when ResultPlay reports a code of 0 or more; until then the
 * disabled button is its sole record. OnDisable moves _lastChoose into the slot of the window's
 * mode, and LoadBattle sends it again if the match id is unchanged.
 */
#include "minigames/session/oantuti/OanTuTiRoundManager.h"

#include <optional>

#include <algorithm>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttAccount.h"
#include "minigames/session/oantuti/OttBind.h"
#include "minigames/session/oantuti/OttPlainText.h"

using Model::OanTuTi::OTT_MATCH_ROUND;
using Model::OanTuTi::OttMatch;
using Model::OanTuTi::OttMessenger;

namespace {

constexpr Platform::Color kWhite{1, 1, 1, 1};
constexpr const char* kEmoticons[] = {"_ie-1", "_ie-2", "_ie-3", "_ie-4", "_ie-5"};

// Relies on the three hands having consecutive values. IEShowResult checks this before it uses
// value - 1 as a picture index.
bool IsHand(OTT_PLAY_RESULT v) { return v >= OTT_PLAY_RESULT::ONE_BUA && v <= OTT_PLAY_RESULT::THREE_KEO; }

void SetUsable(const Platform::Handle<Platform::Button>& h, bool on) {
    if (auto* b = h.Get()) b->SetInteractable(on);
}

// A pick is marked by making its button not interactable, so a disabled button reads as pressed. A
// missing button never does.
bool Pressed(const Platform::Handle<Platform::Button>& h) { return h && !h->IsInteractable(); }

// Shows `hand` white with picture `index` of `sprites` (when there is one).
void ShowHand(const Platform::Handle<Platform::Image>& hand, const std::vector<Platform::SpritePtr>& sprites, size_t index) {
    Platform::Image* image = hand.Get();
    if (!image) return;
    if (index < sprites.size()) image->SetSprite(sprites[index]);
    image->SetColor(kWhite);
}

void HideAll(const std::vector<Platform::Handle<Platform::Image>>& marks) {
    for (auto& m : marks) Cells::SetShown(m, false);
}

}  // namespace

void OanTuTiRoundManager::Start() {
    OttBind::Bind(this, BtnRock, &OanTuTiRoundManager::ChosseResult, OTT_PLAY_RESULT::ONE_BUA);
    OttBind::Bind(this, BtnPaper, &OanTuTiRoundManager::ChosseResult, OTT_PLAY_RESULT::TWO_LA);
    OttBind::Bind(this, BtnScissors, &OanTuTiRoundManager::ChosseResult, OTT_PLAY_RESULT::THREE_KEO);
    LayoutKit::Bind(this, btnChat, &OanTuTiRoundManager::ToggleChat);
    // An assigned text handle is kept; the bubble's children are searched only when there is none.
    if (!txtMyChat && myTextChat) txtMyChat = myTextChat->GetComponentInChildren<Platform::Text>(true);
    if (!txtEnemyChat && enemyTextChat) txtEnemyChat = enemyTextChat->GetComponentInChildren<Platform::Text>(true);
}

OTT_MODE OanTuTiRoundManager::WindowMode() const {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    // Without a window the panel acts as in a P2P match, so picks are sent and saved under the
    // solo slot.
    return window ? window->ModeGame() : OTT_MODE::P2P;
}

void OanTuTiRoundManager::TakeStatusSprites() {
    if (_statusTaken) return;
    // The player's first two marks start out carrying the auto and normal pictures. They must be
    // read before IEShowResult writes sprites to the marks, and just once, because afterwards the
    // marks no longer tell the two apart.
    _statusTaken = true;
    if (lsMyStatus.size() > 0 && lsMyStatus[0]) _autoStatusSprite = lsMyStatus[0]->GetSprite();
    if (lsMyStatus.size() > 1 && lsMyStatus[1]) _norStatusSprite = lsMyStatus[1]->GetSprite();
}

void OanTuTiRoundManager::SetButtonsUsable() {
    for (auto* b : {&BtnRock, &BtnPaper, &BtnScissors}) SetUsable(*b, true);
}

// ---- a round being played ----

void OanTuTiRoundManager::LoadBattle(const OttMatch& match) {
    TakeStatusSprites();
    // Marks build up over a match, so they are cleared at round 1 and left standing when a later
    // round loads.
    if (match.Round == 1) {
        HideAll(lsMyStatus);
        HideAll(lsEnemyStatus);
    }
    Cells::SetShown(animationShakeMyHand, false);
    Cells::SetShown(animationShakeEnemyHand, false);
    for (auto* b : {&BtnRock, &BtnPaper, &BtnScissors}) Cells::SetShown(*b, true);
    SetButtonsUsable();
    // A new match of its mode forgets the pick saved for that mode.
    int64_t& session = match.Mode == OTT_MODE::ARENA ? _gameSessionIDArena : _gameSessionIDSolo;
    // The ids are kept per mode, so a new arena match leaves the solo pick alone and the other way
    // round. This must come before the saved pick is read below, or a pick from the former match
    // would be sent into the new one.
    if (session != match.GameSessionID) (match.Mode == OTT_MODE::ARENA ? _lastChooseArena : _lastChooseSolo) = OTT_PLAY_RESULT::NONE;
    session = match.GameSessionID;
    if (auto* t = timerCount.Get()) t->SetTimerRun(match.TimeElapse, true);
    OTT_PLAY_RESULT& saved = WindowMode() == OTT_MODE::ARENA ? _lastChooseArena : _lastChooseSolo;
    if (saved != OTT_PLAY_RESULT::NONE) {
        const OTT_PLAY_RESULT again = saved;
        // The slot is emptied before sending, so loading the round again does not send the same
        // pick twice. For example, a saved TWO_LA goes out once and shows paper pressed, and
        // _lastChoose takes it when ResultPlay gets a code of 0 or more.
        saved = OTT_PLAY_RESULT::NONE;
        ChosseResult(again);
    } else {
        _lastChoose = OTT_PLAY_RESULT::NONE;
    }
    ShowHand(imgMyResult, lsMyResultSprite, 0);
    ShowHand(imgEnemyResult, lsEnemySprite, 0);
    Cells::SetShown(imgMyResult, true);
    Cells::SetShown(imgEnemyResult, true);
    Cells::SetShown(txtResult, false);
    // The auto mark is looked up by name under the player's hand the first time and then kept.
    // IEShowResult does the same, since a result can be shown without a round loaded before it.
    if (!_imgAuto && imgMyResult)
        if (auto* mark = imgMyResult->GetGameObject()->Find("imgAuto")) _imgAuto = mark->GetComponent<Platform::Image>();
    Cells::SetShown(_imgAuto, false);
}

void OanTuTiRoundManager::ChosseResult(OTT_PLAY_RESULT value) {
    // Releasing all three buttons first leaves at most one pressed, which ResultPlay depends on to
    // tell which pick was accepted. The button is pressed at once, before the server has answered.
    SetButtonsUsable();
    if (MiniGameHub* hub = OttAccount::Hub()) hub->OttPlay(WindowMode(), value);
    if (Platform::Button* b = ConvertButtonPlay(value)) b->SetInteractable(false);
}

void OanTuTiRoundManager::ResultPlay(int32_t code) {
    if (code >= 0) {
        // The pick shown pressed is the one the server has now; paper goes before rock, rock
        // before scissors should two be pressed.
        if (Pressed(BtnPaper)) _lastChoose = OTT_PLAY_RESULT::TWO_LA;
        else if (Pressed(BtnRock)) _lastChoose = OTT_PLAY_RESULT::ONE_BUA;
        else if (Pressed(BtnScissors)) _lastChoose = OTT_PLAY_RESULT::THREE_KEO;
        return;
    }
    // A refused pick falls back to the last accepted one: with paper accepted and rock refused by
    // code -1, rock is released and paper is pressed again. If nothing was accepted yet, all three
    // stay open.
    SetButtonsUsable();
    if (Platform::Button* b = ConvertButtonPlay(_lastChoose)) b->SetInteractable(false);
}

Platform::Button* OanTuTiRoundManager::ConvertButtonPlay(OTT_PLAY_RESULT value) const {
    switch (value) {
    case OTT_PLAY_RESULT::ONE_BUA: return BtnRock.Get();
    case OTT_PLAY_RESULT::TWO_LA: return BtnPaper.Get();
    case OTT_PLAY_RESULT::THREE_KEO: return BtnScissors.Get();
    // Values without a button, such as NONE, give null, so callers check the result before using
    // it.
    default: return nullptr;
    }
}

// ---- the round's result ----

void OanTuTiRoundManager::ShowResultRound(const OttMatch& match) {
    for (auto* b : {&BtnRock, &BtnPaper, &BtnScissors}) Cells::SetShown(*b, false);
    if (auto* t = timerCount.Get()) t->StopTimer();
    Cells::SetShown(imgMyResult, false);
    Cells::SetShown(imgEnemyResult, false);
    // On a panel that is not active the buttons and hands are hidden and the clock is stopped, but
    // no reveal is started.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // A repeated result replaces the reveal still under way; two at once would both drive the same
    // hands and marks.
    if (_IEShowResult) StopCoroutine(_IEShowResult);
    _IEShowResult = StartCoroutine(IEShowResult(match));
}

// The match is taken by value because the routine goes on using it after the wait, when the
// caller's object may be gone.
Platform::Routine OanTuTiRoundManager::IEShowResult(OttMatch match) {
    // From the random round on there are no hands to reveal, so the hands stay hidden as
    // ShowResultRound left them.
    if (match.Round >= OTT_MATCH_ROUND::RandomRound(match.Mode)) co_return;
    // Integer division drops the half second: 5 seconds left give a shake of 2, while 1 gives 0
    // and the hands are revealed without a wait. A negative time is raised to 0.
    const int shake = std::max(0, match.TimeElapse / 2);
    if (shake > 0) {
        Cells::SetShown(animationShakeMyHand, true);
        Cells::SetShown(animationShakeEnemyHand, true);
        co_await Platform::WaitForSeconds(shake);
        Cells::SetShown(animationShakeMyHand, false);
        Cells::SetShown(animationShakeEnemyHand, false);
    }
    // Needed here too, before the marks are written below, in case no LoadBattle has run yet.
    TakeStatusSprites();
    OTT_PLAY_RESULT my = OTT_PLAY_RESULT::NONE, enemy = OTT_PLAY_RESULT::NONE;
    bool myRandom = false;
    for (const auto& player : match.Players) {
        const std::vector<Model::OanTuTi::OttPlayResult>* entries = match.ResultsOf(player.AccountID);
        if (!entries) continue;  // that side keeps what it showed
        const bool mine = OttAccount::IsMyAccount(player.AccountID);
        // The hand shown is found by its round number, while the marks further down go by position
        // in the list.
        auto entry = std::find_if(entries->begin(), entries->end(), [&](const Model::OanTuTi::OttPlayResult& r) { return r.Round == match.Round; });
        if (entry != entries->end()) {
            // A value that is no hand leaves the picture as it was, yet it still counts for the
            // outcome below.
            if (IsHand(entry->Value))
                ShowHand(mine ? imgMyResult : imgEnemyResult, mine ? lsMyResultSprite : lsEnemySprite,
                         static_cast<size_t>(entry->Value) - 1);
            (mine ? my : enemy) = entry->Value;
            if (mine) myRandom = entry->IsRandom;
        }
        // One mark a played round; entries beyond the marks there are are left out.
        const auto& marks = mine ? lsMyStatus : lsEnemyStatus;
        for (size_t i = 0; i < entries->size() && i < marks.size(); ++i)
            if (auto* mark = marks[i].Get()) {
                // The auto picture is used for the player's own rounds; an opponent's round gets
                // the normal one even when its entry is marked IsRandom.
                mark->SetSprite(mine && (*entries)[i].IsRandom ? _autoStatusSprite : _norStatusSprite);
                mark->GetGameObject()->SetActive(true);
            }
    }
    // A side without an entry for this round is still NONE here, so rock against NONE writes an
    // empty text in white.
    Cells::Write(txtResult, ConvertResult(my, enemy), ResultColor(my, enemy));
    Cells::SetShown(txtResult, true);
    Cells::SetShown(imgMyResult, true);
    Cells::SetShown(imgEnemyResult, true);
    if (auto* i = imgMyResult.Get()) i->SetColor(kWhite);
    if (auto* i = imgEnemyResult.Get()) i->SetColor(kWhite);
    if (!_imgAuto && imgMyResult)
        if (auto* mark = imgMyResult->GetGameObject()->Find("imgAuto")) _imgAuto = mark->GetComponent<Platform::Image>();
    Cells::SetShown(_imgAuto, myRandom);
}

namespace {
// The round from the player's side: 1 won, -1 lost, 0 a draw, nullopt hands that are no round's.
std::optional<int> Outcome(OTT_PLAY_RESULT my, OTT_PLAY_RESULT enemy) {
    using R = OTT_PLAY_RESULT;
    auto beats = [](R a, R b) {
        return (a == R::ONE_BUA && b == R::THREE_KEO) || (a == R::THREE_KEO && b == R::TWO_LA) || (a == R::TWO_LA && b == R::ONE_BUA);
    };
    // Equality is tested first, so two equal values are a draw whatever they are, two NONE
    // included. For paper against rock, the next test finds that TWO_LA beats ONE_BUA and gives 1;
    // with the sides swapped the last test gives -1.
    if (my == enemy) return 0;
    if (beats(my, enemy)) return 1;
    if (beats(enemy, my)) return -1;
    return std::nullopt;
}
}  // namespace

std::string OanTuTiRoundManager::ConvertResult(OTT_PLAY_RESULT my, OTT_PLAY_RESULT enemy) {
    const std::optional<int> outcome = Outcome(my, enemy);
    if (!outcome) return "";
    return VerrinLocalization::GetTranslationText(*outcome == 0 ? "ca42" : *outcome > 0 ? "ca85" : "ca84");
}

Platform::Color OanTuTiRoundManager::ResultColor(OTT_PLAY_RESULT my, OTT_PLAY_RESULT enemy) {
    // Channels run from 0 to 1, so each byte is divided by 255: 0xCC is 204, which gives 0.8.
    constexpr Platform::Color kWin{0x2E / 255.f, 0xCC / 255.f, 0x71 / 255.f, 1}, kLoss{0xE7 / 255.f, 0x4C / 255.f, 0x3C / 255.f, 1};
    const int outcome = Outcome(my, enemy).value_or(0);
    return outcome > 0 ? kWin : outcome < 0 ? kLoss : kWhite;
}

// ---- quick chat ----

void OanTuTiRoundManager::ToggleChat() {
    if (auto* p = panelChat.Get()) p->SetActive(!p->ActiveSelf());
}

void OanTuTiRoundManager::ShowChat(const OttMessenger& message) {
    const bool mine = OttAccount::IsMyAccount(message.AccountID);
    const auto& emo = mine ? imgMyEmoChat : imgEnemyEmoChat;
    const auto& bubble = mine ? myTextChat : enemyTextChat;
    // Both forms are hidden first, so a text replaces an earlier emoticon of the same side and an
    // emoticon replaces a text.
    Cells::SetShown(emo, false);
    Cells::SetShown(bubble, false);
    // The whole message has to equal a code: "_ie-3" picks picture 2, but the same code with other
    // words around it is shown as text.
    for (size_t i = 0; i < std::size(kEmoticons); ++i)
        if (message.Content == kEmoticons[i]) {
            if (auto* image = emo.Get(); image && i < lsEmoSprite.size()) image->SetSprite(lsEmoSprite[i]);
            Cells::SetShown(emo, true);
            return;
        }
    // The opponent's words are outside text: its markup is taken out before a rich-text bubble shows it.
    if (mine) Cells::SetText(txtMyChat, message.Content);
    else OttPlainText::Set(txtEnemyChat, message.Content);
    Cells::SetShown(bubble, true);
}

// ---- shown and hidden ----

void OanTuTiRoundManager::OnEnable() { SetButtonsUsable(); }

// Leaves the panel as if no round were running, apart from the pick, which moves to the slot of
// the window's mode for LoadBattle to find.
void OanTuTiRoundManager::OnDisable() {
    for (auto* h : {&myTextChat, &enemyTextChat, &panelChat}) Cells::SetShown(*h, false);
    Cells::SetShown(imgMyEmoChat, false);
    Cells::SetShown(imgEnemyEmoChat, false);
    HideAll(lsMyStatus);
    HideAll(lsEnemyStatus);
    if (_IEShowResult) StopCoroutine(_IEShowResult);
    _IEShowResult = {};
    // A reveal stopped during its wait never reaches its own lines that hide the shaking hands, so
    // they are hidden here.
    Cells::SetShown(animationShakeMyHand, false);
    Cells::SetShown(animationShakeEnemyHand, false);
    (WindowMode() == OTT_MODE::ARENA ? _lastChooseArena : _lastChooseSolo) = _lastChoose;
    // The slot was filled from _lastChoose, so it holds an accepted pick or NONE. A pick still
    // waiting for its answer is dropped when the buttons are released below.
    _lastChoose = OTT_PLAY_RESULT::NONE;
    SetButtonsUsable();
}

// Covers every Platform::Handle field, including the cached _imgAuto, so a new handle field needs
// a line here as well. Sprites are not remapped.
void OanTuTiRoundManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&BtnRock, &BtnPaper, &BtnScissors, &btnChat}) map.Remap(*h);
    for (auto* h : {&imgMyResult, &imgEnemyResult, &imgMyEmoChat, &imgEnemyEmoChat, &_imgAuto}) map.Remap(*h);
    for (auto* h : {&animationShakeMyHand, &animationShakeEnemyHand, &panelChat, &myTextChat, &enemyTextChat}) map.Remap(*h);
    for (auto* h : {&txtMyChat, &txtEnemyChat, &txtResult}) map.Remap(*h);
    for (auto& h : lsMyStatus) map.Remap(h);
    for (auto& h : lsEnemyStatus) map.Remap(h);
    map.Remap(timerCount);
}

// Names the last accepted pick; one that is pressed but not yet answered does not show up here.
std::string OanTuTiRoundManager::Describe() const {
    auto name = [](OTT_PLAY_RESULT v) -> std::string {
        switch (v) {
        case OTT_PLAY_RESULT::ONE_BUA: return "rock";
        case OTT_PLAY_RESULT::TWO_LA: return "paper";
        case OTT_PLAY_RESULT::THREE_KEO: return "scissors";
        default: return "none";
        }
    };
    return "choice " + name(_lastChoose);
}

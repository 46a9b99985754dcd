/*
 * Drives one table from two sources, the hub's server answers and the local trial, through the
 * same step code. A result is handled in two stages: UpdateStepInGame stores the answer and starts
 * the matching cart action, and the carts call back into the Mapping methods when that action
 * ends, which paint the stored data. JoinGame and MappingDataWhenStartGame split the resumption of
 * a running turn in the same way. IsPlay, IsTrial and the step gate are the shared state: they
 * decide whether the mode may change, whether the account is touched and whether an answer still
 * counts.
 */
#include "slots/engine/predict/DiroManager.h"

#include <initializer_list>

#include "account/PanelProfile.h"
#include "core/FlashMessageManager.h"
#include "core/MoneyType.h"
#include "core/TextNumberHelper.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/WaitNotice.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/LayoutKit.h"
#include "net/config/DomainConfig.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/predict/DiroBetManager.h"
#include "slots/engine/predict/DiroColorManager.h"
#include "slots/engine/predict/DiroEffectManager.h"
#include "slots/engine/predict/DiroMoveXeManager.h"
#include "slots/engine/predict/DiroNumbersData.h"
#include "slots/engine/predict/DiroRoomManager.h"
#include "slots/engine/predict/DiroTrialPlay.h"

namespace {

std::string Tr(const char* key) { return VerrinLocalization::GetTranslationText(key); }

// These helpers skip a handle that resolves to nothing, so callers can update a label or button
// without checking first.
void SetText(const Platform::Handle<Platform::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}
void SetNumber(const Platform::Handle<TextNumberHelper>& text, int64_t value) {
    if (auto* t = text.Get()) t->SetTo(value);
}
void ShowDiroButton(const Platform::Handle<Platform::Button>& button, bool shown) {
    if (auto* b = button.Get()) b->GetGameObject()->SetActive(shown);
}
// Opens one of the table's windows that share one place (help, history, rank) and closes the
// others: a window left open under it would lie there with its controls covered.
void Activate(const Platform::Handle<Platform::GameObject>& panel,
              std::initializer_list<const Platform::Handle<Platform::GameObject>*> windows) {
    Platform::GameObject* p = panel.Get();
    if (!p) return;
    // The target is compared by object, so when it is itself in the list it is not switched off
    // just before being shown.
    for (const auto* other : windows)
        if (Platform::GameObject* o = other->Get(); o && o != p) o->SetActive(false);
    p->SetActive(true);
}
// For example, 130 points read "130 / 200".
std::string Points(int32_t points) { return std::to_string(points) + " / 200"; }

}  // namespace

// Wires the buttons and leaves InitHub for last, so the listeners and the starting room are in
// place before the hub is set up. Room 1 is just the starting value: JoinGame replaces it with the
// room named in the server's data.
void DiroManager::Start() {
    if (auto* b = btnNapGold.Get()) {
        b->OnClick().AddListener(this, [] {
            auto* engine = Platform::Engine::CurrentOrNull();
            if (auto* profile = engine ? engine->FindObjectOfType<PanelProfile>(true) : nullptr) profile->BuyGold();
        });
    }
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    RoomID = 1;
    LayoutKit::Bind(this, btnBack, &DiroManager::Exit);
    GetAccountInfo();
    // The pairs point at the member handles, while each listener keeps its own copy of its target
    // panel. The list given to Activate names all three windows, so one listener body serves the
    // three buttons.
    for (auto [button, panel] : {std::pair{&btnHelp, &panelHelp}, {&btnHistory, &panelHistory}, {&btnRank, &panelRank}}) {
        if (auto* b = button->Get())
            b->OnClick().AddListener(this, [this, target = *panel] { Activate(target, {&panelHelp, &panelHistory, &panelRank}); });
    }
    if (auto* b = btnRealPlay.Get()) b->OnClick().AddListener(this, [this] { OnClickChangePlayMode(true); });
    if (auto* b = btnTrialPlay.Get()) b->OnClick().AddListener(this, [this] { OnClickChangePlayMode(false); });
    InitHub();
}

void DiroManager::OnEnable() {
    // The id is kept because OnDisable needs it to remove this very subscription; a disabled table
    // then no longer redraws its balance on account events.
    accountEvent_ = GameManager::OnGetAccountInfo.Subscribe(this, [this] { GetAccountInfo(); });
}

// The exchange empties the stored id in the same step, so the old id is not kept after it has been
// given back.
void DiroManager::OnDisable() { GameManager::OnGetAccountInfo.Unsubscribe(std::exchange(accountEvent_, {})); }

void DiroManager::OnDestroy() {
    if (auto* hub = Hub.Get()) hub->Reset();
}

void DiroManager::InitHub() {
    auto gm = GameManager::Instance();
    // The loading view raised here is taken down by JoinGame, once the join data has been applied.
    if (gm) gm->ShowLoading();
    const DomainConfig* domain = GameManager::DomainInfo();
    PredictHub* hub = Hub.Get();
    if (!hub || !domain || !domain->PredictHubUrl) {
        Platform::Log::Warning("DiroManager: no hub or no hub address");
        return;
    }
    // The address is optional, and the check above has to pass before it is dereferenced here.
    hub->Init(*domain->PredictHubUrl);
}

void DiroManager::Exit() {
    // Without the game manager there is nothing to record the change of game or load the scene, so
    // the table stays as it is.
    auto gm = GameManager::Instance();
    if (!gm) return;
    gm->SetCurGame(EGame::None);
    gm->LoadScene("MenuScene");
}

// Shows a text for the given time, with 0 standing for 3 seconds: a call with 7 shows it for 7.
// Without a message box nothing is shown and ToldOnTheWayOn is not called either.
void DiroManager::ShowMessage(const std::string& text, float seconds) {
    if (auto* m = message.Get()) {
        m->ShowMessage(text, seconds == 0 ? 3 : seconds, 0);
        ToldOnTheWayOn();  // a step's deadline tells through the game's own message box
    }
}

void DiroManager::OnClickChangePlayMode(bool isReal) {
    // A running turn blocks the switch, because the code below resets the table and would drop
    // that turn's state.
    if (IsPlay) return ShowMessage(Tr("ca170"), 7);
    _step.Close();  // an answer still on its way belongs to the other mode
    if (isReal) {
        // Has to be cleared before EndGame below, which starts a new trial game whenever IsTrial
        // is still set.
        IsTrial = false;
        if (auto* hub = Hub.Get()) hub->PlayNow(RoomID, 0);
        EndGame();
        ShowDiroButton(btnRealPlay, false);
        ShowDiroButton(btnTrialPlay, true);
        if (auto* rooms = RoomManager.Get()) rooms->SetRoom(RoomID);
        ShowMessage(Tr("ca171"), 7);
        // Comes after EndGame on purpose of order: EndGame shows the balance of the last stored
        // step, which may be a trial amount, and this call puts the account's own balance over it.
        GetAccountInfo();
        if (auto* bets = BetManager.Get()) bets->ChangeKindPlay(true);
        return;
    }
    IsTrial = true;
    ShowDiroButton(btnRealPlay, true);
    ShowDiroButton(btnTrialPlay, false);
    if (auto* rooms = RoomManager.Get()) {
        // The trial room goes to the room view alone and RoomID keeps the real room, so switching
        // back joins the room the player left.
        rooms->SetRoom(TrialRoom);
        rooms->DisableAll();
    }
    if (auto* trial = trialManager.Get()) trial->InitGame();
    // These are the trial's own starting amounts, written to the labels only; the account's
    // balance is not changed.
    SetNumber(TxtGoldBalance, DiroTrialPlay::StartBalance);
    SetNumber(txtJackPot, DiroTrialPlay::StartJackpot);
    ShowMessage(Tr("ca172"), 7);
    if (auto* bets = BetManager.Get()) bets->ChangeKindPlay(false);
}

void DiroManager::PlayNow(int32_t roomId) {
    if (auto* hub = Hub.Get()) hub->PlayNow(roomId, 0);
}

// Applies the server's view of the room. Non-empty Locations mean that a turn is already running
// and has to be resumed; empty ones mean that the next bet opens a new turn. It also serves the
// join asked after a step timed out.
void DiroManager::JoinGame(const Predict::GamePlayer& data) {
    RoomID = data.RoomID;
    if (auto* rooms = RoomManager.Get()) rooms->SetRoom(RoomID);
    if (!data.Locations.empty()) {
        // Stored before the cart starts, since the end of that move calls
        // MappingDataWhenStartGame, which has nothing to paint without it. The bet panel is
        // switched off in the meantime.
        _dataWhenStart = data;
        if (auto* bets = BetManager.Get()) bets->EnableOrDisableAll(false);
        if (auto* carts = XeManager.Get()) carts->MoveXeInStartGame(data);
        IsPlay = true;
    } else {
        if (auto* bets = BetManager.Get()) bets->ResetNewgame();
        IsPlay = false;
    }
    if (auto gm = GameManager::Instance()) gm->HideLoading();
}

// Sends one step to the hub and opens the wait for its answer. If the hub is absent or does not
// take the call, no wait is opened: the player gets the default text and the bet panel is restored
// at once.
void DiroManager::Spin(int32_t betType, int32_t locationId) {
    // Remembered because ResultSpin passes it to UpdateStepInGame, where it selects the cart
    // action.
    BetType = betType;
    PredictHub* hub = Hub.Get();
    if (!hub || !hub->Spin(RoomID, 0, locationId, betType)) {
        ShowMessage(MapMessageErrorCode(0), 3);
        OnSpinWithoutResult();
        return;
    }
    // The ticket ties the coming answer to this request. If 15 seconds pass first, OnStepTimedOut
    // takes over and shows its own message.
    _stepTicket = _step.Send(*this, {.seconds = StepSeconds, .wayOn = [this] { OnStepTimedOut(); }, .messageKey = ""});
}

namespace {
// What tells one step answer from another: the answer carries no id of its own.
MessageKey AnswerKey(const Predict::GamePlayer& data) {
    // Absent spin data counts as an empty record and an absent SlotInfo as status 0, so a key can
    // be built for any answer.
    const PredictSpinData spin = data.SpinData.value_or(PredictSpinData{});
    const int64_t status = data.SlotInfo ? data.SlotInfo->ResponseStatus : 0;
    MessageKey key = CombineKeys(spin.CurrentTurnID, spin.Step);
    // The narrower fields are widened because a braced list in a range for needs one element type.
    // Two answers that agree in turn and step still get different inputs if, say, their prize or
    // balance differs.
    for (const int64_t part : {int64_t{spin.BetType}, int64_t{spin.Number}, spin.PrizeValue, spin.SafeBet,
                               int64_t{spin.DumpCart}, status, data.Account.GoldBalance})
        key = CombineKeys(key, part);
    return key;
}
}  // namespace

void DiroManager::ResultSpin(const Predict::GamePlayer& data) {
    // The answer names no step: it is the asked step's while that one waits, and only once. An
    // answer applied before comes again without taking the waiting step's place.
    // A refusal moves nothing and may rightly come again: only a played step is keyed.
    const bool played = data.SpinData && !(data.SlotInfo && data.SlotInfo->Failed());
    const MessageKey key = AnswerKey(data);
    // This test comes before the gate test, so a repeated answer is dropped even while a newer
    // step is waiting and cannot be taken for that step's result.
    if (played && _applied.Seen(key)) {
        Platform::Log::Debug("Predict: a step answer applied before was dropped");
        return;
    }
    if (!RequestGate::IsCurrent(&_step, _stepTicket)) return;
    // The key is recorded only past the gate: an answer dropped because no step was waiting must
    // not count as applied.
    if (played) _applied.First(key);
    UpdateStepInGame(data, BetType);
}

// Restores the panel first, which also closes the gate, and then asks for the room again. The late
// answer is therefore ignored and the turn's state comes from JoinGame instead. A trial has no
// server turn to ask for.
void DiroManager::OnStepTimedOut() {
    ShowMessage(Tr("me12"), 3);
    OnSpinWithoutResult();
    // The server may have played the step: the join brings the turn as it stands.
    if (!IsTrial) PlayNow(RoomID);
}

void DiroManager::OnSpinWithoutResult() {
    // Once closed, the ticket is no longer current, so an answer that still arrives for this step
    // is dropped in ResultSpin.
    _step.Close();
    if (auto* bets = BetManager.Get()) {
        if (IsPlay) bets->UpdateWhenbetFail();
        else bets->ResetNewgame();
        bets->HideMask();
    }
}

// Turns one accepted answer into a cart action. The label updates mostly wait for that action to
// end; here the answer is stored, IsPlay is brought up to date and the removal of the input mask
// is scheduled.
void DiroManager::UpdateStepInGame(const Predict::GamePlayer& data, int32_t betType) {
    DiroBetManager* bets = BetManager.Get();
    if (IsTrial) {
        _dataStepInGame = data;
    } else {
        // A refusal leaves before the answer is stored, so _dataStepInGame keeps the last step
        // that was really played.
        if (data.SlotInfo && data.SlotInfo->Failed()) {
            if (bets) bets->UpdateWhenbetFail();
            ConvertResponseMessenger(data.SlotInfo->FailureCode());
            IsPlay = false;
            StartHideMask();
            return;
        }
        _dataStepInGame = data;
        auto gm = GameManager::Instance();
        // The account record takes the new balance now; the label and UpdateAccountInfo follow in
        // MappingDataStepInGame.
        if (gm && gm->AccountInfo) gm->AccountInfo->GoldBalance = data.Account.GoldBalance;
    }
    const PredictSpinData spin = data.SpinData.value_or(PredictSpinData{});
    DiroMoveXeManager* carts = XeManager.Get();
    if (!data.Locations.empty()) {
        IsPlay = true;
        switch (static_cast<EPredictBetType>(betType)) {
            case EPredictBetType::Start:
            case EPredictBetType::Gate:
                // A prize below 1 means the step was lost. With a prize of 0 the cart still rolls
                // in with its number, and the carts end the turn when the move is over.
                if (carts) carts->StartMoveXeInStepgame(data, spin.PrizeValue < 1);
                break;
            case EPredictBetType::Dump:
                // No new cart comes in: the first one drops its load and CheckDoThung later
                // reloads it with this number.
                if (carts) carts->StartDumpCart(spin.Number);
                break;
            case EPredictBetType::Half:
                // No cart moves for this kind, so the table is painted directly. The two amounts
                // are set first because MappingDataStepInGame returns early when the answer has no
                // number, and the argument true keeps a number from being added to the strip.
                SetNumber(txtSafebet, spin.SafeBet);
                SetNumber(txtBetValue, spin.PrizeValue);
                MappingDataStepInGame(true);
                break;
            case EPredictBetType::Finish:
                // Number 0 marks the turn as finished. The argument false ends it without the
                // message of a lost turn.
                if (spin.Number == 0) {
                    if (carts) carts->StartEndGame(false);
                    IsPlay = false;
                }
                break;
        }
    } else if (betType == static_cast<int32_t>(EPredictBetType::Finish) && spin.Number == 0) {
        if (carts) carts->StartEndGame(false);
        IsPlay = false;
    } else if (IsTrial && IsPlay && betType <= static_cast<int32_t>(EPredictBetType::Dump) && betType >= 0) {
        // The trial could not draw (the pool is empty): the turn ends.
        if (carts) carts->StartEndGame(false);
        IsPlay = false;
    }
    StartHideMask();
}

void DiroManager::ConvertResponseMessenger(int32_t code) {
    switch (code) {
        case -9999:
            // The message is asked for 3 seconds and AutoClose loads the menu after 4, so the text
            // can be read before the scene changes.
            ShowMessage(Tr("me-10107"), 3);
            AutoClose();
            return;
        case -51: return ShowMessage(Tr("me-51"), 3);
        case -999: return ShowMessage(Tr("ca173"), 3);
        default: return ShowMessage(Tr("ca174"), 3);
    }
}

// Paints the last stored step. StopMove calls this after every kind of move, including those with
// nothing to show, so the checks below have to let such calls pass without effect.
void DiroManager::MappingDataStepInGame(bool is5050) {
    if (!_dataStepInGame || !_dataStepInGame->SpinData) return;
    const Predict::GamePlayer& data = *_dataStepInGame;
    const PredictSpinData& s = *data.SpinData;
    // A lost step (prize below 1), an ended turn (no Locations) and an answer without a number
    // leave the table as it is.
    if (s.PrizeValue < 1 || data.Locations.empty() || s.Number == 0) return;
    if (auto* bets = BetManager.Get()) bets->UpdateBetGate(data.Locations, s.Step, s.BankHalf, s.DumpCart, false);
    if (!is5050)
        if (auto* strip = NumberManager.Get()) strip->AddNumber(s.Number);
    SetText(txtTotalPoint, Points(s.TotalPoints));
    ShowBalance(data.Account.GoldBalance);
    SetNumber(txtBetValue, s.PrizeValue);
    SetNumber(txtSafebet, s.SafeBet);
    if (auto* marks = ColorManager.Get()) marks->SetColor(s.ColorCounts);
    SetText(txtSessionID, "#" + std::to_string(s.CurrentTurnID));
    // The product is taken in 128 bits so that a large bet cannot overflow it. With a bet of 1000
    // the effect starts at a prize of 10000, that amount included.
    if (static_cast<__int128>(s.PrizeValue) >= static_cast<__int128>(data.BetValue) * BigWinTimes)
        ShowEffect(false, s.PrizeValue, BigWinSeconds);
    // Asked after the big win, so when one step brings both, the jackpot's turn-off time of 6
    // seconds is the one requested last.
    if (s.JackPotStatus == 1) ShowEffect(true, s.JackPotPrizeValue, JackpotSeconds);
    // The first step of a turn gives no prize message; from step 2 on the current prize is
    // announced.
    if (s.Step > 1)
        ShowMessage(Tr("sl52") + " " + Utils::NumberGroup(s.PrizeValue) + " " + MoneyTypeName(static_cast<int>(EMoneyType::ZUL)), 3);
    // Trial amounts must stay out of the account, which other parts of the game read.
    if (!IsTrial) {
        auto gm = GameManager::Instance();
        if (gm && gm->AccountInfo) {
            gm->AccountInfo->GoldBalance = data.Account.GoldBalance;
            gm->UpdateAccountInfo();
        }
    }
}

void DiroManager::MappingDataWhenStartGame() {
    if (!_dataWhenStart) return;
    // Taking the record out makes this run once per join: the carts call it after later moves too,
    // and those calls then return at the top. The resumed turn is read from SlotInfo, not from
    // SpinData.
    const Predict::GamePlayer data = *std::exchange(_dataWhenStart, std::nullopt);
    const PredictAccountInfo info = data.SlotInfo.value_or(PredictAccountInfo{});
    if (auto* bets = BetManager.Get()) bets->UpdateBetGate(data.Locations, info.CurrentStep, info.BankHalf, info.DumpCart, false);
    if (auto* strip = NumberManager.Get()) strip->InitListNumber(info.NumberData);
    RoomID = data.RoomID;
    SetText(txtTotalPoint, Points(info.TotalPoints));
    SetNumber(txtBetValue, info.BetValue);
    SetNumber(txtSafebet, info.SafeBet);
    if (auto* marks = ColorManager.Get()) marks->SetColor(info.ColorCounts);
    SetText(txtSessionID, "#" + std::to_string(info.CurrentTurnID));
    IsPlay = true;
}

// Clears the table for a new turn. The carts call it once they have left the track, and the switch
// to real play calls it directly.
void DiroManager::EndGame() {
    if (auto* bets = BetManager.Get()) bets->ResetNewgame();
    if (auto* strip = NumberManager.Get()) strip->Reset();
    IsPlay = false;
    if (auto* b = btnTrialPlay.Get()) b->SetInteractable(true);
    SetText(txtTotalPoint, "0/200");
    SetNumber(txtBetValue, 0);
    SetNumber(txtSafebet, 0);
    if (auto* marks = ColorManager.Get()) marks->Reset();
    SetText(txtSessionID, "#0");
    // The stored step survives the reset, so its balance can still be shown here.
    if (_dataStepInGame) ShowBalance(_dataStepInGame->Account.GoldBalance);
    if (IsTrial)
        if (auto* trial = trialManager.Get()) trial->InitNewGame();
}

void DiroManager::GetAccountInfo() {
    auto gm = GameManager::Instance();
    if (gm && gm->AccountInfo) ShowBalance(gm->AccountInfo->GoldBalance);
}

void DiroManager::UpdateJackpotHub(int64_t value) {
    // A negative value is ignored and the label keeps what it shows.
    if (value < 0) return;
    if (auto* t = txtJackPot.Get()) t->StartIncreaseTo(value);
}

void DiroManager::AutoClose() {
    Invoke("AutoClose", AutoCloseSeconds, [] {
        if (auto gm = GameManager::Instance()) gm->LoadScene("MenuScene");
    });
}

// Maps a code to a fixed text. Codes outside the list, such as the 0 that Spin passes when a bet
// could not be sent, give "Error".
std::string DiroManager::MapMessageErrorCode(int64_t code) {
    switch (code) {
        case -40005: return "Your account is playing in other device!";
        case -40004: return "Spin too fast!";
        case -40003: return "Item is opened!";
        case -40002: return "Bonus is stoped!";
        case -40001: return "Room is unavailable";
        case -40000: return "Player's not exist!";
        default: return "Error";
    }
}

Platform::SpritePtr DiroManager::NumberSprite(int32_t n) const {
    // The range test comes first, so n - 1 is not used as an index for 0 or a negative number.
    // Number 48 needs a list of at least 48 pictures; a shorter list gives none.
    return IsPredictNumber(n) && static_cast<size_t>(n) <= lsSpriteNumber.size() ? lsSpriteNumber[n - 1] : nullptr;
}

Platform::SpritePtr DiroManager::ResourceSprite(int32_t n) const {
    // Numbers share three pictures by remainder: 7 takes entry 1 and 48 takes entry 0. The index
    // is used only after the number has passed the range test.
    const size_t at = static_cast<size_t>(n % 3);
    return IsPredictNumber(n) && at < lsResource.size() ? lsResource[at] : nullptr;
}

void DiroManager::ShowBalance(int64_t balance) { SetNumber(TxtGoldBalance, balance); }

void DiroManager::StartHideMask() {
    // The delay of 2.5 seconds is longer than a cart's move of 2 seconds, so an ordinary step is
    // painted before the bet panel takes input again.
    if (auto* bets = BetManager.Get()) bets->StartHideMask(MaskSeconds);
}

void DiroManager::ShowEffect(bool jackpot, int64_t value, double seconds) {
    DiroEffectManager* effects = EffectManager.Get();
    if (!effects) return;
    if (jackpot) effects->ShowJackPot(value);
    else effects->ShowBigWin(value);
    effects->StartTurnOffEffect(seconds);
}

std::string DiroManager::Describe() const {
    return std::string(IsTrial ? "trial" : "real") + " room=" + std::to_string(RoomID) + (IsPlay ? " playing" : " idle") +
           " bet-type=" + std::to_string(BetType);
}

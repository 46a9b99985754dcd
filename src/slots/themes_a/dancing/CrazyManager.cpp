/*
 * Runs a box-picking game played in steps, and lights the letters collected before it.
 * StartCrazyGame reads the player's record and AddBoxItems sets up the board, replaying steps
 * already played. A pick goes through ChoseCrazyItem to the hub, and CheckResultAccumulate adds
 * the answer to the totals until the last step starts ShowResult. In auto spin StartTimer asks for
 * the whole game instead, unless a box is picked first. _step marks a request still unanswered and
 * _resultRoutine a result on its way; both hold back further input, and Reset clears both.
 */
#include "slots/themes_a/dancing/CrazyManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/DancingHub.h"
#include "slots/engine/SlotPickAnswer.h"
#include "slots/engine/SlotThemeEffects.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/MenuManager.h"
#include "slots/themes_a/dancing/MultiSlotRecord.h"
#include "slots/themes_a/dancing/PickBoard.h"
#include "slots/themes_a/dancing/SoundManager.h"
#include "slots/themes_a/dancing/SubGameSeam.h"
#include "slots/themes_a/dancing/Ui.h"
#include "slots/themes_a/dancing/ViewContainer.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing::Managers {

namespace {

// The record of a join, spin or answer; none when it is absent or does not read (`why` says).
std::optional<Model::AccumulateGame> ReadGame(const Platform::Json::Raw& raw, std::string* why) {
    // An absent record gets a reason of its own, so the log tells it apart from one that does not
    // read.
    if (raw.IsAbsent() || raw.IsNull()) {
        *why = "no crazy-game record";
        return std::nullopt;
    }
    return Platform::Json::Read<Model::AccumulateGame>(raw, why);
}


}  // namespace

// Boxes are 127 apart across and 110 down from (-320, 170), so column 2 of row 1 is at x = 254 -
// 320 = -66, y = 60.
Platform::Vector3 CrazyManager::BoxPosition(int index) {
    const int column = index % Columns;
    const int row = index / Columns;
    return {static_cast<float>(127 * column - 320), static_cast<float>(170 - 110 * row), 0};
}

// A total of 500 with multiplier 3 on a crazy game and a prize of 15000 reads as 500 x 3 x 10  =
// 15000, with the numbers grouped. The prize is printed as given, not worked out here.
std::string CrazyManager::ResultLine(int64_t total, int32_t multiplier, bool crazy, int64_t prize) {
    return ::Utils::NumberGroup(total) + " x " + std::to_string(multiplier) + (crazy ? " x 10  = " : " = ") +
           ::Utils::NumberGroup(prize);
}

void CrazyManager::Start() {
    Platform::Handle<CrazyManager> self(this);
    ::Utils::ClickListener(BtnClose.Get(), [self] {
        if (CrazyManager* m = self.Get()) m->CloseGame();
    });
}

// The result is null for an index off the board, a box that is gone or a box without a button.
Platform::Button* CrazyManager::BoxButton(int index) const {
    if (index < 0 || index >= Boxes) return nullptr;
    const CrazyObject* box = listCrazyObject[static_cast<size_t>(index)].Get();
    return box ? box->GetGameObject()->GetComponent<Platform::Button>() : nullptr;
}

void CrazyManager::CheckCrazyGame(const Platform::Json::Raw& accumulate) {
    // Having no record is normal here and passes without a log line, unlike in StartCrazyGame,
    // where it ends the game.
    if (accumulate.IsAbsent() || accumulate.IsNull()) return;
    std::string why;
    if (auto game = ReadGame(accumulate, &why)) CheckCrazyGame(*game);
    else Platform::Log::Error("Dancing letters skipped: " + why);
}

void CrazyManager::CheckCrazyGame(const Model::AccumulateGame& game) {
    // More letters than there are images show all five.
    const int32_t items = std::clamp(game.Items, 0, Letters);
    // The count only goes up: with 2 letters lit, Items 3 lights the third and plays the sound,
    // while a repeated 3 or a lower number changes nothing.
    if (_countLetter < items) {
        _countLetter = items;
        for (int i = 0; i < _countLetter; ++i) Ui::SetShown(ImagesTichLuy[static_cast<size_t>(i)], true);
        SoundManager::Play(Sound::Sound_Tichluy);
    }
    // The five stay shown until the game closes; the count starts over.
    if (_countLetter == Letters) _countLetter = 0;
}

void CrazyManager::StartCrazyGame() {
    DancingManager* root = DancingManager::Current();
    View::ViewManager* view = DancingManager::CurrentView();
    if (!root || !root->GamePlayer || !view) return;
    Ui::SetShown(PanelCrazy, true);
    if (View::ViewContainer* c = view->Container.Get()) c->DisablePlayButtons();
    std::string why;
    auto record = ReadGame(root->GamePlayer->AccumulateGame, &why);
    // The panel is already open and the play buttons are disabled, so a bad record has to leave
    // through Abandon, which closes the game again.
    if (!record) return Abandon(why);
    AccumulateData = *record;
    _currentStep = AccumulateData.CurrentStep;
    _totalStep = AccumulateData.TotalStep;
    // A game started again (a second join) rebuilds its total rather than adding to the last.
    _totalPrize = 0;
    // The multiplier starts at 1 and the steps add to it; they do not multiply it.
    _totalMultiplier = 1;
    _timer = 0;
    // A timer left from an earlier start must stop first, or two would advance the same _timer.
    StopTimer();
    // Only a game with no step played is left to the timer.
    if (root->GamePlayer->AutoSpin && _currentStep == 0) {
        _isPlayAll = true;
        _timerRoutine = StartCoroutine(StartTimer());
    }
    AddBoxItems();
}

void CrazyManager::AddBoxItems() {
    PickBoard::MakeOnce(listCrazyObject, BoxTemplate, PanelContent.Get(), "Box", &BoxPosition);
    Platform::Handle<CrazyManager> self(this);
    for (int i = 0; i < Boxes; ++i) {
        CrazyObject* box = listCrazyObject[static_cast<size_t>(i)].Get();
        if (!box) continue;
        box->Reset();
        box->SetSpriteBox(SprBox);
        Platform::Button* button = BoxButton(i);
        if (!button) continue;
        button->SetInteractable(true);
        // The boxes outlive a single game, so the old click goes first or one press would pick
        // twice.
        Ui::NoClicks(button);
        ::Utils::ClickListener(button, [self, i] {
            if (CrazyManager* m = self.Get()) m->ChoseCrazyItem(i);
        });
    }
    if (!MenuManager::IsPlayReal || _currentStep < 1 || !AccumulateData.SelectedItems) return;
    // A game under way: the steps played open their boxes and make up the totals again. A step
    // the record lacks adds nothing; a position outside the board opens no box.
    const size_t listed = std::max(AccumulateData.SelectedItems->size(),
                                   AccumulateData.AccumulateItemsData ? AccumulateData.AccumulateItemsData->size() : 0);
    // CurrentStep is capped by the longer of the two lists: with CurrentStep 4, three positions
    // and two items, three steps are replayed and the third adds no prize.
    const int32_t played = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(_currentStep), listed));
    for (int32_t k = 0; k < played; ++k) {
        const Model::AccumulateItemsData* step = AccumulateData.Item(k);
        if (step) {
            _totalPrize += step->PrizeStep;
            // Steps worth 2 and 3 take the multiplier from 1 to 6.
            _totalMultiplier += step->WholeMultiplier();
        }
        // Positions count from 1 in the record, so position 1 is box 0.
        const int32_t position = AccumulateData.Selected(k);
        if (position < 1 || position > Boxes) continue;
        CrazyObject* box = listCrazyObject[static_cast<size_t>(position - 1)].Get();
        if (!box) continue;
        box->SetItem(step ? step->PrizeID : 0, SprItems);
        if (Platform::Button* button = BoxButton(position - 1)) button->SetInteractable(false);
    }
    if (TextNumberHelper* total = TxtTotalPrize.Get()) total->SetTo(_totalPrize);
    Ui::SetText(TxtMultiplier, std::to_string(_totalMultiplier));
}

void CrazyManager::ChoseCrazyItem(int index) {
    if (index < 0 || index >= Boxes) return;
    _choseItem = index;
    // A pick by hand cancels the play-all. Both this and the timer are dealt with before the
    // request, so the answer is treated as a single step.
    _isPlayAll = false;
    StopTimer();
    const bool asked = PlayCrazyOneStep(index);
    // A box whose step was sent is only marked as picked until the answer fills it; with nothing
    // sent it opens at once.
    if (CrazyObject* box = listCrazyObject[static_cast<size_t>(index)].Get()) asked ? box->Pick() : box->Open();
    DisableAllCrazyButton();
}

// Returns true only when a request went out, which is how the caller knows that an answer is to be
// expected.
bool CrazyManager::PlayCrazyOneStep(int) {
    SoundManager::Play(Sound::Sound_Crazyclick);
    // After the last step a pick only opens its box.
    if (AccumulateData.TotalStep == AccumulateData.CurrentStep) return false;
    DancingManager* root = DancingManager::Current();
    // The server decides the step's prize whichever box it is: the pick names the step.
    DancingHub* hub = root ? root->Hub.Get() : nullptr;
    if (!hub || !root->GamePlayer) return false;
    Platform::Handle<CrazyManager> self(this);
    // The index is copied because _choseItem may name another box by the time a refusal arrives.
    const int picked = _choseItem;
    hub->PlayCrazyGame(root->GamePlayer->RoomID, root->GamePlayer->CurrencyID, AccumulateData.CurrentStep + 1, [self, picked] {
        if (CrazyManager* m = self.Get()) m->Refused(picked);
    });
    AwaitStep();
    return true;
}

void CrazyManager::Refused(int picked) {
    // The step was not played: the box picked is a closed box again, and the board takes picks
    // again a while after the refusal is told.
    if (!_step.Waiting("crazy step")) return;
    // The wait has to be over before the board is unlocked, since EnableAllCrazyButton does
    // nothing while a step is awaited.
    _step.Done("crazy step");
    if (CrazyObject* box = picked >= 0 && picked < Boxes ? listCrazyObject[static_cast<size_t>(picked)].Get() : nullptr) box->Reset();
    StartCoroutine(IeEnableAllCrazyButton());
}

// One context serves all the steps of a game: Begin runs only when it is not active, and Reset
// ends it. Without an answer within StepSeconds the game is closed.
void CrazyManager::AwaitStep() {
    if (!_step.Active()) _step.Begin(1);
    _step.Wait(*this, "crazy step", {.seconds = StepSeconds, .wayOn = [this] { Abandon("no answer to a pick in time"); }});
}

void CrazyManager::PlayCrazyAll() {
    DancingManager* root = DancingManager::Current();
    if (DancingHub* hub = root ? root->Hub.Get() : nullptr; hub && root->GamePlayer) {
        hub->PlayCrazyGameAll(root->GamePlayer->RoomID, root->GamePlayer->CurrencyID);
        AwaitStep();
    }
}

Platform::Routine CrazyManager::StartTimer() {
    Platform::Handle<CrazyManager> self(this);
    // Counts in whole seconds and tests the handle after each wait, since the component may be
    // gone by then.
    while (_timer < PlayAllSeconds) {
        _timer += 1;
        co_await Platform::WaitForSeconds(1);
        if (!self) co_return;
    }
    // The routine is about to finish, so its handle is emptied and StopTimer has nothing left to
    // stop.
    _timerRoutine = {};
    if (_isPlayAll) PlayCrazyAll();
}

void CrazyManager::StopTimer() {
    if (_timerRoutine) StopCoroutine(_timerRoutine);
    _timerRoutine = {};
}

void CrazyManager::CheckResultAccumulate(const Platform::Json::Raw& raw) {
    std::string why;
    auto data = ReadGame(raw, &why);
    // An answer that does not read ends the game, while one that comes at the wrong moment is
    // dropped below.
    if (!data) return Abandon("ResultAccumulateGame does not read: " + why);
    // An answer while the result is already on its way changes nothing either.
    if (_resultRoutine || !SlotPickAnswer::Takes(_step, "crazy step", _currentStep, data->CurrentStep)) return;
    _step.Done("crazy step");
    // The multi-slot screen keeps the step for when the theme is shown again.
    const bool last = data->CurrentStep == data->TotalStep;
    // The answer is stored as it came, and after the last step the game status is set as well.
    MultiSlotRecord::Update([&raw, last](nlohmann::ordered_json& player) {
        player["AccumulateGame"] = raw.Tree();
        if (last) player["SlotInfo"]["GameStatus"] = 1;
    });
    AccumulateData = *data;
    if (_isPlayAll) {
        // The steps were not shown one by one, so the server's total replaces the running sum.
        _totalPrize = data->TotalPrizeValue;
        _resultRoutine = StartCoroutine(ShowResult());
        return;
    }
    // The unlock started by the pick itself does nothing if it fires while the answer is still
    // awaited, so another one is started here.
    StartCoroutine(IeEnableAllCrazyButton());
    _isCrazy = data->IsCrazy;
    _currentStep = data->CurrentStep;
    _totalStep = data->TotalStep;
    // An answer without the step's entry adds nothing and opens the picked box on no prize.
    const Model::AccumulateItemsData* step = data->Item(_currentStep - 1);
    // Entries count from 0 and steps from 1: an answer with CurrentStep 3 takes entry 2.
    if (step) {
        _totalPrize += step->PrizeStep;
        _totalMultiplier += step->WholeMultiplier();
    }
    if (CrazyObject* box = listCrazyObject[static_cast<size_t>(_choseItem)].Get()) box->SetItem(step ? step->PrizeID : 0, SprItems);
    UpdateResultOneStep();
}

// Shows the new totals, and starts the result only on the last step.
void CrazyManager::UpdateResultOneStep() {
    Ui::SetText(TxtMultiplier, std::to_string(_totalMultiplier));
    if (TextNumberHelper* total = TxtTotalPrize.Get()) total->StartIncreaseTo(_totalPrize);
    if (_currentStep != _totalStep) return;
    // The closed boxes unlock again later, but a pick then asks nothing, because PlayCrazyOneStep
    // returns false once the steps are used up.
    DisableAllCrazyButton();
    _resultRoutine = StartCoroutine(ShowResult());
}

Platform::Routine CrazyManager::ShowResult() {
    Platform::Handle<CrazyManager> self(this);
    if (_isPlayAll) {
        // The server played the whole game: its prize, then the board closes by itself.
        Ui::SetShown(PanelResult, true);
        co_await Platform::WaitForSeconds(ResultFillSeconds);
        if (!self) co_return;
        Ui::SetText(TxtResult, ::Utils::NumberGroup(_totalPrize));
        co_await Platform::WaitForSeconds(PlayAllCloseSeconds);
        if (!self) co_return;
        // The handle must be empty before CloseGame, because Reset stops whatever routine it
        // names, and that would be this one.
        _resultRoutine = {};
        CloseGame();
        co_return;
    }
    co_await Platform::WaitForSeconds(ResultSeconds);
    if (!self) co_return;
    Ui::SetShown(PanelResult, true);
    co_await Platform::WaitForSeconds(ResultFillSeconds);
    if (!self) co_return;
    _resultRoutine = {};
    // The prize is the server's figure, shown beside the sums built up here from the steps.
    const int64_t prize = AccumulateData.TotalPrizeValue;
    Ui::SetText(TxtResult, ResultLine(_totalPrize, _totalMultiplier, _isCrazy == 1, prize));
    View::ViewManager* view = DancingManager::CurrentView();
    const MenuManager* menu = view ? view->Menu.Get() : nullptr;
    if (menu && MenuManager::IsPlayReal && prize >= ShareTimesBet * menu->GetBetValue())
        SlotThemeEffects::Share(ShareTier, prize);
}

// The board is reset and both panels are hidden even when the view or the root is gone; only the
// hand-over back to the theme needs them.
void CrazyManager::CloseGame() {
    Reset();
    Ui::SetShown(PanelResult, false);
    Ui::SetShown(PanelCrazy, false);
    View::ViewManager* view = DancingManager::CurrentView();
    DancingManager* root = DancingManager::Current();
    if (!view || !root) return;
    view->CanPlayCrazy = false;
    if (SubGameSeam* crazy = view->ViewTichLuy.Get()) crazy->Hide();
    root->OnCrazyGameEnd();
}

void CrazyManager::Reset() {
    for (int i = 0; i < Boxes; ++i)
        if (CrazyObject* box = listCrazyObject[static_cast<size_t>(i)].Get()) {
            Ui::NoClicks(BoxButton(i));
            box->Reset();
        }
    StopTimer();
    // Ending the context also makes a refusal that arrives late return at once in Refused.
    _step.End();
    // A result still on its way would write over the closed game or close it a second time.
    if (_resultRoutine) StopCoroutine(_resultRoutine);
    _resultRoutine = {};
    Ui::SetText(TxtResult, "");
    _totalPrize = 0;
    // These values match the texts set below, so a fresh game can start without writing them.
    _totalMultiplier = 1;
    _isCrazy = 0;
    if (TextNumberHelper* total = TxtTotalPrize.Get()) total->SetTo(0);
    Ui::SetText(TxtMultiplier, "1");
    _timer = 0;
    _isPlayAll = false;
    // This is where the letters go dark; CheckCrazyGame only lights them.
    for (auto& letter : ImagesTichLuy) Ui::SetShown(letter, false);
}

void CrazyManager::DisableAllCrazyButton() {
    for (int i = 0; i < Boxes; ++i)
        if (Platform::Button* button = BoxButton(i)) button->SetInteractable(false);
    // The lock is temporary: an unlock follows after ReEnableSeconds, and it takes effect only if
    // no step is awaited by then.
    StartCoroutine(IeEnableAllCrazyButton());
}

void CrazyManager::EnableAllCrazyButton() {
    // While a step is awaited a second pick would ask the same step again.
    if (_step.Waiting("crazy step")) return;
    for (int i = 0; i < Boxes; ++i) {
        // An open box is left as it is, so only boxes not yet used become pickable.
        const CrazyObject* box = listCrazyObject[static_cast<size_t>(i)].Get();
        if (box && !box->IsOpen)
            if (Platform::Button* button = BoxButton(i)) button->SetInteractable(true);
    }
}

Platform::Routine CrazyManager::IeEnableAllCrazyButton() {
    Platform::Handle<CrazyManager> self(this);
    co_await Platform::WaitForSeconds(ReEnableSeconds);
    if (self) self->EnableAllCrazyButton();
}

// Starts the game five seconds after the call, provided the component still exists.
Platform::Routine CrazyManager::IEStartCrazyGame() {
    Platform::Handle<CrazyManager> self(this);
    co_await Platform::WaitForSeconds(5);
    if (self) self->StartCrazyGame();
}

void CrazyManager::Abandon(const std::string& why) {
    Platform::Log::Error("Dancing crazy game ended: " + why);
    CloseGame();
}

// Gives for example "step=2/5 open=2 total=300 x4 letters=0", with " play-all" added while the
// whole game is left to the timer or the server.
std::string CrazyManager::Describe() const {
    int open = 0;
    for (auto& box : listCrazyObject)
        if (box.Get() && box->IsOpen) ++open;
    return "step=" + std::to_string(_currentStep) + "/" + std::to_string(_totalStep) + " open=" + std::to_string(open) +
           " total=" + std::to_string(_totalPrize) + " x" + std::to_string(_totalMultiplier) +
           " letters=" + std::to_string(_countLetter) + (_isPlayAll ? " play-all" : "");
}

}  // namespace Dancing::Managers

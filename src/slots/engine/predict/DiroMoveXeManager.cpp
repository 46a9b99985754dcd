/*
 * Keeps three carts in rotating roles, so that the cart leaving the track becomes the next one to
 * enter. A move is a tween plus a timer of the same length; the timer's end stops the carts and
 * has the table paint the stored data. Dumping is split in two: StartDumpCart or StartEndGame sets
 * a flag and empties the cart, and CheckDoThung acts on that flag once the first cart stands
 * still. The move counter decides how many carts take part and returns to 0 at the end of a turn.
 */
#include "slots/engine/predict/DiroMoveXeManager.h"

#include <cmath>
#include <utility>

#include "core/VerrinLocalization.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "slots/engine/predict/DiroBetManager.h"
#include "slots/engine/predict/DiroManager.h"
#include "slots/engine/predict/DiroXeManager.h"

using Platform::Vector3;

// The scene's order gives the starting roles. Later rotation changes these three handles and
// leaves lsXe as it was.
void DiroMoveXeManager::Start() {
    _firstXe = lsXe[0];
    _secondXe = lsXe[1];
    _thirdXe = lsXe[2];
}

DiroXeManager* DiroMoveXeManager::First() const { return _firstXe.Get(); }
DiroXeManager* DiroMoveXeManager::Second() const { return _secondXe.Get(); }
DiroXeManager* DiroMoveXeManager::Third() const { return _thirdXe.Get(); }

void DiroMoveXeManager::MoveTo(DiroXeManager* cart, const Platform::Handle<Platform::GameObject>& point) {
    auto* target = point.Get();
    if (!cart || !target) return;
    Platform::Transform* t = cart->GetGameObject()->GetTransform();
    // An earlier move of the same cart is ended first; otherwise two tweens would write its
    // position at once.
    Platform::Tweens::Kill(t);
    // Snapped to whole units on every frame.
    Platform::Handle<Platform::Transform> moved(t);
    // The tween reads and writes through a handle that is tested on each call, so a cart destroyed
    // during the move is skipped.
    Platform::Tweens::To([moved] { return moved ? moved->LocalPosition() : Vector3{}; },
                         [moved](Vector3 v) {
                             if (moved) moved->SetLocalPosition({std::round(v.x), std::round(v.y), std::round(v.z)});
                         },
                         target->GetTransform()->LocalPosition(), static_cast<float>(MoveSeconds), t);
    cart->StartMove();
}

void DiroMoveXeManager::RollIn(DiroXeManager* cart, int32_t number) {
    if (!cart) return;
    // At the end of a turn the first cart hangs under the second, so it is brought back under the
    // track here. This must come before the position is set, because local positions depend on the
    // parent.
    cart->GetGameObject()->SetParent(GetGameObject(), false);
    if (auto* entry = startPosition.Get()) cart->GetGameObject()->GetTransform()->SetLocalPosition(entry->GetTransform()->LocalPosition());
    MoveTo(cart, firstPosition);
    cart->InitResource(number);
}

void DiroMoveXeManager::AfterMove(std::function<void()> then) {
    Invoke("Move", MoveSeconds, std::move(then));
}

void DiroMoveXeManager::MoveXeInStartGame(const Predict::GamePlayer& data) {
    const std::vector<int32_t> numbers = Predict::ParseNumbers(data.SlotInfo ? data.SlotInfo->NumberData : std::string());
    // Only the latest number rides in: a list of 5, 12, 30 loads 30, and an empty list loads 0.
    RollIn(First(), numbers.empty() ? 0 : numbers.back());
    AfterMove([this] {
        if (DiroXeManager* first = First()) first->Stop();
        StopMove();
        // The resumed cart counts as the first move, so the next step becomes move 2 and pushes it
        // to the second slot.
        _step = 1;
    });
}

void DiroMoveXeManager::StartMoveXeInStepgame(const Predict::GamePlayer& data, bool isLose) {
    ++_step;
    MoveXeInStepgame(data, isLose);
}

// Roles rotate before anything moves. With carts A, B, C, move 1 rolls in A; move 2 makes B first
// and A second; move 3 makes C first, B second and A third, on its way out; move 4 brings A in
// again as first.
void DiroMoveXeManager::MoveXeInStepgame(const Predict::GamePlayer& data, bool isLose) {
    const int32_t number = data.SpinData ? data.SpinData->Number : 0;
    if (_step == 2) {
        std::swap(_firstXe, _secondXe);
    } else if (_step >= 3) {
        Platform::Handle<DiroXeManager> oldFirst = _firstXe, oldSecond = _secondXe;
        _firstXe = _thirdXe;
        _secondXe = oldFirst;
        _thirdXe = oldSecond;
    }
    RollIn(First(), number);
    if (_step >= 2) MoveTo(Second(), secondPosition);
    if (_step >= 3) MoveTo(Third(), endPosition);
    // Counts the carts in motion, at most three. It is captured by value, so the callback stops
    // the carts of this move whatever the counter says by then.
    const int32_t moved = _step >= 3 ? 3 : _step;
    AfterMove([this, moved, isLose] {
        for (DiroXeManager* cart : {First(), Second(), Third()}) {
            if (moved < 3 && cart == Third()) continue;
            if (moved < 2 && cart == Second()) continue;
            if (cart) cart->Stop();
        }
        StopMove();
        // The ending comes after the carts are told to stop, as CheckDoThung does nothing until
        // the first cart has isStop set.
        if (isLose) StartEndGame(true);
    });
}

// Empties the first cart and keeps the new number aside; CheckDoThung loads it when the cart is
// ready.
void DiroMoveXeManager::StartDumpCart(int32_t numberInDumpCart) {
    _isDumpCart = true;
    if (DiroXeManager* first = First()) first->RemoveResource();
    _numberInDumpCart = numberInDumpCart;
}

void DiroMoveXeManager::StartEndGame(bool islose) {
    DiroManager* table = DiroManager::Instance().Get();
    if (islose && table) table->ShowMessage(VerrinLocalization::GetTranslationText("me37"), LostMessageSeconds);
    // Cleared so that CheckDoThung takes the end-of-turn branch even if a dump was made earlier in
    // the turn.
    _isDumpCart = false;
    _ending = true;
    if (DiroXeManager* first = First()) first->RemoveResource();
    if (DiroXeManager* second = Second()) second->RemoveResource();
    if (DiroBetManager* bets = table ? table->BetManager.Get() : nullptr) bets->EnableOrDisableAll(false);
}

void DiroMoveXeManager::CheckDoThung() {
    DiroXeManager* first = First();
    DiroXeManager* second = Second();
    if (!first || !first->isStop || !second || !Third()) return;
    if (!_isDumpCart) {
        // The end of a turn: only once, when the first cart has dumped its load.
        if (!_ending) return;
        _ending = false;
        // Hung under the second cart, the first one travels with it, so a single tween takes both
        // to the exit. Its own StartMove is called separately because MoveTo starts only the
        // second.
        first->GetGameObject()->SetParent(second->GetGameObject(), true);
        MoveTo(second, endPosition);
        first->StartMove();
        AfterMove([this] {
            if (DiroManager* table = DiroManager::Instance().Get()) table->EndGame();
            // Back at 0, the next turn's first step becomes move 1, which rotates no roles.
            _step = 0;
        });
        return;
    }
    // The replacement number is loaded first, and then the table paints the dump's result.
    first->InitResource(_numberInDumpCart);
    StopMove();
}

void DiroMoveXeManager::StopMove() {
    DiroManager* table = DiroManager::Instance().Get();
    if (!table) return;
    // The join's data goes first and is used up by the call; the step's data follows. Whichever
    // has nothing to paint returns at once.
    table->MappingDataWhenStartGame();
    table->MappingDataStepInGame(false);
}

std::string DiroMoveXeManager::Describe() const {
    auto number = [](DiroXeManager* cart) { return cart ? std::to_string(cart->Number()) : std::string("-"); };
    return "step=" + std::to_string(_step) + " first=" + number(First()) + " second=" + number(Second()) +
           " third=" + number(Third()) + (_isDumpCart ? " dumped" : "");
}

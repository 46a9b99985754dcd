/*
 * Feeds a small pool of scrolling rows from a queue of winner notices. Enabling resets the state
 * and starts a fetch, Merge builds the queue, and SpawnObject fills the rows and sets
 * _isStartMove, after which Move, run every frame, sends them off one behind another. Notices are
 * taken from the front of ListDataNotify, first by SpawnObject and then by SetNewNotify whenever a
 * row is back at the start.
 */
#include "slots/themes_a/dizuzad/VinhdanhManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "net/rest/Connector.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Dizuzad {

namespace {

// Splits at every single space, so "a  b" gives "a", "" and "b". Empty text gives one empty word,
// so RowText can call front() on any input.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (size_t from = 0;;) {
        const size_t at = text.find(' ', from);
        words.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return words;
        from = at + 1;
    }
}

}  // namespace

void VinhdanhManager::Awake() {
    // One ticker a scene: a second one leaves the first in place.
    if (!Instance) Instance = Platform::Handle<VinhdanhManager>(this);
}

void VinhdanhManager::OnEnable() {
    // Init comes first because it clears _isStartMove, which Merge reads when the answers arrive.
    Init();
    GetNotifyData();
}

void VinhdanhManager::OnDisable() {
    // The movements are killed before the rows are put back; a live one would pull its row away
    // from the start again.
    for (auto& move : _moves) move.Kill();
    _moves.clear();
    for (auto& row : ListNotifyObjs)
        if (VinhdanhObject* r = row.Get()) r->GetTransform()->SetLocalPosition(SpawnPosition());
    ListDataNotify.clear();
    _isStartMove = false;
}

void VinhdanhManager::Init() {
    _indexNotify = 0;
    _isStartMove = false;
    _firstMove = true;
    _timeSpeedMove = 20;
    // The pool is built once, and a reopened panel reuses its rows.
    if (!ListNotifyObjs.empty()) return;
    VinhdanhObject* tmpl = VinhdanhTemplate.Get();
    Platform::GameObject* content = PanelContent.Get();
    if (!tmpl || !content) return;
    for (int i = 0; i < PoolAmount; ++i) {
        Platform::GameObject* copy = Platform::Instantiate(tmpl->GetGameObject(), content);
        copy->SetName("Notify" + std::to_string(i));
        copy->GetTransform()->SetLocalPosition(SpawnPosition());
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        // Copies stay hidden until SpawnObject gives them a text.
        copy->SetActive(false);
        ListNotifyObjs.emplace_back(copy->GetComponent<VinhdanhObject>());
    }
}

void VinhdanhManager::GetNotifyData() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    // Each fetch has its own number, which the callbacks carry along. If a second fetch starts, an
    // answer tagged 1 no longer matches _fetch at 2 and is dropped.
    const int fetch = ++_fetch;
    _jackpots.reset();
    _bigWins.reset();
    Platform::Handle<VinhdanhManager> self(this);
    gm->Connector->GetNotifyJackpotOlp([self, fetch](const std::vector<VinhdanhModel>& list) {
        if (VinhdanhManager* ticker = self.Get()) ticker->OnJackpotList(fetch, list);
    });
    gm->Connector->GetNotifyListBigwinOlp([self, fetch](const std::vector<VinhdanhModel>& list) {
        if (VinhdanhManager* ticker = self.Get()) ticker->OnBigWinList(fetch, list);
    });
}

void VinhdanhManager::OnJackpotList(int fetch, const std::vector<VinhdanhModel>& list) {
    if (fetch != _fetch) return;
    _jackpots = list;
    Merge();
}

void VinhdanhManager::OnBigWinList(int fetch, const std::vector<VinhdanhModel>& list) {
    if (fetch != _fetch) return;
    _bigWins = list;
    Merge();
}

void VinhdanhManager::Merge() {
    // The jackpot answer replaces the queue; the big wins follow it, whichever arrived first.
    if (!_jackpots || !_bigWins) return;
    ListDataNotify = *_jackpots;
    // Three jackpots and 12 big wins make a queue of 13, while with exactly 10 big wins only the 3
    // jackpots remain. The size check also keeps begin() + BigWinsTaken inside the list.
    if (_bigWins->size() > BigWinsTaken)
        ListDataNotify.insert(ListDataNotify.end(), _bigWins->begin(), _bigWins->begin() + BigWinsTaken);
    _jackpots.reset();
    _bigWins.reset();
    // The speed is set from the full queue, before SpawnObject takes its rows' notices out.
    SetMoveSpeed();
    // If the rows are already moving only the queue is replaced, and they pick up the new notices
    // as they return.
    if (!_isStartMove) SpawnObject();
}

std::string VinhdanhManager::RowText(const VinhdanhModel& record, bool spawn) {
    const std::vector<std::string> words = Words(record.notify);
    const std::string name = ::Utils::EscapeRichText(words.front());
    const std::string amount = ::Utils::NumberGroup(record.totalPrize);
    // A filled lastDate marks a big win; without one the record is shown as a jackpot, with the
    // fourth word of its notice, or nothing if there are fewer than four.
    if (!record.lastDate.empty()) return "<color=red>" + name + "</color>  BigWin <color=red>" + amount + " Zul </color>";
    const std::string fourth = words.size() >= 4 ? words[3] : std::string();
    const char* separator = spawn ? "</color> Jackpot " : "</color>  Jackpot ";
    return "<color=red>" + name + separator + fourth + " <color=red>" + amount + " Zul </color>";
}

void VinhdanhManager::SpawnObject() {
    // Exactly 5 notices are not enough to start. With 13, five go to the rows and 8 stay queued.
    if (ListDataNotify.size() <= static_cast<size_t>(PoolAmount)) return;
    for (auto& row : ListNotifyObjs) {
        VinhdanhObject* r = row.Get();
        if (!r || ListDataNotify.empty()) continue;
        r->SetText(RowText(ListDataNotify.front(), true));
        r->GetGameObject()->SetActive(true);
        ListDataNotify.erase(ListDataNotify.begin());
    }
    _isStartMove = true;
}

void VinhdanhManager::SetNewNotify(VinhdanhObject* row) {
    if (!row) return;
    // The row is back at the start: its movement ends there (else it would drag the row off again
    // and make it take a second notice at once).
    Platform::Tweens::Kill(row->GetTransform());
    // With nothing waiting, the row keeps its old text and scrolls round with it again.
    if (ListDataNotify.empty()) return;
    row->SetText(RowText(ListDataNotify.front(), false));
    ListDataNotify.erase(ListDataNotify.begin());
}

void VinhdanhManager::SetMoveSpeed() {
    const size_t n = ListDataNotify.size();
    // This is a duration, so a larger number means slower rows. A queue of 12 gives 20 seconds for
    // the 2200 units from start to stop, about 110 units a second.
    _timeSpeedMove = n >= 20 ? 15 : n >= 10 ? 20 : n >= 5 ? 25 : 100;
    Platform::Log::Debug("Speed: " + std::to_string(static_cast<int>(_timeSpeedMove)));
}

// Starts at most one row per call, so the order of the rows is kept.
void VinhdanhManager::Move() {
    if (_indexNotify == PoolAmount) {
        _indexNotify = 0;
        _firstMove = false;
    }
    if (!_isStartMove || _indexNotify >= static_cast<int>(ListNotifyObjs.size())) return;
    // A row follows the one before it (row 0 follows row 4 after the first pass) once that one
    // has moved its own width off the start.
    auto cleared = [this](int k) {
        const VinhdanhObject* before = ListNotifyObjs[static_cast<size_t>(k)].Get();
        if (!before) return false;
        const Platform::Transform* t = before->GetTransform();
        // For a row 400 wide starting at x 1000, the next may leave once this one is left of 600.
        return t->LocalPosition().x < SpawnPosition().x - t->SizeDelta().x;
    };
    // On the very first pass row 0 has nobody ahead of it and leaves at once.
    const bool go = _indexNotify == 0 ? (_firstMove || cleared(PoolAmount - 1)) : cleared(_indexNotify - 1);
    if (!go) return;
    if (VinhdanhObject* row = ListNotifyObjs[static_cast<size_t>(_indexNotify)].Get())
        _moves.push_back(Platform::Tweens::LocalMove(row->GetTransform(), StopPosition(), _timeSpeedMove)
                             .SetEase(Platform::Ease::Linear));
    ++_indexNotify;
    // Finished moves are dropped so the list stays small.
    std::erase_if(_moves, [](const Platform::Tween& move) { return !move.IsActive(); });
}

std::string VinhdanhManager::Describe() const {
    return "waiting=" + std::to_string(ListDataNotify.size()) + (_isStartMove ? " moving" : "") +
           " speed=" + std::to_string(static_cast<int>(_timeSpeedMove));
}

}  // namespace Dizuzad

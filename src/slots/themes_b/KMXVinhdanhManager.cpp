/*
 * Feeds the strip from a queue of rows and moves its lines one after another. Enabling builds the
 * lines and starts two repeating calls: GetNotifyData, whose answers fill ListDataNotify and may
 * rewrite the lines, and Move, which sends off the next line once there is room. Each line reports
 * its return through OnReturned and then takes a queued row. Disabling stops both calls and drops
 * the lines, but queued rows stay for the next enabling.
 */
#include "slots/themes_b/KMXVinhdanhManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "net/rest/Connector.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/OceanManager.h"

namespace {

void DefaultFetch(KMXVinhdanhManager::Source source, KMXVinhdanhManager::Answer answer) {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    // Without a connector the answer is never called; the queue stays as it is and the next repeat
    // asks again.
    if (!connector) return;
    if (source == KMXVinhdanhManager::Source::Ocean) connector->GetNotifyOcean(std::move(answer));
    else if (source == KMXVinhdanhManager::Source::Kingdom) connector->GetNotifyKingdom(std::move(answer));
}

}  // namespace

Platform::Handle<KMXVinhdanhManager> KMXVinhdanhManager::Instance() {
    // Searches again whenever the cached handle is empty, which covers a call made before Awake
    // has run.
    if (!_instance) _instance = Platform::Engine::Current().FindObjectOfType<KMXVinhdanhManager>();
    return _instance;
}

void KMXVinhdanhManager::Awake() {
    // The first ticker to wake stays the instance; a later one destroys its whole object and sets
    // up nothing.
    if (_instance && _instance.Get() != this) {
        Platform::Destroy(GetGameObject());
        return;
    }
    _instance = Platform::Handle<KMXVinhdanhManager>(this);
    // A Fetch assigned before Awake is kept.
    if (!Fetch) Fetch = DefaultFetch;
}

KMXVinhdanhManager::Source KMXVinhdanhManager::LoadedSource() {
    if (SlotManager<OceanManager>::Instance()) return Source::Ocean;
    if (SlotManager<KingdomManager>::Instance()) return Source::Kingdom;
    return Source::None;
}

void KMXVinhdanhManager::OnEnable() {
    // Must come before the first request, because an answer writes its rows into the lines that
    // Init makes.
    Init();
    GetNotifyData();
    InvokeRepeating("GetNotifyData", 0, FetchEvery, [this] { GetNotifyData(); });
    InvokeRepeating("Move", 0, MoveEvery, [this] { Move(); });
}

void KMXVinhdanhManager::OnDisable() {
    CancelInvoke("GetNotifyData");
    CancelInvoke("Move");
    // The texts are parked at the start point and dropped; the next enabling makes new ones.
    for (auto& handle : ListNotifyObjs) {
        if (KMXVinhdanhObject* obj = handle.Get()) {
            // The tween is stopped first, otherwise it could go on moving the line away from the
            // start point.
            Platform::Tweens::Kill(obj->GetTransform());
            obj->GetTransform()->SetLocalPosition(SpawnPosition);
            Platform::Destroy(obj->GetGameObject());
        }
    }
    ListNotifyObjs.clear();
}

void KMXVinhdanhManager::Init() {
    GetGameObject()->SetActive(true);
    _indexNotify = 0;
    _isStartMove = false;
    _firstMove = true;
    _timeSpeedMove = 20;
    KMXVinhdanhObject* prefab = VinhdanhPrefab.Get();
    Platform::GameObject* content = PanelContent.Get();
    if (!prefab || !content) return;
    Platform::Handle<KMXVinhdanhManager> self(this);
    for (int i = 0; i < LineCount; ++i) {
        Platform::GameObject* copy = Platform::Instantiate(prefab->GetGameObject(), content);
        copy->SetName("Vinhdanh" + std::to_string(i + 1));
        copy->GetTransform()->SetLocalPosition(SpawnPosition);
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        copy->SetActive(false);
        auto* obj = copy->GetComponent<KMXVinhdanhObject>();
        // The line holds a handle to the ticker rather than a bare pointer, so a line that returns
        // after the ticker is gone does nothing.
        obj->OnReturned = [self](KMXVinhdanhObject& line) {
            if (KMXVinhdanhManager* ticker = self.Get()) ticker->SetNewNotify(line);
        };
        ListNotifyObjs.emplace_back(obj);
    }
}

void KMXVinhdanhManager::GetNotifyData() {
    const Source source = LoadedSource();
    if (source == Source::None || !Fetch) return;
    Platform::Handle<KMXVinhdanhManager> self(this);
    Fetch(source, [self](const std::optional<Rows>& rows) {
        if (KMXVinhdanhManager* ticker = self.Get()) ticker->OnNotifyData(rows);
    });
}

void KMXVinhdanhManager::OnNotifyData(const std::optional<Rows>& rows) {
    if (!rows) return Platform::Log::Warning("KMXVinhdanhManager: an honour list could not be read");
    // A list of exactly 10 rows is dropped too. Passing this check also guarantees that the 10
    // rows copied below exist.
    if (rows->size() <= RowsTaken) return;
    ListDataNotify.insert(ListDataNotify.end(), rows->begin(), rows->begin() + RowsTaken);
    SpawnObject();
}

// Each of the five lines takes one row, so the minimum of 6 keeps the queue from running dry in
// the loop. Ten queued rows leave five for returning lines; a further answer makes 15, of which
// ten remain after the rewrite.
void KMXVinhdanhManager::SpawnObject() {
    if (ListDataNotify.size() < RowsToSpawn) return;
    for (auto& handle : ListNotifyObjs) {
        KMXVinhdanhObject* obj = handle.Get();
        if (!obj) continue;
        obj->SetText(LineText(ListDataNotify.front(), true));
        obj->GetGameObject()->SetActive(true);
        ListDataNotify.pop_front();
    }
    _isStartMove = true;
}

void KMXVinhdanhManager::Move() {
    if (_indexNotify == LineCount) {
        _indexNotify = 0;
        _firstMove = false;
    }
    if (!_isStartMove || ListNotifyObjs.size() < static_cast<size_t>(LineCount)) return;
    KMXVinhdanhObject* obj = ListNotifyObjs[static_cast<size_t>(_indexNotify)].Get();
    if (!obj) return;
    if (!(_indexNotify == 0 && _firstMove)) {
        // The line ahead must have left the start point by more than its own width.
        const size_t ahead = static_cast<size_t>(_indexNotify == 0 ? LineCount - 1 : _indexNotify - 1);
        KMXVinhdanhObject* before = ListNotifyObjs[ahead].Get();
        if (!before) return;
        Platform::Transform* t = before->GetTransform();
        // For a line ahead that is 300 wide, x must be below 1000 - 300 = 700 before the next one
        // starts. Until then the index stays put and the next call tries again.
        if (!(t->LocalPosition().x < SpawnPosition.x - t->Size().x)) return;
    }
    // Linear easing keeps the speed even along the way, so lines do not close up on each other by
    // speeding up or slowing down.
    Platform::Tweens::LocalMove(obj->GetTransform(), StopPosition, _timeSpeedMove).SetEase(Platform::Ease::Linear);
    ++_indexNotify;
}

void KMXVinhdanhManager::SetNewNotify(KMXVinhdanhObject& obj) {
    if (ListDataNotify.empty()) return;
    obj.SetText(LineText(ListDataNotify.front(), false));
    ListDataNotify.pop_front();
}

void KMXVinhdanhManager::SetMoveSpeed() {
    const size_t n = ListDataNotify.size();
    _timeSpeedMove = n >= 20 ? 15 : n >= 10 ? 20 : n >= 5 ? 25 : 100;
    Platform::Log::Debug("Speed: " + std::to_string(_timeSpeedMove));
}

std::string KMXVinhdanhManager::LineText(const KMXVinhdanhModel& row, bool firstForm) {
    const std::string prefix = firstForm ? "TK <color=#019908FF>" : "TK <color=red>";
    // A nickname is the player's own text, shown as typed: its tags are plain characters.
    const std::string nick = Utils::EscapeRichText(row.accountNick);
    const std::string amount = Utils::NumberGroup(row.result.winChips).value_or("0");
    // The test is for the word "null" as text. A row carrying it gets the jackpot wording with its
    // creation time; any other value, even an empty one, gets the win wording with lastDate in it.
    // An amount that cannot be formatted shows as 0.
    if (row.lastDate != "null")
        return prefix + nick + "</color>  thắng <color=#FB0767FF>" + amount + " Zul </color><color=yellow>" + row.lastDate +
               "</color> trước";
    const std::string infix = firstForm ? "</color> nổ hũ <color=#FB0767FF>" : "</color>  nổ hũ <color=#FB0767FF>";
    return prefix + nick + infix + amount + " Zul </color>lúc <color=yellow>" +
           Utils::FormatDateTime(row.createdDate).value_or("") + "</color>";
}

std::string KMXVinhdanhManager::Describe() const {
    return std::string(_isStartMove ? "moving" : "still") + " queued=" + std::to_string(ListDataNotify.size()) +
           " next=" + std::to_string(_indexNotify);
}

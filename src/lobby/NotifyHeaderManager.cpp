/*
 * Turns pushed announcements into rich-text lines, queues them and starts them one at a time on
 * pooled entries. SpawnMessage is the way into the queue for GetNotify and for the default text of
 * CheckNotify; Update is the way out. Update looks at the entry started last to decide whether
 * there is room, takes an idle entry from TakeEntry and gives it the front text and a linear move.
 * Entries free themselves by deactivating, which is how TakeEntry recognises an idle one. Init has
 * to run for the default text to appear.
 */
#include "lobby/NotifyHeaderManager.h"

#include <string_view>
#include <utility>

#include "core/TextCase.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/DumpText.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/look/Layouts.h"

namespace {

// The parts of `text` between `separator`s, empty parts included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // A text with n separators gives n + 1 parts, so "a;;b" gives "a", "" and "b", and an empty
    // text gives one empty part. The parts are views and must not outlive `text`.
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The phrase keys of the games that announcements name; an empty key gives the label "()".
const char* GameLabelKey(int gameId) {
    static constexpr std::pair<int, const char*> keys[] = {
        {1, "na1"},    {5, ""},       {7, "na3"},    {9, "na7"},    {13, "na2"},   {15, "na4"},
        {17, ""},      {21, "na1"},   {23, "na1"},   {25, "na13"},  {33, "na5"},   {35, "na6"},
        {101, "na22"}, {103, "na21"}, {105, "na25"}, {107, "na24"}, {109, "na23"}, {115, "na26"},
        {121, "na27"}, {201, "na8"},  {202, "na8"},  {203, "na9"},
    };
    for (const auto& [id, key] : keys)
        if (id == gameId) return key;
    // Null means an id without an entry, which MapIDGame keeps apart from an empty key: id 2 gets
    // no label at all, not even parentheses.
    return nullptr;
}

}  // namespace

void NotifyHeaderManager::Init() {
    GetGameObject()->SetActive(true);
    _timeSpeedMove = 25;
    Platform::Handle<NotifyHeaderManager> self(this);
    InvokeRepeating("CheckNotify", FirstCheckSeconds, CheckSeconds, [self] {
        if (auto* bar = self.Get()) bar->CheckNotify();
    });
}

void NotifyHeaderManager::SetPosition(bool isLobby) { SetPosition(0, isLobby ? 240.f : 333.f, 0); }

void NotifyHeaderManager::SetPosition(float x, float y, float z) { GetTransform()->SetLocalPosition({x, y, z}); }

void NotifyHeaderManager::GetNotify(const std::vector<NotifyModel>& list) {
    for (const NotifyModel& item : list) SpawnMessage(item.GameID, item.Message);
}

void NotifyHeaderManager::CheckNotify() {
    // Only waiting texts count here. A text that is still crossing the bar has already left the
    // queue, so the default text can be queued behind it.
    if (ListNotifyContents.empty()) SpawnMessage(0, VerrinLocalization::GetTranslationText(DefaultTextKey));
}

std::string NotifyHeaderManager::MapIDGame(int gameId) {
    const char* key = GameLabelKey(gameId);
    if (!key) return "";
    return "(" + (*key ? VerrinLocalization::GetTranslationText(key) : std::string()) + ")";
}

void NotifyHeaderManager::SpawnMessage(int gameId, const std::string& message) {
    // A system text is queued whole: its commas and semicolons are not separators.
    if (gameId == 0) {
        ListNotifyContents.push_back("<color=yellow>" + message + "</color>");
        return;
    }
    // Ids above 1000 carry the game id plus 1000 and select the other verb. So 1007 takes the
    // label of game 7 and the verb "sl33", while 7 takes the same label and "sl5".
    const bool jackpot = gameId > 1000;
    const std::string label = MapIDGame(jackpot ? gameId - 1000 : gameId);
    const std::string verb = TextCase::ToLower(VerrinLocalization::GetTranslationText(jackpot ? "sl33" : "sl5"));
    for (std::string_view item : Split(message, ';')) {
        const std::vector<std::string_view> fields = Split(item, ',');
        // Field 0 is not used, field 1 is the name and field 2 the amount. From "a,Ann,1.500;b,Bo"
        // the first item is queued and the second, with two fields, is dropped. The empty part
        // after a trailing ";" is dropped here as well.
        if (fields.size() < 3) continue;
        // The amount without its "." marks; not a whole number, or one beyond 64 bits: this item
        // is skipped, the others still run.
        const std::optional<std::string> amount = Utils::NumberGroup(fields[2]);
        if (!amount) continue;
        ListNotifyContents.push_back("<color=yellow><b><i>" + label + "</i></b></color> <color=cyan>" +
                                     Utils::EscapeRichText(fields[1]) + "</color> " + verb + " <color=yellow>" + *amount +
                                     " Zul</color>");
    }
}

void NotifyHeaderManager::Update() {
    // Waits until the right end of the last text has cleared the start by the padding. For a text
    // 400 wide the next one starts when x is below 2000 - 400 - 30 = 1570. A last entry that is
    // gone or hidden does not hold up the queue.
    if (NotifyEntry* last = _currentNotify.Get(); last && last->GetGameObject()->ActiveInHierarchy() &&
                                                   !(last->GetTransform()->LocalPosition().x <
                                                     _spawnPosition.x - last->Width() - static_cast<float>(PaddingElement)))
        return;
    if (ListNotifyContents.empty()) return;
    NotifyEntry* entry = TakeEntry();
    // The text has not been popped yet, so it stays first in the queue when no entry can be had.
    if (!entry) return;
    _currentNotify = Platform::Handle<NotifyEntry>(entry);
    Platform::Transform* t = entry->GetTransform();
    Platform::Tweens::Kill(t);  // a reused entry's earlier run ends here
    entry->GetGameObject()->SetActive(true);
    t->SetLocalPosition({_spawnPosition.x, _spawnPosition.y, 0});
    if (auto* text = entry->Text()) text->SetText(ListNotifyContents.front());
    // The run covers 3200 units in 25 s, or 128 units a second. Its end at -1200 lies beyond
    // NotifyEntry::ReturnX, which an entry must reach to be released to the pool.
    Platform::Tweens::LocalMove(t, {_stopPosition.x, _stopPosition.y, 0}, _timeSpeedMove).SetEase(Platform::Ease::Linear);
    ListNotifyContents.pop_front();
}

NotifyEntry* NotifyHeaderManager::TakeEntry() {
    // ActiveSelf rather than ActiveInHierarchy: an entry in mid-run under a hidden bar is still in
    // use and must not be taken.
    for (auto& pooled : ListNotifyObjs)
        if (NotifyEntry* entry = pooled.Get(); entry && !entry->GetGameObject()->ActiveSelf()) return entry;
    const NotifyEntry* prefab = NotifyPrefab.Get();
    Platform::GameObject* content = PanelContent.Get();
    if (!prefab || !content) return nullptr;
    Platform::GameObject* copy = Platform::Instantiate(prefab->GetGameObject(), content, false);
    // Update activates the entry, so a new copy leaves here in the same idle state as a pooled
    // one.
    copy->SetActive(false);
    copy->SetName("NotifyEntry" + std::to_string(ListNotifyObjs.size()));
    copy->GetTransform()->SetLocalPosition({_spawnPosition.x, _spawnPosition.y, 0});
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    auto* entry = copy->GetComponent<NotifyEntry>();
    if (entry) ListNotifyObjs.emplace_back(entry);
    return entry;
}

// Without the remapping a copied bar would go on using the original's content node, template and
// pool.
void NotifyHeaderManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(PanelContent);
    map.Remap(NotifyPrefab);
    for (auto& entry : ListNotifyObjs) map.Remap(entry);
    map.Remap(_currentNotify);
}

std::string NotifyHeaderManager::Describe() const {
    std::string out = std::to_string(ListNotifyContents.size()) + " queued";
    for (const std::string& text : ListNotifyContents) out += " " + Platform::QuoteText(text);
    return out;
}

NotifyHeaderManager* NotifyHeaderManager::Build(Platform::GameObject* parent) {
    auto* go = LayoutKit::Node("NotifyBar", parent, false);
    go->AddComponent<Platform::Image>();
    // The running texts start and end beyond the strip: only what is inside it shows.
    go->AddComponent<Platform::RectMask2D>();
    auto* content = LayoutKit::Node("PanelContent", go);
    auto* prefab = LayoutKit::Node("NotifyPrefab", go, false);
    prefab->AddComponent<Platform::Text>()->SetSupportRichText(true);
    auto* bar = go->AddComponent<NotifyHeaderManager>();
    bar->PanelContent = content;
    bar->NotifyPrefab = prefab->AddComponent<NotifyEntry>();
    // Applied last, when the strip, its content node and the entry template all exist.
    Platform::Layouts::Apply(go, "Lobby/NotifyBar");
    return bar;
}

/*
 * Keeps jackpot numbers current while the component is enabled and passes each answer on. OnEnable
 * selects a room and starts the timer; tab clicks and timer ticks both end in GetListJackpot.
 * Fishing answers go straight to FillData, while slot answers pass through
 * OnGetListJackpotSuccess, which either draws them or raises the event. _roomId links the tabs to
 * the drawing, and _listModel is scratch space for a single FillData call.
 */
#include "lobby/JackpotListManager.h"

#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"

namespace {

constexpr const char* PollTimer = "GetListJackpot";

}  // namespace

void JackpotListManager::OnEnable() {
    ChangeRoom(3);
    // Timer, tab and request callbacks hold a handle instead of a bare pointer, so one that fires
    // after the list is destroyed finds null and does nothing.
    Platform::Handle<JackpotListManager> self(this);
    InvokeRepeating(PollTimer, FirstPollSeconds, PollSeconds, [self] {
        if (auto* list = self.Get()) list->GetListJackpot();
    });
}

// Stops the timer only; a request already sent is not withdrawn here.
void JackpotListManager::OnDisable() { CancelInvoke(PollTimer); }

void JackpotListManager::Awake() {
    if (!BtnRoom1) return;
    Platform::Handle<JackpotListManager> self(this);
    int room = 1;
    for (auto* tab : {&BtnRoom1, &BtnRoom2, &BtnRoom3}) {
        if (auto* b = tab->Get())
            b->OnClick().AddListener(this, [self, room] {
                if (auto* list = self.Get()) list->ChangeRoom(room);
            });
        // Counts on even when a tab is missing, so BtnRoom3 still means room 3. Each listener has
        // captured its own copy of the number.
        ++room;
    }
}

void JackpotListManager::ChangeRoom(int room) {
    // The fetch goes out first: its answer is filtered by the room selected when it arrives.
    GetListJackpot();
    _roomId = listJackpotType == LIST_JACKPOT_TYPE::FISHING ? 1 : room;
    // Without tabs, or for a room outside 1 to 3, the room stays stored and just the tab drawing
    // is skipped.
    if (!BtnRoom1 || room < 1 || room > 3) return;
    Platform::Handle<Platform::Button>* tabs[] = {&BtnRoom1, &BtnRoom2, &BtnRoom3};
    // Tab k stands for room k + 1: for room 2, the tab at k = 1 becomes unusable and the other two
    // usable.
    for (int k = 0; k < 3; ++k)
        LayoutKit::SetUsable(tabs[k]->Get(), k + 1 != room);
}

void JackpotListManager::GetListJackpot() {
    auto gm = GameManager::Instance();
    auto* connector = gm ? gm->Connector.Get() : nullptr;
    // Without a connector nothing is requested; the timer keeps running, so the next tick tries
    // again.
    if (!connector) return;
    Platform::Handle<JackpotListManager> self(this);
    if (listJackpotType == LIST_JACKPOT_TYPE::FISHING) {
        _roomId = 1;
        connector->GetListFishingJackpot([self](const std::vector<SlotJackpotModel>& list) {
            if (auto* l = self.Get()) l->FillData(list);
        });
        return;
    }
    connector->GetListJackpot(gm->CurrencyId, [self](const std::optional<std::vector<SlotJackpotModel>>& list) {
        if (auto* l = self.Get()) l->OnGetListJackpotSuccess(list);
    });
}

void JackpotListManager::OnGetListJackpotSuccess(const std::optional<std::vector<SlotJackpotModel>>& list) {
    if (!list) return;  // an answer without data changes nothing
    if (BtnRoom1)
        FillData(*list);
    else if (OnGetSlotJackpotSuccess.HasSubscribers())
        OnGetSlotJackpotSuccess.Raise(*list);
}

// Collects the current room's items, then gives each row the first item with its game id. An
// answer with no item for the room leaves the rows as they were instead of hiding them all.
void JackpotListManager::FillData(const std::vector<SlotJackpotModel>& list) {
    for (const SlotJackpotModel& item : list)
        if (item.RoomID == _roomId) _listModel.push_back(item);
    if (!_listModel.empty()) {
        for (auto& handle : ListEntry) {
            JackpotListEntry* row = handle.Get();
            if (!row) continue;
            bool found = false;
            for (size_t p = 0; p < _listModel.size() && !found; ++p) {
                if (_listModel[p].GameID != row->GameId) continue;
                row->GetGameObject()->SetActive(true);
                // The place in the filtered list becomes the sibling index: for games 7, 4, 9 the
                // row of game 9 gets index 2.
                row->GetGameObject()->SetSiblingIndex(static_cast<int>(p));
                row->SetJackpotValue(_listModel[p].JackpotFund);
                found = true;
            }
            if (!found) row->GetGameObject()->SetActive(false);
        }
    }
    // Emptied for the next answer; old items would otherwise come first and win the match.
    _listModel.clear();
}

void JackpotListManager::OnCloned(const Platform::CloneMap& map) {
    for (auto& row : ListEntry) map.Remap(row);
    for (auto* tab : {&BtnRoom1, &BtnRoom2, &BtnRoom3}) map.Remap(*tab);
}

JackpotListManager* JackpotListManager::Build(Platform::GameObject* panel, LIST_JACKPOT_TYPE type,
                                              const std::vector<Row>& rows, bool roomTabs) {
    auto* list = panel->AddComponent<JackpotListManager>();
    list->listJackpotType = type;
    if (roomTabs) {
        list->BtnRoom1 = LayoutKit::AddButton(panel, "BtnRoom1", "Room 1");
        list->BtnRoom2 = LayoutKit::AddButton(panel, "BtnRoom2", "Room 2");
        list->BtnRoom3 = LayoutKit::AddButton(panel, "BtnRoom3", "Room 3");
    }
    auto* content = LayoutKit::Node("Content", panel);
    for (const Row& r : rows) {
        // Created inactive, so the row stays hidden until FillData finds an item for its game.
        auto* go = LayoutKit::Node("Row" + std::to_string(r.gameId), content, false);
        LayoutKit::AddText(go, "TxtName", r.label);
        LayoutKit::AddText(go, "TxtJackpot", "")->GetGameObject()->AddComponent<TextNumberHelper>();
        auto* row = go->AddComponent<JackpotListEntry>();
        row->GameId = r.gameId;
        list->ListEntry.emplace_back(row);
    }
    return list;
}

/*
 * Fills the view of one session each time it is enabled, from the record that a history row has
 * put into `detail` beforehand. Enabling sets the six stake lines back to "0", then writes the
 * header, the dice and the stakes, so a record has to be in place before the object is switched
 * on. Dice and stakes arrive as delimited text, and each part is checked before it serves as an
 * index. The back button shows the listing again and hides this view, which leaves it ready for
 * the next enabling.
 */
#include "minigames/session/baucua/DetailHistoryBauCuaManager.h"

#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/BauCuaDice.h"
#include "minigames/session/baucua/HistoryBauCua.h"
#include "platform/engine/core/Log.h"

using Platform::GameObject;
using Platform::Handle;

// Listeners already on the button are dropped first, so a click runs this handler alone. The
// handler holds a handle rather than a bare pointer and resolves it at click time, so it does
// nothing once the view is gone.
void DetailHistoryBauCuaManager::Start() {
    if (auto* b = btnBack.Get()) {
        b->OnClick().RemoveAllListeners();
        Handle<DetailHistoryBauCuaManager> self(this);
        b->OnClick().AddListener(this, [self] {
            if (auto* d = self.Get()) {
                Cells::SetShown(d->panelHistory, true);
                d->GetGameObject()->SetActive(false);
            }
        });
    }
}

void DetailHistoryBauCuaManager::OnEnable() {
    // This comes before the check for a record, so the stake lines read "0" even when `detail` is
    // empty; header and dice are left as they were in that case.
    ResetLines();
    if (!detail) return;
    // The label follows the record's own money kind, not the one the listing shows. A room outside
    // 1 to 3 gives an empty label, and the header then ends after the slash.
    const std::string room = HistoryBauCua::RoomLabel(detail->RoomID, detail->BetType).value_or("");
    Cells::SetText(session, VerrinLocalization::GetTranslationText("sl63") + ": #" + std::to_string(detail->GameSessionID) + " / " + room);
    Cells::SetText(time, VerrinLocalization::GetTranslationText("sl35") + ":" + detail->StartTimeFormat);
    LoadResultImage();
    LoadBetDetail();
}

void DetailHistoryBauCuaManager::ResetLines() {
    for (auto& h : lsDetail)
        if (auto* line = h.Get()) line->ReSet();
}

void DetailHistoryBauCuaManager::LoadResultImage() {
    const std::string dice = detail ? detail->ResultData.DiceData : std::string();
    const auto parts = BauCuaDice::Split(dice, ',');
    for (size_t i = 0; i < lsImgResult.size(); ++i) {
        Platform::Image* image = lsImgResult[i].Get();
        if (!image) continue;
        // Images without a matching part count as face 0 and are emptied, so a shorter text leaves
        // no die from an earlier session. With "3,5" the first two dice take lsSprite[2] and
        // lsSprite[4], and the third is cleared.
        const int face = i < parts.size() ? BauCuaDice::Face(parts[i]) : 0;
        // A face outside 1..6 draws the die empty rather than picking a picture by it.
        image->SetSprite(face > 0 && static_cast<size_t>(face) <= lsSprite.size() ? lsSprite[face - 1] : nullptr);
        if (face > 0) image->SetNativeSize();
    }
}

// Each entry is "gate,stake,prize". From "2,5000,0;6,1000,3000" lsDetail[1] gets stake 5000 and
// prize 0, and lsDetail[5] gets 1000 and 3000. A gate named twice shows its last entry; the
// amounts are not added up.
void DetailHistoryBauCuaManager::LoadBetDetail() {
    ResetLines();
    if (!detail || detail->BetData.empty()) return;
    for (std::string_view entry : BauCuaDice::Split(detail->BetData, ';')) {
        // An empty piece, such as one left by a closing ";", is passed over without a warning.
        if (entry.empty()) continue;
        const auto fields = BauCuaDice::Split(entry, ',');
        const int gate = fields.empty() ? 0 : BauCuaDice::Face(fields[0]);
        // These tests guard the reads below: gate 0 would index before the first line, a gate
        // above the line count past the last, and fewer than three fields would leave no stake or
        // prize to read.
        if (gate == 0 || fields.size() < 3 || static_cast<size_t>(gate) > lsDetail.size()) {
            Platform::Log::Warning("Bau Cua history: stake entry of session " + std::to_string(detail->GameSessionID) +
                                   " without a gate 1..6, skipped");
            continue;
        }
        if (auto* line = lsDetail[gate - 1].Get()) line->LoadInformation(std::string(fields[1]), std::string(fields[2]));
    }
}

// The order of creation fixes the order of the lists: the line of gate g ends up at lsDetail[g -
// 1], which LoadBetDetail relies on. `animals` has to come in face order for the same reason,
// since face f draws entry f - 1.
DetailHistoryBauCuaManager* DetailHistoryBauCuaManager::Build(GameObject* parent, GameObject* listing,
                                                              const std::vector<Platform::SpritePtr>& animals) {
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* go = Node("DetailHistory", parent, false);
    auto* d = go->AddComponent<DetailHistoryBauCuaManager>();
    d->panelHistory = listing;
    d->lsSprite = animals;
    d->session = AddText(go, "TxtSession", "");
    d->time = AddText(go, "TxtTime", "");
    GameObject* dice = Node("Dice", go);
    for (int k = 0; k < 3; ++k) d->lsImgResult.emplace_back(Node("Dice" + std::to_string(k), dice)->AddComponent<Platform::Image>());
    for (int gate = 1; gate <= BauCuaDice::Gates; ++gate) {
        GameObject* row = Node("Gate" + std::to_string(gate), go);
        auto* line = row->AddComponent<LineDetailSessionBauCua>();
        line->txtBetValue = AddText(row, "TxtBetValue", "0");
        line->txtPrizeValue = AddText(row, "TxtPrizeValue", "0");
        d->lsDetail.emplace_back(line);
    }
    d->btnBack = LayoutKit::AddButton(go, "BtnBack", "Back");
    return d;
}

// Every handle to a scene object has to be listed here, or the clone would keep pointing at the
// objects of the view it was copied from. The sprites are shared pictures and need no remapping.
void DetailHistoryBauCuaManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(session);
    map.Remap(time);
    for (auto& h : lsImgResult) map.Remap(h);
    for (auto& h : lsDetail) map.Remap(h);
    map.Remap(btnBack);
    map.Remap(panelHistory);
}

/*
 * Shows one account's statistics for the window's stake kind, with totals and latest choices on
 * two views that ShowTotals swaps. LoadInformation requests them for accountID, which must be set
 * before the call, and the answer reaches Show later through a callback. Hiding the panel hides
 * the choice pictures, so they stay away until the next answer.
 */
#include "minigames/session/oantuti/OanTuTiSoiCau.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttBind.h"
#include "minigames/session/oantuti/OttRecords.h"
#include "platform/engine/core/Log.h"

void OanTuTiSoiCau::Start() {
    OttBind::Bind(this, btnTotalStatitics, &OanTuTiSoiCau::ShowTotals, true);
    OttBind::Bind(this, btnLasttestStatitics, &OanTuTiSoiCau::ShowTotals, false);
    LayoutKit::Bind(this, btnClose, &OanTuTiSoiCau::Close);
}

void OanTuTiSoiCau::ShowTotals(bool totals) {
    Cells::SetShown(TotalStatitics, totals);
    Cells::SetShown(LasttestStatitics, !totals);
}

void OanTuTiSoiCau::LoadInformation() {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    // Without a connector, an account or a window no request is made and the panel keeps what it
    // shows.
    if (!connector || !gm->AccountInfo || !window) return;
    // The answer can arrive after the panel is gone, so the callback holds a handle and checks it
    // instead of keeping a plain pointer. A failed request changes nothing.
    Platform::Handle<OanTuTiSoiCau> self(this);
    connector->GetAccountStatiticsOanTuTi(
        gm->AccountInfo->CurrencyID, static_cast<int32_t>(window->BetType()), accountID,
        [self](const std::optional<OttAccountStatitics>& s) {
            // An answer without data leaves the panel as it was.
            if (auto* panel = self.Get(); panel && s) panel->Show(*s);
        },
        [](const std::string&) {});
}

void OanTuTiSoiCau::Show(const OttAccountStatitics& s) {
    Cells::SetText(txtTotalResult, Utils::NumberGroup(s.TotalWin) + "/" + Utils::NumberGroup(s.TotalMatch));
    Cells::SetText(txtTotalRock, Utils::NumberGroup(s.TotalOne));
    Cells::SetText(txtTotalPaper, Utils::NumberGroup(s.TotalTwo));
    Cells::SetText(txtTotalScissors, Utils::NumberGroup(s.TotalThree));
    std::vector<Model::OanTuTi::OttPlayResult> latest;
    // Absent, null or unreadable choices leave the list empty: the totals above are still shown,
    // and every picture below is hidden.
    if (!s.Results.IsAbsent() && !s.Results.IsNull()) {
        std::string error;
        auto read = Platform::Json::Read<std::vector<Model::OanTuTi::OttPlayResult>>(s.Results.Text(), &error);
        if (read) latest = std::move(*read);
        else Platform::Log::Warning("OanTuTi: unreadable latest choices: " + error);
    }
    for (size_t i = 0; i < lsResult.size(); ++i) {
        Platform::Image* image = lsResult[i].Get();
        if (!image) continue;
        // The first image has a picture set of its own. A value of 3 there shows
        // lsSpriteCurrentResult[2], and in a later place lsSpriteResult[2]. Places beyond the end
        // of the list get 0, which hides them.
        const auto& sprites = i == 0 ? lsSpriteCurrentResult : lsSpriteResult;
        const int value = i < latest.size() ? static_cast<int>(latest[i].Value) : 0;
        // Only the five choices have pictures; anything else leaves the image hidden.
        const bool known = value >= 1 && value <= 5 && static_cast<size_t>(value) <= sprites.size();
        if (known) {
            image->SetSprite(sprites[value - 1]);
            // The image takes the size of its new picture; otherwise it would stretch the picture
            // to the size it had before.
            image->SetNativeSize();
        }
        image->GetGameObject()->SetActive(known);
    }
}

void OanTuTiSoiCau::OnDisable() {
    for (auto& h : lsResult) Cells::SetShown(h, false);
}

// The choice images are remapped one by one, while the two sprite lists are left as they are.
void OanTuTiSoiCau::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&txtTotalResult, &txtTotalRock, &txtTotalPaper, &txtTotalScissors}) map.Remap(*h);
    for (auto& h : lsResult) map.Remap(h);
    map.Remap(TotalStatitics);
    map.Remap(LasttestStatitics);
    for (auto* h : {&btnTotalStatitics, &btnLasttestStatitics, &btnClose}) map.Remap(*h);
}

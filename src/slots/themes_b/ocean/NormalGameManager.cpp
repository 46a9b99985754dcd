#include "slots/themes_b/ocean/NormalGameManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/ocean/DrawLine.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/OceanTrialManager.h"
#include "slots/themes_b/ocean/SoundManager.h"
#include "slots/themes_b/ocean/SpinManager.h"
#include "slots/themes_b/ocean/TopHeaderManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean::Managers {

using View::ViewContainer;

namespace {
int32_t Currency() {
    auto gm = GameManager::Instance();
    return gm ? gm->CurrencyId : 1;
}
}  // namespace

void NormalGameManager::Start() {
    if (ViewContainer* c = Container.Get()) ::Utils::ClickListener(c->BtnStartSpin.Get(), [this] { StartSpin(); });
}

void NormalGameManager::StartGame() { ViewContainer::Show(NormalGameContainer, true); }

void NormalGameManager::EnableSpin() {
    if (ViewContainer* c = Container.Get()) c->EnablePlayButtons();
    StopShowLineWin();
}

void NormalGameManager::StartSpin() {
    OceanManager* root = OceanManager::Instance().Get();
    View::ViewManager* view = Manager.Get();
    if (!root || !view || !view->HasPlayer || !view->IsSpinDone) return;
    view->CountJackpot = 0;
    view->IsSpinDone = false;
    _spinData.reset();
    view->ResetAtNewSpin();
    StopShowLineWin();
    if (ViewContainer* c = Container.Get()) {
        c->DisablePlayButtons();
        c->Off_BtnSpin();
        c->Off_BtnAutoSpin();
    }
    if (SpinManager* reels = Reels.Get()) reels->OnclickStartSpin();

    if (!MenuManager::IsPlayReal) {
        if (OceanTrialManager* trial = Trial.Get()) trial->RandomResult();
        return;
    }
    if (!root->Hub) return;
    if (view->FreeTickets >= 1) {
        Platform::Handle<View::ViewManager> self(view);
        root->Hub->SpinForTicket(root->RoomId, Currency(), root->MerchantId, [self](bool accepted) {
            View::ViewManager* v = self.Get();
            if (!v || !accepted) return;
            v->FreeTickets -= 1;
            Platform::Text* label = v->Container ? v->Container->TxtVeFree.Get() : nullptr;
            if (!label) return;
            label->GetGameObject()->SetActive(v->FreeTickets >= 1);
            if (v->FreeTickets >= 1) label->SetText("+" + std::to_string(v->FreeTickets) + " free");
        });
        return;
    }
    if (ListLines.empty()) {
        if (SpinManager* reels = Reels.Get()) reels->ForceStopSpin();
        root->ShowMessage(VerrinLocalization::GetTranslationText("sl68"), 3);
        return;
    }
    root->Hub->Spin(root->RoomId, Currency(), ListLines, root->MerchantId);
}

void NormalGameManager::GetData(const SlotModel::LineListSpinData& spin) {
    StopShowLineWin();
    _spinData = spin;
}

void NormalGameManager::StopShowLineWin() {
    if (showWin_) StopCoroutine(showWin_);
    showWin_ = {};
    if (Utils::DrawLine* lines = Lines.Get()) lines->HideAllLine();
}

void NormalGameManager::ShowWin() {
    if (showWin_) StopCoroutine(showWin_);
    showWin_ = StartCoroutine(IEShowWin());
}

Platform::Routine NormalGameManager::IEShowWin() {
    const int64_t prize = _spinData ? _spinData->PaylinePrizeValue : 0;
    if (_spinData)
        for (const auto& line : _spinData->PrizeInfos)
            if (Utils::DrawLine* lines = Lines.Get()) lines->ShowLine(line.LineID);
    ViewContainer* c = Container.Get();
    if (c) {
        ViewContainer::SetText(c->TxtWin, ::Utils::NumberGroup(prize));
        ViewContainer::Show(c->ImgPrizeBg, prize > 0);
        if (auto* text = c->TxtPrizeValue.Get(); text && prize > 0) text->StartIncreaseTo(prize);
    }
    if (prize > 0)
        if (auto sounds = SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Spin_Win);
    // The balance after the spin: the account's in real play, the trial balance otherwise.
    if (MenuManager::IsPlayReal) {
        if (TopHeaderManager* header = Header.Get()) header->OnGetAccountInfo();
    } else if (MenuManager* menu = Menu.Get()) {
        menu->TrialSpin(prize);
    }
    const double hold = prize > 0 ? WinShowSeconds : LossShowSeconds;
    co_await Platform::WaitForSeconds(hold);
    showWin_ = {};
    if (View::ViewManager* view = Manager.Get()) view->OnShowWinDone();
}

}  // namespace Ocean::Managers

#pragma once
// SlotFreeSpinScreen<Self, Root>: what the player sees of a second-family theme's free-spin
// series: the panel with the spins left and, at the end, the result popup (spins played and their
// winnings), which hides itself after 3 s and hands back to the sub-game the series interrupted,
// exactly once. A result of 500 bets per line or more in real play goes to the win share (kind 5).
//
// Self is the theme's free-spin manager; it gives its result texts (ResultCount, ResultValue),
// IsPlayReal(), Bet(), AutoSpinRunning(), View (the view manager: IsFreeSpin, ViewFree),
// Container, HidesMash (whether the hand-back hides the screen mask) and HideResult(), which
// runs HandBack when the popup was up. Root is the theme root.

#include <cstdint>
#include <string>

#include "core/Utils.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_b/SlotViewContainer.h"
#include "slots/themes_b/SlotWinShare.h"

template <class Self, class Root>
class SlotFreeSpinScreen : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    using Text = Platform::Handle<Platform::Text>;
    static constexpr int32_t ShareKind = 5;
    static constexpr double ResultSeconds = 3;

    Object FreeSpinContainer, ImgFreeCount, PopupResult;
    Text TxtCount;
    int64_t _freeValue = 0;

    void UpdateFreeCount(int32_t count) {
        SlotViewContainer::Show(FreeSpinContainer, true);
        SlotViewContainer::Show(ImgFreeCount, true);
        SlotViewContainer::SetText(TxtCount, std::to_string(count));
    }

    // The series is over: `countFree` spins played for `totalPrize`; the popup hides itself later.
    template <class SlotInfo>
    void ShowFreeSpinResult(const SlotInfo&, int32_t countFree, int64_t totalPrize) {
        Self& s = self();
        if (auto* view = s.View.Get()) view->IsFreeSpin = false;
        SlotViewContainer::Show(PopupResult, true);
        _freeValue = totalPrize;
        SlotViewContainer::SetText(s.ResultCount(), std::to_string(countFree));
        SlotViewContainer::SetText(s.ResultValue(), Utils::NumberGroup(_freeValue));
        UpdateFreeCount(0);
        if (_freeValue >= 500 * s.Bet() && s.IsPlayReal()) SlotWinShare::Share(*this, ShareKind, _freeValue);
        this->CancelInvoke("HideResult");
        this->Invoke("HideResult", ResultSeconds, [this] { self().HideResult(); });
    }

protected:
    // Whether the result popup is up (the hand-back belongs to a shown result).
    bool ResultShown() const { return PopupResult.Get() && PopupResult->ActiveSelf(); }

    // The play buttons back, the spin and auto buttons (or the stop-auto one while auto spin
    // runs), and the sub-game before the series resumes.
    void HandBack() {
        Self& s = self();
        if (auto* c = s.Container.Get()) {
            c->EnablePlayButtons();
            if (s.AutoSpinRunning()) {
                c->On_BtnStopAutoSpin();
            } else {
                c->On_BtnSpin();
                c->On_BtnAutoSpin();
            }
            if constexpr (Self::HidesMash) SlotViewContainer::Show(c->PanelMash, false);
        }
        auto* view = s.View.Get();
        if (Root* root = Root::Instance().Get(); root && view && view->ViewFree) root->ResumeLastGame(view->ViewFree.Get());
    }

    // "panel left=N[ result played=N won=X]" or "hidden...".
    std::string DescribeScreen() const {
        auto text = [](const Text& t) { return t ? t->GetText() : std::string(); };
        Self& s = const_cast<SlotFreeSpinScreen*>(this)->self();
        std::string out = FreeSpinContainer && FreeSpinContainer->ActiveSelf() ? "panel left=" + text(TxtCount) : "hidden";
        if (ResultShown()) out += " result played=" + text(s.ResultCount()) + " won=" + text(s.ResultValue());
        return out;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

/*
 * Timed shows written as coroutines that share no state: each gets all it needs as arguments.
 * Texts, parts and callbacks come by value, because a routine goes on after the caller's statement
 * has ended. Widgets come as handles, so a show can find out after a wait that its table or seat
 * is gone.
 */
#include "tables/casino_b/common/CasinoTableShows.h"


#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"

Platform::Routine CasinoEventBar::Fill(Platform::Handle<Platform::Image> fill, Platform::Handle<Platform::GameObject> highlight,
                                       double percent) {
    if (percent == 0)
        if (auto* f = fill.Get()) f->SetFillAmount(0);
    if (fill.Get()) {
        // Counts in percent from the present fill: a bar at 0.5 sent to 53 draws 50, 51, 52 and 53
        // in four frames. A target below the present fill runs no step.
        for (double i = fill.Get()->FillAmount() * 100.0; i <= percent; i += 1) {
            auto* f = fill.Get();
            if (!f) co_return;
            f->SetFillAmount(static_cast<float>(i / 100.0));
            co_await Platform::NextFrame();
        }
    }
    // Tests the target and not the fill reached, so a lower percentage also turns the highlight
    // off.
    if (auto* h = highlight.Get()) h->SetActive(percent >= HighlightPercent);
}

Platform::Routine CasinoDealerChat::Run(Platform::Handle<FlashMessageManager> toast, std::string first, std::string second,
                                        int time, std::function<void()> beforeSecond, double share, float lineSeconds) {
    if (first.empty()) co_return;
    // With the default share of 0.25 and a time of 20 the first line comes after 5 s and the
    // second after 10 s.
    co_await Platform::WaitForSeconds(time * share);
    if (auto* t = toast.Get()) t->ShowMessage(first, lineSeconds);
    co_await Platform::WaitForSeconds(5);
    if (beforeSecond) beforeSecond();
    if (auto* t = toast.Get()) t->ShowMessage(second, lineSeconds);
}

Platform::Routine CasinoSeatEvent::Show(Platform::Handle<Platform::Component> seat, Parts parts,
                                        Platform::Handle<Platform::GameObject> target, Platform::Handle<Platform::GameObject> dealer,
                                        int64_t prize) {
    auto shown = [](const Platform::Handle<Platform::GameObject>& o, bool on) {
        if (auto* g = o.Get()) g->SetActive(on);
    };
    shown(parts.symbol, false);
    if (auto* t = parts.text.Get()) t->GetGameObject()->SetActive(false);
    Platform::GameObject* chip = parts.chip.Get();
    Platform::GameObject* corner = parts.corner.Get();
    Platform::GameObject* to = target.Get();
    // Checked after the mark and the text are hidden, so an old prize line goes even when there is
    // nothing to fly.
    if (!chip || !corner || !to) co_return;
    if (auto* d = dealer.Get()) chip->GetTransform()->SetPosition(d->GetTransform()->Position());
    chip->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    if (Platform::GameObject* active = chip->Parent()) active->SetActive(true);
    chip->SetActive(true);
    corner->SetActive(true);
    // Not awaited, so the flight runs alongside the scaling below, which takes the same 0.8 s.
    Platform::Tweens::Move(chip->GetTransform(), to->GetTransform()->Position(), 0.8f);
    co_await Platform::NextFrame();
    co_await Platform::Tweens::Scale(chip->GetTransform(), 1.f, 0.8f);
    if (!seat.Get()) co_return;
    shown(parts.symbol, true);
    co_await Platform::NextFrame();
    co_await Platform::WaitForSeconds(3);
    if (!seat.Get()) co_return;
    shown(parts.symbol, false);
    if (auto* t = parts.text.Get()) {
        t->GetGameObject()->SetActive(true);
        t->SetText(prize > 0 ? "+" + Utils::NumberGroup(prize) : VerrinLocalization::GetTranslationText(NoPrizeKey));
    }
    co_await Platform::WaitForSeconds(3);
    if (seat.Get()) shown(parts.corner, false);
}

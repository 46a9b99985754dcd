#pragma once
// SlotWinDisplay: the winning lines a second-family theme shows once its reels rest. The timing is
// the family's; what a line lights (the line, its cells or their frames) and the pause after the
// last line in normal play are the theme's.
//
//   no winning line: 2 s; normal play: from 0.5 s one line a second (lit, then put out), then
//   AfterLastLine; auto spin: all lines from 0.5 s to 2.5 s, then 4 s more after a big win or
//   jackpot, else 1 s.

#include <functional>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "slots/engine/SlotThemeModels.h"

struct SlotWinDisplay {
    using Prize = SlotModel::LineListPrizeInfo;

    // Lights a line; `highlight` in normal play, where its cells are shown too.
    std::function<void(const Prize&, bool highlight)> ShowLine;
    // Puts one line out again (normal play).
    std::function<void(const Prize&)> HideLine;
    std::function<void()> HideAllLines;
    double AfterLastLine = 0;

    // After the reels rest: the jackpot and big-win banners with the spin's prize, and the
    // free-spin banner once a series is awarded (a later result with the same award does not
    // announce it again; `lastFreeSpins` remembers the award).
    template <class Effects, class View, class Spin>
    static void StartBanners(Platform::Component& on, Effects* effects, View* view, const Spin& spin, int32_t& lastFreeSpins) {
        if (effects && view) {
            if (view->IsJackpot) on.StartCoroutine(effects->ShowEffectJackpot(spin.PaylinePrizeValue));
            if (view->IsBigwin) on.StartCoroutine(effects->ShowEffectBigwin(spin.PaylinePrizeValue));
        }
        if (effects && spin.TotalFreeSpin > lastFreeSpins) on.StartCoroutine(effects->ShowEffectFree());
        lastFreeSpins = spin.TotalFreeSpin;
    }

    // Arguments by value: the routine outlives the caller's frame.
    Platform::Routine Play(std::vector<Prize> prizes, bool autoSpin, bool big) const {
        if (prizes.empty()) {
            co_await Platform::WaitForSeconds(2);
            co_return;
        }
        co_await Platform::WaitForSeconds(0.5);
        if (!autoSpin) {
            for (const Prize& line : prizes) {
                if (ShowLine) ShowLine(line, true);
                co_await Platform::WaitForSeconds(1);
                if (HideLine) HideLine(line);
            }
            if (AfterLastLine > 0) co_await Platform::WaitForSeconds(AfterLastLine);
            co_return;
        }
        for (const Prize& line : prizes)
            if (ShowLine) ShowLine(line, false);
        co_await Platform::WaitForSeconds(2);
        if (HideAllLines) HideAllLines();
        co_await Platform::WaitForSeconds(big ? 4 : 1);
    }
};

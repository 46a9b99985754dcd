#include "tables/casino_b/common/CasinoTableShows.h"

#include <algorithm>

#include "lobby/ChatInGameManager.h"

Platform::Routine CasinoEventBar::Fill(Platform::Handle<Platform::Image> fill, Platform::Handle<Platform::GameObject> highlight,
                                       double percent) {
    if (percent == 0)
        if (auto* f = fill.Get()) f->SetFillAmount(0);
    if (fill.Get()) {
        for (double i = fill.Get()->FillAmount() * 100.0; i <= percent; i += 1) {
            auto* f = fill.Get();
            if (!f) co_return;
            f->SetFillAmount(static_cast<float>(i / 100.0));
            co_await Platform::NextFrame();
        }
    }
    if (auto* h = highlight.Get()) h->SetActive(percent >= HighlightPercent);
}

Platform::Routine CasinoDealerChat::Run(Platform::Handle<FlashMessageManager> toast, std::string first, std::string second,
                                        int time, std::function<void()> beforeSecond, double share, float lineSeconds) {
    if (first.empty()) co_return;
    co_await Platform::WaitForSeconds(time * share);
    if (auto* t = toast.Get()) t->ShowMessage(first, lineSeconds);
    co_await Platform::WaitForSeconds(5);
    if (beforeSecond) beforeSecond();
    if (auto* t = toast.Get()) t->ShowMessage(second, lineSeconds);
}

void CasinoSeatChat::Show(CasinoPlayerManager* seat, const std::string& text, const std::vector<std::string>& emoticons) {
    if (!seat) return;
    const std::string marker = ChatInGameManager::EmoticonMarker;
    if (text.find(marker) != std::string::npos) {
        std::string name = text;
        for (size_t at; (at = name.find(marker)) != std::string::npos;) name.erase(at, marker.size());
        if (std::find(emoticons.begin(), emoticons.end(), name) != emoticons.end()) return seat->ShowEmotion(name, Seconds);
    }
    seat->ShowMessage(text, Seconds);
}

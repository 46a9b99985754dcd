/*
 * Pages through a list of jackpot winners held in memory. Show copies the list, works out the page
 * count and goes to the first page; the four paging methods then move the current page, have
 * MapData rewrite the text columns and switch the button pairs to match. Buttons are bound once in
 * Start, and closing only deactivates the panel, so the old list stays until the next Show
 * replaces it.
 */
#include "tables/casino_b/roulette/RouletteJackpotManager.h"

#include <algorithm>
#include <cstdio>

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LookImage.h"

using Platform::Handle;

void RouletteJackpotManager::Start() {
    Handle<RouletteJackpotManager> self(this);
    // One helper binds all five buttons: it takes the method as a member pointer and calls it
    // through the handle, so a tap does nothing once the panel can't be reached.
    auto bind = [&](const Handle<Platform::Button>& button, void (RouletteJackpotManager::*action)()) {
        Utils::ClickListener(button.Get(), [self, action] {
            if (auto* j = self.Get()) (j->*action)();
        });
    };
    bind(BtnFirst, &RouletteJackpotManager::GoFirst);
    bind(BtnPrev, &RouletteJackpotManager::PrevPage);
    bind(BtnNext, &RouletteJackpotManager::NextPage);
    bind(BtnEnd, &RouletteJackpotManager::GoEnd);
    bind(BtnClose, &RouletteJackpotManager::Hide);
}

void RouletteJackpotManager::Show(const std::vector<JackpotPrizeDetailDTO>& list) {
    GetGameObject()->SetActive(true);
    _jackpots = list;
    _curPage = 1;
    // The page count has to be set before any paging, since NextPage and GoEnd take their limit
    // from it.
    _totalPage = Pages(list.size());
    GoFirst();
}

// `back` names the first and previous buttons, otherwise the next and last ones.
void RouletteJackpotManager::Buttons(bool back, bool on) {
    Utils::Enable((back ? BtnFirst : BtnNext).Get(), on);
    Utils::Enable((back ? BtnPrev : BtnEnd).Get(), on);
}

void RouletteJackpotManager::GoFirst() {
    _curPage = 1;
    MapData(_curPage);
    Buttons(true, false);
    Buttons(false, true);
}

void RouletteJackpotManager::GoEnd() {
    _curPage = _totalPage;
    MapData(_curPage);
    Buttons(false, false);
    Buttons(true, true);
}

void RouletteJackpotManager::PrevPage() {
    // The limit is checked here and not left to the button's state, so the page can't drop below
    // 1.
    if (_curPage <= 1) return;
    MapData(--_curPage);
    if (_curPage == 1) Buttons(true, false);
    // Moving back always leaves a later page, so the forward pair comes on again, for example
    // after the last page had switched it off.
    Buttons(false, true);
}

void RouletteJackpotManager::NextPage() {
    if (_curPage >= _totalPage) return;
    MapData(++_curPage);
    if (_curPage == _totalPage) Buttons(false, false);
    Buttons(true, true);
}

void RouletteJackpotManager::Hide() { GetGameObject()->SetActive(false); }

std::string RouletteJackpotManager::FormatTime(const Platform::Json::DateTime& t) {
    // Day first and zero-padded; with a four-digit year this takes 16 characters, well within the
    // buffer, and snprintf would cut anything longer.
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d", t.Day(), t.Month(), t.Year(), t.Hour(), t.Minute());
    return text;
}

void RouletteJackpotManager::MapData(int32_t page) {
    std::string time, nickname, bet, win;
    // Pages count from 1. If PageRows were 10, page 3 of 24 records would show indexes 20 to 23.
    // The max keeps page 0 from turning into a huge unsigned index; an empty list leaves all
    // columns blank.
    const size_t from = static_cast<size_t>(std::max(page - 1, 0)) * PageRows;
    const size_t to = std::min(static_cast<size_t>(page) * PageRows, _jackpots.size());
    for (size_t i = from; i < to; ++i) {
        const JackpotPrizeDetailDTO& row = _jackpots[i];
        time += FormatTime(row.CreatedTime) + "\n";
        // Each column is one text with a line per record, so every record must add exactly one
        // line to all four or the rows no longer match. The nickname is escaped so that markup in
        // it is shown as typed.
        nickname += Utils::EscapeRichText(row.Nickname) + "\n";
        bet += Utils::NumberGroup(row.ParValue) + "\n";
        win += Utils::NumberGroup(row.PrizeValue) + "\n";
    }
    for (auto [text, value] : {std::pair{&TxtTime, &time}, {&TxtNickname, &nickname}, {&TxtBetValue, &bet}, {&TxtWin, &win}})
        if (auto* t = text->Get()) t->SetText(*value);
    if (auto* t = TxtPage.Get()) t->SetText(std::to_string(page));
}

RouletteJackpotManager* RouletteJackpotManager::Build(Platform::GameObject* parent) {
    auto* panel = Platform::LookImage::On(Platform::GameObject::Create("PanelJackpot", parent, false));
    auto* j = panel->AddComponent<RouletteJackpotManager>();
    // The dim over the table while the list is open: it takes the taps meant for the board, which
    // the list covers; the list's own buttons lie over it.
    Platform::GameObject::Create("Veil", panel)->AddComponent<Platform::Image>();
    // Start reads the button fields to bind them, so they have to be filled before it runs;
    // MapData skips a text that is absent.
    j->TxtTime = LayoutKit::AddText(panel, "TxtTime", "");
    j->TxtNickname = LayoutKit::AddText(panel, "TxtNickname", "");
    j->TxtBetValue = LayoutKit::AddText(panel, "TxtBetValue", "");
    j->TxtWin = LayoutKit::AddText(panel, "TxtWin", "");
    j->TxtPage = LayoutKit::AddText(panel, "TxtPage", "1");
    j->BtnFirst = LayoutKit::AddButton(panel, "BtnFirst", "<<");
    j->BtnPrev = LayoutKit::AddButton(panel, "BtnPrev", "<");
    j->BtnNext = LayoutKit::AddButton(panel, "BtnNext", ">");
    j->BtnEnd = LayoutKit::AddButton(panel, "BtnEnd", ">>");
    j->BtnClose = LayoutKit::AddButton(panel, "BtnClose", "Close");
    return j;
}

std::string RouletteJackpotManager::Describe() const {
    return "jackpot winners " + std::to_string(_jackpots.size()) + " page " + std::to_string(_curPage) + "/" +
           std::to_string(_totalPage);
}

#pragma once
// Vantora::HistoryPopup: the signed-in player's own records in three tabs (play log, cash in,
// cash out), each fetched for the portal's currency and shown ten rows a page; opening always
// starts on the play log with a fresh request. Its rows are HistoryGameElement (time, "#" room,
// amount, note from the record's "kind|detail") and HistoryCashElement (time
// "dd/MM/yyyy HH:mm:ss", amount, balance, note).

#include <string>
#include <string_view>
#include <vector>

#include "fish_b/logic/LobbyRecords.h"
#include "fish_b/views/popups/ListPopup.h"

namespace Vantora {

enum class INGAME_HISTORY {
    NONE = 0,
    LOG_SHOOTING = 1,
    LOG_DEAD_FISH = 2,
    LOG_REPAY = 3,
    LOG_REWARD_JACKPOT = 4,
    LOG_LOSE_GOD_OF_WEALTH = 5,
    LOG_WIN_GOD_OF_WEALTH = 6,
    LOG_ELECTRIC_FISH = 7,
};

class HistoryGameElement : public ListRowElement {
public:
    void CreateReference() override;
    void SetInfo(const std::string& time, const std::string& room, const std::string& money,
                 const std::string& description);
    // The note of a "kind|detail" text: the kind by name or number; 1 and 2 add a blank and the
    // detail; a kind outside 1 to 7 gives nothing.
    static std::string GetDescription(std::string_view description);
    std::string TypeName() const override { return "HistoryGameElement"; }

private:
    Platform::Text *timeText = nullptr, *roomText = nullptr, *moneyText = nullptr, *noteText = nullptr;
};

class HistoryCashElement : public ListRowElement {
public:
    void CreateReference() override;
    void SetInfo(const std::string& time, const std::string& money, const std::string& total, const std::string& note);
    std::string TypeName() const override { return "HistoryCashElement"; }

private:
    Platform::Text *timeText = nullptr, *moneyText = nullptr, *totalText = nullptr, *noteText = nullptr;
};

class HistoryPopup : public ListPopup {
public:
    enum TabIndex : size_t { GAME = 0, CASH_IN = 1, CASH_OUT = 2 };

    HistoryPopup() = default;
    HistoryPopup(const HistoryPopup& other) : ListPopup(other) {}

    void Show();
    void ClickTabHistoryGame() { ChooseTab(GAME); }
    void ClickTabHistoryCashIn() { ChooseTab(CASH_IN); }
    void ClickTabHistoryCashOut() { ChooseTab(CASH_OUT); }
    void CloseHistoryPopup();

    // The popup's layout under `go` (boxes, tabs, template rows and page buttons).
    static void AddLayout(Platform::GameObject* go);

    std::vector<HistoryPlayModel> listHistory;
    // One list per cash tab.
    std::vector<HistoryTransaction> listCashIn, listCashOut;

    std::string TypeName() const override { return "Vantora.HistoryPopup"; }

protected:
    void Awake() override;
    size_t Read(size_t tab, const std::string& body) override;
    void FillRow(size_t tab, Platform::GameObject* row, size_t index) override;
};

}  // namespace Vantora

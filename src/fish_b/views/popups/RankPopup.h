#pragma once
// Vantora::RankPopup: the game's public rankings in two tabs, the top winners (numbered 1..n in
// the answer's order) and the jackpot and mini-game prizes (read from the service's ";"/","
// text), ten rows a page; opening starts on the top winners with a fresh request. A top-win
// list of ten or fewer has no page buttons and no arrows.

#include <string>
#include <vector>

#include "fish_b/logic/LobbyRecords.h"
#include "fish_b/views/popups/ListPopup.h"

namespace Vantora {

class TopWinElement : public ListRowElement {
public:
    void CreateReference() override;
    void SetInfo(int32_t rank, const std::string& name, int64_t money);
    std::string TypeName() const override { return "TopWinElement"; }

private:
    Platform::Text *rankText = nullptr, *nameText = nullptr, *moneyText = nullptr;
};

class TopJackpotElement : public ListRowElement {
public:
    void CreateReference() override;
    void SetInfo(const std::string& time, const std::string& name, int64_t money, int32_t rank, int32_t type);
    // The jackpot's note for type 1, the mini game's for any other.
    static std::string GetDetail(int32_t type, int32_t rank);
    std::string TypeName() const override { return "TopJackpotElement"; }

private:
    Platform::Text *timeText = nullptr, *nameText = nullptr, *moneyText = nullptr, *noteText = nullptr;
};

class RankPopup : public ListPopup {
public:
    enum TabIndex : size_t { TOP_WIN = 0, TOP_JACKPOT = 1 };

    RankPopup() = default;
    RankPopup(const RankPopup& other) : ListPopup(other) {}

    void Show();
    void ClickTabTopWin() { ChooseTab(TOP_WIN); }
    void ClickTabTopJackpot() { ChooseTab(TOP_JACKPOT); }
    void CloseRankPopup();

    static void AddLayout(Platform::GameObject* go);

    std::vector<TopWinData> listDataTopWin;
    std::vector<TopJackpotData> listDataTopJackpot;

    std::string TypeName() const override { return "Vantora.RankPopup"; }

protected:
    void Awake() override;
    size_t Read(size_t tab, const std::string& body) override;
    void FillRow(size_t tab, Platform::GameObject* row, size_t index) override;
    // Top win: no pages for ten records or fewer; top jackpot: at least one.
    int PageCount(size_t tab, size_t count) const override;
    bool NextAllowed(size_t tab) const override;
};

}  // namespace Vantora

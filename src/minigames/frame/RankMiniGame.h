#pragma once
// RankMiniGame: the paged top-winner panel of Hi-Lo (105): up to a hundred winners, ten to a page,
// under the page bar of the history panel, in a gold and a coin view. The game window hands it the
// raw answer text and the money kind and shows it; each showing reads the text afresh, and the
// money-kind buttons refetch the other kind. Unlike the history panel its bar keeps the first two
// number buttons shown with two pages or fewer, even with one page or none.
//
// An answer that cannot be read or carries no list shows an empty listing (the servers' old
// clients drew nothing either), never the rows of the other money kind.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "minigames/frame/HiLoTopAccount.h"
#include "minigames/frame/MiniGamePagedPanel.h"

class RankMiniGame : public MiniGamePagedPanel {
public:
    std::vector<HiLoTopAccount> lsRankingHiLo;

    // ---- layout ----
    Platform::Handle<Platform::Transform> contendRank;
    std::vector<Platform::Handle<Platform::GameObject>> Rankline;

    RankMiniGame() {
        typeMinigame = EMiniGame::HiLo;
        keepTwoNumbers = true;
    }

    // ---- operations ----
    void LoadHistoryEvent(int32_t betType) override;
    void LoadMoney() override;

    // The stake label of a Hi-Lo room (1 to 5) in the gold or the coin view; none for another room.
    static std::optional<std::string> StakeLabel(int32_t roomId, bool gold);

    // The panel, hidden, under `parent`, with its ten rows and page bar.
    static RankMiniGame* Build(Platform::GameObject* parent, const std::string& name = "PanelRank");

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "RankMiniGame"; }

protected:
    void OnEnable() override;
    const std::vector<Platform::Handle<Platform::GameObject>>& Rows() const override { return Rankline; }
    Platform::Transform* Content() const override { return contendRank.Get(); }
    size_t Count() const override { return lsRankingHiLo.size(); }
    void FillRow(Platform::GameObject* row, size_t index) override;
    bool ReadAnswer(const std::string& text) override;
};

#pragma once
// XepHangTaiXiu: the Tai Xiu ranking: the day's top winners, at most ten lines (place, nickname,
// amount in thousands from 10,000), in a gold and a coin view. The window hands it the raw answer
// text and the money kind and shows it; each showing reads the text afresh. The money-kind
// buttons refetch the other kind; the shown kind's button is inert.
//
// A text that cannot be read, carries no list or holds more lines than the layout clears the
// lines and shows "me33" for 3.5 s; an empty refetch answer clears them silently. Refetches are
// tagged: an answer that is not for the latest tap is dropped, so a late coin answer never draws
// under the gold buttons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "minigames/frame/taixiu/TaiXiuTopAccounts.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"

class XepHangTaiXiu : public Platform::Component {
public:
    static constexpr int Lines = 10;
    static constexpr float MessageSeconds = 3.5f;

    std::optional<std::string> responseText;
    std::vector<TaiXiuTopAccounts> lsAccountTop;
    bool IsGold = false;
    Platform::Color goldTextNameAndRank{0.8666667f, 0.8392157f, 0.59607846f, 1};
    Platform::Color goldTextMoney{1, 0.92941177f, 0, 1};

    // ---- layout ----
    std::vector<Platform::Handle<Platform::GameObject>> lsRank;  // each with a RankTaiXiu
    Platform::Handle<Platform::Button> btnXu, btnMox, btnClose;

    // Draws lsAccountTop; false when it holds more lines than the layout.
    bool LoadRank();
    // 1 gold, 2 coin: switches the money kind and refetches.
    void LoadRankEvent(int32_t typebet);
    void ClearRankTable();

    // The panel, hidden, under `parent`, with its ten lines.
    static XepHangTaiXiu* Build(Platform::GameObject* parent, const std::string& name = "PanelRank");

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "XepHangTaiXiu"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    // Reads `text` and draws it; on any failure the lines are cleared and "me33" shown.
    void Draw(const std::string& text);
    void ShowMoneyKind();

    uint64_t _request = 0;  // the latest refetch; older answers are dropped
};

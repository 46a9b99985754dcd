#pragma once
// GameRankManager: the ranking panel of a casino table: the top ten players of the table's game
// by total winnings, in Zul (money type 1) or Xu (0), with a tab for each and a close button. The
// tab on view is the disabled one. The columns keep the previous ranking until an answer comes;
// when tabs are switched quickly the last answer to arrive wins. The panel is the component's own
// object; its children are found by path once.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/config/GameIds.h"
#include "net/records/AccountGameProfile.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class GameRankManager : public Platform::Component {
public:
    // Lines of each column.
    static constexpr size_t ShownRanks = 10;

    EGame Game = EGame::None;

    // Looks the children up and binds the buttons (once).
    void Init();
    // Opens the ranking in `currency`: 1 (Zul) the Zul ranking, anything else the coin ranking.
    void Show(int currency);
    void ShowRankMox();
    void ShowRankCoin();
    // Fills the three columns from a ranking; none (an error answer) leaves them as they are.
    void MappRankData(const std::optional<std::vector<AccountGameProfile>>& list);
    void CloseRank();

    // The panel laid out under `parent` (hidden), with the children at the paths it looks up.
    static GameRankManager* Build(Platform::GameObject* parent, EGame game);

    std::string TypeName() const override { return "GameRankManager"; }

protected:
    void Awake() override { Init(); }

private:
    void Load(int32_t moneyType);

    Platform::Handle<Platform::Button> _btnGold, _btnXu, _btnClose;
    Platform::Handle<Platform::Text> _txtTop, _txtNickname, _txtWinValue;
    bool _isInit = false;
};

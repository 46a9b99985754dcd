#pragma once
// Vurev::RankPopup: the fish game's hall of fame, fetched each time it opens or a tab is chosen.
// With the game's captcha switch on it has three tabs (normal-room jackpot winners, battle
// ranking, top winners) and opens on the top winners; with it off, one older list of jackpot
// winners. Each answer draws into its own list, whichever tab is shown when it arrives.

#include <array>
#include <functional>

#include "fish_a/core/model/ResponseData.h"
#include "fish_a/screens/BasePopup.h"
#include "fish_a/screens/TabManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Vurev {

class RankPopup : public BasePopup {
public:
    enum class List { Normal = 0, Battle = 1, TopWin = 2, Old = 3 };
    using Callback = std::function<void(const ResponseData&)>;

    // Adds the two layouts, the tab bar, the row templates and the close button to the popup's node.
    static RankPopup* Build(Platform::GameObject* node);

    void OnShow() override;
    void OnHide() override;
    void ChangeTab(TabElement* tab);
    void Hide();
    void ResetInfo();

    // Draw an answer body into its list (the answer already checked).
    void DrawNormal(const std::string& body);
    void DrawBattle(const std::string& body);
    void DrawTopWin(const std::string& body);
    void DrawOld(const std::string& body);

    Platform::Handle<Platform::GameObject> contentOldVersion, contentCurrentVersion, oldPanel;
    Platform::Handle<Platform::ScrollRect> oldScroll;
    std::array<Platform::Handle<Platform::GameObject>, 3> panel;
    std::array<Platform::Handle<Platform::ScrollRect>, 3> scroll;
    Platform::Handle<TabManager> tabManager;
    // The row templates of the three tabs and of the older list.
    Platform::Handle<Platform::GameObject> itemRankNormal, itemRankBattle, itemRankTopWin, itemRank;
    // The list requests (the fish game's REST calls unless replaced).
    std::function<void(List, Callback)> request;

    std::string Describe() const override;

private:
    void Load(List list);
};

}  // namespace Vurev

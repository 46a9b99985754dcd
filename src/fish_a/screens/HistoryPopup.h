#pragma once
// Vurev::HistoryPopup: the local player's three histories (game, cash in, cash out), one tab
// each, fetched each time a tab is chosen. Rows come from pools of 30 and go back to them when
// the popup opens and when it has hidden. An answer is drawn into the list of the tab that asked
// for it, even when the player chose another tab while it was on its way.

#include <array>
#include <functional>

#include "fish_a/core/model/ResponseData.h"
#include "fish_a/screens/BasePopup.h"
#include "fish_a/screens/TabManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Platform::Json {
class DateTime;
}

namespace Vurev {

class HistoryPopup : public BasePopup {
public:
    enum class List { Game = 0, CashIn = 1, CashOut = 2 };
    using Callback = std::function<void(const ResponseData&)>;
    static constexpr int kPoolSize = 30;

    // Adds the tabs, lists, row templates and close button to the popup's node.
    static HistoryPopup* Build(Platform::GameObject* node);
    // "dd/MM/yyyy HH:mm:ss".
    static std::string TimeText(const Platform::Json::DateTime& time);

    void OnShow() override;
    void OnHideComplete() override;
    void LoadInfoGame();
    void LoadInfoGetIn();
    void LoadInfoGetOut();
    void ResetInfo();
    void Hide();

    // Draw an answer body (already checked) into list `list`.
    void DrawGame(List list, const std::string& body);
    void DrawCash(List list, const std::string& body);

    Platform::Handle<TabManager> tabManager;
    std::array<Platform::Handle<Platform::GameObject>, 3> panel;
    std::array<Platform::Handle<Platform::ScrollRect>, 3> scroll;
    Platform::Handle<Platform::GameObject> itemHistory, itemCash;
    // The history requests (the fish game's REST calls unless replaced).
    std::function<void(List, Callback)> request;

    std::string Describe() const override;

protected:
    void OnEnable() override;

private:
    void Load(List list);
};

}  // namespace Vurev

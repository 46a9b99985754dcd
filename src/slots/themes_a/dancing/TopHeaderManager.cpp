/*
 * Fills the Dancing header at start, opens panels from its buttons, and follows account refreshes
 * only between OnEnable and OnDisable, which share the subscription id.
 */
#include "slots/themes_a/dancing/TopHeaderManager.h"

#include "core/appcore/GameManager.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/MenuManager.h"
#include "slots/themes_a/dancing/ViewContainer.h"

namespace Dancing::Managers {

void TopHeaderManager::Start() {
    // A button that is not set is skipped, so a header with fewer buttons still starts.
    auto wire = [this](const Platform::Handle<Platform::Button>& button, std::function<void()> action) {
        if (Platform::Button* b = button.Get()) b->OnClick().AddListener(this, std::move(action));
    };
    wire(BtnStatistic, [] {
        if (MenuManager* menu = MenuManager::Instance.Get()) menu->Call_One_Statistic(1, 2);
    });
    wire(BtnHistory, [] {
        if (MenuManager* menu = MenuManager::Instance.Get()) menu->Call_One_History(1);
    });
    // The settings panel is shown, never toggled, from here.
    wire(BtnSetting, [] {
        DancingManager* root = DancingManager::Current();
        View::ViewContainer* c = root ? root->Container.Get() : nullptr;
        if (Platform::GameObject* panel = c ? c->PanelSetting.Get() : nullptr) panel->SetActive(true);
    });
}

void TopHeaderManager::Show() {
    if (DancingManager* root = DancingManager::Current()) ShowUpdateAccountInfo(root->AccountInfo);
}

void TopHeaderManager::OnEnable() {
    // The callback holds a handle, not a bare pointer, so a refresh arriving after the header is
    // gone finds null and does nothing.
    Platform::Handle<TopHeaderManager> self(this);
    _accountSub = GameManager::OnGetAccountInfo.Subscribe(this, [self] {
        if (TopHeaderManager* header = self.Get()) header->OnGetAccountInfo();
    });
}

void TopHeaderManager::OnDisable() { GameManager::OnGetAccountInfo.Unsubscribe(_accountSub); }

void TopHeaderManager::OnGetAccountInfo() {
    auto gm = GameManager::Instance();
    // A missing account, or a balance of zero or less, leaves the shown number as it is; 1500 is
    // handed on to appear after RefreshDelaySeconds.
    if (!gm || !gm->AccountInfo || gm->AccountInfo->GoldBalance <= 0) return;
    if (TextNumberHelper* balance = TxtBalance.Get()) balance->StartSetValueWithDelay(gm->AccountInfo->GoldBalance, RefreshDelaySeconds);
}

}  // namespace Dancing::Managers

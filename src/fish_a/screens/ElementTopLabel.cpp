/*
 * Writes two balances as money text and serves as the player record's top bar from Awake until
 * OnDestroy. Enabling the bar loads the current balances and subscribes to the portal's account
 * event; disabling it drops the subscription, so a hidden bar hears no refresh. An account refresh
 * goes to the player record, not straight to the labels.
 */
#include "fish_a/screens/ElementTopLabel.h"

#include <algorithm>

#include "core/appcore/GameManager.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/util/AppUtils.h"
#include "net/records/AccountModel.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

namespace {
void Write(const Platform::Handle<Platform::Text>& label, int64_t value) {
    if (Platform::Text* text = label.Get()) text->SetText(AppUtils::FormatMoney4(value));
}
}  // namespace

void ElementTopLabel::Awake() {
    instance = this;
    MainPlayerInfo::topBar = this;
}

// Each pointer is cleared only while it still names this bar, so a newer bar that has already
// registered stays in place when the old one is destroyed.
void ElementTopLabel::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    if (MainPlayerInfo::topBar == this) MainPlayerInfo::topBar = nullptr;
}

// A height of 726 gives about 1.008 and passes; 1080 gives 1.5 and does not.
bool ElementTopLabel::ScalesWithCanvas(float canvasHeight) {
    const float ratio = canvasHeight / 720.f;
    return ratio >= 0.99f && ratio <= 1.01f;
}

void ElementTopLabel::Start() {
    if (ScalesWithCanvas(Constant::canvasHeight)) GetTransform()->SetLocalScale(Platform::Vector3{1, 1, 1} * Constant::scaleX);
}

// The account's gold must reach the record before GetMox is read, or the label would start with
// the older balance. A negative gem count is set to 0 in the record too, not just on the label.
void ElementTopLabel::OnEnable() {
    MainPlayerInfo& player = MainPlayerInfo::Instance();
    OnGetAccountInfo();
    SetMox(player.GetMox());
    if (player.gem < 0) player.SetGemBalance(0);
    SetGem(player.gem);
    Platform::Handle<ElementTopLabel> self(this);
    accountSub_ = GameManager::OnGetAccountInfo.Subscribe(this, [self] {
        if (ElementTopLabel* bar = self.Get()) bar->OnGetAccountInfo();
    });
}

void ElementTopLabel::OnDisable() { GameManager::OnGetAccountInfo.Unsubscribe(accountSub_); }

void ElementTopLabel::OnGetAccountInfo() {
    auto manager = GameManager::Instance();
    if (manager && manager->AccountInfo) MainPlayerInfo::Instance().SetZulBalance(manager->AccountInfo->GoldBalance);
}

void ElementTopLabel::SetGem(int64_t value) { Write(lbGem, std::max<int64_t>(value, 0)); }  // never below 0
void ElementTopLabel::SetMox(int64_t value) { Write(lbMox, value); }

std::string ElementTopLabel::Describe() const {
    const Platform::Text* gem = lbGem.Get();
    const Platform::Text* mox = lbMox.Get();
    return std::string("gem ") + (gem ? gem->GetText() : "-") + " mox " + (mox ? mox->GetText() : "-");
}

}  // namespace Vurev

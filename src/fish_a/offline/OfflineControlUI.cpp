/*
 * Builds the offline table's widgets and passes their clicks to the simulation behind gameLogic.
 * ShowInGameScreen starts a game; from then on Update reads balances, gun and totals back from
 * gameLogic, so the labels keep no values of their own. The callbacks capture a Handle and test
 * it, so a press or time-out that comes after the component is gone does nothing. Hide and
 * HandleClickYesPopup both leave the room and stop the count-down, but the second also chooses the
 * next screen.
 */
#include "fish_a/offline/OfflineControlUI.h"

#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/model/MoneyText.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/offline/CountDownOffline.h"
#include "fish_a/offline/ListBtnInGameOffline.h"
#include "fish_a/offline/OfflineActor.h"
#include "fish_a/offline/OfflineConfig.h"
#include "fish_a/offline/OfflineInGameControl.h"
#include "fish_a/offline/OfflineLogic.h"
#include "fish_a/offline/OfflineMainPlayerInfo.h"
#include "fish_a/offline/OfflineShotCOntroler.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace Vurev {

using LayoutKit::AddButton;
using LayoutKit::AddText;
using Platform::GameObject;

OfflineControlUI* OfflineControlUI::Build(GameObject* root) {
    GameObject* node = LayoutKit::Node("Offline", root, false);
    auto* self = node->AddComponent<OfflineControlUI>();
    instance = self;  // the screen waits hidden: its Awake comes only when it is first shown
    self->gameLogic = OfflineLogic::Build(node);
    self->moneyText_ = AddText(node, "TxtMoney", "");
    self->moneyAIText_ = AddText(node, "TxtMoneyAI", "");
    self->gunText_ = AddText(node, "TxtGun", "");
    self->killText_ = AddText(node, "TxtKills", "");
    GameObject* count = LayoutKit::Node("CountDown", node, false);
    self->countDown = count->AddComponent<CountDownOffline>();
    self->countDown->countDownLbl = AddText(count, "TxtCountDown", "");
    auto handle = Platform::Handle<OfflineControlUI>(self);
    self->countDown->onTimeOut = [handle] {
        if (auto* s = handle.Get()) s->CancelShoot();
    };
    // Folded just off the right edge.
    self->listBtn = ListBtnInGameOffline::Build(node, {700, 0});
    self->autoText_ = AddText(self->listBtn->autoBtn.Get(), "TxtState", "off");
    auto* aiBtn = AddButton(node, "BtnAI", "Computer");
    self->aiText_ = AddText(aiBtn->GetGameObject(), "TxtState", "on");
    aiBtn->OnClick().AddListener([handle] {
        // The flag flips first because ClickAI acts on its new value. The comma keeps both steps
        // under the null test; the label follows in the next Update.
        if (auto* s = handle.Get()) s->aiOn = !s->aiOn, s->ClickAI();
    });
    AddButton(node, "BtnBack", "Back")->OnClick().AddListener([handle] {
        if (auto* s = handle.Get()) s->OnBack();
    });
    return self;
}

void OfflineControlUI::Awake() {
    if (!instance) instance = this;
}

void OfflineControlUI::OnDestroy() {
    // Clears its own registration and no other, so destroying an old screen leaves a newer one
    // registered.
    if (instance.Get() == this) instance = nullptr;
}

void OfflineControlUI::ShowInGameScreen() {
    if (!gameLogic) return;
    gameLogic->Init();  // shows this screen's object again
    if (IScreenManager* screens = IScreenManager::getInst()) screens->HiddenLoadingScreen();
    // Has to follow Init, which seats the player anew: the new seat knows nothing of the toggle
    // until autoOn is copied to it.
    ClickAuto();
    if (countDown) countDown->StartTimeCountDown();
}

void OfflineControlUI::Hide() {
    // Without a room there is no game to leave, so hiding an idle screen does not clear the table.
    if (gameLogic && gameLogic->inGameControl && gameLogic->inGameControl->hasRoom)
        gameLogic->inGameControl->HandleResponseLeaveRoom();
    if (countDown) countDown->CancelTimeCountDown();
    GetGameObject()->SetActive(false);
}

// Copies autoOn to the local seat and does not flip it; ToggleAuto does the flipping. With nobody
// seated the choice stays in autoOn until the next game starts.
void OfflineControlUI::ClickAuto() {
    if (!gameLogic) return;
    if (OfflineActor* me = gameLogic->GetActorById(OfflineMainPlayerInfo::_instance().id)) me->isAutoShooting = autoOn;
}

// Brings the computer's seat into line with aiOn. Switching on cannot seat it twice, because
// SetupPlayer first removes a seat with the same peer id.
void OfflineControlUI::ClickAI() {
    if (!gameLogic || !gameLogic->GetActorById(OfflineMainPlayerInfo::_instance().id)) return;
    if (aiOn) gameLogic->CreateAIJoinRoom();
    else gameLogic->inGameControl->HandleResponseOtherExitRoom(OfflineConfig::OFFLINE_PEER_ID_AI);
}

void OfflineControlUI::ToggleAuto() {
    autoOn = !autoOn;
    ClickAuto();
    ShowToggles();
}

void OfflineControlUI::ShowToggles() {
    if (auto* t = autoText_.Get()) t->SetText(autoOn ? "on" : "off");
    if (auto* t = aiText_.Get()) t->SetText(aiOn ? "on" : "off");
}

void OfflineControlUI::CancelShoot() {
    // Firing has three sources, and all are stopped here: the toggle, the press held on the fire
    // area and the flags on the seats. Leaving autoOn set would start the fire again at the next
    // ClickAuto.
    autoOn = false;
    ShowToggles();
    if (!gameLogic) return;
    if (OfflineShotCOntroler* area = gameLogic->shotController.Get()) area->isPress = false;
    gameLogic->StopShootingAllPlayer();
}

void OfflineControlUI::OnBack() {
    IScreenManager* screens = IScreenManager::getInst();
    if (!screens) return;
    if (!screens->IsCommandPopupIdle()) {
        // The command window's OK; for the time-out that is the leave.
        screens->ClickCommandAccept();
        return;
    }
    auto handle = Platform::Handle<OfflineControlUI>(this);
    screens->ShowConfirmPopup("CONTENT_EXIT_ROOM", [handle] {
        if (auto* s = handle.Get()) s->HandleClickYesPopup();
    }, nullptr, "BUTTON_ACCEPT");
}

void OfflineControlUI::HandleClickYesPopup() {
    // Leaving comes before ClearPool because it hands fish, bullets and seats back to their pools,
    // which are then forgotten together.
    if (gameLogic && gameLogic->inGameControl) gameLogic->inGameControl->HandleResponseLeaveRoom();
    if (countDown) countDown->CancelTimeCountDown();
    // Leaving forgets every pool, as the lobby does.
    ObjectPool::ClearPool();
    if (IScreenManager* screens = IScreenManager::getInst()) {
        screens->HideAllPopup();
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    }
}

void OfflineControlUI::Update() {
    if (!gameLogic) return;
    const OfflineActor* me = gameLogic->GetActorById(OfflineConfig::OFFLINE_PEER_ID);
    const OfflineActor* ai = gameLogic->GetActorById(OfflineConfig::OFFLINE_PEER_ID_AI);
    // A seat that is not taken shows "-", as the computer's does after its toggle is switched off.
    if (auto* t = moneyText_.Get()) t->SetText(me ? MoneyText::FormatMoney4(me->GetMoney()) : "-");
    if (auto* t = moneyAIText_.Get()) t->SetText(ai ? MoneyText::FormatMoney4(ai->GetMoney()) : "-");
    if (auto* t = gunText_.Get()) t->SetText(me ? "gun " + std::to_string(me->property.currentGunID) : "-");
    if (auto* t = killText_.Get()) t->SetText(std::to_string(gameLogic->kills) + " kills, " + MoneyText::FormatMoney4(gameLogic->wins) + " won");
    ShowToggles();
}

std::string OfflineControlUI::Describe() const {
    return "offline table: " + std::to_string(gameLogic ? gameLogic->listFish.size() : 0) + " fish, " +
           std::to_string(gameLogic ? gameLogic->kills : 0) + " kills";
}

}  // namespace Vurev

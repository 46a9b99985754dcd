/*
 * Shows one message at a time and runs the action chosen from its command when it closes. Show
 * applies the priority rule, opens the popup and stores the action in callBackAccpet; OnHide
 * starts the closing tween, resets the message state and runs that action in the same call. The
 * close button goes through the panel rather than calling OnHide itself. QuitGame, the action for
 * the remaining known commands, disconnects, empties the current room and moves to the login
 * screen.
 */
#include "fish_b/views/popups/CommandPopup.h"

#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/OflineLogicManager.h"
#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/logic/TouchManager.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VurevGameLogic.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

void CommandPopup::Awake() {
    contentText = PelumoUtils::FindChildByName<Platform::Text>(GetGameObject(), "TextContent");
    BindButton(this, "BtnClose", &CommandPopup::ClickCloseHandle);
}

void CommandPopup::Show(const std::string& content, COMMAND_SERVER commandServer, POPUP_LEVEL_PRIORITY levelPriority) {
    AppUtils::DebugLog("show command");
    // NONE means no message is in force, so anything is accepted. A rejected message returns
    // before any change, which leaves the current text and action whole.
    if (currentLevelPriority != POPUP_LEVEL_PRIORITY::NONE &&
        static_cast<int32_t>(levelPriority) < static_cast<int32_t>(currentLevelPriority))
        return;
    if (PopupPanel* panel = Panel()) panel->HideLoading();
    currentLevelPriority = levelPriority;
    OnShow();
    // The previous action is dropped first, so a command that sets none below cannot inherit it
    // from the message being replaced.
    callBackAccpet = nullptr;
    if (contentText) contentText->SetText(content);
    command = commandServer;
    // The action may run long after this call, so it holds a handle and looks the panel up again
    // then.
    Platform::Handle<PopupPanel> panel(Panel());
    switch (commandServer) {
        case COMMAND_SERVER::NONE: break;
        case COMMAND_SERVER::SHOW_MARK:
            callBackAccpet = [panel] {
                if (auto* p = panel.Get()) p->ShowMark();
            };
            break;
        case COMMAND_SERVER::CLOSE_POPUP:
            callBackAccpet = [panel] {
                if (auto* p = panel.Get()) p->HideAllPopup();
            };
            break;
        default:
            // Commands from 0 to DISCONNECT_FROM_CLIENT without a case of their own quit the game;
            // a number outside that range closes with no action.
            if (static_cast<int32_t>(commandServer) >= 0 &&
                static_cast<int32_t>(commandServer) <= static_cast<int32_t>(COMMAND_SERVER::DISCONNECT_FROM_CLIENT))
                callBackAccpet = &CommandPopup::QuitGame;
            break;
    }
}

void CommandPopup::OnHide() {
    BasePopup::OnHide();
    // The priority is released as the close begins, not when the tween ends, so a new message of
    // any level is accepted while the popup is still closing.
    currentLevelPriority = POPUP_LEVEL_PRIORITY::NONE;
    if (contentText) contentText->SetText("");
    // Taken before it runs: closing every popup reaches this popup again, which must find no
    // action left (else it would run without end).
    CALLBACK_ACCEPT action = std::move(callBackAccpet);
    callBackAccpet = nullptr;
    command = COMMAND_SERVER::NONE;
    if (action) action();
}

void CommandPopup::ClickCloseHandle() {
    if (PopupPanel* panel = Panel()) panel->HideCommandPopup();
}

namespace {

// Empties `room` as leaving the game does: chains, auto fire, the own player's handlers, every
// player, fish and bullet, the locked fish and the pools.
void EmptyRoom(VurevGameLogic* room) {
    if (!room) return;
    room->lightingManager.Dispose();
    if (TouchManager::instance) TouchManager::instance->ChangeAuto(false);
    // The handlers are cleared while mainActor is still set; the pointer itself is dropped only
    // after the players have been removed.
    if (room->mainActor) room->mainActor->ClearEventMainActor();
    room->actorCollection.RemoveAllPlayer();
    room->fishCollection.RemoveALlFish();
    room->bulletCollection.RemoveALlBullet();
    room->mainActor = nullptr;
    if (TouchManager::instance) TouchManager::instance->ClearFishTarget();
    ObjectPoolManager::Inst().ClearAllPool(0);
}

}  // namespace

void CommandPopup::QuitGame() {
    if (MyNetworkManager::IsConnecting()) MyNetworkManager::Disconnect();
    // The screen is read before ShowScreen changes it, since it decides whose room is emptied. On
    // other screens no room is touched.
    const SCREEN_CODE screen = UIManager::CurrentScreen();
    if (screen == SCREEN_CODE::INGAME) EmptyRoom(InGameLogicManager::Instance().vurevGameLogic.get());
    else if (screen == SCREEN_CODE::OFFLINE) EmptyRoom(OflineLogicManager::Instance().vurevGameLogic.get());
    if (IScreenManager* screens = UIManager::ScreenManager()) screens->ShowScreen(SCREEN_CODE::LOGIN);
}

std::string CommandPopup::Describe() const {
    return "command " + std::to_string(static_cast<int32_t>(command)) + " priority " +
           std::to_string(static_cast<int32_t>(currentLevelPriority));
}

}  // namespace Vantora

/*
 * Drives the table screen: it opens and closes the table logic, decides what the back key does,
 * and passes calls from the game on to the seat panels, chat, notices, battle board and popups.
 * ShowInGameScreen activates the node and starts GameLogic, which is also published as the
 * IGameLogic instance that Battle and Viewer ask; Hide undoes this in reverse. Widgets are reached
 * through handles that are tested for null, so a missing part is skipped. battleOver_ links the
 * button sets, the end-of-battle popup and the back key.
 */
#include "fish_a/screens/InGameUI.h"

#include <exception>

#include "fish_a/battle/ActorCollection.h"
#include "fish_a/battle/EffectTreasure.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/InfoActorView.h"
#include "fish_a/battle/ShotController.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/InGameControl.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/screens/BackgroundManager.h"
#include "fish_a/screens/BattleUI.h"
#include "fish_a/screens/EndGamePopup.h"
#include "fish_a/screens/ChatInGameManager.h"
#include "fish_a/screens/ItemEvenScript.h"
#include "fish_a/screens/InGameNotifyController.h"
#include "fish_a/screens/ListBtnInGame.h"
#include "fish_a/screens/MenuPanel.h"
#include "fish_a/screens/RoomNotifyControl.h"
#include "fish_a/screens/ScreenManager.h"
#include "fish_a/screens/SellectNomalRoomPopup.h"
#include "fish_a/screens/TextNumberUpHelper.h"
#include "fish_a/screens/TitleNameRoomControl.h"
#include "fish_a/screens/WaitingPanel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

namespace {
// SetPositionUI compares a panel's width with this value to tell whether the panel still has its
// unscaled size.
constexpr float kPanelDesignWidth = 245;
}

// ---- screen ----

void InGameUI::Awake() { instance = this; }

void InGameUI::OnDestroy() {
    // Another screen may have registered itself in the meantime; its registration must survive
    // this one's destruction.
    if (instance.Get() == this) instance = nullptr;
}

void InGameUI::Start() {
    // Panels keep their shape at the canvas's width.
    if (panelsScaled_) return;
    // Sizes are multiplied in place, so a second pass would scale the panels again.
    panelsScaled_ = true;
    for (const auto& handle : infoActorViewArray)
        if (InfoActorView* panel = handle.Get()) {
            Platform::Transform* t = panel->GetTransform();
            const Platform::Vector2 size = t->SizeDelta();
            // The height follows the new width by the old ratio: 245 x 100 at scaleX 1.2 becomes
            // 294 x 120. The width test also keeps the division away from zero.
            if (size.x > 0) t->SetSizeDelta({Constant::scaleX * size.x, size.y / size.x * Constant::scaleX * size.x});
        }
}

bool InGameUI::Battle() const {
    const IGameLogic* logic = IGameLogic::instance();
    // Without a table logic the answer is false, so callers treat the table as a normal one.
    return logic && logic->GameType() == static_cast<int32_t>(GAME_TYPE::BATTLE_GAME_TYPE);
}

bool InGameUI::Viewer() const {
    const IGameLogic* logic = IGameLogic::instance();
    return logic && logic->IsViewer();
}

ChatInGameManager* InGameUI::Chat() const {
    const ListBtnInGame* bar = listBtnInGame.Get();
    return bar ? bar->chatInGameManager.Get() : nullptr;
}

void InGameUI::ShowPart(const Handle<GameObject>& part, bool shown) {
    if (GameObject* p = part.Get()) p->SetActive(shown);
}

void InGameUI::ShowInGameScreen() {
    // The room's answer hides the overlay; without one in time the player goes back to the lobby.
    if (IScreenManager* screens = IScreenManager::getInst()) {
        // The loading callback can run after this screen is gone, so it holds a handle and looks
        // the screen up again instead of keeping a raw pointer.
        const Handle<InGameUI> self(this);
        screens->ShowLoadingScreen([self] {
            if (InGameUI* s = self.Get()) s->QuitGame();
        }, "");
    }
    GetGameObject()->SetActive(true);
    OpenTable();
}

void InGameUI::OpenTable() {
    GameLogic* logic = gameLogic.Get();
    if (!logic) return;
    // Published before Init, so that code asking for the current table logic during Init finds
    // this one.
    IGameLogic::SetInstance(logic);
    logic->Init();
}

void InGameUI::CloseTable() {
    // An inactive screen has nothing to close, so calling Hide twice clears the table only once.
    if (!GetGameObject()->ActiveSelf()) return;
    if (InGameControl* control = inGameControl.Get()) control->ClearInfo();
}

void InGameUI::Hide() {
    // Leaving the screen always hides it, whatever the table's clearing does.
    try {
        // Must come before the node is switched off, since CloseTable returns early on an inactive
        // node. The published logic is also still in place while the table clears.
        CloseTable();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("fish table: clearing the table failed: ") + e.what());
    } catch (...) {
        Platform::Log::Error("fish table: clearing the table failed");
    }
    GetGameObject()->SetActive(false);
    // Withdrawn only if it is still this table's logic; one published by another table stays.
    if (IGameLogic::instance() && IGameLogic::instance() == gameLogic.Get()) IGameLogic::SetInstance(nullptr);
}

void InGameUI::OnBack() {
    IScreenManager* screens = IScreenManager::getInst();
    if (!screens) return;
    // Each press handles just the first case that applies, in this order: command popup, lucky
    // box, chat, open popups, then leaving. A player with the chat open over the table therefore
    // presses once to close it and again to be asked about leaving.
    if (!screens->IsCommandPopupIdle()) {
        screens->ClickCommandAccept();
        return;
    }
    // While the lucky box plays, the key is swallowed. An unset hook counts as not playing and is
    // not called.
    if (luckyBoxPlaying ? luckyBoxPlaying() : false) return;
    if (ChatInGameManager* chat = Chat(); chat && chat->CheckShow()) {
        chat->ClickBtnHide();
        return;
    }
    if (screens->IsShowPopup()) {
        screens->HideAllPopup();
        return;
    }
    const Handle<InGameUI> self(this);
    const auto photon = PhotonServer::Instance();
    // Without a connection no leave request can reach the server, so accepting goes straight to
    // QuitGame and the lobby.
    if (!photon || !photon->isConnect) {
        screens->ShowConfirmPopup("CONTENT_DISCONNECT", [self] {
            if (InGameUI* s = self.Get()) s->QuitGame();
        }, nullptr, "BUTTON_ACCEPT");
        return;
    }
    // A battle player cannot leave a running battle with the back key; once it has ended the
    // table may be left.
    if (!Battle() || Viewer() || battleOver_) {
        screens->ShowConfirmPopup("CONTENT_EXIT_ROOM", [self] {
            if (InGameUI* s = self.Get()) s->HandleClickYesPopup();
        }, nullptr, "BUTTON_ACCEPT");
    }
}

void InGameUI::HandleClickYesPopup() {
    BaseScreen::HandleClickYesPopup();
    // This only asks the server to leave; the screen is not switched here.
    MenuPanel::Send(REQUEST_CODE::MST_CLIENT_LEAVE_ROOM, {});
    const ScreenManager* screens = ScreenManager::getInst();
    const auto* lobby = screens ? dynamic_cast<const MenuPanel*>(screens->menuPanel.Get()) : nullptr;
    // Forgets the room tier saved in the lobby's picker. Any link missing on the way there,
    // including a menu panel of another type, skips this step.
    if (SellectNomalRoomPopup* picker = lobby ? lobby->sellectNomalRoomPopup.Get() : nullptr)
        picker->saveValueTestNormal = SellectNomalRoomPopup::kNoTier;
}

void InGameUI::ClickHelp() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowHelpPopup();
}

void InGameUI::QuitGame() {
    // The way out that needs no server answer, used when loading gets no reply or the connection
    // is lost. It drops the connection, closes the popups and then shows the menu.
    if (const auto photon = PhotonServer::Instance()) photon->Disconnect();
    if (IScreenManager* screens = IScreenManager::getInst()) {
        screens->HideAllPopup();
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    }
}

// ---- title, buttons, bar ----

void InGameUI::SetTitleRoom(const std::string& name, int64_t money, int64_t roomId) {
    if (TitleNameRoomControl* title = titleRoom.Get()) title->SetTitleRoom(name, money, roomId);
}

void InGameUI::SetTitleBattle(int64_t money, int64_t roomId) {
    if (TitleNameRoomControl* title = titleRoom.Get()) title->SetTitleBattle(money, roomId);
}

void InGameUI::SetTitle(int64_t money, int64_t roomId, bool normalRoom) {
    // A normal room's title image is looked up from its base money; a battle title needs only the
    // money and the room id.
    if (normalRoom)
        SetTitleRoom(AppUtils::GetRoomImgFromMoney(static_cast<int32_t>(money)), money, roomId);
    else
        SetTitleBattle(money, roomId);
}

void InGameUI::BtnNormalGame() {
    ShowPart(backBtn, true);
    if (auto* toggle = clickAutoButton.Get()) toggle->GetGameObject()->SetActive(true);
    ShowPart(shopBtn, true);
    ShowPart(iconViewer, false);
}

void InGameUI::BtnBattleGame() {
    // Locks the back key again for the new battle; ShowEndGamePopup releases it.
    battleOver_ = false;
    ShowPart(backBtn, false);
    if (auto* toggle = clickAutoButton.Get()) toggle->GetGameObject()->SetActive(false);
    ShowPart(shopBtn, false);
    ShowPart(iconViewer, false);
}

void InGameUI::BtnViewer() {
    ShowPart(backBtn, true);
    if (auto* toggle = clickAutoButton.Get()) toggle->GetGameObject()->SetActive(false);
    // Viewers see the shop at a normal table, but not while watching a battle.
    ShowPart(shopBtn, !Battle());
    ShowPart(iconViewer, true);
}

void InGameUI::ShowButtons(TABLE_BUTTONS set, bool) {
    switch (set) {
        case TABLE_BUTTONS::NORMAL: BtnNormalGame(); break;
        case TABLE_BUTTONS::BATTLE: BtnBattleGame(); break;
        case TABLE_BUTTONS::VIEWER: BtnViewer(); break;
    }
    // Remembered for Describe; the unnamed second argument has no effect here.
    buttons_ = set;
}

void InGameUI::ListBtnStartGame() {
    if (ListBtnInGame* bar = listBtnInGame.Get()) bar->ShowListBtnStartGame();
}

// ---- seats ----

void InGameUI::SetPositionUI(bool battle) {
    ShowPart(jackpotNormal, !battle);
    const auto config = Config::GetInstance();
    const auto* setting = config->configSetting ? &*config->configSetting : nullptr;
    // The seat ids come from the server settings when these are loaded, otherwise they are 1 to 4.
    // There are four entries, so infoActorViewArray must not be longer than that.
    const int32_t ids[] = {setting ? setting->sitting_1_id : 1, setting ? setting->sitting_2_id : 2,
                           setting ? setting->sitting_3_id : 3, setting ? setting->sitting_4_id : 4};
    for (size_t i = 0; i < infoActorViewArray.size(); ++i) {
        InfoActorView* panel = infoActorViewArray[i].Get();
        if (!panel) continue;
        // Set before the position lookup below, which goes by this id and not by the slot index.
        panel->sittingId = ids[i];
        Platform::Transform* t = panel->GetTransform();
        const Platform::Vector2 size = t->SizeDelta();
        // Applies only to a panel still at its design width. One that Start has already widened,
        // say from 245 to 306.25 at scaleX 1.25, keeps its size.
        if (size.x == kPanelDesignWidth) t->SetSizeDelta({size.x * Constant::scaleX, size.y * Constant::scaleY});
        const Platform::Vector2 at = AppUtils::GetPositionBySittingId(panel->sittingId, config->INFOBOX_POSITION);
        t->SetLocalPosition({at.x, at.y, 0});
        // The x factor is used on all axes, so the panel's content is not distorted.
        t->SetLocalScale({Constant::scaleX, Constant::scaleX, Constant::scaleX});
    }
}

InfoActorView* InGameUI::GetInfoActorByActor(Actor& actor) {
    ActorCollection* collection = seats.Get();
    return collection ? collection->PanelFor(actor) : nullptr;
}

// ---- shooting, lucky box ----

void InGameUI::ClickAuto() {
    // With no local player seated, or one that is not an Actor, the click changes nothing.
    auto* local = dynamic_cast<Actor*>(MainPlayerInfo::Instance().actor);
    if (!local) return;
    const auto* toggle = clickAutoButton.Get();
    // The toggle is the source of truth; a missing toggle means auto fire is off.
    local->isAutoShooting = toggle && toggle->IsOn();
}

void InGameUI::CancelShoot() {
    // Switched off without raising the toggle's change event, so no click handling runs in the
    // middle of the cancel. The steps below then stop the shooting itself.
    if (auto* toggle = clickAutoButton.Get()) toggle->SetIsOnWithoutNotify(false);
    if (ActorCollection* collection = seats.Get()) {
        collection->SetAutoToggle(false);
        if (ShotController* shots = collection->shotController.Get()) shots->CancelShot();
        collection->StopShootingAllPlayer();
    }
}

void InGameUI::TurnOnOffButtonTreasure(bool shown) {
    if (ActorCollection* collection = seats.Get()) collection->TurnOnOffButtonTreasure(shown);
}

void InGameUI::ShowEffectTreasure(int32_t prizeId, int64_t prizeValue, int64_t balance) {
    GameLogic* logic = gameLogic.Get();
    if (EffectTreasure* box = logic ? logic->effectTreasure.Get() : nullptr) box->Show(prizeId, prizeValue, balance);
}

void InGameUI::HideEffectTreasure() {
    GameLogic* logic = gameLogic.Get();
    EffectTreasure* box = logic ? logic->effectTreasure.Get() : nullptr;
    // Reset is called only on a box that is currently active.
    if (box && box->GetGameObject()->ActiveSelf()) box->Reset();
}

void InGameUI::SendRequestOpenTreasure() {
    MenuPanel::Send(REQUEST_CODE::MST_CLIENT_REQUEST_OPEN_LUCKY_BOX, {});
    // Unlike in ShowInGameScreen, no callback is passed, so this wait does not send the player
    // back to the lobby.
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowLoadingScreen(nullptr, "");
}

// ---- reset ----

void InGameUI::ResetUI() {
    if (RoomNotifyControl* join = roomNotify.Get()) join->Hide();
    if (InGameNotifyController* notices = globalNofify.Get()) notices->Hide();
    if (ListBtnInGame* bar = listBtnInGame.Get()) bar->Reset();
    ShowPart(iconViewer, false);
    // Back to the state before any battle ended, so a flag left from the last match cannot open
    // the back key in the next one.
    battleOver_ = false;
    TurnOnOffButtonTreasure(false);
}

// ---- chat and notices ----

void InGameUI::ShowChatMessage(const std::string& nickName, const std::string& message, bool own) {
    if (ChatInGameManager* chat = Chat()) chat->ShowMessenger(nickName, message, own);
}

void InGameUI::ShowChatNotViewer() {
    if (ChatInGameManager* chat = Chat()) chat->ShowChatNotViewer();
}

void InGameUI::HideChatViewer() {
    if (ChatInGameManager* chat = Chat()) chat->HideChatViewer();
}

void InGameUI::ShowNotifyJoinRoom(const std::string& nickName) {
    if (RoomNotifyControl* join = roomNotify.Get()) join->ShowNotifyJoinRoom(nickName);
}

void InGameUI::ShowNotify(int32_t baseMoney, int32_t reward, const std::string& name, NOTIFICATION_TYPE type) {
    ShowGlobalNotify(baseMoney, reward, name, type);
}

void InGameUI::ShowNotifyFreeTime(int32_t baseMoney, int64_t roomId) { ShowGlobalNotify(baseMoney, roomId); }

void InGameUI::ShowGlobalNotify(int32_t baseRoomMoney, int32_t rewardMoney, const std::string& nameUser,
                                NOTIFICATION_TYPE type) {
    if (InGameNotifyController* notices = globalNofify.Get()) notices->ShowInGame(baseRoomMoney, rewardMoney, nameUser, type);
}

void InGameUI::ShowGlobalNotify(int32_t baseRoomMoney, int64_t roomId) {
    if (InGameNotifyController* notices = globalNofify.Get()) notices->ShowInGame(baseRoomMoney, roomId);
}

// ---- jackpot, background, battle board, end of battle ----

void InGameUI::UpdateValueJackpot(int64_t fund) {
    if (TextNumberUpHelper* label = jackpotValue.Get()) label->IncreaseTo(fund);
}
void InGameUI::SetBackground(int64_t money, bool normalRoom) {
    // A normal room's tier by its base money; a battle's background is drawn at random.
    if (BackgroundManager* background = BackgroundManager::getInst())
        background->SetBackGroundInGame(normalRoom ? AppUtils::ConvertNumberRoomNormal(money) : 0, normalRoom);
}
void InGameUI::HideGunButtons() {
    // Slot 0 is treated as the player's own panel; the other seats' gun buttons are not touched.
    if (InfoActorView* own = infoActorViewArray[0].Get()) own->TurnOnOffButtonChangeGun(false);
}
void InGameUI::ClickShop(STATE_SHOP state) {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowShopPopup(state);
}
bool InGameUI::IsShowing() const { return GetGameObject()->ActiveSelf(); }
void InGameUI::ShowBattleBoard(bool shown) {
    // The board opens drawn: its rows would otherwise stay blank until the first points.
    BattleUI* board = battleUI.Get();
    if (!board) return;
    board->GetGameObject()->SetActive(shown);
    if (shown) board->FillInfoToLeaderBoard();
}
void InGameUI::SetTimeCount(int32_t seconds) {
    // Zero or less hides the countdown: 30 passes (true, 30) and 0 passes (false, 0).
    // CancelBattleCountTime relies on this.
    if (BattleUI* board = battleUI.Get()) board->SetTimeCount(seconds > 0, seconds);
}
void InGameUI::AddPlayerToLeaderBoard(const std::string& peerId, const std::string& nickName) {
    if (BattleUI* board = battleUI.Get()) board->AddPlayerToLeaderBoard(peerId, nickName);
}
void InGameUI::UpdatePointPlayer(const std::string& peerId, int64_t points) {
    if (BattleUI* board = battleUI.Get()) board->UpdatePointPlayer(peerId, points);
}
void InGameUI::ResetBattleInfo() {
    if (BattleUI* board = battleUI.Get()) board->ResetInfo();
}
void InGameUI::CancelBattleCountTime() { SetTimeCount(0); }
void InGameUI::SetWaitingRoomLabels(const std::string&, const std::string&) {}
void InGameUI::ShowEndGamePopup(const std::vector<std::string>& names, const std::vector<int64_t>& points,
                                const std::vector<int64_t>& money, const std::vector<std::string>& ids, bool isEqual) {
    // Set before the popup is looked up, so the player can leave even when there is no popup to
    // show.
    battleOver_ = true;
    ShowPart(backBtn, true);
    // The board stands at the match's final points.
    for (size_t i = 0; i < points.size() && i < ids.size(); ++i) UpdatePointPlayer(ids[i], points[i]);
    EndGamePopup* end = endGamePopup.Get();
    if (!end) return;
    // Entries of an earlier match are removed before the new result is filled in.
    end->ClearTopEndGameInfo();
    if (isEqual) end->ShowEndGameEqual(money, ids, names);
    else end->ShowEndGame(money, ids, names);
}
void InGameUI::HideEndGamePopup() {
    if (EndGamePopup* end = endGamePopup.Get()) end->Hide();
}
void InGameUI::WaitingHandleRematch(const Platform::Realtime::OperationResponse& response) {
    if (WaitingPanel* room = waitingPanel.Get()) room->HandleRematchGame(response);
}
void InGameUI::ShowLetterItem(const std::string& peerId, int32_t letterId, int32_t fishId) {
    ItemEvenScript::LaunchAtTable(peerId, letterId, fishId);
}

std::string InGameUI::Describe() const {
    static const char* const kSets[] = {"normal", "battle", "viewer"};
    // The enum value is the index, so TABLE_BUTTONS must count from 0 in the order normal, battle,
    // viewer. A new button set needs its name added to kSets.
    return std::string("table screen, ") + kSets[static_cast<int>(buttons_)] + " buttons";
}

}  // namespace Vurev

/*
 * Drives the lobby: switches between the middle page and the pickers, sends login and fast-join
 * requests, and opens popups through the screen manager. A page change sets the lobby type and
 * then shows or hides the middle node, the room list and the pickers to match. Build creates the
 * nodes and wires the buttons to member functions, while ConnectToServerLogic leads to
 * requestLogin or ConnectFail. The connection, confirm and button callbacks that need the lobby
 * hold a handle to it and do nothing once it is gone.
 */
#include "fish_a/screens/MenuPanel.h"

#include <charconv>
#include <optional>

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/ModeController.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/protocol/PortalSession.h"
#include "fish_a/core/protocol/SceneControl.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/screens/AvatarRadio.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/ScaleBackGround.h"
#include "fish_a/screens/ScreenManager.h"
#include "fish_a/screens/SellectNomalRoomPopup.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/device/Application.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

namespace {

// Can be null, so callers test the result before use.
ScreenManager* Screens() { return ScreenManager::getInst(); }

}  // namespace

bool MenuPanel::Send(REQUEST_CODE code, SendRequest::Table table) {
    // A set sender replaces the network send altogether, and its result is what the caller gets.
    return sender ? sender(code, std::move(table)) : SendRequest::Send(code, std::move(table));
}

void MenuPanel::SendFastJoin(Platform::InputField* field) {
    if (!field) return;
    const std::string& text = field->GetText();
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand:
    // a field holding +42 between blanks is read as 42.
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return;
    const char* first = text.data() + begin;
    const char* last = text.data() + text.find_last_not_of(" \t") + 1;
    if (*first == '+') ++first;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole trimmed text has to be the number: 12a stops at the a, a lone plus has no digits
    // and 2147483648 overflows int32_t, so each of these returns with the field untouched.
    if (error != std::errc() || end != last) return;
    Send(REQUEST_CODE::MST_CLIENT_FAST_JOIN_ROOM, {{1, number}});
    field->SetText("");
}

void MenuPanel::Awake() {
    // The first lobby to wake keeps the static handle. OnDestroy clears it only for that one, so a
    // second lobby going away does not unset the first.
    if (!instance) instance = this;
    screenCode = SCREEN_CODE::MENU_SCREEN;
}

void MenuPanel::Start() {
    if (ScaleBackGround* scale = scaleBackround.Get()) scale->ScaleBg();
    SetShown(listRoomPlay, false);
    SetLobbyType(LOBBY_TYPE::NONE);
    if constexpr (Config::isBuildBoot)
        if (SellectNomalRoomPopup* picker = sellectNomalRoomPopup.Get()) picker->saveValueTestNormal = SellectNomalRoomPopup::kNoTier;
}

void MenuPanel::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void MenuPanel::SetShown(const Handle<GameObject>& node, bool shown) {
    if (GameObject* go = node.Get()) go->SetActive(shown);
}

void MenuPanel::HidePickers() {
    if (SellectNomalRoomPopup* picker = sellectNomalRoomPopup.Get()) picker->Hide();
    // Build does not set this function, and calling an empty std::function throws, hence the test
    // here and at the other uses.
    if (selectChallengePopup.hide) selectChallengePopup.hide();
}

void MenuPanel::Show(LOBBY_TYPE type) {
    GetGameObject()->SetActive(true);
    SetLobbyType(type);
    if (type == LOBBY_TYPE::NONE) {
        ShowMidObject();
        SetShown(listRoomPlay, false);
        return;
    }
    SetShown(btnBack, true);
    // A type other than NONE and NORMAL opens the battle page. Both page methods make their own
    // feature check, so Show passes the same gate as a button click.
    if (type == LOBBY_TYPE::NORMAL) ShowListRoom();
    else ClickBattleBtn();
}

void MenuPanel::Hide() {
    GetGameObject()->SetActive(false);
    // The pickers close with the screen, but lobbyType and connectLobbyType keep their values.
    HidePickers();
}

void MenuPanel::ShowListRoom() {
    // Checked before anything changes, so a refusal leaves the page type, nodes and pickers as
    // this method found them.
    if (!FishApi::CheckFunction(FUNCTION_NAME::NORMAL)) return;
    SetLobbyType(LOBBY_TYPE::NORMAL);
    SetShown(listRoomPlay, true);
    HideMidObject();
    if (SellectNomalRoomPopup* picker = sellectNomalRoomPopup.Get()) picker->Show();
    if (selectChallengePopup.hide) selectChallengePopup.hide();
    if constexpr (Config::isBuildBoot)
        Invoke("RejoinNormal", 0.5, [this] {
            // Looked up again when the timer fires, as the picker may be gone half a second later.
            if (SellectNomalRoomPopup* picker = sellectNomalRoomPopup.Get()) picker->ReconnectNormalGame();
        });
}

void MenuPanel::ClickBattleBtn() {
    if (!FishApi::CheckFunction(FUNCTION_NAME::BATTLE)) return;
    SetLobbyType(LOBBY_TYPE::BATTLE);
    SetShown(listRoomPlay, true);
    HideMidObject();
    // Both pages show listRoomPlay, so opening one picker has to close the other.
    if (SellectNomalRoomPopup* picker = sellectNomalRoomPopup.Get()) picker->Hide();
    if (selectChallengePopup.show) selectChallengePopup.show();
}

void MenuPanel::StartGameOff() {
    if (!FishApi::CheckFunction(FUNCTION_NAME::OFFLINE)) return;
    if (ScreenManager* screens = Screens()) {
        // The offline game hides the overlay once its table is set up.
        screens->ShowLoadingScreen(nullptr, "");
        screens->ShowScreen(SCREEN_CODE::OFFLINE, LOBBY_TYPE::NONE);
    }
}

void MenuPanel::ConnectToServerLogic() {
    Handle<MenuPanel> self(this);
    ModeController::Current().ConnectToServerLogic(
        [self] {
            if (MenuPanel* s = self.Get()) s->ConnectFail();
        },
        [self] {
            // The currency and token are read when this callback runs, not when the connection was
            // asked for, so the login uses the session's values of that moment.
            if (MenuPanel* s = self.Get()) s->requestLogin(PortalSession::CurrencyId(), PortalSession::Token());
        },
        [] { Send(REQUEST_CODE::MST_CLIENT_CREATE_BOT, {}); });
}

void MenuPanel::requestLogin(int32_t currencyId, const std::string& token) {
    // Runs before the table is built, so the login carries jsonStr as it stands after this call.
    MainPlayerInfo::Instance().LoginSent();
    Send(REQUEST_CODE::MST_CLIENT_LOGIN, SendRequest::LoginTable(currencyId, token, MainPlayerInfo::Instance().jsonStr));
}

void MenuPanel::ConnectFail() {
    // This resets connectLobbyType too, so a later login answer has no picker to reopen.
    SetLobbyType(LOBBY_TYPE::NONE);
    if (ScreenManager* screens = Screens()) {
        screens->HideMark();
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    }
}

// One press undoes one layer, from the top down. With a popup open over the battle page, the first
// press closes the popup, the second returns to the middle page and the third asks about leaving.
void MenuPanel::OnBack() {
    ScreenManager* screens = Screens();
    if (!screens) return;
    // An open server message takes the key as its OK.
    if (CommandPopup* command = screens->FindCommandPopup(); command && command->isShowPopup) {
        command->ClickAccept();
        return;
    }
    // Hiding the invitation does not use up the press; the checks below still run.
    screens->HideInvitePopup();
    if (screens->isShowPopup) {
        screens->HideAllPopup();
        return;
    }
    if (lobbyType != LOBBY_TYPE::NONE) {
        SetLobbyType(LOBBY_TYPE::NONE);
        HidePickers();
        SetShown(listRoomPlay, false);
        if (AudioManager* audio = AudioManager::getInst()) audio->PlayMenuGameAudio();
        ShowMidObject();
        return;
    }
    AskExit(&MenuPanel::HandleClickYesPopup);
}

// Shared by the back key and the power button, which differ in the member they pass. Calling
// through a member pointer keeps virtual dispatch, so an override of HandleClickYesPopup is the
// one that runs.
void MenuPanel::AskExit(void (MenuPanel::*ok)()) {
    ScreenManager* screens = Screens();
    if (!screens) return;
    Handle<MenuPanel> self(this);
    screens->ShowConfirmPopup(
        "CONTENT_EXIT_GAME",
        [self, ok] {
            if (MenuPanel* s = self.Get()) (s->*ok)();
        },
        nullptr, "BUTTON_ACCEPT");
}

void MenuPanel::HandleClickYesPopup() {
    Constant::scaleX = Constant::scaleY = 1;
    SceneControl::LoadScene(SCENE_TYPE::LOGIN_SCENE);
    if (auto photon = PhotonServer::Instance(); photon && photon->isConnect) {
        // The quit request goes out first because it needs the connection that the next line
        // closes.
        Send(REQUEST_CODE::MST_CLIENT_QUIT_GAME, {});
        photon->Disconnect();
    }
}

void MenuPanel::ClickPower() { AskExit(&MenuPanel::HandleClickYesPopupExitGame); }

void MenuPanel::HandleClickYesPopupExitGame() {
    if (auto photon = PhotonServer::Instance()) photon->QuitGame();
}

void MenuPanel::ClickShopButton() {
    // The lobby opens the shop with UNLOCK, where the in-game button bar passes LOCK.
    if (ScreenManager* screens = Screens()) screens->ShowShopPopup(STATE_SHOP::UNLOCK);
}

void MenuPanel::ClickRank() {
    if (ScreenManager* screens = Screens()) screens->ShowRankPopup();
}

void MenuPanel::ClickPlayHistory() {
    if (ScreenManager* screens = Screens()) screens->ShowHistoryPopup();
}

void MenuPanel::ClickHelp() {
    if (ScreenManager* screens = Screens()) screens->ShowHelpPopup();
}

void MenuPanel::ShowSoundPopup() {
    if (ScreenManager* screens = Screens()) screens->ShowSoundPopup();
}

void MenuPanel::ShowProfilePopup() {
    if (ScreenManager* screens = Screens()) screens->ShowProfilePopup();
}

void MenuPanel::ClickRate() {
    const auto& table = RivuDazaruApiConfig::Instance().apiUrlConfig;
    // No endpoint table, no store id: nothing to open.
    if (!table || table->GOOGLE_LINK.empty()) return;
    Platform::Application::OpenURL(RateAddress(table->GOOGLE_LINK));
}

void MenuPanel::ClickQuestBtn() {
    if (ScreenManager* screens = Screens())
        screens->ShowCommandPopup(VerrinLocalization::GetTranslationText("COMMING_SOON"), COMMAND_SERVER::COMMING_SOON);
}

void MenuPanel::LoadEffectAndFishSuccess() {
    isLoadEffectAndFishSuccess = true;
    StartOfflineWhenLoaded();
}

void MenuPanel::LoadOfflineSuccess() {
    isLoadOfflineSuccess = true;
    StartOfflineWhenLoaded();
}

void MenuPanel::StartOfflineWhenLoaded() {
    // The two load hooks may come in either order; whichever comes second passes this test and
    // opens the offline screen.
    if (!isLoadEffectAndFishSuccess || !isLoadOfflineSuccess) return;
    if (ScreenManager* screens = Screens()) {
        screens->ShowLoadingScreen(nullptr, "");
        screens->ShowScreen(SCREEN_CODE::OFFLINE, LOBBY_TYPE::NONE);
    }
}

void MenuPanel::LoadWaitingSuccess() {
    isLoadWaitingSuccess = true;
    // The battle feature check still applies, so a refusal leaves the page closed although the
    // flag is set.
    ClickBattleBtn();
}

void MenuPanel::HideMidObject() { SetShown(midLobbyObject, false); }
void MenuPanel::ShowMidObject() { SetShown(midLobbyObject, true); }

std::string MenuPanel::Describe() const {
    // Indexed by the numeric value of lobbyType, so the order must follow LOBBY_TYPE. A value
    // above 3 prints a question mark, as does a negative one, which the cast to size_t makes huge.
    const char* pages[] = {"middle", "", "normal", "battle"};
    const auto page = static_cast<size_t>(lobbyType);
    return std::string("lobby, ") + (page < 4 ? pages[page] : "?") + " page";
}

MenuPanel* MenuPanel::Build(GameObject* lobby) {
    using LayoutKit::AddButton;
    using LayoutKit::Node;
    auto* menu = lobby->AddComponent<MenuPanel>();
    menu->screenCode = SCREEN_CODE::MENU_SCREEN;
    Handle<MenuPanel> self(menu);
    // Each listener gets its own copy of the handle and the member pointer, because bind and its
    // parameters do not outlive Build.
    auto bind = [self](Platform::Button* button, void (MenuPanel::*action)()) {
        button->OnClick().AddListener([self, action] {
            if (MenuPanel* s = self.Get()) (s->*action)();
        });
    };
    // A TopBar already under the lobby is reused, which avoids a second bar.
    GameObject* bar = lobby->Find("TopBar");
    if (!bar) bar = Node("TopBar", lobby);
    GameObject* rim = Node("Rim", bar);
    Platform::Button* back = AddButton(rim, "BackBtn", "Back");
    bind(back, &MenuPanel::OnBack);
    menu->btnBack = back->GetGameObject();
    bind(AddButton(rim, "SettingBtn", "Settings"), &MenuPanel::ShowSoundPopup);

    GameObject* mid = Node("MidLobby", lobby);
    menu->midLobbyObject = mid;
    bind(AddButton(mid, "NomalGameBtn", "Normal rooms"), &MenuPanel::ShowListRoom);
    bind(AddButton(mid, "ChanllengeBtn", "Battle"), &MenuPanel::ClickBattleBtn);
    bind(AddButton(mid, "PlayofflineBtn", "Play offline"), &MenuPanel::StartGameOff);

    GameObject* rooms = Node("ListRoomPlay", lobby, false);
    menu->listRoomPlay = rooms;
    menu->sellectNomalRoomPopup = SellectNomalRoomPopup::Build(rooms);

    GameObject* buttons = Node("Buttons", lobby);
    bind(AddButton(buttons, "BtnShop", "Shop"), &MenuPanel::ClickShopButton);
    bind(AddButton(buttons, "BtnRank", "Ranks"), &MenuPanel::ClickRank);
    bind(AddButton(buttons, "BtnHistory", "History"), &MenuPanel::ClickPlayHistory);
    bind(AddButton(buttons, "BtnHelp", "Help"), &MenuPanel::ClickHelp);
    bind(AddButton(buttons, "BtnRate", "Rate"), &MenuPanel::ClickRate);
    bind(AddButton(buttons, "BtnQuest", "Quests"), &MenuPanel::ClickQuestBtn);
    bind(AddButton(buttons, "BtnPower", "Exit"), &MenuPanel::ClickPower);

    GameObject* avatarBox = Node("AvataBox", Node("BottomBar", lobby));
    Platform::Button* avatar = AddButton(avatarBox, "Avatar", "");
    bind(avatar, &MenuPanel::ShowProfilePopup);
    avatar->GetGameObject()->AddComponent<AvatarRadio>();

    // Start calls ScaleBg through the scaleBackround handle, so the lists are filled and the
    // handle is set here, with the middle page as a background and the room list as an element.
    auto* scale = lobby->AddComponent<ScaleBackGround>();
    scale->listBackGround.emplace_back(mid);
    scale->listElement.emplace_back(rooms);
    menu->scaleBackround = scale;
    return menu;
}

}  // namespace Vurev

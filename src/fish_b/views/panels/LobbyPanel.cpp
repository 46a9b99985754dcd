/*
 * Fills the lobby's labels from the player record, keeps the jackpot figure fresh by polling, and
 * leads the buttons to rooms, popups and the offline game. Awake looks up the labels and wires the
 * buttons, OnEnable refreshes the record and opens a showing, and OnDisable closes it. The id of
 * that showing travels with each jackpot timer and request, so late answers can be told apart.
 * Account updates that arrive while the panel is enabled refresh the record and the portal
 * balance.
 */
#include "fish_b/views/panels/LobbyPanel.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Codes.h"
#include "fish_b/logic/Darorud2Api.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/OflineLogicManager.h"
#include "fish_b/logic/OutGameLogicManager.h"
#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "fish_b/views/panels/CountTimeLobby.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "fish_b/views/popups/PopupViews.h"
#include "fish_b/views/popups/ProfilePopup.h"
#include "fish_b/views/tween/VantoraTextNumberUpHelper.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

using Platform::GameObject;

namespace {

// Null until the configuration and its feature block are loaded. The pointer leads into the
// configuration's own data, so callers fetch it anew for each use rather than keep it.
const GameFeatureClient* Features() {
    const auto* holder = Darorud2ApiConfig::Current();
    return holder && holder->GameData && holder->GameData->GameFeature ? &*holder->GameData->GameFeature : nullptr;
}

const ClientGameConfig* Limits() {
    const auto* holder = Darorud2ApiConfig::Current();
    return holder && holder->GameData && holder->GameData->ClientGameConfig ? &*holder->GameData->ClientGameConfig
                                                                              : nullptr;
}

// The switch `field` of the loaded features (NONE before they are loaded) through the gate.
bool Passes(EGameFeatureClient GameFeatureClient::*field) {
    const GameFeatureClient* features = Features();
    return AppUtils::CheckFunction(features ? features->*field : EGameFeatureClient::NONE);
}

// The whole body as a signed decimal 64-bit number.
std::optional<int64_t> Decimal(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Anything left after the digits refuses the whole text, as does a value beyond 64 bits:
    // "1500" gives 1500, while "1500 " and "12.5" give nothing.
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

namespace {
// A room is asked for only once the wait before it (the start-up up to the login, another join)
// has ended: the lobby under the loading popup takes no taps, and the wait keeps its own ending.
bool LobbyWaits() {
    // Without a popup panel nothing can be waiting, so taps are let through.
    const PopupPanel* popups = PopupViews::Panel();
    return popups && popups->LoadingWaits();
}
}  // namespace

void LobbyPanel::Awake() {
    GameObject* self = GetGameObject();
    // The paths here and in the bind calls must match the node names built by
    // LobbyViews::AddContent. A label that is not found stays null, and each use checks for that.
    textGem = PelumoUtils::FindChildByName<Platform::Text>(self, "TopLobby/Gem/TextGem");
    textMox = PelumoUtils::FindChildByName<Platform::Text>(self, "TopLobby/Mox/TextMox");
    playerName = PelumoUtils::FindChildByName<Platform::Text>(self, "BottomLobby/AvataBox/PlayerName");
    nameVip = PelumoUtils::FindChildByName<Platform::Text>(self, "BottomLobby/AvataBox/NameVip");
    avatar = PelumoUtils::FindChildByName<Platform::Image>(self, "BottomLobby/AvataBox/ImgContentAvatar/BtnAvatar");
    jackpotValue = PelumoUtils::FindChildByName<VantoraTextNumberUpHelper>(self, "ChooseBtn/JackpotValueText");
    // Under the loading wait's veil no button but Back acts, a tap that reaches one directly
    // included: a popup opened then would ask under the same wait and take over its ending.
    const auto bind = [&](const char* path, void (LobbyPanel::*action)()) {
        Platform::Button* button = PelumoUtils::FindChildByName<Platform::Button>(self, path);
        if (!button) return;
        Platform::Handle<LobbyPanel> lobby(this);
        // The listener holds a handle instead of the bare pointer, so a click after the panel is
        // gone finds null and does nothing.
        button->OnClick().AddListener(this, [lobby, action] {
            LobbyPanel* panel = lobby.Get();
            if (panel && (action == &LobbyPanel::ClickBackBtnHandle || !LobbyWaits())) (panel->*action)();
        });
    };
    bind("TopLobby/BtnBack", &LobbyPanel::ClickBackBtnHandle);
    bind("TopLobby/BtnSetting", &LobbyPanel::ClickBtnSetting);
    bind("TopLobby/BtnPlayTry", &LobbyPanel::ClickBtnPlayOffline);
    bind("TopLobby/Gem/BtnBuyGem", &LobbyPanel::ClickBtnAddGem);
    bind("TopLobby/Mox/BtnBuyMox", &LobbyPanel::ClickBtnAddMox);
    bind("ChooseBtn", &LobbyPanel::ClickChooseRoom);
    bind("BottomLobby/AvataBox/ImgContentAvatar/BtnAvatar", &LobbyPanel::ClickBtnProfile);
    bind("BottomLobby/ListBtn/BtnShop", &LobbyPanel::ClickBtnShop);
    bind("BottomLobby/ListBtn/BtnHistory", &LobbyPanel::ClickBtnHistory);
    bind("BottomLobby/ListBtn/BtnRank", &LobbyPanel::ClickBtnRank);
    bind("BottomLobby/ListBtn/BtnHelp", &LobbyPanel::ClickBtnHelp);
}

void LobbyPanel::RefreshFromAccount() {
    auto gm = GameManager::Instance();
    // The record is updated before the header is drawn, because UpdateBalanceHeader reads the
    // portal balance from it. Unlike SetupInfo, this path does not need the game server's
    // connection.
    if (gm && gm->AccountInfo) VantoraMainPlayerInfo::Instance().SetUpInfo(*gm->AccountInfo);
    UpdateBalanceHeader();
}

void LobbyPanel::OnEnable() {
    RefreshFromAccount();
    SetupInfo(false);
    // The skeletal dragon's slow swim belongs to the layout asset, which has none here.
    showing_.Begin(showing_.Id() + 1);
    // Needs the new showing to have begun, since PollJackpot remembers its id for the timer and
    // the answer.
    PollJackpot(1);
    auto self = Platform::Handle<LobbyPanel>(this);
    accountSubscription = GameManager::OnGetAccountInfo.Subscribe(this, [self] {
        if (auto* s = self.Get()) s->RefreshFromAccount();
    });
}

// Cancelling the timer stops a request not yet sent; ending the showing makes an answer still
// under way be refused.
void LobbyPanel::OnDisable() {
    GameManager::OnGetAccountInfo.Unsubscribe(accountSubscription);
    CancelInvoke("AskJackpot");
    showing_.End();
}

void LobbyPanel::SetupInfo(bool checkViewer) {
    // Without the game server the labels keep what they show, and the shop is not offered either.
    if (!MyNetworkManager::IsConnecting()) return;
    auto& player = VantoraMainPlayerInfo::Instance();
    std::string vip = player.vipName;
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // outside ASCII can be where char is signed.
    std::transform(vip.begin(), vip.end(), vip.begin(), [](unsigned char c) { return std::tolower(c); });
    if (textGem) textGem->SetText(AppUtils::FormatMoney4(player.InGameBalance));
    if (textMox) textMox->SetText(AppUtils::FormatMoney4(player.OutGameBalance));
    // Escaping comes last, on the text that is really shown, so markup typed into a nick name does
    // not style the label.
    if (playerName) playerName->SetText(Utils::EscapeRichText(AppUtils::FormatUsername(player.nickName, 10)));
    if (nameVip) nameVip->SetText(vip);
    UpdateAvatar();
    const ClientGameConfig* limits = Limits();
    // Offers the shop to a player who cannot afford the smallest shot: with a minimum of 100, a
    // balance of 99 opens it and 100 does not. Until the configuration is loaded there is no
    // minimum to compare with, so nothing opens.
    if (checkViewer && limits && player.InGameBalance < limits->GemMinToShot)
        if (PopupPanel* popups = PopupViews::Panel()) popups->ShowShopPopup(SHOP_STATE::VIEWER);
}

void LobbyPanel::UpdateAvatar() {
    // The rule of the profile: an id outside the portal's pictures becomes 0.
    Platform::SpritePtr sprite = ProfilePopup::AvatarSprite(VantoraMainPlayerInfo::Instance().AvatarId);
    auto gm = GameManager::Instance();
    // Until the avatar pictures are loaded the image keeps its present picture.
    if (avatar && gm && !gm->AvatarSprites.empty()) avatar->SetSprite(sprite);
}

void LobbyPanel::UpdateBalanceHeader() {
    if (textMox) textMox->SetText(AppUtils::FormatMoney4(VantoraMainPlayerInfo::Instance().OutGameBalance));
}

void LobbyPanel::SetCountTimeInLobby() {
    // Without the game configuration there is no limit to count to.
    const ClientGameConfig* limits = Limits();
    if (!limits) return;
    auto* idle = GetGameObject()->GetComponent<CountTimeLobby>();
    // Added only when missing, so repeated calls set the time on one counter instead of stacking
    // several.
    if (!idle) idle = GetGameObject()->AddComponent<CountTimeLobby>();
    idle->SetTime(limits->TimeExistLobby);
}

void LobbyPanel::PollJackpot(float wait) {
    // At most one timer is pending: a new poll replaces the one waiting under the same name.
    CancelInvoke("AskJackpot");
    const MessageKey showing = showing_.Id();
    Invoke("AskJackpot", wait, [this, showing] {
        if (!showing_.Accepts(showing)) return;
        auto self = Platform::Handle<LobbyPanel>(this);
        JackpotAnswer answer = [self, showing](const ResponseData* data) {
            auto* s = self.Get();
            // The answer may arrive after the panel was destroyed, hidden or shown again. If a
            // request leaves in showing 4 and the panel reopens as 5, the answer to 4 stops here;
            // otherwise it would set off a poll of its own beside the one of showing 5.
            if (!s || !s->showing_.Accepts(showing) || !s->GetGameObject()->ActiveInHierarchy()) return;
            s->CallBackListJackpotInfo(data);
        };
        if (requestJackpot) requestJackpot(std::move(answer));
        else Darorud2Api::GetJackpotValue(std::move(answer));
    });
}

void LobbyPanel::CallBackListJackpotInfo(const ResponseData* answer) {
    // Scheduled before the answer is examined, so an empty or refused answer does not end the
    // polling.
    PollJackpot(5);
    if (!answer || !AppUtils::CheckErrorFromServerApi(*answer, COMMAND_SERVER::NONE, false)) return;
    const auto value = Decimal(answer->data);
    // A body that is not a whole number leaves the shown jackpot as it is.
    if (value && jackpotValue) jackpotValue->StartIncreaseTo(*value, 3, 10000000);
}

void LobbyPanel::ClickBackBtnHandle() {
    if (PopupPanel* popups = PopupViews::Panel())
        popups->ShowConfirmPopup(
            VerrinLocalization::GetTranslationText("VTR_EXIT_CONFIRM"),
            [] {
                // The screen manager is looked up when the player accepts, not when the question
                // opens, as it may have changed in between.
                if (IScreenManager* screens = UIManager::ScreenManager()) screens->ShowScreen(SCREEN_CODE::LOGIN);
            },
            nullptr, POPUP_LEVEL_PRIORITY::NONE, "BUTTON_ACCEPT");
}

void LobbyPanel::ClickBtnSetting() {
    if (PopupPanel* popups = PopupViews::Panel()) popups->ShowSettingPopup();
}

void LobbyPanel::ClickChooseRoom() {
    // The wait is checked here as well as in the button's listener, because this method is public
    // and can be called without a click.
    if (LobbyWaits() || !Passes(&GameFeatureClient::PlaygameStatus)) return;
    // Without the login (its answer never came: the start-up ended at its deadline) a room would
    // have no seat settings: the player is told, and the message's close leaves the game.
    if (!OutGameLogicManager::Instance().LoggedIn()) {
        if (PopupPanel* popups = PopupViews::Panel())
            popups->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_NOT_CONNECT_TO_SERVER"),
                                     COMMAND_SERVER::KICK_PLAYER, POPUP_LEVEL_PRIORITY::NONE);
        return;
    }
    // The loading popup goes up before the request leaves, so the wait already covers the answer,
    // and while it lasts a second tap stops at the LobbyWaits check.
    if (PopupPanel* popups = PopupViews::Panel()) popups->ShowLoading(nullptr);
    SendRequestJoinRoom(ROOM_TYPE::NGU_SI);
}

void LobbyPanel::ClickBtnPlayOffline() {
    if (LobbyWaits()) return;
    if (PopupPanel* popups = PopupViews::Panel()) popups->ShowLoading(nullptr);
    // No server is asked: the local logic is called directly as if a join had been answered. The
    // loading popup is therefore shown first.
    OflineLogicManager::Instance().HandleJoinGameOfflineResponse();
}

void LobbyPanel::ClickBtnShop() {
    // Opens on the Gem exchange without asking a feature switch, which is why the button beside
    // the Gem balance can share this method.
    if (PopupPanel* popups = PopupViews::Panel()) popups->ShowShopPopup(SHOP_STATE::CHANGE_GEM);
}

void LobbyPanel::ClickBtnAddGem() { ClickBtnShop(); }

void LobbyPanel::ClickBtnAddMox() {
    if (PopupPanel* popups = PopupViews::Panel()) popups->ShowShopPopup(SHOP_STATE::CHANGE_MOX);
}

void LobbyPanel::ClickBtnProfile() {
    // A switch that does not pass ends the click here, before the popup panel is touched; history,
    // rank and help below follow the same order.
    if (!Passes(&GameFeatureClient::UserProfileStatus)) return;
    if (PopupPanel* popups = PopupViews::Panel()) popups->ShowProfilePopup();
}

void LobbyPanel::ClickBtnHistory() {
    if (!Passes(&GameFeatureClient::HistoryPlayStatus)) return;
    if (PopupPanel* popups = PopupViews::Panel()) popups->ShowHistoryPopup();
}

void LobbyPanel::ClickBtnRank() {
    if (!Passes(&GameFeatureClient::RankStatus)) return;
    if (PopupPanel* popups = PopupViews::Panel()) popups->ShowRankPopup();
}

void LobbyPanel::ClickBtnHelp() {
    if (!Passes(&GameFeatureClient::HelpStatus)) return;
    if (PopupPanel* popups = PopupViews::Panel()) popups->ShowHelpPopup();
}

void LobbyPanel::SendRequestJoinRoom(ROOM_TYPE roomType) {
    // Key 1 of the message carries the room type as a plain number. No panel state is used, so the
    // method can be static.
    SendRequest::Table table{{1, static_cast<int32_t>(roomType)}};
    SendRequest::MST_Client_JoinRoom(table);
}

}  // namespace Vantora

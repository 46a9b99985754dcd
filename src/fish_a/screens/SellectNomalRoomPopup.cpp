/*
 * Joins one of three normal-room tiers and keeps their jackpot labels current. Jackpots arrive by
 * two paths, the poll's rows and UpdateJackpotValue, and both end in SetJackpot, which maps a tier
 * id to its label. The poll's life follows the component's enable and disable calls, so Show and
 * Hide drive it by switching the object on and off. A press runs from ClickPlay through PlayTier
 * to OnJoinRoom, while a reconnect enters at OnJoinRoom.
 */
#include "fish_a/screens/SellectNomalRoomPopup.h"

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/ModeController.h"
#include "fish_a/core/protocol/OutGameControl.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/MenuPanel.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

// Button indexes count from 0 and tiers from 1: index 2 gives tier 3, while -1 or 3 gives kNoTier.
TYPE_ROOM SellectNomalRoomPopup::GetTypeRoomByIndex(int index) {
    return index >= 0 && index <= 2 ? static_cast<TYPE_ROOM>(index + 1) : kNoTier;
}

// Needs the three normal room switches to have consecutive enum values: index 1 gives
// NORMAL_ROOM_1 + 1.
FUNCTION_NAME SellectNomalRoomPopup::GetFunctionByIndex(int index) {
    return index >= 0 && index <= 2 ? static_cast<FUNCTION_NAME>(static_cast<int32_t>(FUNCTION_NAME::NORMAL_ROOM_1) + index)
                                    : FUNCTION_NAME::NONE;
}

void SellectNomalRoomPopup::Start() { FillRoomValues(); }

void SellectNomalRoomPopup::FillRoomValues() {
    const auto& setting = Config::GetInstance()->configSetting;
    if (!setting) return;
    // Bounded by both lists, so a short baseMoneyArray leaves the remaining labels unchanged.
    for (size_t i = 0; i < roomValueText.size() && i < setting->baseMoneyArray.size(); ++i)
        if (Platform::Text* label = roomValueText[i].Get()) label->SetText(AppUtils::FormatMoney4(setting->baseMoneyArray[i]));
}

void SellectNomalRoomPopup::Show() {
    // Before the login answer there are no rooms to show.
    if (!Config::GetInstance()->configSetting) return;
    MenuPanel::Send(REQUEST_CODE::MST_CLIENT_JOIN_NORMAL_GAME, {});
    // Refilled here because Start may have run while the settings were still absent, in which case
    // it wrote nothing.
    FillRoomValues();
    GetGameObject()->SetActive(true);
}

void SellectNomalRoomPopup::Hide() { GetGameObject()->SetActive(false); }

// The callbacks capture the raw `this`, so the poll must not call them after the component is
// gone; OnDisable stops it.
JackpotPoll::Owner SellectNomalRoomPopup::PollOwner() {
    return {this, 0, true,
            [this](Answer answer) { request ? request(std::move(answer)) : FishApi::GetListJackpot(std::move(answer)); },
            [this](const JackpotPoll::Rows& rows) {
                for (const JackPotModel& row : rows) SetJackpot(row.GameRoomID, row.JackpotFund);
                return true;
            }};
}

void SellectNomalRoomPopup::OnEnable() { poll_.Start(PollOwner()); }

void SellectNomalRoomPopup::OnDisable() { poll_.Stop(*this); }

void SellectNomalRoomPopup::SetJackpot(int64_t id, int64_t value) {
    // Checked as a 64-bit number before the cast and the subtraction: id 3 reaches label 2, while
    // 0 would otherwise wrap to a huge index.
    if (id < 1 || id > static_cast<int64_t>(jackpotValueText.size())) return;
    if (TextNumberUpHelper* label = jackpotValueText[static_cast<size_t>(id - 1)].Get()) label->IncreaseTo(value);
}

void SellectNomalRoomPopup::UpdateJackpotValue(const std::vector<int32_t>& roomIds, const std::vector<int64_t>& values) {
    // Pairs by position, not by tier order: ids {3, 1} with values {500} update only tier 3.
    for (size_t i = 0; i < roomIds.size() && i < values.size(); ++i) SetJackpot(roomIds[i], values[i]);
}

void SellectNomalRoomPopup::ClickPlay(int index) {
    if (AudioManager* audio = AudioManager::getInst()) audio->PlayClickAudio();
    PlayTier(index);
}

void SellectNomalRoomPopup::PlayTier(int index) {
    const TYPE_ROOM tier = GetTypeRoomByIndex(index);
    // Remembered even when refused: the rejoin reads it.
    saveValueTestNormal = tier;
    // The gate takes the button index, not the tier: for index 1 the remembered tier is 2 and the
    // switch is NORMAL_ROOM_1 + 1.
    if (!FishApi::CheckFunction(GetFunctionByIndex(index))) return;
    OnJoinRoom(0, GAME_TYPE::NORMAL_GAME_TYPE, tier);
}

// The first argument is ignored; the request below sends 0 in its place.
void SellectNomalRoomPopup::OnJoinRoom(int64_t, GAME_TYPE gameType, TYPE_ROOM tier) {
    // The overlay's time-out may fire after this page is destroyed, so it goes through a handle
    // and then does nothing.
    Platform::Handle<SellectNomalRoomPopup> self(this);
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowLoadingScreen(
            [self] {
                if (SellectNomalRoomPopup* s = self.Get()) s->QuitGame();
            },
            "");
    ModeController::Current().JoinRoomNormal(0, static_cast<int32_t>(gameType), static_cast<int32_t>(tier));
}

void SellectNomalRoomPopup::LoadEffectAndFishSuccess() {
    isLoadEffectAndFishSuccess = true;
    OnLoadSucess();
}

void SellectNomalRoomPopup::LoadInGameSuccess() {
    isLoadInGameSuccess = true;
    OnLoadSucess();
}

void SellectNomalRoomPopup::OnLoadSucess() {
    // Whichever hook comes second starts the join. It uses PlayTier, so the feature switch still
    // applies but no click sound is played.
    if (isLoadInGameSuccess && isLoadEffectAndFishSuccess) PlayTier(indexSelect);
}

void SellectNomalRoomPopup::ReconnectNormalGame() {
    // Skips the feature switch and repeats the tier of the last press, which may be one that
    // PlayTier refused. With kNoTier nothing has been remembered and nothing is sent.
    if (saveValueTestNormal != kNoTier) OnJoinRoom(0, GAME_TYPE::NORMAL_GAME_TYPE, saveValueTestNormal);
}

void SellectNomalRoomPopup::FastJoinRoom() { MenuPanel::SendFastJoin(roomIdInput.Get()); }

void SellectNomalRoomPopup::QuitGame() { CommandPopup::QuitGame(); }

std::string SellectNomalRoomPopup::Describe() const {
    std::string text = "normal rooms";
    if (saveValueTestNormal != kNoTier) text += ", tier " + std::to_string(static_cast<int32_t>(saveValueTestNormal));
    return text + (poll_.Polling() ? ", polling" : ", not polling");
}

SellectNomalRoomPopup* SellectNomalRoomPopup::Build(Platform::GameObject* parent) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    Platform::GameObject* node = LayoutKit::Node("SellectNomalRoomPopup", parent, false);
    auto* picker = node->AddComponent<SellectNomalRoomPopup>();
    Platform::Handle<SellectNomalRoomPopup> self(picker);
    // The count matches the size of both label arrays, which are indexed here without a check.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        picker->roomValueText[i] = AddText(node, "TxtRoomValue" + n, "");
        Platform::Text* jackpot = AddText(node, "TxtJackpot" + n, "0");
        auto* count = jackpot->GetGameObject()->AddComponent<TextNumberUpHelper>();
        // The counter is given the text it sits on as its output, and SetJackpot then drives the
        // label through the counter.
        count->_number = jackpot;
        picker->jackpotValueText[i] = count;
        // Tier names are looked up by tier number, hence i + 1, while the listener below passes
        // the zero-based index.
        const std::string tier = VerrinLocalization::GetTranslationText(OutGameControl::GetNameNormalRoom(i + 1));
        AddButton(node, "BtnPlay" + n, tier)->OnClick().AddListener([self, i] {
            if (SellectNomalRoomPopup* s = self.Get()) s->ClickPlay(i);
        });
    }
    picker->roomIdInput = LayoutKit::AddInput(node, "InputRoomId", "Room number", false);
    LayoutKit::Bind(picker, Platform::Handle<Platform::Button>(AddButton(node, "BtnFastJoin", "Join")),
                    &SellectNomalRoomPopup::FastJoinRoom);
    return picker;
}

}  // namespace Vurev

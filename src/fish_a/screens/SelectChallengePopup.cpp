/*
 * Runs the carousel of battle tiers and sends the join for the chosen one. Build ties buttons, bet
 * labels and scroll offsets together by one shared index, and the feature switch and tier number
 * are derived from that same index. A press passes through ClickPlay and the gate to Join, which
 * remembers the tier, sends the request and raises the loading panel. ReconectBattle repeats the
 * remembered tier through Join alone.
 */
#include "fish_a/screens/SelectChallengePopup.h"

#include "fish_a/core/model/Config.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/ModeController.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/MenuPanel.h"
#include "fish_a/screens/ScaleBtnBattle.h"
#include "fish_a/screens/WaitingPanel.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectMask2D.h"

namespace Vurev {

namespace {

// Valid button indexes run from 0 to 4; both lookup functions below check against this count.
constexpr int32_t kButtons = 5;
constexpr float kButtonStep = 300;
constexpr int32_t kBattleGameType = 2, kBattleRoomType = 4;

// Returns a reference, so the empty fallback is static and outlives the call. Callers see an empty
// list while the settings are absent and need no null check of their own.
const std::vector<int32_t>& BattleBets() {
    static const std::vector<int32_t> none;
    const auto config = Config::GetInstance();
    return config && config->configSetting ? config->configSetting->battleBetArray : none;
}

}  // namespace

// Relies on the battle room switches having consecutive enum values: index 2 gives BATTLE_ROOM_1 +
// 2.
FUNCTION_NAME SelectChallengePopup::GetFunctionByIndex(int32_t index) {
    return index >= 0 && index < kButtons ? static_cast<FUNCTION_NAME>(static_cast<int32_t>(FUNCTION_NAME::BATTLE_ROOM_1) + index)
                                          : FUNCTION_NAME::NONE;
}

// Tiers count from 1, so index 0 gives 1 and index 4 gives 5; an index outside the table, such as
// -1 or 5, gives 6.
int32_t SelectChallengePopup::GetBattleTypeRoomByIndex(int32_t index) {
    return index >= 0 && index < kButtons ? index + 1 : 6;
}

SelectChallengePopup* SelectChallengePopup::Build(Platform::GameObject* parent) {
    using LayoutKit::Node;
    Platform::GameObject* node = Node("SelectChallengePopup", parent, false);
    node->AddComponent<Platform::RectMask2D>();  // the carousel's far buttons are clipped at the page's edge
    auto* page = node->AddComponent<SelectChallengePopup>();
    if (!instance) instance = page;  // found before the page first opens
    auto* carousel = node->AddComponent<ScaleBtnBattle>();
    page->scaleBtnChalleng = carousel;
    Platform::GameObject* content = Node("Scroll", node);
    carousel->scroll = content;
    Platform::GameObject* light = Node("LightEffect", content, false);
    carousel->listLightEffect = light;
    // The click listeners capture this handle instead of the raw pointer, so a press does nothing
    // once the page is gone.
    const Platform::Handle<SelectChallengePopup> self(page);
    for (int32_t i = 0; i < kButtons; ++i) {
        Platform::Button* button = LayoutKit::AddButton(content, "BtnBattle" + std::to_string(i + 1), "");
        Platform::GameObject* b = button->GetGameObject();
        b->GetTransform()->SetLocalPosition({kButtonStep * static_cast<float>(i), 0, 0});
        carousel->listBtnBattle.emplace_back(b);
        carousel->listParent.emplace_back(Node("LightAnchor", b));
        // The offset is the button's own position negated, so the two cancel out at the centre:
        // the button with i = 3 stands at 900 and its offset is -900.
        carousel->positionScroll.push_back(-kButtonStep * static_cast<float>(i));
        for (size_t k = 0; k < ScaleBtnBattle::ImagesOf(i).size(); ++k)
            carousel->listImgBtn.emplace_back(Node("Img" + std::to_string(k + 1), b)->AddComponent<Platform::Image>());
        // Pushed in button order, because FillLabels pairs label i with bet i.
        page->lbValue.emplace_back(LayoutKit::AddText(b, "TxtBet", ""));
        button->OnClick().AddListener([self, i] {
            if (SelectChallengePopup* p = self.Get()) p->ClickPlay(i);
        });
    }
    page->roomIdInput = LayoutKit::AddInput(node, "InputRoomId", "Room number", false);
    LayoutKit::Bind(page, Platform::Handle<Platform::Button>(LayoutKit::AddButton(node, "BtnFastJoin", "Join")),
                    &SelectChallengePopup::FastJoinRoom);
    return page;
}

void SelectChallengePopup::OnDestroy() {
    // Only the registered page clears the reference; destroying another copy leaves it alone.
    if (instance.Get() == this) instance = {};
}

void SelectChallengePopup::Start() {
    FillLabels();
    if (!scaleBtnChalleng) scaleBtnChalleng = GetGameObject()->GetComponent<ScaleBtnBattle>();
}

void SelectChallengePopup::FillLabels() {
    const auto& bets = BattleBets();
    // Stops at the shorter list: with three bets, the labels at 3 and 4 keep the text they had.
    for (size_t i = 0; i < lbValue.size() && i < bets.size(); ++i)
        if (Platform::Text* label = lbValue[i].Get()) label->SetText(AppUtils::FormatMoney4(bets[i]));
}

void SelectChallengePopup::Show() {
    GetGameObject()->SetActive(true);
    // Filled again on each opening, since the settings may have arrived or changed after Start.
    FillLabels();
    const auto& bets = BattleBets();
    value = bets.empty() ? 0 : bets.front();
}

void SelectChallengePopup::Hide() { GetGameObject()->SetActive(false); }

bool SelectChallengePopup::IsShown() const { return GetGameObject()->ActiveSelf(); }

void SelectChallengePopup::ClickPlay(int32_t index) {
    if (AudioManager* audio = AudioManager::getInst()) audio->PlayClickAudio();
    // Without a carousel the centring step is skipped and the press goes straight to the gate.
    if (ScaleBtnBattle* carousel = scaleBtnChalleng.Get(); carousel && index != carousel->checkPoint) {
        // Not centred: the press only brings the button to the centre.
        carousel->ClickBtn();
        // Recording the index lets a second press on the same button fail the test above and go on
        // to join.
        carousel->checkPoint = index;
        carousel->PlayCheckPoint();
        return;
    }
    if (!FishApi::CheckFunction(GetFunctionByIndex(index))) return;
    Join(GetBattleTypeRoomByIndex(index));
}

void SelectChallengePopup::Join(int32_t tier) {
    // Set only once ClickPlay's gate has let the press through, so a refused press leaves the
    // earlier tier in place for ReconectBattle.
    saveValueTest = tier;
    ModeController::Current().JoinRoomBattle(tier, kBattleGameType, kBattleRoomType);
    const Platform::Handle<SelectChallengePopup> self(this);
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowLoadingScreen([self] { if (SelectChallengePopup* p = self.Get()) p->QuitGame(); }, "");
    if (WaitingPanel* room = waitingPanel.Get())
        if (Platform::Text* label = room->lbMoney.Get()) label->SetText(AppUtils::FormatMoney4(value));
}

void SelectChallengePopup::ReconectBattle() {
    // Goes straight to Join, with no click sound, centring or feature check.
    if (saveValueTest != 0) Join(saveValueTest);
}

void SelectChallengePopup::FastJoinRoom() { MenuPanel::SendFastJoin(roomIdInput.Get()); }

void SelectChallengePopup::QuitGame() { CommandPopup::QuitGame(); }

void SelectChallengePopup::LoadEffectAndFishSuccess() {
    isLoadEffectAndFishSuccess = true;
    OnLoadSucess();
}

void SelectChallengePopup::LoadInGameSuccess() {
    isLoadInGameSuccess = true;
    OnLoadSucess();
}

void SelectChallengePopup::OnLoadSucess() {
    // The two hooks may come in either order; the later one triggers the press. It goes through
    // ClickPlay, so the centring and the gate apply to valueSelect as they do to a player's press.
    if (isLoadEffectAndFishSuccess && isLoadInGameSuccess) ClickPlay(valueSelect);
}

std::string SelectChallengePopup::Describe() const {
    return "battle page: remembered tier " + std::to_string(saveValueTest);
}

}  // namespace Vurev

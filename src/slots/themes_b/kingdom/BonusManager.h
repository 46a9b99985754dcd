#pragma once
// BonusManager: the Gold Kingdom bonus game. The spin result carries the whole game as steps
// (SlotBonusEntry); the board of thirty items stages them, one step an opening:
//
//   PrizeID above 210 a prize (one turn); 210 a key (multiplier + 1, no turn); 1..209 a pick of
//   five (10, 10, 15, 15 and 20 bets, the won value among them; one turn); below 1 nothing.
//
// Ten turns, then the result 2 s later; quick play shows the sum of every step at once; a game
// opened during auto spin shows that sum by itself after 15 s and closes 3 s later. Closing
// credits the total once (the theme root's gold in real play, the trial balance in trial play)
// and hands back to the sub-game the bonus interrupted. The board is built once per scene; each
// start reveals it from 1.5 s, an item every 0.1 s.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/records/SlotHistoryModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/SlotRef.h"
#include "slots/themes_b/kingdom/BonusItemObject.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"

namespace RoruDozadodOvo {

class ViewManager;
class TopHeaderManager;
namespace View {
class ViewContainer;
}

using BonusGameData = SlotBonusEntry;

class BonusManager : public Platform::Component, public IBonusScreen {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    using Button = Platform::Handle<Platform::Button>;
    using Text = Platform::Handle<Platform::Text>;
    enum class BonusType { PlayNormal = 0, PlayAuto = 1 };
    static constexpr int ItemCount = 30;
    static constexpr int Turns = 10;
    static constexpr int32_t KeyPrize = 210;
    static constexpr int32_t ShareKind = 4;
    static inline Platform::Handle<BonusManager> Instance;

    Object BonusGameContainer, PanelContent, PanelMinigame_1, PanelMinigame_2, PopUpResult;
    Platform::Handle<BonusItemObject> PrefabBtn;
    std::array<Platform::Handle<BonusItemObject>, ItemCount> _listBonusItem;
    std::array<Platform::Vector3, ItemCount> ListPosition{};
    Button BtnClose, BtnQuickPlay;
    Text TxtTurnCount, TxtMultiplier, TxtTotalPrizeValue, TxtSession, TxtStartNotify;
    std::array<Button, 5> BtnGame2_Item;
    std::array<Text, 5> TxtGame2_Prize;
    std::array<Object, 5> ImgFlare;

    Platform::Handle<ViewManager> View;
    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<TopHeaderManager> Header;
    SlotRef<IKingdomMenu> Menu;
    SlotRef<INormalGame> NormalGame;

    std::vector<BonusGameData> ListBonusData;
    int32_t totalTurn = 0;
    int32_t currentTurn = 0;
    int32_t turnCount = Turns;
    int32_t multiplier = 1;
    int64_t totalPrizeValue = 0;
    int32_t choseItemID_1 = 0;
    int32_t choseItemID_2 = 0;
    BonusType bonusType = BonusType::PlayNormal;
    float timer = 0;

    void StartGame() override;
    void StopGame() override;
    void Chose_BonusItem();
    void PlayMinigame_2_ChoseItem(int itemID);
    void OnClickQuickPlay();
    static int32_t ConvertBonusData(const std::string& text, std::vector<BonusGameData>& list);
    static std::string FormatString(int64_t value) { return BonusItemObject::FormatString(value); }
    // The five values of the second-level pick when item `picked` wins `won` at bet `bet`.
    static std::array<int64_t, 5> PickValues(int picked, int64_t won, int64_t bet);

    bool IsOpen() const { return open_; }
    std::string Describe() const override;
    std::string TypeName() const override { return "BonusManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<BonusManager>(this); }
    void Start() override;

private:
    void Add_BonusItem();
    Platform::Routine ShowBonusItem();
    void Reset();
    void SetGraveButtons(bool on);
    void SetPrizeValue_Minigame1();
    void PlayMinigame_2();
    void ResetMinigame2();
    Platform::Routine ShowPopUpResult();
    Platform::Routine RunTime();
    void ShowPopUpResultAll();
    Platform::Routine IECloseResult();
    // The final total is set (quick play or the auto result): staged picks and the manual end
    // are dropped, so no step counts twice.
    void FinalTotal();
    void ShowResult(bool withSoundAndShare);
    int64_t Bet() const;
    int64_t SumOfSteps() const;
    const BonusGameData* Step() const;
    void Stop(Platform::RoutineHandle& routine);

    bool open_ = false;
    bool final_ = false;
    Platform::RoutineHandle revealRoutine_, countdownRoutine_, pickRoutine_, resultRoutine_, closeRoutine_;
};

}  // namespace RoruDozadodOvo

#pragma once
// LotteryBetManager: the lottery's betting tab. The player picks a draw location, one of the four
// bet groups and a bet type of it, types the numbers and the stake per number, checks the
// confirmation popup and sends the bet; the accepted lines are listed. The panel also holds the
// header and the countdown of the current draw, which the window controller writes and the panel
// runs itself: the clock moves on every GUI event (several may come in a frame), and at zero it
// wraps to 24:00:00 and counts on; new values come only with the next current-data answer.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/session/lottery/LotteryRows.h"
#include "net/records/LotteryBetType.h"
#include "net/records/LotteryLocation.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

class LotteryBetOptionEntry;

class LotteryBetManager : public Platform::Component {
public:
    enum class LotteryType : int32_t { Lo = 1, LoXien = 2, De = 3, DauDuoi = 4 };
    static constexpr float ResultRowHeight = 40;

    Platform::Handle<Platform::Dropdown> DrArea;
    std::vector<int32_t> ListLocationId;
    std::vector<Platform::Handle<Platform::Button>> TypeBetButtons;
    std::vector<LotteryBetType> BetTypes;
    Platform::Handle<Platform::Transform> PanelBetContent;
    Platform::Handle<Platform::ScrollRect> BetScroll;
    Platform::Handle<Platform::GameObject> BetOptionObj;
    std::vector<Platform::Handle<LotteryBetOptionEntry>> BetOptionPool;
    Platform::Handle<Platform::GameObject> PopupConfirm;
    Platform::Handle<Platform::Button> BtnBet;
    Platform::Handle<Platform::Text> TxtConfirmBetType, TxtBetNum, TxtBetValue, TxtTotalBet, TxtWin, TxtDate;
    Platform::Handle<Platform::GameObject> PopupResult;
    Platform::Handle<Platform::Transform> PanelResultContent;
    Platform::Handle<Platform::GameObject> ResultContentObj;
    std::vector<Platform::Handle<LotteryResultContent>> ResultContentPool;
    Platform::Handle<Platform::Text> TxtSession, TxtDayPrize, TxtTimer, TxtDay, TxtHour, TxtMin, TxtSec;
    float Hour = 0, Minutes = 0, Second = 0;

    // The pending bet: written by a confirmation, sent by SetBet.
    std::string BetData;
    int64_t BetValue = 0;
    int32_t BetType = 0;
    int32_t LocationId = 1;
    std::string strDate;
    bool IsSpecial = false;

    void GetBetType(int32_t areaId);
    void InitDropDownArea();
    void ShowLocations(const std::vector<LotteryLocation>& locations);
    void ChangeArea(int32_t index);
    void ShowEffectButton(int32_t index);
    void InitBetOptions(int32_t group);
    void InitBetOption(const LotteryBetType& type);
    void ShowPopupConfirm();
    void SetBet();
    LotteryBetOptionEntry* GetBetOptionObj();
    LotteryResultContent* GetContentResult();
    // One step of the countdown, as one GUI event runs it.
    void OnGUI();

    // The area of a dropdown position among `count` locations: 0 is area 1; with more than six
    // locations 1-3 are area 2, with six or fewer 1-2; the rest area 3.
    static int32_t AreaOfIndex(int32_t index, size_t count);
    // The positions in BetTypes of a group's types, [first, last) with `last` clamped to `size`.
    struct Range {
        size_t first = 0, last = 0;
    };
    static Range GroupPositions(int32_t group, int32_t area, size_t size);
    static float GroupHeight(int32_t group, int32_t area);

    int32_t CurArea() const { return _curArea; }
    std::string Describe() const override;
    std::string TypeName() const override { return "LotteryBetManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    int32_t _curArea = 1;
    Platform::SubscriptionId refused_ = 0;
};

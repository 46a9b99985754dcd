#pragma once
// XoSoManager: the lottery window's controller (mini game 113). It owns the tab bar, the loading
// mark all lottery screens share, the status and clock of the current draw (written into the
// betting panel), the profit-ranking tab and the text helpers of the other lottery screens. The
// lottery talks only REST; every answer arrives on the main thread.
//
// The first controller that wakes is kept; a later one destroys its own object.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "minigames/session/lottery/LotteryRows.h"
#include "net/records/LotteryCurrentData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

class LotteryBetManager;

class XoSoManager : public Platform::Component {
public:
    static constexpr int RankingTab = 3;
    static constexpr float RankRowHeight = 45;

    std::vector<Platform::Handle<Platform::GameObject>> ListPanelTabs;
    std::vector<Platform::Handle<Platform::Button>> ListTabButtons;
    std::vector<Platform::Handle<Platform::Button>> ListBxhButtons;
    std::vector<Platform::Handle<LotteryRankEntry>> ListRankContentPool;
    Platform::Handle<Platform::GameObject> ObjRankContent;
    Platform::Handle<Platform::Transform> PanelRankContent;
    Platform::Handle<Platform::ScrollRect> RankScroll;
    Platform::Handle<Platform::GameObject> Loading;
    Platform::Handle<LotteryBetManager> BetManager;
    Platform::Handle<Platform::Button> BtnGuide;
    Platform::Handle<Platform::Text> TxtDayPrize;
    int32_t Status = 0;

    static XoSoManager* Instance();

    void GetCurrentData(int32_t locationId);
    // Fills the betting panel's header and clock and `Status` from a current-data answer.
    void ShowCurrentData(const LotteryCurrentData& data);
    void ShowButtonAction(int32_t index);
    // Writes the betting panel's day text and countdown from a number of seconds.
    void ConvertSecToDateTime(int64_t seconds);

    // ---- ranking tab ----
    void ShowBxhButton(int32_t index);
    void GetTopProfit(int32_t type);
    LotteryRankEntry* GetRankContentObj();

    // ---- text helpers ----
    // The numbers of a bet, split at "," (empty pieces skipped). A piece of another length than
    // `numChar` shows the digit-count toast, hides the confirmation and gives an empty list; a
    // piece of the right length that is no number gives none.
    std::optional<std::vector<int32_t>> ConvertStringToListInt(const std::string& text, int32_t numChar);
    static std::string ConvertBetType(int32_t betType);
    static std::string ConvertPrizeType(int32_t type);
    static std::string MapNameByLocationId(int32_t locationId);
    static std::string ConvertStatus(int32_t status);
    static std::string ConvertDateTime(int32_t n);
    static std::string ConvertError(int64_t code);
    void ShowPopupConfirmBet() {}

    // The window's loading mark, shown while an answer is awaited. It has the shared deadline: when
    // no answer hid it by then the player is told, the mark goes and `wayOn` runs (a bet asks the
    // balance again); an answer after it is handled as before.
    void SetLoading(bool shown, std::function<void()> wayOn = {});
    // The toast every lottery message uses (3.5 s).
    static void Toast(const std::string& text);
    static std::string Phrase(const std::string& key);

    std::string Describe() const override;
    std::string TypeName() const override { return "XoSoManager"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline Platform::Handle<XoSoManager> instance_;
    int32_t rankType_ = 0;
    MessageContext loading_{"lottery loading"};
};

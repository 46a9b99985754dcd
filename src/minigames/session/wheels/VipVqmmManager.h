#pragma once
// VipVqmmManager: the VIP lucky wheel's window: one circle of eight prize slots and a multiplier
// drawn with it. One spin uses one VIP turn; the server draws the prize slot and the multiplier
// and reports the total. The circle turns down to the drawn slot, the multiplier plays, and a
// popup shows prize, multiplier and total. An information panel has a guide, the player's history
// (8 rows a page) and the top ranking (10 a page), both paged here from one whole answer and
// sharing one page state. The two lists are one BoardAsk: only the latest tab's answer is drawn,
// the shared spinner shows until it comes (told at its deadline), and the guide tab, the closed
// panel or the hidden window await nothing. A scene singleton shown by a launcher control; REST
// only. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "core/MessageContext.h"
#include "minigames/frame/BoardAsk.h"
#include "minigames/session/wheels/VipVqmmHistoryEntry.h"
#include "minigames/session/wheels/VipVqmmRankEntry.h"
#include "net/records/VipVqmmHistoryModel.h"
#include "net/records/VipVqmmRankModel.h"
#include "net/records/VipVqmmResultModel.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Ease.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class VipVqmmManager : public BSingleton<VipVqmmManager> {
public:
    enum class ETypeInfo { None = 0, Guide = 1, History = 2, Rank = 3 };

    static constexpr int HistoryPageSize = 8, RankPageSize = 10;
    static constexpr float MultiDelay = 1, MultiSeconds = 5;

    Platform::Handle<Platform::Text> TxtTurn, TxtContent;
    Platform::Handle<Platform::Button> BtnSpin, BtnHistory, BtnRank, BtnGuide, BtnClose;
    Platform::Handle<Platform::Button> BtnTabGuide, BtnTabHistory, BtnTabRank;
    Platform::Handle<Platform::Button> BtnNext, BtnPrev;
    // The popup's and the information panel's own close controls.
    Platform::Handle<Platform::Button> BtnClosePopup, BtnCloseInfo;
    Platform::Handle<Platform::GameObject> PanelInfo, ObjShowPrize, ObjMulti, ObjPopup, ImgCircle;
    Platform::Handle<Platform::GameObject> PanelTabGuide, PanelTabHistory, PanelTabRank;
    Platform::Handle<Platform::ParticleSystem> Effect;
    Platform::Ease Curve = Platform::Ease::OutQuad;
    std::vector<Platform::Handle<VipVqmmHistoryEntry>> HistoryEntries;
    std::vector<Platform::Handle<VipVqmmRankEntry>> RankEntries;
    Platform::Handle<Platform::Animator> MultiAnimator;

    void GetTurn();
    void CallSpin();
    void StartSpin(const VipVqmmResultModel& result);
    void ResetSpin();
    void DisableSpin();
    Platform::Routine Rotation(float time, float angel, VipVqmmResultModel result, Platform::Handle<Platform::GameObject> circle);
    Platform::Routine ActionMulti(int32_t posMulti);
    Platform::Routine ShowPopupResult();

    static std::string PrizeById(int32_t pos);
    static int32_t MultiById(int32_t pos);
    // The animator state of a multiplier slot; empty for none.
    static std::string MultiState(int32_t pos);
    static float MappingPosSpin(int32_t pos);
    std::string MappingPrize() const;
    static std::string RefusalText(int64_t response);

    void FocusInfo(ETypeInfo type);
    void InitPanelInfo();
    void GetHistoryAccount(int32_t page);
    void MappDataCurPage(int32_t page);
    void OnClickNext();
    void OnClickPrev();
    void GetRank(int32_t page);
    void MappDataCurPageRank(int32_t page);
    void OnClickNextRank();
    void OnClickPrevRank();

    int32_t CurPage() const { return _curPage; }
    int32_t TotalPage() const { return _totalPage; }
    bool RotationDone() const { return _isRotationDone; }
    bool MultiDone() const { return _isMultiDone; }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "VipVqmmManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RequestGate spin_{"VIP wheel spin"};  // the spin the player waits for
    BoardAsk list_{"VIP wheel history and ranking"};  // the information panel's list
    // The history (rank false) or the ranking: emptied rows; the loaded list's page count and
    // first page; a step of one page (nothing past either end).
    void ClearList(bool rank);
    void TakeList(bool rank);
    void Page(bool rank, int step);
    void Fill(bool rank, int32_t page);
    void WirePaging(void (VipVqmmManager::*next)(), void (VipVqmmManager::*prev)());

    bool _isRotationDone = false, _isMultiDone = false;
    VipVqmmResultModel _result;
    std::vector<VipVqmmHistoryModel> _historyResult;
    std::vector<VipVqmmRankModel> _rankResult;
    int32_t _curPage = 1, _totalPage = 1;
};

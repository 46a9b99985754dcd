#pragma once
// ReplayJackpotManager: the Gold Kingdom jackpot replay. A jackpot row's detail loads the spin's
// stored reels and jackpot lines onto a small panel (nothing is asked of the server); the replay
// button spins the reels again over the same result:
//
//   reels start 0.2 s apart from 0.2 s; they stop 0.2 s apart from 2.0 s; at 3.0 s the totals
//   show and the announcement runs for 5 s (the button is live again at 8.0 s); the jackpot lines
//   are drawn at 4.0 s.
//
// Room 0 shows no replay. A slot text without fifteen symbols 1..7 shows the error toast and
// loads nothing.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_b/kingdom/DrawLine.h"
#include "slots/themes_b/kingdom/ReplaySpinColumnScript.h"

namespace RoruDozadodOvo {

// The replay's own line drawer (thinner segments); the game's drawer stays DrawLine::Instance.
class ReplayDrawLine : public DrawLine {
public:
    ReplayDrawLine() { _lineHeight = 19; }
    std::string TypeName() const override { return "ReplayDrawLine"; }

protected:
    void Awake() override {}
};

class ReplayJackpotManager : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    using SpriteSet = std::vector<Platform::SpritePtr>;
    static constexpr int Columns = 5;
    static constexpr int Cells = 15;
    static inline const char* ErrorToast = "Đã xảy ra lỗi, mời bạn thử lại";
    static inline Platform::Handle<ReplayJackpotManager> Instance;

    Platform::Handle<Platform::Button> BtnReplay;
    Object PanelSpin, EffectJackpot;
    int32_t RoomId = 0;
    Platform::Handle<Platform::Text> TxtNumJackpot, TxtPrizeValue;
    std::string _lineData, _slotData, _prizeData;
    std::vector<int64_t> _prizeValues;
    std::vector<int32_t> _linesWin;
    std::array<Platform::Handle<Platform::Image>, Cells> ListItem;
    std::array<Platform::Handle<ReplaySpinColumnScript>, Columns> _column;
    std::array<Object, Columns> _primaryObj, _secondaryObj;
    SpriteSet ListSprites, ListSprites1, ListSprites2, ListSprites3;
    int32_t _numJackpot = 0;
    bool _isSpinDone = true;
    bool _isShowEffect = false;
    Platform::Handle<ReplayDrawLine> Lines;

    void MapDataJackpot(const std::string& lineData, const std::string& prizeData, const std::string& slotData, int32_t roomId);
    void SpinReplay();
    void Reset();
    void StopSpinImediate();
    void InitSlotItems(int32_t roomId);
    std::vector<int64_t> ConvertPrize(const std::string& prizeData);
    // False when the slot text is unreadable (the toast is shown and the panel hidden).
    bool SetData();
    void SpinDone();
    void StopSpin() { StartCoroutine(IEStopSpin()); }

    std::string Describe() const override;
    std::string TypeName() const override { return "ReplayJackpotManager"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Routine IESpin();
    Platform::Routine CheckStopSpin();
    Platform::Routine IEStopSpin();
    Platform::Routine IeShowLine(float timer);
    Platform::Routine IeShowEffect();
    void SetColumn(size_t column, bool spinning);
};

}  // namespace RoruDozadodOvo

#pragma once
// SpinManager: the Gold Kingdom reel window, five columns of three cells (cell k, 0..14, is row
// k / 5 and column k % 5). A spin turns the columns one by one, waits for the server's fifteen
// symbols, stops the columns on them one by one and tells the view manager (OnSpinDone):
//
//   columns start 0.2 s apart from 0.2 s; the stop check runs at 1.5 s and then every 2 s (the
//   result is drawn at a check, the stop sequence starts 0.5 s later); columns stop 0.2 s apart and
//   the spin is done 0.2 s after column 5.
//
// Each spin has one time-out: a spin whose result has not come within the configuration's spin
// time-out shows "me12" once and goes back to the room screen. Starting a spin stops the previous
// spin's time-out and its routines, and a forced or immediate stop ends its own, so an old deadline
// never aborts a later spin.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/SlotRef.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"
#include "slots/themes_b/kingdom/SpinItemScript.h"

namespace RoruDozadodOvo {

class ViewManager;

class SpinManager : public Platform::Component {
public:
    static constexpr int Columns = 5;
    static constexpr int Cells = 15;
    using Layout = std::vector<int32_t>;
    using SpriteSet = std::vector<Platform::SpritePtr>;

    static inline Platform::Handle<SpinManager> Instance;

    std::array<Platform::Handle<Platform::GameObject>, Columns> _column, _primaryObj, _secondaryObj;
    std::array<Platform::Handle<Platform::Image>, Columns> _listImageBlur;
    std::vector<Platform::Handle<SpinItemScript>> ListItem;
    SpriteSet ListSprite, ListSpriteRoom1, ListSpriteRoom2, ListSpriteRoom3;
    SpriteSet ListSpriteBlur, ListSpriteBlurRoom1, ListSpriteBlurRoom2, ListSpriteBlurRoom3;
    Layout ListSlotItem;
    static const Layout DefaultList1, DefaultList2, DefaultList3;
    Layout DefaultList = DefaultList1;
    double timeOutSecond = 30;

    // Who hears of a finished spin and who goes back to the room screen.
    Platform::Handle<ViewManager> View;
    SlotRef<IKingdomMenu> Menu;

    void InitSlotItems(int32_t roomID);
    void OnStartSpin();
    void GetData(const std::vector<int32_t>& listSlot);
    void ForceStopSpin();
    void StopSpinImediate();
    void StopTimeOut();
    void StopSpin();
    void RandomDefaultList();
    void SetRandomBlur();
    // Cell k shows picture id - 1 of the current set.
    void ShowLayout(const Layout& ids);

    bool IsGetData() const { return _isGetData; }
    bool IsSetItemDone() const { return _setItemDone; }
    bool IsSpinning() const { return spinning_; }
    std::string Describe() const override;
    std::string TypeName() const override { return "SpinManager"; }

protected:
    void Start() override;

private:
    void ResetStatus();
    void SetColumnSpinning(int column, bool spinning);
    void StopRoutine(Platform::RoutineHandle& handle);
    Platform::Routine RunColumns();
    Platform::Routine CheckStop();
    Platform::Routine StopSequence();
    Platform::Routine TimeOutSpin();

    bool _isGetData = false;
    bool _setItemDone = false;
    bool spinning_ = false;
    Layout shown_;
    Platform::RoutineHandle runRoutine_, checkRoutine_, stopRoutine_, timeOutRoutine_;
};

}  // namespace RoruDozadodOvo

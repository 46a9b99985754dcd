#pragma once
// Dancing::SpinManager: the five reels of three rows. A spin starts the reels one after another
// (0.2 s, then every 0.3 s), checks every 2 s whether the result has come (drawing it 1.5 s into
// a pass), then stops the reels every 0.3 s and reports SpinDone to the screen. Result ids are
// read modulo 100. A spin gives up after the configuration's spin time-out with "me12"; that,
// a refused spin and a result that does not give 15 symbols stop on the symbols shown before.
// After a spin, a wild (symbol 1) on reels 2-4 expands over its reel; in free spins the reels
// show the gold symbols and every wild leaves a sticky mark until the series ends. The dancer
// moves from every third spin start until that spin's reels rest.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "slots/themes_a/dancing/SpinItemScript.h"

namespace Dancing {

class SpinManager : public Platform::Component {
public:
    static constexpr int Reels = 5;
    static constexpr int Cells = 15;
    static constexpr int32_t Wild = 1;
    static constexpr std::array<int32_t, Cells> DefaultSymbols = {10, 8, 11, 7, 5, 6, 7, 8, 9, 10, 11, 5, 9, 10, 6};
    // The expanding wilds: the overlay slides in and out this fast, rests this long, and hides
    // this long after sliding out; hidden overlays wait at this height below the window.
    static constexpr float ExpandSlideSeconds = 0.3f;
    static constexpr double ExpandShowSeconds = 2;
    static constexpr double ExpandHideSeconds = 0.5;
    static constexpr float ExpandHiddenY = -550;
    static constexpr int DancerEvery = 3;

    static inline Platform::Handle<SpinManager> Instance;

    std::array<Platform::Handle<Platform::GameObject>, Reels> PrimaryObj;    // the still columns
    std::array<Platform::Handle<Platform::GameObject>, Reels> SecondaryObj;  // the turning strips
    std::vector<Platform::SpritePtr> ListSprite, ListSpriteNormal, ListSpriteGold;  // 11 symbols, id - 1
    std::vector<Platform::Handle<Platform::Image>> ListImgBlur;                   // each reel's strip
    std::vector<Platform::SpritePtr> ListSpriteBlur, ListBlurNormal, ListBlurGold;
    std::vector<Platform::Handle<SpinItemScript>> ListItem;                       // the 15 cells
    std::vector<int32_t> _listSlotItem;
    std::vector<int32_t> _defaultList{DefaultSymbols.begin(), DefaultSymbols.end()};
    bool IsSpinDone = true;  // no spin runs until one starts
    float _timeOutSecond = 30;
    float SpinSpeed = 30;
    Platform::Handle<Platform::Animator> AnimGirlIdle;
    int _count = 0;
    // The overlays of reels 2, 3 and 4, and whether each reel holds a wild in this result.
    std::array<Platform::Handle<Platform::GameObject>, 3> ExpandWild;
    std::array<bool, 3> _isWildInColumn{};
    bool IsExpandWild = false;
    bool IsItemGold = false;
    std::vector<Platform::Handle<SpinItemScript>> ListWildGold;  // sticky marks, cell order
    // Win animation frames of symbols 1..11, normal and gold (no gold ones for 2 and 3).
    std::array<std::vector<Platform::SpritePtr>, 11> ListSpriteAnim, ListSpriteAnimGold;

    void ResetStatus();
    void Spin();
    void OnclickStartSpin();
    void OnStartSpinAutoServer();
    // The result's slot string; one that does not give 15 symbols stops on the previous ones.
    void GetData(const std::string& listSlot);
    // Reads the first 15 ids of `slots` modulo 100 into `listInt`; false (nothing kept) for a
    // missing, short or unreadable string or an id that is no symbol.
    bool ConvertSlot(const std::string& slots, std::vector<int32_t>& listInt);
    void SetItem();
    void ForceStopSpin();
    void SpinDone();
    void CheckWild();
    void ShowExpandWildEffect();
    void HideExpandWild();
    void SetExpandWild();
    void SetItemNormal();
    void SetItemGold();
    void SetItemNormalJoinGame();
    void SetItemGoldJoinGame();
    void SetRandomBlur();
    void HideStickyWild();
    void StopSpinImediate();
    void SetSpeed(float speed) { SpinSpeed = speed; }
    void InitSlotItems();
    // The frames of a cell's win animation for its symbol, in the current mode (none for an id
    // outside 1..11).
    std::vector<Platform::SpritePtr> AnimFrames(int32_t id) const;
    bool StickyShown(int cell) const;

    // The symbol ids the cells hold, in cell order.
    std::vector<int32_t> Shown() const;
    bool ItemsDrawn() const { return _setItemDone; }
    bool HasData() const { return _getData; }
    bool Dancing() const;

    std::string Describe() const override;
    std::string TypeName() const override { return "SpinManager"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { HideExpandWild(); }

private:
    Platform::Routine IESpin();
    Platform::Routine CheckStopSpin();
    Platform::Routine IEStopSpin();
    Platform::Routine ST_TimeOutSpin();
    Platform::Routine IEHideExpandWild();
    void StopTimeOut();
    void SetDancer(bool moving);
    void DrawCell(int cell, int32_t id);

    bool _setItemDone = false;
    bool _getData = false;
    Platform::RoutineHandle _timeOutRoutine;
};

}  // namespace Dancing

#pragma once
// Vurev::HelpPopup: the rules as a strip of pages that the player swipes or steps through, with a
// dot per page and greyed arrows at the ends. One page lists every fish kind's multiplier; the
// lucky-box tab shows only while the game data opens the lucky box. A swipe back of at least 20 %
// of the page distance turns back a page, a swipe on needs more than 20 %; a shorter one glides
// back.

#include <vector>

#include "fish_a/screens/BasePopup.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class HelpPopup : public BasePopup {
public:
    static constexpr float kSwipeShare = 0.2f;

    std::vector<Platform::Handle<Platform::Text>> fishVauleTetx;
    bool isPlay = false;
    float distanceTwoPoint = 0;
    bool isClick = false;
    int checkPoint = 0;
    Platform::Handle<Platform::GameObject> scroll;
    std::vector<float> positionScroll;
    std::vector<Platform::Handle<Platform::GameObject>> listPointImg;
    Platform::Handle<Platform::GameObject> btnLeftOff, btnRightOff;
    float speed = 10;
    Platform::Handle<Platform::GameObject> tabMiniGame, tabComing;

    void OnShow() override;
    void ClickNextPage();
    void ClickBackPage();
    void Hide();

    // The page after a swipe that left the strip at `x` (the release decides it).
    int SwipeTarget(float x) const;

    std::string Describe() const override;

protected:
    void Start() override;
    void Update() override;

private:
    // Dots and arrows of the current page.
    void RefreshPage();
};

}  // namespace Vurev

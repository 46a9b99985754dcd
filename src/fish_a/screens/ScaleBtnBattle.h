#pragma once
// ScaleBtnBattle: the battle page's horizontal carousel of tier buttons. The button nearest the
// centre is full size and lit; the others shrink (down to 0.7) and grey out with their distance.
// While snapping, the scroll content glides toward the chosen button's stop by 10 x frame time of
// the remaining distance; a release away from a button picks at most one neighbouring stop.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class ScaleBtnBattle : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::GameObject>> listBtnBattle;
    std::vector<Platform::Handle<Platform::Image>> listImgBtn;  // nine, see ImagesOf
    std::vector<Platform::Handle<Platform::GameObject>> listParent;  // the light's anchor per button
    std::vector<float> positionScroll;  // the scroll x that centres each button
    Platform::Handle<Platform::GameObject> scroll, listLightEffect;
    int32_t checkPoint = 0;
    bool isPlay = false;
    bool isClickBtn = false;
    float distanceTwoPoint = 0;
    float ratio = 0;

    void PlayCheckPoint() { isPlay = true; }
    void ClickBtn() { isClickBtn = true; }
    void ShowLightEffect(int32_t index);
    void ShowLightEffect() { ShowLightEffect(checkPoint); }
    void HideLightEffect();
    // After a release: one stop back or forward when the centre is 0.2 of a step away, else stays.
    void SetChekPoint();
    // Puts the scroll on the stop of `checkPoint` at once.
    void SetPositionScrollByPoint();
    void ScaleByDistance(float deltaTime);
    void ChangeColorImg(int32_t index, bool lit);
    // A touch starts or ends anywhere (the frame reads the pointer; tests call these directly).
    void TouchStart();
    void TouchEnd();
    // One frame of sizing and snapping.
    void Tick(float deltaTime);
    // The images of button `index` (greyed or lit together).
    static std::vector<int32_t> ImagesOf(int32_t index);
    // Scroll x minus the stop of `index`.
    float DistanceOf(int32_t index) const;

    std::string Describe() const override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Vurev

/*
 * Runs a swipeable row of buttons around two shared values: checkPoint, the chosen stop, and
 * isPlay, which lets Tick pull the content to it. A press clears isPlay and hides the light; the
 * release picks a stop, resumes the pull and puts the light on the chosen button. Sizes are worked
 * out from the content's place in each frame, so they follow a drag as well as the glide. Start
 * has to run first, as it converts the stops and sets the step that the sizes and the stop choice
 * rest on.
 */
#include "fish_a/screens/ScaleBtnBattle.h"

#include <algorithm>
#include <cmath>

#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Input.h"

namespace Vurev {

namespace {
// kMinScale is the floor near the centre, kFarScale the size that buttons further out ease to; a
// button counts as lit above kLitScale.
constexpr float kMinScale = 0.7f, kFarScale = 0.6f, kLitScale = 0.9f, kSpeed = 10, kStopShare = 0.2f;
const Platform::Color kGrey{0.55f, 0.55f, 0.55f, 1};
}  // namespace

// Button 2 has one image and the others two, so the image numbers cannot be computed from the
// button's. An unknown index gives an empty list, which ChangeColorImg passes over.
std::vector<int32_t> ScaleBtnBattle::ImagesOf(int32_t index) {
    switch (index) {
        case 0: return {0, 1};
        case 1: return {2, 3};
        case 2: return {4};
        case 3: return {5, 6};
        case 4: return {7, 8};
        default: return {};
    }
}

// Returns 0 without content or for an index that has no stop, the same value as a button exactly
// on its stop.
float ScaleBtnBattle::DistanceOf(int32_t index) const {
    const Platform::GameObject* content = scroll.Get();
    if (!content || index < 0 || index >= static_cast<int32_t>(positionScroll.size())) return 0;
    return content->GetTransform()->LocalPosition().x - positionScroll[static_cast<size_t>(index)];
}

void ScaleBtnBattle::Start() {
    isPlay = true;
    isClickBtn = false;
    // The stops are converted in place, so this may run only once; the step below is taken from
    // the converted values.
    for (float& x : positionScroll) x = AppUtils::GetPositonFollowScale(x, 0).x;
    if (positionScroll.size() >= 2) distanceTwoPoint = positionScroll[0] - positionScroll[1];
}

void ScaleBtnBattle::Update() {
    if (Platform::Input::GetMouseButtonDown(0)) TouchStart();
    // Press and release are handled before Tick, so a release starts gliding in the same frame.
    if (Platform::Input::GetMouseButtonUp(0)) TouchEnd();
    Tick(static_cast<float>(Platform::Time::deltaTime()));
}

void ScaleBtnBattle::Tick(float deltaTime) {
    ScaleByDistance(deltaTime);
    Platform::GameObject* content = scroll.Get();
    if (!isPlay || !content || checkPoint < 0 || checkPoint >= static_cast<int32_t>(positionScroll.size())) return;
    Platform::Transform* t = content->GetTransform();
    const Platform::Vector3 target{positionScroll[static_cast<size_t>(checkPoint)], 0, 0};
    // At a frame time of 0.02 s the blend is 0.2: with 100 units left the content moves 20, then
    // 16, slowing as it nears the stop.
    t->SetLocalPosition(Platform::Vector3::Lerp(t->LocalPosition(), target, kSpeed * deltaTime));
}

void ScaleBtnBattle::ScaleByDistance(float deltaTime) {
    const float step = std::fabs(distanceTwoPoint);
    for (size_t i = 0; i < listBtnBattle.size(); ++i) {
        Platform::GameObject* button = listBtnBattle[i].Get();
        if (!button) continue;
        Platform::Transform* t = button->GetTransform();
        float a = std::fabs(DistanceOf(static_cast<int32_t>(i)));
        // Less than one unit off counts as centred, so the button reaches full size although the
        // glide only approaches its stop.
        if (a < 1) a = 0;
        float scale = t->LocalScale().x;
        // With a step of 400, a button 100 away gets ratio 0.75 and scale 0.925, so it is lit; at
        // 200 it gets 0.85 and is grey. Between 1 and 1.1 steps the ratio turns negative and the
        // clamp holds 0.7.
        if (step > 0 && a < 1.1f * step) {
            ratio = 1 - a / step;
            scale = std::clamp(kMinScale + (1 - kMinScale) * ratio, kMinScale, 1.0f);
        } else {
            scale += (kFarScale - scale) * std::clamp(kSpeed * deltaTime, 0.0f, 1.0f);
        }
        t->SetLocalScale({scale, scale, scale});
        ChangeColorImg(static_cast<int32_t>(i), scale > kLitScale);
    }
}

void ScaleBtnBattle::ChangeColorImg(int32_t index, bool lit) {
    for (int32_t k : ImagesOf(index))
        if (static_cast<size_t>(k) < listImgBtn.size())
            if (Platform::Image* image = listImgBtn[static_cast<size_t>(k)].Get())
                image->SetColor(lit ? Platform::Color::White() : kGrey);
}

void ScaleBtnBattle::TouchStart() {
    isPlay = false;
    isClickBtn = false;
    HideLightEffect();
}

void ScaleBtnBattle::TouchEnd() {
    if (isClickBtn) {
        // A release marked as a click keeps checkPoint and leaves isPlay false, so the content
        // rests until PlayCheckPoint.
        isClickBtn = false;
    } else {
        SetChekPoint();
        isPlay = true;
    }
    ShowLightEffect();
}

void ScaleBtnBattle::SetChekPoint() {
    const float step = distanceTwoPoint;
    // With fewer than two stops the step stays 0, and the division below must not be reached.
    if (step == 0) return;
    const float e = DistanceOf(checkPoint);
    const int32_t last = static_cast<int32_t>(positionScroll.size()) - 1;
    // With stops 0, -400 and -800 the step is 400. From stop 1, content at -300 gives e = 100, at
    // least 80, and picks stop 0; content at -500 gives -0.25 and picks stop 2. Both ends are
    // clamped.
    if (e >= kStopShare * step) checkPoint = std::max(checkPoint - 1, 0);
    else if (e / step < -kStopShare) checkPoint = std::min(checkPoint + 1, std::max(last, 0));
}

void ScaleBtnBattle::SetPositionScrollByPoint() {
    if (Platform::GameObject* content = scroll.Get();
        content && checkPoint >= 0 && checkPoint < static_cast<int32_t>(positionScroll.size()))
        content->GetTransform()->SetLocalPosition({positionScroll[static_cast<size_t>(checkPoint)], 0, 0});
}

void ScaleBtnBattle::ShowLightEffect(int32_t index) {
    Platform::GameObject* light = listLightEffect.Get();
    if (!light || index < 0 || static_cast<size_t>(index) >= listParent.size() || !listParent[static_cast<size_t>(index)])
        return;
    // The one light node is moved from button to button, so its local place and scale are reset
    // under each new parent.
    light->SetParent(listParent[static_cast<size_t>(index)].Get(), false);
    light->GetTransform()->SetLocalPosition({0, 0, 0});
    light->GetTransform()->SetLocalScale({1, 1, 1});
    light->SetActive(true);
}

void ScaleBtnBattle::HideLightEffect() {
    if (Platform::GameObject* light = listLightEffect.Get()) light->SetActive(false);
}

std::string ScaleBtnBattle::Describe() const {
    return "carousel: centred button " + std::to_string(checkPoint + 1) + (isPlay ? ", snapping" : "");
}

}  // namespace Vurev

/*
 * Moves a strip of help pages toward the page in checkPoint and decides which page that is. Arrow
 * presses change checkPoint directly, while a released swipe goes through SwipeTarget. Update lets
 * go of the strip while a finger is down and glides it again after the release, then refreshes
 * dots and arrows. isPlay says whether the strip glides, and isClick marks a release that belongs
 * to an arrow.
 */
#include "fish_a/screens/HelpPopup.h"

#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/screens/ScreenManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Input.h"

namespace Vurev {

namespace {

// Null while no game data is stored; the callers then skip the multipliers or treat the lucky box
// as closed.
const GameData* Data() {
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    return data ? &*data : nullptr;
}

void SetActive(const Platform::Handle<Platform::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

void HelpPopup::OnShow() {
    if (const GameData* data = Data())
        for (size_t k = 0; k < fishVauleTetx.size() && k < data->fishMultiMoney.size(); ++k)
            if (auto* text = fishVauleTetx[k].Get()) text->SetText("X" + std::to_string(data->fishMultiMoney[k]));
    BasePopup::OnShow();
}

void HelpPopup::Start() {
    checkPoint = 0;
    isPlay = true;
    // The gap between the first two pages stands for every gap, so pages must be evenly spaced.
    // Zero, with fewer than two pages, makes SwipeTarget stay put.
    distanceTwoPoint = positionScroll.size() >= 2 ? positionScroll[0] - positionScroll[1] : 0;
    RefreshPage();
    const GameData* data = Data();
    const bool treasure = data && data->LockFunction.IsOpenTreasure;
    SetActive(tabMiniGame, treasure);
    SetActive(tabComing, !treasure);
}

int HelpPopup::SwipeTarget(float x) const {
    if (positionScroll.empty() || distanceTwoPoint == 0) return checkPoint;
    // With pages at 0, -1000 and -2000 and page 1 current, a release at -700 gives d = 300 and
    // page 0, while -1300 gives -300 and page 2.
    const float d = x - positionScroll[static_cast<size_t>(checkPoint)];
    if (d >= kSwipeShare * distanceTwoPoint) return checkPoint > 0 ? checkPoint - 1 : checkPoint;
    if (d / distanceTwoPoint < -kSwipeShare)
        return checkPoint + 1 < static_cast<int>(positionScroll.size()) ? checkPoint + 1 : checkPoint;
    return checkPoint;
}

void HelpPopup::Update() {
    Platform::Transform* strip = scroll.Get() ? scroll.Get()->GetTransform() : nullptr;
    if (isPlay && strip && !positionScroll.empty()) {
        const Platform::Vector3 target{positionScroll[static_cast<size_t>(checkPoint)], 0, 0};
        // At speed 10 and a 0.02 second frame t is 0.2: the strip covers a fifth of the remaining
        // way, so it slows as it arrives.
        const auto t = static_cast<float>(speed * GetEngine().DeltaTime());
        strip->SetLocalPosition(Platform::Vector3::Lerp(strip->LocalPosition(), target, t));
    }
    if (Platform::Input::GetMouseButtonDown(0)) isPlay = false;  // the strip follows the finger
    if (!Platform::Input::GetMouseButtonUp(0)) return;
    // The arrow has already set checkPoint. Judging its release as a swipe as well could change
    // the page a second time.
    if (isClick) {
        isClick = false;
    } else {
        if (strip) checkPoint = SwipeTarget(strip->LocalPosition().x);
        isPlay = true;
    }
    RefreshPage();
}

void HelpPopup::RefreshPage() {
    for (size_t k = 0; k < listPointImg.size(); ++k) SetActive(listPointImg[k], static_cast<int>(k) == checkPoint);
    SetActive(btnLeftOff, checkPoint == 0);
    SetActive(btnRightOff, checkPoint + 1 == static_cast<int>(positionScroll.size()));
}

void HelpPopup::ClickNextPage() {
    if (checkPoint >= static_cast<int>(positionScroll.size()) - 1) return;
    ++checkPoint;
    isClick = isPlay = true;
}

void HelpPopup::ClickBackPage() {
    if (checkPoint < 1) return;
    --checkPoint;
    isClick = isPlay = true;
}

void HelpPopup::Hide() {
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideHelpPopup();
}

std::string HelpPopup::Describe() const {
    return "help page " + std::to_string(checkPoint + 1) + " of " + std::to_string(positionScroll.size());
}

}  // namespace Vurev

#pragma once
// AutoHideImage: images that blink on a timetable. Each image k is shown `timeShow`[k] and hidden
// `timeHide`[k]; in blink mode (`loopImg`[k]) a hide starts a burst: after `timeHide`[k] it
// blinks `maxNumberLoop`[k] times, on and off every `speedLoop`[k] seconds, and ends hidden, to
// be shown again `timeHide`[k] later.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

class AutoHideImage : public Platform::Component {
public:

    std::vector<Platform::Handle<Platform::GameObject>> images;
    std::vector<float> timeHide, timeShow;
    std::vector<bool> isActive;
    std::vector<float> curTime;
    std::vector<bool> loopImg;
    std::vector<int> maxNumberLoop;
    std::vector<float> speedLoop;
    std::vector<bool> isDouble;
    std::vector<int> num;
    std::vector<float> delay;

protected:
    void Start() override;
    void Update() override;

private:
    void Switch(size_t k, bool shown);
    // The timetable entry k of `values`, or 0 for an image the timetable leaves out.
    template <class T>
    static T At(const std::vector<T>& values, size_t k) {
        return k < values.size() ? values[k] : T{};
    }
};

}  // namespace Vurev

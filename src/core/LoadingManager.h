#pragma once
// LoadingManager: the loading spinner of six pulsing dots. Each Init restarts the animation for a
// duration (20 s by default); the spinner hides itself after the first whole cycle of 1.2 s that
// reaches the duration (20.4 s for 20 s), so a spinner nobody hides cannot block the screen for
// ever. Nobody hid it because the answer it stood for never came: the player is told so ("me12",
// as at every wait's deadline) and the screen under it is usable again; an answer that comes after
// it is its caller's as before. Showing it is the caller's part (the app core's ShowLoading).

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/core/Routine.h"

class LoadingManager : public Platform::Component {
public:
    static constexpr float DefaultTimeout = 20;
    static constexpr double DotStep = 0.2;  // seconds between two dots
    static constexpr double PulseHalf = 0.4;  // seconds of each half of a dot's pulse

    void Init();
    // Moves the spinner in front of its siblings, then restarts the animation for `timeout` s.
    void Init(float timeout);

    std::vector<Platform::Handle<Platform::Image>> ImgLoadings;

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;

private:
    void Restart(float duration);
    Platform::Routine Dots(float duration);
    void Pulse(Platform::Image* dot);

    Platform::RoutineHandle dots_;
};

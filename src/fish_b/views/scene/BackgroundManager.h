#pragma once
// Vantora::BackgroundManager: the full-screen picture behind the game's panels (the lobby
// background, or one of the two game backgrounds drawn anew at each switch to a game screen),
// and its shake: steps of 1/15 s towards random points within 30 units across and 10 up or down
// of the rest position, the last step back, ending exactly at rest.

#include "fish_b/views/scene/ScreenCodes.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"

namespace Vantora {

class BackgroundManager : public Platform::Component {
public:
    static constexpr int NUMBER_VIBRATE_SECOND = 15;
    static constexpr int OSCILLATE_X = 30;
    static constexpr int OSCILLATE_Y = 10;

    // The scene's one, made on an empty object when the scene has none.
    static BackgroundManager* Instance();
    // Adds the component and its "BackgroundImage" child under `parent`.
    static BackgroundManager* Build(Platform::GameObject* parent);

    void ShowScreen(BACKGROUND_SCREEN_CODE code);
    void VibrateScreen(float seconds);
    Platform::Routine VibrateProgress(float timeVibrate);
    // Ends every shake and puts the picture back at rest.
    void StopVibrate();

    Platform::Handle<Platform::Image> backgroundImage;
    float countTime = 0;
    float stepTime = 1.0f / NUMBER_VIBRATE_SECOND;
    int x = 0, y = 0;
    float timeVibrate = 0;

    std::string TypeName() const override { return "Vantora.BackgroundManager"; }

protected:
    void Awake() override;
};

}  // namespace Vantora

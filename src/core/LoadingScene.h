#pragma once
// LoadingScene: the progress bar shown while a scene loads. The bar runs quickly to about 80 %
// (random steps of 10 to 30 % a frame), never shows more than 100 %, and waits there until the
// scene is loaded; then the overlay hides.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

class LoadingScene : public Platform::Component {
public:
    void LoadScene(const std::string& level);

    Platform::Handle<Platform::Image> LoadingBar;
    Platform::Handle<Platform::Text> TxtPercent;
    float _percent = 0;

    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(LoadingBar);
        map.Remap(TxtPercent);
    }

private:
    void ShowProgress();
    Platform::Routine Load(std::string level);
};

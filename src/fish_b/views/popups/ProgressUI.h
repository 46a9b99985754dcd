#pragma once
// ProgressUI: the loading percentage of the game's assets on the text of its object: finished
// assets plus the share of the one loading, over the total, cut to a whole percent and "%".
// Without a total it shows "0%". The start-up removes it once the assets are in place.

#include <cstdint>
#include <string>

#include "core/BSingleton.h"

namespace Platform {
class Text;
}

namespace Vantora {

class ProgressUI : public BSingleton<ProgressUI> {
public:
    // The text for these counts.
    static std::string ProgressText(float finished, float current, int32_t total);
    // The start-up's call through the scene's instance: removes the view (none: nothing happens).
    static void LoadAllSuccessOfScene();

    void SetTotalAssetDownload(int32_t total) { totalDownload = total; }
    void SetProgress(float progress) { currentprogress = progress; }
    void LoadAssetSuccess() { totalProgress += 1; }
    void LoadAllSuccess();

    int32_t totalDownload = 0;
    float currentprogress = 0;
    float totalProgress = 0;

    std::string TypeName() const override { return "ProgressUI"; }

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Text* info = nullptr;
};

}  // namespace Vantora

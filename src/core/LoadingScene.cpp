/*
 * Shows a made-up progress value while the engine loads the scene. Load polls the operation once a
 * frame, and the random steps in _percent have no link to how much is really loaded.
 */
#include "core/LoadingScene.h"

#include "core/VerrinLocalization.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/assets/SceneManager.h"

void LoadingScene::LoadScene(const std::string& level) {
    GetGameObject()->SetActive(true);
    if (auto* bar = LoadingBar.Get()) bar->GetGameObject()->SetActive(true);
    if (auto* text = TxtPercent.Get()) text->GetGameObject()->SetActive(true);
    _percent = 0;
    // A coroutine needs an active object, so under an inactive parent the load is not started at
    // all.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(Load(level));
}

void LoadingScene::ShowProgress() {
    if (auto* text = TxtPercent.Get())
        text->SetText(VerrinLocalization::GetTranslationText("app004") + std::to_string(static_cast<int>(_percent * 100)) + "%");
    if (auto* bar = LoadingBar.Get()) bar->SetFillAmount(_percent);
}

Platform::Routine LoadingScene::Load(std::string level) {
    ShowProgress();
    Platform::AsyncOperation load = Platform::SceneManager::Current().LoadSceneAsync(level);
    for (;;) {
        co_await Platform::NextFrame();
        if (load.IsDone()) {
            GetGameObject()->SetActive(false);
            co_return;
        }
        if (_percent < 0.8f) _percent += Platform::Random::Range(0.1f, 0.3f);
        // A step from 0.79 can reach 1.09, which is cut to 1 before it is shown.
        if (_percent > 1) _percent = 1;
        ShowProgress();
    }
}

/*
 * Loads the sound bundle of a theme and restarts the sounds that were already playing without it.
 * Place sets the canvas name, and Start either marks a bundle the registry already holds or runs
 * Load, which downloads it with retries. Both successful ways go through MarkLoaded.
 */
#include "slots/engine/multislot/SlotThemeSoundBundle.h"

#include <memory>
#include <string>
#include <vector>

#include "core/appcore/AssetBundleManager.h"
#include "core/appcore/GameManager.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "slots/engine/multislot/MultiSlotManager.h"

SlotThemeSoundBundle* SlotThemeSoundBundle::Place(const std::string& canvasName) {
    auto* bundle = Platform::GameObject::Create("ThemeSoundBundle")->AddComponent<SlotThemeSoundBundle>();
    // Start builds the bundle's address from this name, so it has to be set before Start runs.
    bundle->CanvasName = canvasName;
    return bundle;
}

void SlotThemeSoundBundle::MarkLoaded() {
    // The flag is set before the child is created, so code that finds the child also sees Loaded()
    // return true.
    _loaded = true;
    Platform::GameObject::Create(LoadedMark, GetGameObject());
}

void SlotThemeSoundBundle::Start() {
    if (!AssetBundleManager::IsCacheReady() || !GameManager::DomainInfo()) return;
    const std::string url = MultiSlotManager::GameBundleUrl(CanvasName);
    if (AssetBundleManager::GetAssetBundle(url)) {
        MarkLoaded();
        return;
    }
    StartCoroutine(Load(url));
}

// The address is taken by value because the coroutine outlives the local string in Start.
Platform::Routine SlotThemeSoundBundle::Load(std::string url) {
    // With 3 attempts there are at most two waits, 4 s in all besides the downloads; a third
    // failure ends the routine unmarked.
    for (int attempt = 1;; ++attempt) {
        co_await AssetBundleManager::DownloadAssetBundle(url, MultiSlotManager::GameBundleHash(CanvasName));
        if (AssetBundleManager::GetAssetBundle(url)) break;
        if (attempt == Attempts) co_return;  // each failed download logged why; the theme plays silent
        co_await Platform::WaitForSeconds(RetrySeconds);
    }
    MarkLoaded();
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    // The shared pointer keeps the bundle alive while its resources are looked up.
    const std::shared_ptr<Platform::AssetBundle> bundle = AssetBundleManager::GetAssetBundle(url);
    if (!engine || !bundle) co_return;
    // Only the sources playing a sound of this bundle: what else plays (a call's ring) is heard already.
    auto ofBundle = [&bundle](const Platform::AudioSource& source) {
        const Platform::AudioClipPtr& clip = source.Clip();
        if (!clip) return false;
        for (const char* folder : {Platform::Audio::SoundLibrary::SoundFolder, Platform::Audio::SoundLibrary::MusicFolder})
            if (bundle->FindResource(std::string(folder) + "/" + clip->name)) return true;
        return false;
    };
    // The matches are gathered before any source is restarted, so restarting cannot affect which
    // ones are picked.
    std::vector<Platform::AudioSource*> playing;
    for (Platform::AudioSource* source : engine->FindObjectsOfType<Platform::AudioSource>())
        if (source->IsPlaying() && ofBundle(*source)) playing.push_back(source);
    for (Platform::AudioSource* source : playing) {
        source->Stop();
        source->Play();
    }
}

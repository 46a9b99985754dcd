#pragma once
// SoundLibrary: the decoded sounds behind the clips scene builders register by name and length.
// A clip "<name>" sounds as the "audio" resource "Sounds/<name>" or "Music/<name>" of a loaded
// bundle, else as the WAV file Sounds/<name>.wav or Music/<name>.wav of the asset folder (the app
// package). A "Music/" sound is a loop: it starts again until its clip's track ends, so a long
// track is carried as a short loop. Sounds are decoded once and kept while their bundle stays
// loaded. A clip with no sound, or whose sound does not decode, is
// logged once and plays silent (its voice still runs for the clip's length).

#include <map>
#include <memory>
#include <set>
#include <string>

#include <optional>

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"

namespace Platform {
class AssetBundle;
class Engine;
}  // namespace Platform

namespace Platform::Audio {

class SoundLibrary {
public:
    static constexpr const char* ResourceType = "audio";
    static constexpr const char* SoundFolder = "Sounds";
    static constexpr const char* MusicFolder = "Music";

    // Makes the engine's audio mixer play the library's sounds for sample-less clips.
    static void Install(Engine& engine);

    explicit SoundLibrary(Engine& engine) : engine_(engine) {}
    // The sound for `clip`; null when there is none.
    AudioMixer::FoundSound Find(const AudioClip& clip);

    // Decodes WAV bytes into a clip named `name`; null (the reason in `error`) when they do not decode.
    static AudioClipPtr Decode(const std::string& name, const std::string& bytes, std::string* error);

private:
    struct Kept {
        std::weak_ptr<AssetBundle> bundle;  // empty for the asset folder's
        bool fromFolder = false;
        AudioMixer::FoundSound found;       // a null sound: it did not decode
    };
    std::optional<AudioMixer::FoundSound> FromFolder(const std::string& name);
    void SayOnce(const std::string& name, const std::string& line, bool warning);

    Engine& engine_;
    std::map<std::string, Kept> kept_;
    std::set<std::string> notInFolder_;
    std::set<std::string> said_;
};

}  // namespace Platform::Audio

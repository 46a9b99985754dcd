/*
 * Answers the audio mixer when it asks what a named clip sounds like. Find goes through the kept
 * results, then the loaded bundles, then the asset folder, and Decode turns the WAV bytes it meets
 * into a clip. Failed decodes are remembered as well as good ones, and names absent from the
 * folder are noted separately. None of this takes a lock, so calls to Find must not overlap.
 */
#include "platform/audio/SoundLibrary.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string_view>

#include "platform/audio/WavFile.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Platform::Audio {

namespace {

// Clip names become one file name: letters, digits and a few marks, nothing that leaves the folder.
bool SafeName(const std::string& name) {
    // Refusing a leading dot rules out ".."; a separator, as in "a/b", fails the character test
    // below.
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ',' || c == ' ')) return false;
    return true;
}

}  // namespace

void SoundLibrary::Install(Engine& engine) {
    auto library = std::make_shared<SoundLibrary>(engine);
    // The lambda's shared_ptr keeps the library alive as long as the finder exists. The library
    // holds the engine by reference, so the engine must outlive it.
    engine.Service<AudioMixer>().SetSoundFinder([library](const AudioClip& clip) { return library->Find(clip); });
}

AudioClipPtr SoundLibrary::Decode(const std::string& name, const std::string& bytes, std::string* error) {
    auto wav = WavFile::Parse(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
    if (!wav) return nullptr;
    // Parse accepts an empty data chunk, so a well-formed file can still reach this point without
    // samples.
    if (wav->channels <= 0 || wav->sampleRate <= 0 || wav->samples.empty()) {
        if (error) *error = "no samples";
        return nullptr;
    }
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->frequency = wav->sampleRate;
    c->channels = wav->channels;
    c->length = static_cast<float>(wav->Seconds());
    c->samples = std::move(wav->samples);
    return c;
}

void SoundLibrary::SayOnce(const std::string& name, const std::string& line, bool warning) {
    // The name alone is the key: after its first message, a clip logs nothing more, whatever the
    // later reason.
    if (!said_.insert(name).second) return;
    if (warning) Log::Warning(line);
    else Log::Info(line);
}

AudioMixer::FoundSound SoundLibrary::Find(const AudioClip& clip) {
    const std::string& name = clip.name;
    if (auto it = kept_.find(name); it != kept_.end()) {
        auto bundle = it->second.bundle.lock();
        // A folder entry stays for good. A bundle entry counts only while its bundle exists and is
        // loaded; otherwise it is dropped and the search starts again.
        if (it->second.fromFolder || (bundle && bundle->IsLoaded())) return it->second.found;
        kept_.erase(it);
    }
    for (const auto& bundle : AssetBundle::LoadedBundles()) {
        for (const char* folder : {SoundFolder, MusicFolder}) {
            const BundleResource* r = bundle->FindResource(std::string(folder) + "/" + name);
            if (!r || r->type != ResourceType) continue;
            std::string error;
            AudioMixer::FoundSound found{Decode(name, r->data, &error), std::string_view(folder) == MusicFolder};
            if (!found.sound)
                SayOnce(name, "sound: clip '" + name + "' of bundle '" + bundle->Name() + "' does not decode (" + error + "); it plays silent", true);
            // Kept even when the sound is null, so a broken resource is not decoded on every call.
            kept_[name] = {bundle, false, found};
            return found;
        }
    }
    if (auto found = FromFolder(name)) return *found;
    // A miss is not put in kept_, so a bundle loaded later can still supply the sound.
    SayOnce(name, "sound: no sound for clip '" + name + "'; it plays silent", false);
    return {};
}

std::optional<AudioMixer::FoundSound> SoundLibrary::FromFolder(const std::string& name) {
    if (!SafeName(name) || notInFolder_.count(name)) return std::nullopt;
    for (const char* folder : {SoundFolder, MusicFolder}) {
        const std::filesystem::path file = engine_.Service<Resources>().AssetRoot() / folder / (name + ".wav");
        // With an error code, a missing file is a plain miss instead of an exception.
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        // A file over the limit is treated like a missing one, and the next folder is tried.
        if (ec || size > WavFile::kMaxFileBytes) continue;
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        AudioMixer::FoundSound found{Decode(name, bytes, &error), std::string_view(folder) == MusicFolder};
        if (!found.sound) SayOnce(name, "sound: " + file.string() + " does not decode (" + error + "); it plays silent", true);
        kept_[name] = {{}, true, found};
        return found;
    }
    // Later calls skip the disk for this name, so a file added afterwards is not noticed.
    notInFolder_.insert(name);
    return std::nullopt;
}

}  // namespace Platform::Audio

#pragma once
// SlotThemeSounds<Self, Sound>: a first-family theme's sound bank: one source per sound of the
// theme's list, muted or unmuted together; a sound the layout lacks is simply not played. Self
// names each sound (Self::Name) for the screen's dump, and is the bank's one instance.

#include <map>
#include <string>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

template <class Self, class Sound>
class SlotThemeSounds : public Platform::Component {
public:
    static inline Platform::Handle<Self> Instance;

    std::map<Sound, Platform::Handle<Platform::AudioSource>> Sources;
    std::string LastPlayed;  // the name of the last sound asked for

    static void Play(Sound sound) {
        Self* self = Instance.Get();
        if (!self) return;
        self->LastPlayed = Self::Name(sound);
        auto it = self->Sources.find(sound);
        if (it == self->Sources.end()) return;
        if (Platform::AudioSource* source = it->second.Get()) source->Play();
    }
    void OffSound(bool state) {
        _muted = state;
        for (auto& [sound, handle] : Sources)
            if (Platform::AudioSource* source = handle.Get()) source->SetMute(state);
    }
    bool Muted() const { return _muted; }
    // The theme's sources under `parent`, one a sound up to `last`, each playing the clip
    // "<prefix><name>" (the bundle's sound of that name); the music loops, and starts with the
    // scene when `musicOnAwake`.
    void AddSources(Platform::GameObject* parent, const std::string& prefix, Sound last, Sound music, bool musicOnAwake) {
        for (int i = 0; i <= static_cast<int>(last); ++i) {
            const auto sound = static_cast<Sound>(i);
            auto* source = Platform::GameObject::Create(Self::Name(sound), parent)->template AddComponent<Platform::AudioSource>();
            source->SetPlayOnAwake(sound == music && musicOnAwake);
            source->SetLoop(sound == music);
            source->SetClip(Platform::AudioClip::Make(prefix + Self::Name(sound), sound == music ? 60.f : 3.f));
            if (source->PlayOnAwake() && source->IsActiveAndEnabled()) source->Play();
            Sources[sound] = Platform::Handle<Platform::AudioSource>(source);
        }
    }

    std::string Describe() const override { return "last=" + LastPlayed + (_muted ? " muted" : ""); }
    std::string TypeName() const override { return "SoundManager"; }

protected:
    void OnEnable() override {
        if (!Instance) Instance = Platform::Handle<Self>(static_cast<Self*>(this));
    }

private:
    bool _muted = false;
};

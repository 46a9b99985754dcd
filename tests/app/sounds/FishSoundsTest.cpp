// The second fish game's table heard through a sound device: the file backend writes the mix to a
// WAV while the table plays the program's own sounds; the gun is heard within 100 ms of the shot,
// and nothing after the player's sound switch is off.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "TableRoomFixture.h"
#include "fish_b/views/scene/AudioManager.h"
#include "platform/audio/DeviceAudioSink.h"
#include "platform/audio/FileAudioDevice.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioMixer.h"

namespace FishBTable {
namespace {

using namespace Platform::Audio;

class FishSoundsTest : public TableRoomFixture {
protected:
    FishSoundsTest() : TableRoomFixture({Vantora::Testing::Player("other", 3, 8000)}) {
        engine.Service<Platform::Resources>().SetAssetRoot(PORTAL_SOURCE_DIR "/assets");
        SoundLibrary::Install(engine);
        FileAudioDevice::Options options;
        options.outputWav = wav;
        options.realtime = false;
        device = std::make_shared<FileAudioDevice>(options);
        Platform::AudioMixer::Current().SetSink(std::make_shared<DeviceAudioSink>(device));
        loader->GetComponent<Vantora::LoadResource>()->bundleClips = Vantora::VantoraAssets::ClipPaths();
        audio = Vantora::AudioManager::Build(GameObject::Create("Scene"));
        if (audio->GetBoolPlayMusic()) audio->ChangeStatusPlayMusic();  // the shots alone
        Run(0.3);
    }
    ~FishSoundsTest() override { std::filesystem::remove(wav); }
    // Frames and audio periods in step.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            Step(1.0 / 60);
            device->Advance(std::chrono::microseconds(16667));
        }
    }
    double Now() const { return static_cast<double>(device->OutputFrames()) / 48000; }
    float Rms(const WavData& w, double from, double to) const {
        const size_t a = static_cast<size_t>(from * 48000) * 2, b = std::min(w.samples.size(), static_cast<size_t>(to * 48000) * 2);
        double s = 0;
        for (size_t i = a; i < b; ++i) s += double(w.samples[i]) * w.samples[i];
        return b > a ? static_cast<float>(std::sqrt(s / static_cast<double>(b - a))) : 0.f;
    }

    std::string wav = (std::filesystem::temp_directory_path() / ("fish-sounds-" + std::to_string(::getpid()) + ".wav")).string();
    std::shared_ptr<FileAudioDevice> device;
    Vantora::AudioManager* audio = nullptr;
};

TEST_F(FishSoundsTest, TheGunIsHeardAtTheShotAndNotWithTheSoundSwitchOff) {
    const double quiet = Now();
    Run(0.3);
    const double shot = Now();
    logic->mainActor->ChangeGun(1);
    logic->mainActor->Shot(Vantora::TYPE_SHOT::NORMAL, {0, 100}, 3);
    Run(0.6);
    audio->ChangeStatusPlaySound();  // the player's sound switch off
    ASSERT_FALSE(audio->GetBoolPlaySound());
    Run(0.3);
    const double off = Now();
    logic->mainActor->Shot(Vantora::TYPE_SHOT::NORMAL, {0, 100}, 4);
    Run(0.6);

    device->Shutdown();
    auto w = WavFile::Read(wav, nullptr);
    ASSERT_TRUE(w);
    EXPECT_LT(Rms(*w, quiet, shot), 1e-4);
    EXPECT_GT(Rms(*w, shot, shot + 0.1), 0.02) << "the gun within 100 ms of the shot";
    EXPECT_LT(Rms(*w, off, off + 0.6), 1e-4) << "the sound switch is off";
}

}  // namespace
}  // namespace FishBTable

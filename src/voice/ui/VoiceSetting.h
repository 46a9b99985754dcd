#pragma once
// VoiceSetting: the voice settings panel: how the microphone sends (always, by loudness with a
// threshold slider, or while the hold-to-talk button is held), and the player's own voice (talk)
// and the others' voices (listen) switched on and off. It drives the voice-chat manager's
// microphone and the manager's mute and deafen, and its talk and listen buttons show the
// manager's switches (the conversation's microphone toggle changes the same talk switch).

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

class EventButton;
namespace Voice {
class MumbleMicrophone;
}

class VoiceSetting : public Platform::Component {
public:
    Platform::Handle<Platform::Button> BtnVoiceSetting;
    Platform::Handle<Platform::GameObject> PanelSetting, PanelPushToTalk, PanelAmplitude;
    Platform::Handle<EventButton> BtnHoldToTalk;
    Platform::Handle<Platform::GameObject> PushEffect;
    Platform::Handle<Platform::Button> BtnPushToTalk, BtnAlwaysSend, BtnAmplitude, BtnClose, BtnTalkOn, BtnTalkOff,
        BtnVoiceOn, BtnVoiceOff;
    Platform::Handle<Platform::Slider> SliderAmplitude;
    Platform::Handle<Platform::Text> TxtAmplitudeValue;

    void Show();
    void OnClickClose();
    void OnClickPushToTalk();
    void OnClickAlwaysSend();
    void OnClickAmplitude();
    void OnSliderChanged(float value);
    void OnClickTalk(bool isTalk);
    void OnClickVoice(bool isVoice);
    void PushToTalkDown();
    void PushToTalkUp();

    std::string TypeName() const override { return "VoiceSetting"; }

protected:
    void Start() override;

private:
    static Voice::MumbleMicrophone* Microphone();
    // The talk and listen pairs show the manager's switches.
    void ShowSwitches();

    bool _isShow = false;
};

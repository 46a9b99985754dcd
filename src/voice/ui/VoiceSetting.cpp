/*
 * Drives the voice settings panel: it picks how the microphone sends (always, push to talk, or by
 * amplitude), sets the amplitude threshold and switches talking and listening. Start shows the
 * panel matching the microphone's current mode and connects the controls; after that, everything
 * runs from button, slider and manager events. Mode and threshold go straight to the microphone,
 * while the talk and listen switches go through VChatManager and are then read back. The manager
 * holds the switch state, so no copy of it is kept here.
 */
#include "voice/ui/VoiceSetting.h"

#include <sstream>

#include "lobby/EventButton.h"
#include "lobby/LayoutKit.h"
#include "voice/MumbleMicrophone.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"

using MicType = Voice::MumbleMicrophone::MicType;

// Looked up afresh on each use and null when there is no manager or it has no microphone, so
// callers must test the result.
Voice::MumbleMicrophone* VoiceSetting::Microphone() {
    auto* m = VChatManager::Instance.Get();
    return m ? m->MyMumbleMic.Get() : nullptr;
}

void VoiceSetting::Start() {
    if (auto* mic = Microphone()) {
        switch (mic->VoiceSendingType) {
            case MicType::AlwaysSend:
                ChatUi::Show(PanelPushToTalk.Get(), false);
                ChatUi::Show(PanelAmplitude.Get(), false);
                break;
            case MicType::PushToTalk:
                ChatUi::Show(PanelPushToTalk.Get(), true);
                ChatUi::Show(PanelAmplitude.Get(), false);
                break;
            case MicType::Amplitude:
                ChatUi::Show(PanelAmplitude.Get(), true);
                ChatUi::Show(PanelPushToTalk.Get(), false);
                break;
            // Neither mode panel is touched here, so both keep the visibility they already had.
            case MicType::MethodBased: break;
        }
    }
    using LayoutKit::Bind;
    Bind(this, BtnVoiceSetting, &VoiceSetting::Show);
    Bind(this, BtnPushToTalk, &VoiceSetting::OnClickPushToTalk);
    Bind(this, BtnAmplitude, &VoiceSetting::OnClickAmplitude);
    Bind(this, BtnAlwaysSend, &VoiceSetting::OnClickAlwaysSend);
    Bind(this, BtnClose, &VoiceSetting::OnClickClose);
    auto bindSwitch = [this](const Platform::Handle<Platform::Button>& button, void (VoiceSetting::*action)(bool), bool on) {
        // The listener outlives this local lambda, so action and on are captured by value.
        if (auto* b = button.Get()) b->OnClick().AddListener(this, [this, action, on] { (this->*action)(on); });
    };
    // The shown button of a pair is the state; pressing it switches to the other.
    bindSwitch(BtnTalkOn, &VoiceSetting::OnClickTalk, false);
    bindSwitch(BtnTalkOff, &VoiceSetting::OnClickTalk, true);
    bindSwitch(BtnVoiceOn, &VoiceSetting::OnClickVoice, false);
    bindSwitch(BtnVoiceOff, &VoiceSetting::OnClickVoice, true);
    // Redraws the buttons when the manager reports a change that did not come from this panel.
    // Without a manager at this point, nothing is subscribed.
    if (auto* m = VChatManager::Instance.Get()) m->AudioSwitchesChanged.Subscribe(this, [this] { ShowSwitches(); });
    ShowSwitches();
    if (auto* slider = SliderAmplitude.Get())
        slider->OnValueChanged().AddListener(this, [this](float value) { OnSliderChanged(value); });
    // Talking lasts as long as the button is held, so both the press and the release are needed,
    // not a click.
    if (auto* hold = BtnHoldToTalk.Get()) {
        hold->OnBtnDown.Subscribe(this, [this] { PushToTalkDown(); });
        hold->OnBtnUp.Subscribe(this, [this] { PushToTalkUp(); });
    }
}

void VoiceSetting::Show() {
    _isShow = true;
    ChatUi::Show(PanelSetting.Get(), true);
    ChatUi::Show(PanelPushToTalk.Get(), false);
    ChatUi::Show(PanelAmplitude.Get(), false);
}

void VoiceSetting::OnClickClose() {
    ChatUi::Show(PanelSetting.Get(), false);
    _isShow = false;
}

void VoiceSetting::OnClickPushToTalk() {
    ChatUi::Show(PanelPushToTalk.Get(), true);
    ChatUi::Show(PanelSetting.Get(), false);
    ChatUi::Show(PanelAmplitude.Get(), false);
    // Without a microphone the panels still switch, but no mode is set.
    if (auto* mic = Microphone()) mic->SetVoiceType(MicType::PushToTalk);
}

void VoiceSetting::OnClickAlwaysSend() {
    ChatUi::Show(PanelPushToTalk.Get(), false);
    ChatUi::Show(PanelAmplitude.Get(), false);
    ChatUi::Show(PanelSetting.Get(), false);
    if (auto* mic = Microphone()) mic->SetVoiceType(MicType::AlwaysSend);
}

void VoiceSetting::OnClickAmplitude() {
    ChatUi::Show(PanelPushToTalk.Get(), false);
    ChatUi::Show(PanelSetting.Get(), false);
    ChatUi::Show(PanelAmplitude.Get(), true);
    if (auto* mic = Microphone()) mic->SetVoiceType(MicType::Amplitude);
}

void VoiceSetting::OnSliderChanged(float value) {
    std::ostringstream text;
    // Default stream formatting keeps up to six significant digits: 0.25 shows as "0.25".
    text << value;
    if (TxtAmplitudeValue) TxtAmplitudeValue->SetText(text.str());
    if (auto* mic = Microphone()) mic->MinAmplitude = value;
}

void VoiceSetting::OnClickTalk(bool isTalk) {
    if (auto* m = VChatManager::Instance.Get()) m->OnOffTalk(isTalk);
    // Redraws from the manager's state, not from isTalk, so the buttons show what actually took
    // effect.
    ShowSwitches();
}

void VoiceSetting::OnClickVoice(bool isVoice) {
    if (auto* m = VChatManager::Instance.Get()) m->OnOffVoice(isVoice);
    ShowSwitches();
}

void VoiceSetting::ShowSwitches() {
    auto* m = VChatManager::Instance.Get();
    // Without a manager both count as on. With TalkOn() false and ListenOn() true, BtnTalkOff and
    // BtnVoiceOn are shown and their partners hidden.
    const bool talk = !m || m->TalkOn(), listen = !m || m->ListenOn();
    ChatUi::Show(BtnTalkOn.Get(), talk);
    ChatUi::Show(BtnTalkOff.Get(), !talk);
    ChatUi::Show(BtnVoiceOn.Get(), listen);
    ChatUi::Show(BtnVoiceOff.Get(), !listen);
}

void VoiceSetting::PushToTalkDown() {
    if (auto* mic = Microphone()) mic->SetPushToTalkStart(true);
}

void VoiceSetting::PushToTalkUp() {
    if (auto* mic = Microphone()) mic->SetPushToTalkStart(false);
}

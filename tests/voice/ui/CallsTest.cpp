// Calls in a private conversation, on the manual clock: the call rows in their order (outgoing or
// incoming, then in progress with its running clock, then finished with the duration and end
// time), the stop button's modes, the call sounds and the admin conversation that cannot call.

#include "ChatWindowFixture.h"

#include <unistd.h>

#include <filesystem>

#include "platform/audio/FileAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/ui/Toggle.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "voice/chat/VChatSound.h"
#include "voice/ui/CallRow.h"
#include "voice/ui/CallStopedElement.h"
#include "voice/ui/CallingElement.h"
#include "voice/ui/PanelCalling.h"
#include "voice/ui/VoiceSetting.h"
#include "voice/MumbleMicrophone.h"
#include "lobby/EventButton.h"

namespace ChatWindowTest {
namespace {

class CallsTest : public ChatWindowFixture {
protected:
    void SetUp() override {
        ChatWindowFixture::SetUp();
        sound = manager->GetGameObject()->AddComponent<VChatSound>();
        manager->Sound = sound;
        // 21:07 on 27 December 2026, local time, as the finished row writes it.
        std::tm local{};
        local.tm_year = 126, local.tm_mon = 11, local.tm_mday = 27, local.tm_hour = 21, local.tm_min = 7;
        local.tm_isdst = -1;
        const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
        manager->Now = [when] { return when; };
        window->OnClickOpenChat();
        window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "bob", "Bob", 0), false, false, nullptr);
        view = window->CurrentChatBox();
        ASSERT_NE(view, nullptr);
    }
    // The shown call rows of the view, in order: their kind and title (and the finished row's
    // duration and time, the running row's clock).
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (auto* row : view->GetGameObject()->GetComponentsInChildren<CallRow>(true)) {
            if (!row->GetGameObject()->ActiveSelf()) continue;
            std::string line = row->TypeName() + " " + row->Title();
            if (auto* done = dynamic_cast<CallStopedElement*>(row)) line += " " + done->Duration() + " " + done->EndTime();
            if (auto* running = dynamic_cast<CallingElement*>(row)) line += " " + running->TimeText();
            out.push_back(line);
        }
        return out;
    }
    bool Shown(const char* path) const { return window->GetGameObject()->Find(path)->ActiveSelf(); }
    // The callee's yes, as the voice server relays it: the manager moves into the call and has the
    // window show it.
    void Accepted() {
        MumbleProto::UserCall yes;
        yes.set_status(static_cast<uint32_t>(VChatManager::CallStatus::CALL_YES));
        yes.set_channel_id(5);
        manager->ReceiveCallResponse(yes);
    }

    VChatSound* sound = nullptr;
    ChatBox* view = nullptr;
};

TEST_F(CallsTest, ACallRunsFromTheOutgoingRowThroughItsClockToTheFinishedRow) {
    const std::string done = VerrinLocalization::GetTranslationText("vc28");
    window->OnClickCall();
    EXPECT_EQ(window->EventOfStopBtn, VChatUIManager::EventStopBtn::Cancel);
    EXPECT_EQ(Rows(), std::vector<std::string>{"CallToElement " + Utils::FormatPhrase("vc36", {"Bob"})});
    EXPECT_EQ(sound->Playing(), VChatSound::Tone::Calling);
    EXPECT_FALSE(Shown("Container/Chat/BtnCall"));
    EXPECT_TRUE(Shown("Container/Chat/BtnStopCall"));

    // Accepted: the outgoing row gives way to the running one; the tone stops.
    ASSERT_TRUE(manager->IsCall());
    Accepted();
    EXPECT_EQ(window->EventOfStopBtn, VChatUIManager::EventStopBtn::StopCall);
    EXPECT_EQ(sound->Playing(), VChatSound::Tone::None);
    RunFor(75.05, 0.05);
    const auto running = Rows();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].substr(0, 15), "CallingElement ");
    EXPECT_TRUE(running[0].ends_with(" 00:01:15")) << running[0];
    EXPECT_EQ(manager->TimeCall, "00:01:15");

    // Hung up: the finished row shows the duration and a 24-hour end time; TimeCall starts over.
    window->OnClickCallStop();
    EXPECT_FALSE(manager->IsCall());
    EXPECT_EQ(Rows(), std::vector<std::string>{"CallStopedElement " + done + " 00:01:15 21:07 27/12/2026"});
    EXPECT_EQ(manager->TimeCall, "00:00:00");
    EXPECT_EQ(window->EventOfStopBtn, VChatUIManager::EventStopBtn::None);
    EXPECT_TRUE(Shown("Container/Chat/BtnCall"));
    EXPECT_FALSE(Shown("Container/Chat/BtnStopCall"));

    // A cancelled call: the stop button ends it at once with a finished row of 00:00:00.
    window->OnClickCall();
    window->OnClickCallStop();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], "CallStopedElement " + done + " 00:00:00 21:07 27/12/2026");
    EXPECT_EQ(sound->Playing(), VChatSound::Tone::None);
    // With no call the stop button does nothing.
    window->OnClickCallStop();
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(CallsTest, TheMicrophoneRecordsOnlyWhileACallRuns) {
    const auto wav = std::filesystem::temp_directory_path() / ("calls-mic-" + std::to_string(getpid()) + ".wav");
    Platform::Audio::WavFile::Write(wav.string(), {16000, 1, std::vector<float>(16000, 0.f)}, nullptr);
    Platform::Audio::FileAudioDevice::Options options;
    options.microphoneWav = wav.string();
    options.realtime = false;
    auto* mic = manager->GetGameObject()->AddComponent<Voice::MumbleMicrophone>();
    mic->SetDevice(std::make_shared<Platform::Audio::FileAudioDevice>(options));
    manager->MyMumbleMic = mic;
    window->OnClickCall();
    EXPECT_FALSE(mic->IsRecording()) << "ringing out: not yet";
    Accepted();
    EXPECT_TRUE(mic->IsRecording());
    window->OnClickCallStop();
    EXPECT_FALSE(mic->IsRecording());
    std::filesystem::remove(wav);
}

TEST_F(CallsTest, TheRunningClockStopsWithItsStopButton) {
    window->OnClickCall();
    Accepted();
    RunFor(3.05, 0.05);
    auto* running = view->GetGameObject()->GetComponentInChildren<CallingElement>();
    ASSERT_NE(running, nullptr);
    running->OnClickStopCall();  // the window's stop: the call ends with its duration
    EXPECT_EQ(Rows().back().substr(0, 17), "CallStopedElement");
    EXPECT_NE(Rows().back().find(" 00:00:03 "), std::string::npos) << Rows().back();
    RunFor(2);
    EXPECT_EQ(manager->TimeCall, "00:00:00");
}

TEST_F(CallsTest, AnIncomingCallRingsWithItsRowAndAnAdminConversationCannotCall) {
    window->ShowCallFrom(0, Partner(3, "ann", "Ann", 0));
    view = window->ChatBoxOf("3|ann");  // Ann's conversation holds the call; Bob's stays open
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(sound->Playing(), VChatSound::Tone::Ringing);
    EXPECT_EQ(Rows(), std::vector<std::string>{"CallFromElement " + Utils::FormatPhrase("vc54", {"Ann"})});

    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "bob", "Bob", 0), false, false, nullptr);
    view = window->CurrentChatBox();
    manager->ChatType = VChatManager::EChatType::Admin;
    sound->StopSound();
    window->OnClickCall();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(sound->Playing(), VChatSound::Tone::None);
    EXPECT_EQ(window->EventOfStopBtn, VChatUIManager::EventStopBtn::None);
}

TEST_F(CallsTest, TheCallingOverlayCountsDownAndItsBusyStateEndsAfterThreeSeconds) {
    auto* overlay = window->GetGameObject()->Find("PanelCalling")->GetComponent<PanelCalling>();
    ASSERT_NE(overlay, nullptr);
    overlay->GetGameObject()->SetActive(true);
    Step();
    overlay->ShowCallingTo("Bob");
    EXPECT_EQ(overlay->TxtCallTo->GetText(), "Bob");
    RunFor(5.05, 0.05);
    EXPECT_FLOAT_EQ(overlay->TimeLeft(), 15);
    // Busy: the calling-to panel goes, the busy one shows and closes itself 3 s later, reporting
    // the time-out (the window's stop mode is reset by it).
    window->EventOfStopBtn = VChatUIManager::EventStopBtn::Cancel;
    overlay->ShowCallBusy();
    EXPECT_FALSE(overlay->PanelCallingTo->ActiveSelf());
    EXPECT_TRUE(overlay->PanelBusy->ActiveSelf());
    RunFor(2.9, 0.05);
    EXPECT_TRUE(overlay->PanelBusy->ActiveSelf());
    RunFor(0.2, 0.05);
    EXPECT_FALSE(overlay->PanelBusy->ActiveSelf());
    EXPECT_EQ(window->EventOfStopBtn, VChatUIManager::EventStopBtn::None);
    // Hiding stops the countdown.
    overlay->ShowCallingFrom("Ann");
    overlay->HideCallingFrom();
    window->EventOfStopBtn = VChatUIManager::EventStopBtn::Cancel;
    RunFor(21);
    EXPECT_EQ(window->EventOfStopBtn, VChatUIManager::EventStopBtn::Cancel);
}

TEST_F(CallsTest, VoiceSettingsDriveTheMicrophone) {
    auto* mic = manager->GetGameObject()->AddComponent<Voice::MumbleMicrophone>();
    manager->MyMumbleMic = mic;
    mic->VoiceSendingType = Voice::MumbleMicrophone::MicType::Amplitude;
    auto* setting = window->GetGameObject()->Find("Container/VoiceSetting")->GetComponent<VoiceSetting>();
    ASSERT_NE(setting, nullptr);
    // A fresh panel shows the microphone's own mode.
    Step();  // the panel starts
    auto shown = [&] {
        std::string out;
        for (auto* panel : {&setting->PanelSetting, &setting->PanelPushToTalk, &setting->PanelAmplitude})
            out += (*panel)->ActiveSelf() ? (*panel)->Name() + " " : "";
        return out;
    };
    EXPECT_EQ(shown(), "PanelAmplitude ");

    setting->BtnVoiceSetting->OnClick().Invoke();
    EXPECT_EQ(shown(), "PanelSetting ");
    setting->BtnAlwaysSend->OnClick().Invoke();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(mic->VoiceSendingType, Voice::MumbleMicrophone::MicType::AlwaysSend);
    setting->BtnVoiceSetting->OnClick().Invoke();
    setting->BtnAmplitude->OnClick().Invoke();
    EXPECT_EQ(shown(), "PanelAmplitude ");
    setting->SliderAmplitude->SetValue(0.05f);
    EXPECT_EQ(setting->TxtAmplitudeValue->GetText(), "0.05");
    EXPECT_FLOAT_EQ(mic->MinAmplitude, 0.05f);
    setting->BtnVoiceSetting->OnClick().Invoke();
    setting->BtnPushToTalk->OnClick().Invoke();
    EXPECT_EQ(shown(), "PanelPushToTalk ");
    Platform::PointerEventData press;
    setting->BtnHoldToTalk->OnPointerDown(press);
    EXPECT_TRUE(mic->PushToTalkHeld());
    setting->BtnHoldToTalk->OnPointerUp(press);
    EXPECT_FALSE(mic->PushToTalkHeld());

    // Talk off shows the talk-off button; on again reverses it.
    setting->BtnTalkOn->OnClick().Invoke();
    EXPECT_FALSE(setting->BtnTalkOn->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(setting->BtnTalkOff->GetGameObject()->ActiveSelf());
    setting->BtnTalkOff->OnClick().Invoke();
    EXPECT_TRUE(setting->BtnTalkOn->GetGameObject()->ActiveSelf());
    setting->BtnVoiceOn->OnClick().Invoke();
    EXPECT_TRUE(setting->BtnVoiceOff->GetGameObject()->ActiveSelf());
}

// The talk switch is one state: the conversation's microphone toggle and the settings' talk pair
// show it wherever it was pressed, and the voice client sends by it, on a new connection too.
TEST_F(CallsTest, TheTalkSwitchIsOneStateForBothButtonsAndTheVoiceClient) {
    auto* setting = window->GetGameObject()->Find("Container/VoiceSetting")->GetComponent<VoiceSetting>();
    auto* toggle = window->GetGameObject()->Find("Container/Chat/ToggleMic")->GetComponent<Platform::Toggle>();
    ASSERT_NE(setting, nullptr);
    ASSERT_NE(toggle, nullptr);
    Step();  // the settings start
    // Our own user as the voice server syncs it.
    auto connect = [&] {
        MumbleProto::UserState ours;
        ours.set_session(9), ours.set_name("3|me"), ours.set_user_id(1);
        manager->Client()->AddUser(ours);
        MumbleProto::ServerSync sync;
        sync.set_session(9);
        manager->Client()->SetServerSync(sync);
        Step();  // the client's news reach the manager
    };
    connect();
    auto muted = [&] { return manager->Client()->OurUserState()->mute(); };
    auto talkShown = [&] {
        return std::string(toggle->IsOn() ? "toggle on" : "toggle off") +
               (setting->BtnTalkOn->GetGameObject()->ActiveSelf() ? ", talk on" : "") +
               (setting->BtnTalkOff->GetGameObject()->ActiveSelf() ? ", talk off" : "");
    };
    ASSERT_EQ(talkShown(), "toggle on, talk on");  // the conversation opened with the microphone on
    EXPECT_FALSE(muted());

    toggle->SetIsOn(false);  // pressed in the conversation
    EXPECT_EQ(talkShown(), "toggle off, talk off");
    EXPECT_FALSE(manager->TalkOn());
    EXPECT_TRUE(muted());
    connect();  // a new connection keeps it
    EXPECT_TRUE(muted());

    setting->BtnTalkOff->OnClick().Invoke();  // pressed in the settings
    EXPECT_EQ(talkShown(), "toggle on, talk on");
    EXPECT_FALSE(muted());
    setting->BtnTalkOn->OnClick().Invoke();
    EXPECT_EQ(talkShown(), "toggle off, talk off");
    EXPECT_TRUE(muted());

    // Listening: the speaker pair and the client's deafen follow the one switch too.
    setting->BtnVoiceOn->OnClick().Invoke();
    EXPECT_TRUE(setting->BtnVoiceOff->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(setting->BtnVoiceOn->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(manager->Client()->OurUserState()->deaf());
    manager->OnOffVoice(true);
    EXPECT_TRUE(setting->BtnVoiceOn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(manager->Client()->OurUserState()->deaf());
}

TEST_F(CallsTest, ACallKeepsItsConversationItsPartnersNameAndItsClockWhileHidden) {
    window->ShowCallFrom(0, Partner(3, "ann", "Ann", 0));
    ChatBox* ann = window->ChatBoxOf("3|ann");
    ASSERT_NE(ann, nullptr);
    // The player looks at Bob's conversation while the call with Ann runs.
    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "bob", "Bob", 0), false, false, nullptr);
    window->ShowCalling("3|ann");  // the voice key, as the manager passes it
    auto rowsOf = [&](ChatBox* box) {
        std::vector<std::string> out;
        for (auto* row : box->GetGameObject()->GetComponentsInChildren<CallRow>(true))
            if (row->GetGameObject()->ActiveSelf()) out.push_back(row->TypeName() + " " + row->Title());
        return out;
    };
    EXPECT_EQ(rowsOf(ann), std::vector<std::string>{"CallingElement " + Utils::FormatPhrase("vc33", {"Ann"})});
    EXPECT_TRUE(rowsOf(view).empty());
    // Minimised for 10 s, then back on Ann's conversation: the clock counted on.
    window->OnClickMinimize();
    RunFor(10.05, 0.05);
    window->OnClickOpenChat();
    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "ann", "Ann", 0), false, false, nullptr);
    RunFor(0.1, 0.05);
    auto* running = ann->GetGameObject()->GetComponentInChildren<CallingElement>();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->TimeText(), "00:00:10");
    // Bob's conversation open again when the call ends: the finished row goes to Ann's.
    window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "bob", "Bob", 0), false, false, nullptr);
    RunFor(5, 0.05);
    window->ShowCallStoped();
    EXPECT_TRUE(rowsOf(view).empty());
    ASSERT_EQ(rowsOf(ann).size(), 1u);
    CallStopedElement* done = nullptr;
    for (auto* row : ann->GetGameObject()->GetComponentsInChildren<CallStopedElement>(true))
        if (row->GetGameObject()->ActiveSelf()) done = row;
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->Duration(), "00:00:15");
}

// No ghost calls: without a voice connection the call button shows a message and places nothing;
// while a call is under way (placed, or ringing here) no other can be placed, from any
// conversation, and the first keeps its row and stop button.
TEST_F(CallsTest, ACallThatCannotBePlacedShowsAMessageAndOneCallRunsAtATime) {
    manager->HandleDisConnectByNetWork();  // the voice connection is lost
    window->OnClickCall();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(sound->Playing(), VChatSound::Tone::None);
    EXPECT_EQ(window->EventOfStopBtn, VChatUIManager::EventStopBtn::None);
    EXPECT_EQ(window->ToastText(), VerrinLocalization::GetTranslationText("vc57"));
    EXPECT_EQ(manager->GetCallState(), VChatManager::CallState::Idle);
}

TEST_F(CallsTest, OneCallAtATimeFromEveryConversation) {
    for (bool ringing : {false, true}) {
        SCOPED_TRACE(ringing ? "a call ringing here" : "a call placed");
        if (ringing) {
            manager->CallReceive(9, Partner(3, "bob", "Bob", 0), 0);  // Bob calls
            ASSERT_EQ(manager->GetCallState(), VChatManager::CallState::Ringing);
        } else {
            window->OnClickCall();
            ASSERT_EQ(manager->GetCallState(), VChatManager::CallState::Calling);
        }
        const auto before = Rows();
        const auto stopMode = window->EventOfStopBtn;
        // Another conversation: no call button, and a call pressed there places nothing.
        window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "cy", "Cy", 0), false, false, nullptr);
        EXPECT_FALSE(Shown("Container/Chat/BtnCall"));
        ChatBox* cy = window->CurrentChatBox();
        window->OnClickCall();
        EXPECT_EQ(window->EventOfStopBtn, stopMode);
        std::swap(view, cy);
        EXPECT_TRUE(Rows().empty()) << "a second outgoing row";
        std::swap(view, cy);
        EXPECT_EQ(Rows(), before);
        EXPECT_EQ(manager->GetCallState(), ringing ? VChatManager::CallState::Ringing : VChatManager::CallState::Calling);
        // Back in Bob's conversation, the call ends as before.
        window->ShowChatBox(EAccountChatType::NormalUser, Partner(3, "bob", "Bob", 0), false, false, nullptr);
        if (ringing) manager->CallAnswerNo();
        else window->OnClickCallStop();
        EXPECT_EQ(manager->GetCallState(), VChatManager::CallState::Idle);
        EXPECT_TRUE(Shown("Container/Chat/BtnCall"));
    }
}

TEST(CallClock, FormatsHoursOfAtLeastTwoDigits) {
    for (auto [seconds, text] : std::vector<std::pair<int64_t, const char*>>{
             {0, "00:00:00"}, {59, "00:00:59"}, {75, "00:01:15"}, {3661, "01:01:01"}, {360000, "100:00:00"}})
        EXPECT_EQ(CallingElement::FormatTime(seconds), text) << seconds;
}

}  // namespace
}  // namespace ChatWindowTest

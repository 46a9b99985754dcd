/*
 * Turns each window call it overrides into a text line, the method's name followed by its
 * arguments separated by spaces, kept in call order. Lines, Matching and Has read that log back,
 * so the exact wording of a line is what callers compare against. Two group operations also change
 * the manager, when one is set. ConnectionLost is not overridden and leaves no line.
 */
#include "voice/chat/RecordingChatWindow.h"

#include "voice/chat/VChatManager.h"
#include "voice/MumbleMicrophone.h"
#include "voice/chat/VoicePlayer.h"

void RecordingChatWindow::Add(std::string line) {
    // The mutex guards the lines alone and is held just for the append, so a recording method has
    // released it before it touches the manager.
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
}

std::vector<std::string> RecordingChatWindow::Lines() const {
    // Returns a copy, which lets Matching and Has walk the log without the lock while other
    // threads go on adding.
    std::lock_guard lock(mutex_);
    return lines_;
}

// rfind with position 0 can match only at the start of a line. The prefix "ShowCall" therefore
// also finds ShowCallFrom, ShowCalling and ShowCallStoped; add the space after the name to get one
// operation.
std::vector<std::string> RecordingChatWindow::Matching(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& l : Lines())
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

// Needs the whole line to be equal, arguments included.
bool RecordingChatWindow::Has(const std::string& line) const {
    for (auto& l : Lines())
        if (l == line) return true;
    return false;
}

void RecordingChatWindow::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void RecordingChatWindow::EnableVoiceChat(bool isEnable) { Add(std::string("EnableVoiceChat ") + (isEnable ? "true" : "false")); }
void RecordingChatWindow::AuthenSuccess() { Add("AuthenSuccess"); }
void RecordingChatWindow::Disconnect() { Add("Disconnect"); }

void RecordingChatWindow::ShowChatBox(EAccountChatType accountType, const UserSupportData& data, bool isNewCallFrom,
                                      bool isNewMessage, Platform::GameObject*) {
    // The two flags appear as words only when set: type 1, id 42, name Bob and a new call give
    // "ShowChatBox 1 42 Bob call". The game object is not recorded.
    Add("ShowChatBox " + std::to_string(static_cast<int>(accountType)) + " " + std::to_string(data.CommunicationID) + " " +
        data.DisplayName.value_or("") + (isNewCallFrom ? " call" : "") + (isNewMessage ? " message" : ""));
}

void RecordingChatWindow::HideChatBox(int32_t accountType, const std::string& displayName) {
    Add("HideChatBox " + std::to_string(accountType) + " " + displayName);
}

void RecordingChatWindow::ShowFlashMessage(const std::string& text) { Add("ShowFlashMessage " + text); }
void RecordingChatWindow::MapVChatMessage(int32_t code) { Add("MapVChatMessage " + std::to_string(code)); }

void RecordingChatWindow::ShowChatGroup() {
    Add("ShowChatGroup");
    // The line is written with or without a manager; only the state change depends on it.
    if (manager_) manager_->ChatType = VChatManager::EChatType::Group;
}

void RecordingChatWindow::OnClickLeaveGroup() {
    Add("OnClickLeaveGroup");
    if (!manager_) return;
    // ChatType is already None when JoinChanel runs, and the current group is dropped after that
    // call, so JoinChanel still finds the group data in place.
    manager_->ChatType = VChatManager::EChatType::None;
    manager_->JoinChanel(0u);
    manager_->CurrentGroupData.reset();
    // There may be no microphone, in which case there is nothing to stop.
    if (auto* mic = manager_->MyMumbleMic.Get()) mic->StopSendingAudio();
}

void RecordingChatWindow::AddUserToGroup(int32_t count, VoicePlayer* row) {
    // A null row is accepted and leaves the name blank, so the line then ends in a space after the
    // count.
    Add("AddUserToGroup " + std::to_string(count) + " " + (row ? row->Name : std::string()));
}

void RecordingChatWindow::ShowUserJoinOrLeaveGroup(int32_t state, uint32_t session, const std::string& name) {
    Add("ShowUserJoinOrLeaveGroup " + std::to_string(state) + " " + std::to_string(session) + " " + name);
}

void RecordingChatWindow::ShowUserTalking(uint32_t session, bool isTalking) {
    Add("ShowUserTalking " + std::to_string(session) + (isTalking ? " on" : " off"));
}

void RecordingChatWindow::ReceiveNewPrivateMsg(int32_t accountType, const VChatMessageModel& message, const std::string& sender) {
    Add("ReceiveNewPrivateMsg " + std::to_string(accountType) + " " + sender + " " + message.Message.value_or(""));
}

void RecordingChatWindow::ReceiveNewGroupMsg(const std::string& displayName, const std::string& text) {
    Add("ReceiveNewGroupMsg " + displayName + " " + text);
}

void RecordingChatWindow::ShowCallFrom(int32_t accountType, const UserSupportData& data) {
    // The portal nickname comes before the display name, and a missing display name leaves the
    // line ending in a space.
    Add("ShowCallFrom " + std::to_string(accountType) + " " + std::to_string(data.CommunicationID) + " " +
        data.GetNicknameInPortal() + " " + data.DisplayName.value_or(""));
}

void RecordingChatWindow::ShowCalling(const std::string& name) { Add("ShowCalling " + name); }
void RecordingChatWindow::ShowCallStoped() { Add("ShowCallStoped"); }

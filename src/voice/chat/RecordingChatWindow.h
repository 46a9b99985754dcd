#pragma once
// RecordingChatWindow: the chat window's stand-in. It writes down every operation the manager
// asks for, one line each, and does the little the manager relies on the window for (the group
// chat's ChatType, leaving a group).

#include <mutex>
#include <string>
#include <vector>

#include "voice/chat/IVChatWindow.h"

class VChatManager;

class RecordingChatWindow : public IVChatWindow {
public:
    explicit RecordingChatWindow(VChatManager* manager = nullptr) : manager_(manager) {}
    void SetManager(VChatManager* manager) { manager_ = manager; }

    void EnableVoiceChat(bool isEnable) override;
    void AuthenSuccess() override;
    void Disconnect() override;
    void ShowChatBox(EAccountChatType accountType, const UserSupportData& data, bool isNewCallFrom, bool isNewMessage,
                     Platform::GameObject* currentUser) override;
    void HideChatBox(int32_t accountType, const std::string& displayName) override;
    void ShowFlashMessage(const std::string& text) override;
    void MapVChatMessage(int32_t code) override;
    void ShowChatGroup() override;
    void OnClickLeaveGroup() override;
    void AddUserToGroup(int32_t count, VoicePlayer* row) override;
    void ShowUserJoinOrLeaveGroup(int32_t state, uint32_t session, const std::string& name) override;
    void ShowUserTalking(uint32_t session, bool isTalking) override;
    void ReceiveNewPrivateMsg(int32_t accountType, const VChatMessageModel& message, const std::string& sender) override;
    void ReceiveNewGroupMsg(const std::string& displayName, const std::string& text) override;
    void ShowCallFrom(int32_t accountType, const UserSupportData& data) override;
    void ShowCalling(const std::string& name) override;
    void ShowCallStoped() override;

    std::vector<std::string> Lines() const;
    // Lines that start with `prefix`.
    std::vector<std::string> Matching(const std::string& prefix) const;
    bool Has(const std::string& line) const;
    void Clear();

private:
    void Add(std::string line);
    VChatManager* manager_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

#pragma once
// LineAgency: one row of the agency list: number, name, nickname, phone and place, a verified
// mark (usable only for a verified agency) and three buttons: chat with the agency in the
// voice-chat window (hidden while voice chat is off), open its social-network page, and prefill
// the shop's transfer form with it as the receiver. Only an absolute http(s) page address from
// the server replaces the default page.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/records/AgencyModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class LineAgency : public Platform::Component {
public:
    // The agency chat type of the voice-chat window.
    static constexpr int32_t AgencyChatType = 3;
    static constexpr float RowStep = 55, MinHeight = 50, AddressMargin = 10;
    // The page opened for an agency without a usable page of its own.
    static inline std::string DefaultFacebookUrl = "https://www.facebook.com/";
    // The voice-chat window's quick opening (chat type, agency tier, nickname, the sibling index
    // it goes after); the chat screens install it, and without it the chat button does nothing.
    static inline std::function<void(int32_t chatType, int32_t agencyType, const std::string& nickname, int siblingIndex)>
        QuickOpenVoiceChat;

    Platform::Handle<Platform::Text> STT, Name, NickName, Phone, Address;
    Platform::Handle<Platform::Button> StatusVerify;
    int32_t AgencyType = 0;
    Platform::Handle<Platform::Button> BtnChat, BtnFB, BtnChuyenKhoan;
    std::string FacebookUrl = DefaultFacebookUrl;

    void MapData(const AgencyModel& agency, int index);
    void OnClickChat();
    void OnClickFB();
    void OnClickTransfer();

    // The pages opened, in order (for the screen dump and tests).
    const std::vector<std::string>& OpenedPages() const { return opened_; }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "LineAgency"; }

protected:
    void Start() override;

private:
    static bool VoiceChatOn();
    std::vector<std::string> opened_;
};

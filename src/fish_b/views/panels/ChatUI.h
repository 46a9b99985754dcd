#pragma once
// ChatUI: the room's chat box. A typed line of at least 3 characters goes to the room at most once
// a second; the six fast-chat phrases go at once. The box shows, in one rich text, the latest
// server notices above the latest chat lines, nine lines in all; names and contents lose any
// markup of their own before they enter a line, so only the box's own colours style it. Open, the
// text is full strength; closed, dimmed with the names in their see-through colours.

#include <cstdint>
#include <string>
#include <vector>

#include "fish_b/logic/RoomRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace Vantora {

enum class COLOR_CHAT : int32_t {
    NONE = 0,
    YELLOW = 1,
    RED = 2,
    BLUE = 3,
    GREEN = 4,
    ORANGE = 5,
    BLUR_YELLOW = 6,
    BLUR_RED = 7,
    BLUR_BLUE = 8,
    BLUR_GREEN = 9,
    BLUR_ORANGE = 10,
    TAKE_JACKPOT = 11,
};

class ChatUI : public Platform::Component {
public:
    static constexpr int32_t maxLengthChat = 9;
    static constexpr int32_t maxLengthNotify = 4;
    static constexpr int kFastChats = 6;

    // Binds the widgets, hooks the send button, the toggle and the fast-chat buttons, empties
    // both lists and closes the box.
    void SetupChat();
    void ShowMessengerChat(const std::string& name, const std::string& content, bool isPlayer);
    void ShowMessengerNotify(int32_t rewardMoney, const std::string& userName, NOTIFICATION_TYPE notifyType);
    void ShowChat();
    void HideChat();
    void ToggleChat() { isShowBoxChat ? HideChat() : ShowChat(); }
    // The viewer layout shows or hides the toggle only.
    void SetChatUIViewer(bool show);
    void ClearAllChat();
    // The send button and Enter.
    void SendMessenger();
    // Fast-chat button `k` (1 to 6).
    void ClickFastChat(int k);

    // `text` in `color`, its see-through form when the box is closed and `isBlur` is set.
    std::string SetColorText(const std::string& text, COLOR_CHAT color, bool isBlur) const;
    std::string GetText(const ChatData& line) const;
    // The shown text: the last notices above the last chat lines, nine in all.
    std::string PrintMessenger() const;

    bool isShowBoxChat = false;
    // Set in the layout: while false, Enter also opens the box.
    bool isShow = false;
    float timeCheck = 0;
    std::vector<ChatData> listContentChat, listContentNotify;

    std::string Describe() const override { return isShowBoxChat ? "open" : "closed"; }
    std::string TypeName() const override { return "ChatUI"; }

protected:
    void Update() override;
    // Return or Enter: sends from the selected input, or opens the box.
    void OnEnter();

private:
    void Bind();
    void SetOpen(bool open);
    void Redraw();
    static void SendChatInGame(const std::string& messenger);

    bool bound_ = false;
    Platform::Handle<Platform::InputField> input_;
    Platform::Handle<Platform::Text> text_;
    Platform::Handle<Platform::GameObject> area_, backgroundShow_, backgroundHide_;
    Platform::Handle<Platform::Button> send_;
    Platform::Handle<Platform::Toggle> toggle_;
    std::vector<Platform::Handle<Platform::Button>> fastChats_;
};

}  // namespace Vantora

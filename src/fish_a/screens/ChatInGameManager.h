#pragma once
// Vurev::ChatInGameManager: the chat box of a fish table. It keeps the room's last lines (15
// unless the scene sets another number), adds a line only when the server relays it to the room
// (the player's own lines too), sends a typed line at most once a second, quick phrases and
// emoticons at once, and colours the sender's name: own orange, others yellow. Names and lines
// are player text and go into the markup escaped, so they cannot restyle or fake a line. Viewers
// read the chat but cannot open the box.

#include <cstdint>
#include <deque>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace Vurev {

enum class COLOR_CHAT : int32_t { NONE = 0, YELLOW = 1, RED = 2, BLUE = 3, GREEN = 4, ORANGE = 5 };
enum class STATUS_SHOW_CHAT : int32_t { HIDE = 1, SHOW_NORMAL = 2, SHOW_ICON = 3 };
enum class TYPE_ICON_CHAT : int32_t {
    NONE = 0, LOVE = 1, FUNNY = 2, SURPRISE = 3, ANGRY = 4, SHOCK = 5, SAD = 6, DANGER = 7, SMOKE = 8
};

class ChatInGameManager : public Platform::Component {
public:
    static constexpr float kSendInterval = 1.0f;
    // Names this long or longer are cut.
    static constexpr int32_t kNameLength = 11;

    Platform::Handle<Platform::Text> chatBox;
    Platform::Handle<Platform::InputField> inputChat;
    Platform::Handle<Platform::Toggle> btnChat;
    Platform::Handle<Platform::GameObject> bgChatShow, bgChatHide;
    // The line area, sized and placed by the layout.
    Platform::Handle<Platform::GameObject> maskTextChat;
    int32_t maxLengthChat = 15;
    bool isSHow = false;
    std::deque<std::string> listContent;
    float timeCheck = 0;
    Platform::Handle<Platform::GameObject> listIconChat;
    Platform::Handle<Platform::Toggle> btnChatIcon;
    // The open box's own controls (its close button, the quick phrases): hidden while it is closed.
    Platform::Handle<Platform::GameObject> btnClose, quickPhrases;

    // Called by the table.
    void ShowMessenger(const std::string& nickName, const std::string& content, bool isPlayer);
    void ShowChatNotViewer();
    void HideChatViewer();
    bool CheckShow() const { return isSHow; }
    void ClickBtnHide();
    void ClearAllChat();

    // The box's controls.
    void ClickBtnChat();
    void ClickBtnIcon();
    void ClickEnter();
    // An emoticon 1..8; any other number is logged and sends nothing.
    void SendChatIcon(int32_t iconType);
    void SendFastMessenger(Platform::Text* label);
    void SendFastMessenger(const std::string& text);
    // Sends the typed line when there is one and a second has passed since the last.
    void SendMessenger();

    // A system line: red for a maintenance notice, green otherwise.
    void ShowMessengerNotify(const std::string& content, bool notifyMaintenance);
    static std::string SetColorText(const std::string& text, COLOR_CHAT color);

    STATUS_SHOW_CHAT Layout() const { return layout_; }
    std::string Describe() const override;

protected:
    void Awake() override { timeCheck = 0; }
    void Update() override;

private:
    void AddLine(std::string line);
    void PrintMessenger();
    void Show();
    void Hide();
    void SetLayout(STATUS_SHOW_CHAT layout);
    void ShowIconList(bool shown);
    bool InputSelected() const;
    void SelectInput();
    static bool LocalIsViewer();

    STATUS_SHOW_CHAT layout_ = STATUS_SHOW_CHAT::HIDE;
};

}  // namespace Vurev

#pragma once
// ChatInGameManager: the quick chat of a game table: an input with a send button, the current
// game's canned phrases laid out in rows as buttons (FastMessageScript) and the emoticon buttons
// (EmotionScript). Whatever is chosen goes out on the table's own hub, the card hub and/or the
// casino hub the app core holds for the current game; the tables show it over the sender's seat.
// Each opening refreshes the chat settings to the built-in ones and lays the phrases out again
// from pooled buttons (never destroyed).

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"

class FastMessageScript;

class ChatInGameManager : public Platform::Component {
public:
    static constexpr Platform::Vector2 StartCursor{20, 220};
    static constexpr float RowWidth = 630, RowStep = 55, ButtonHeight = 50, TextPadding = 10, Gap = 15;
    // The marker an emoticon travels behind, followed by the picture's name.
    static constexpr const char* EmoticonMarker = "__<emoticon>";
    // What a table shows for a received chat text: the emoticon name (the text with every marker
    // removed) when the text carries the marker, none for a plain line.
    static std::optional<std::string> EmoticonName(const std::string& text);

    Platform::Handle<Platform::InputField> IfMessage;
    Platform::Handle<Platform::Button> BtnSend;
    Platform::Handle<FastMessageScript> MessageTemp;
    Platform::Handle<Platform::GameObject> PanelFastChat;

    void InitFastMessage();
    void SpawnMessage(const std::string& content);
    FastMessageScript* GetFastMessage();
    void SendMessage();

    // Sends a table chat line on the current game's card hub and/or casino hub.
    static void SendToTable(const std::string& text);

    Platform::Vector2 Cursor() const { return _curPos; }
    const std::vector<Platform::Handle<FastMessageScript>>& Pool() const { return _poolMessageObj; }

    // The emoticons a table's quick chat offers (the names of their pictures).
    static const std::vector<std::string>& Emoticons();

    // The panel laid out under `parent` (hidden): the input, the send button, the phrase area
    // with its template and one emoticon button per picture name in `emoticons`.
    static ChatInGameManager* Build(Platform::GameObject* parent, const std::vector<std::string>& emoticons);
    // The same laid out on `panel` itself (a table's chat panel, which the table shows and hides).
    static ChatInGameManager* BuildOn(Platform::GameObject* panel, const std::vector<std::string>& emoticons);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "ChatInGameManager"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    Platform::Vector2 _curPos = StartCursor;
    std::vector<std::string> _chatContent;
    std::vector<Platform::Handle<FastMessageScript>> _poolMessageObj;
};

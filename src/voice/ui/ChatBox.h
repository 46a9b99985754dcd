#pragma once
// ChatBox: the view of one private conversation. Rows stack top to bottom in sibling order: text
// rows and call rows, each kind pooled (a hidden row is free). The view's height is a running
// total of row heights plus spacing: it grows to total + 10 once the total passes its height and
// never shrinks while rows are added.

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "voice/chat/VChatRecords.h"
#include "voice/ui/ChatElement.h"

class ChatBox : public Platform::Component {
public:
    static constexpr float Spacing = 10;
    static constexpr float CallRowHeight = 100, CallStopedRowHeight = 70;

    UserSupportData CommunicationData;
    // Templates (children of the view's template, hidden).
    Platform::Handle<Platform::GameObject> MyMessageTemplate, OtherMessageTemplate;
    Platform::Handle<Platform::GameObject> CallToElement, CallFromElement, CallingElement, CallStopedElement;
    Platform::SpritePtr UserAvatar, SupportAvatar, AgencyAvatar;

    void SetDataInfo(const UserSupportData& data) { CommunicationData = data; }
    void AddNewMessage(int32_t accountType, const std::string& name, const std::string& message, bool isMyMessage);
    void AddCallToElement(int32_t accountType, const std::string& name);
    void AddCallFromElement(int32_t accountType, const std::string& name);
    void AddCallingElement(const std::string& name);
    void AddCallStoped();
    void DeleteLastCallElement();
    void ResetAll();
    // Showing the view records its height, the height ResetAll returns to.
    void RecordShownHeight();

    float TotalElementsHeight() const { return _totalElementsHeight; }
    // The shown text rows in order (for tests and the dump).
    std::vector<ChatElement*> ShownMessages() const;
    size_t PooledMessages() const { return _poolChatElements.size(); }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "ChatBox"; }

protected:
    void OnEnable() override;

private:
    using Pool = std::vector<Platform::Handle<Platform::GameObject>>;
    Platform::SpritePtr AvatarOf(int32_t accountType) const;
    // The first free row of `pool` made from `sample`, or a new one; shown and placed last.
    Platform::GameObject* TakeRow(Pool& pool, Platform::GameObject* sample, const std::string& name);
    void Grow(float rowHeight);
    // A call row of `Row` from `sample`, counted into the height; the last call row unless a finished one.
    template <class Row>
    Row* AddCallRow(Pool& pool, Platform::GameObject* sample, bool isLast);

    Platform::Handle<Platform::GameObject> _lastCallElement;
    Pool _poolChatElements, _poolCallToElements, _poolCallFromElements, _poolCallingElements, _poolCallStopElements;
    float _lastElementHeight = 0;
    float _totalElementsHeight = 0;
    float _firstChatBoxSize = 0;
};

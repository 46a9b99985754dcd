/*
 * Stacks the rows of one private conversation and keeps the view tall enough for them. An added
 * row is taken from its kind's pool or copied from a template, shown as the last child, filled,
 * and counted by Grow into a running total. Rows are hidden rather than destroyed, which frees
 * them for reuse. The latest unfinished call row is remembered so that it can be taken away when
 * the call moves on.
 */
#include "voice/ui/ChatBox.h"

#include "platform/engine/ui/Text.h"
#include "voice/ui/CallFromElement.h"
#include "voice/ui/CallStopedElement.h"
#include "voice/ui/CallToElement.h"
#include "voice/ui/CallingElement.h"
#include "voice/ui/ChatUi.h"

namespace {
// Prefix of the tag that records which template a pooled row was copied from.
constexpr const char* kSampleOf = "sample:";
}

void ChatBox::OnEnable() { RecordShownHeight(); }
void ChatBox::RecordShownHeight() { _firstChatBoxSize = ChatUi::Height(GetGameObject()); }

Platform::SpritePtr ChatBox::AvatarOf(int32_t accountType) const {
    // Account types other than agency and support, admin included, get the user picture.
    if (accountType == static_cast<int32_t>(EAccountChatType::Agency)) return AgencyAvatar;
    if (accountType == static_cast<int32_t>(EAccountChatType::Support)) return SupportAvatar;
    return UserAvatar;
}

Platform::GameObject* ChatBox::TakeRow(Pool& pool, Platform::GameObject* sample, const std::string& name) {
    Platform::GameObject* row = nullptr;
    for (auto& h : pool) {
        Platform::GameObject* r = h.Get();
        // The tag matters in the text pool, which holds copies of two templates: a free row of the
        // partner's must not be reused for a message of the player's own.
        if (r && !r->ActiveSelf() && r->Tag() == kSampleOf + sample->Name()) {
            row = r;
            break;
        }
    }
    if (!row) {
        row = Platform::Instantiate(sample, GetGameObject());
        row->SetName(name);
        row->SetTag(kSampleOf + sample->Name());
        row->GetTransform()->SetLocalScale({1, 1, 1});
        row->GetTransform()->SetLocalPosition({0, 0, 0});
        pool.emplace_back(row);
    }
    row->SetActive(true);
    // A reused row still has its old place among the children, so it is moved to the end to appear
    // as the newest.
    row->SetAsLastSibling();
    return row;
}

void ChatBox::Grow(float rowHeight) {
    _lastElementHeight = rowHeight;
    // Four rows of 100 make 4 * 110 = 440; in a view 400 high the first three (330) change nothing
    // and the fourth sets the height to 450.
    _totalElementsHeight += rowHeight + Spacing;
    if (_totalElementsHeight > ChatUi::Height(GetGameObject()))
        ChatUi::SetHeight(GetGameObject(), _totalElementsHeight + Spacing);
}

void ChatBox::AddNewMessage(int32_t accountType, const std::string& name, const std::string& message, bool isMyMessage) {
    Platform::GameObject* sample = isMyMessage ? MyMessageTemplate.Get() : OtherMessageTemplate.Get();
    if (!sample) return;
    auto* row = TakeRow(_poolChatElements, sample, "ChatElement");
    auto* element = row->GetComponent<ChatElement>();
    if (!element) return;
    element->IsMine = isMyMessage;
    element->Init();
    // Fills the row before it is measured, since the text decides the height that Grow adds.
    element->SetInfo(AvatarOf(accountType), name, message);
    Grow(element->GetHeightOfContent());
}

template <class Row>
Row* ChatBox::AddCallRow(Pool& pool, Platform::GameObject* sample, bool isLast) {
    if (!sample) return nullptr;
    auto* go = TakeRow(pool, sample, sample->Name() + "(Clone)");
    auto* row = go->GetComponent<Row>();
    if (!row) return nullptr;
    ChatUi::SetHeight(go, row->GetHeightOfContent());
    // The finished row does not become the last call row, so DeleteLastCallElement leaves it in
    // the conversation.
    if (isLast) _lastCallElement = Platform::Handle<Platform::GameObject>(go);
    Grow(row->GetHeightOfContent());
    return row;
}

void ChatBox::AddCallToElement(int32_t accountType, const std::string& name) {
    // The leading :: is needed: inside ChatBox the plain name means the template handle, not the
    // row class. The row is filled only after TakeRow has shown it, which the clock of the calling
    // row depends on.
    if (auto* row = AddCallRow<::CallToElement>(_poolCallToElements, CallToElement.Get(), true))
        row->SetInfo(AvatarOf(accountType), name);
}
void ChatBox::AddCallFromElement(int32_t accountType, const std::string& name) {
    if (auto* row = AddCallRow<::CallFromElement>(_poolCallFromElements, CallFromElement.Get(), true))
        row->SetInfo(AvatarOf(accountType), name);
}
void ChatBox::AddCallingElement(const std::string& name) {
    if (auto* row = AddCallRow<::CallingElement>(_poolCallingElements, CallingElement.Get(), true)) row->SetInfo(name);
}
void ChatBox::AddCallStoped() {
    if (auto* row = AddCallRow<::CallStopedElement>(_poolCallStopElements, CallStopedElement.Get(), false)) row->SetInfo();
}

void ChatBox::DeleteLastCallElement() {
    Platform::GameObject* last = _lastCallElement.Get();
    if (!last) return;
    // Takes back what Grow added, 100 + 10, as the three kinds remembered here are all 100 high.
    // The view itself does not shrink. A second call finds the handle empty and does nothing.
    if (last->ActiveSelf()) _totalElementsHeight -= CallRowHeight + Spacing;
    last->SetActive(false);
    _lastCallElement = {};
}

void ChatBox::ResetAll() {
    ChatUi::SetHeight(GetGameObject(), _firstChatBoxSize);
    _totalElementsHeight = 0;
    // The rows stay in their pools, hidden and ready for the next messages.
    for (Pool* pool : {&_poolChatElements, &_poolCallToElements, &_poolCallFromElements, &_poolCallingElements,
                       &_poolCallStopElements})
        for (auto& h : *pool)
            if (auto* r = h.Get()) r->SetActive(false);
    _lastCallElement = {};
}

std::vector<ChatElement*> ChatBox::ShownMessages() const {
    std::vector<ChatElement*> out;
    for (auto* child : GetGameObject()->Children())
        if (child->ActiveSelf())
            if (auto* e = child->GetComponent<ChatElement>()) out.push_back(e);
    return out;
}

void ChatBox::OnCloned(const Platform::CloneMap& map) {
    // The copy must use its own templates, not those of the view it was copied from.
    map.Remap(MyMessageTemplate);
    map.Remap(OtherMessageTemplate);
    map.Remap(CallToElement);
    map.Remap(CallFromElement);
    map.Remap(CallingElement);
    map.Remap(CallStopedElement);
    // These handles came from the source view; a copy that kept them could take over and show that
    // view's rows.
    _poolChatElements.clear();
    _poolCallToElements.clear();
    _poolCallFromElements.clear();
    _poolCallingElements.clear();
    _poolCallStopElements.clear();
    _lastCallElement = {};
    _totalElementsHeight = _lastElementHeight = 0;
}

std::string ChatBox::Describe() const {
    // The row count covers text rows only, while the total includes call rows too.
    return "partner " + CommunicationData.DisplayName.value_or("") + ", rows " + std::to_string(ShownMessages().size()) +
           ", total " + std::to_string(static_cast<int>(_totalElementsHeight));
}

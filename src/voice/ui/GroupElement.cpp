/*
 * Fills a group row from its record and switches it between a selected and an idle look. The focus
 * object doubles as the selected state, so there is no separate flag to keep in step. Selecting
 * passes the stored record to the chat manager and then tells the window, so SetInfo has to come
 * first.
 */
#include "voice/ui/GroupElement.h"

#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"
#include "voice/ui/VChatUIManager.h"

void GroupElement::Init() {
    if (_isInit) return;
    _isInit = true;
    auto* go = GetGameObject();
    Button = Platform::Handle<Platform::Button>(go->GetComponent<Platform::Button>());
    ButtonShowMembers = ChatUi::Find<Platform::Button>(go, "BtnShowMembers");
    _txtGroupName = ChatUi::Find<Platform::Text>(go, "TxtName");
    _txtTotalUser = ChatUi::Find<Platform::Text>(go, "TxtUserCount");
    _focusObj = ChatUi::FindObject(go, "Focus");
}

void GroupElement::SetInfo(const VChatGroupData& groupData) {
    Init();
    GroupData = groupData;
    if (_txtGroupName) _txtGroupName->SetText(groupData.Title.value_or(""));
}

void GroupElement::Select() {
    // Returns before anything changes, so a row with channel 0 keeps its idle look.
    if (GroupData.ChanelID <= 0) return;
    if (auto* m = VChatManager::Instance.Get()) m->OnClickJoinGroupChat(GroupData);
    if (auto* w = VChatUIManager::Instance.Get()) w->OnClickJoinGroup();
    ChatUi::Show(_focusObj.Get(), true);
    // Locked while selected, so the same group is not joined twice by clicking; NotSelect unlocks
    // it.
    if (Button) Button->SetInteractable(false);
}

void GroupElement::NotSelect() {
    ChatUi::Show(_focusObj.Get(), false);
    if (_txtTotalUser) _txtTotalUser->SetText("");
    IsShowingMembers(-1);
    if (Button) Button->SetInteractable(true);
}

// The value is negated into the arrow's vertical scale: 1 gives -1 and flips it, -1 gives 1 and
// leaves it upright. Passing 0 would flatten it to nothing.
void GroupElement::IsShowingMembers(int isShow) {
    if (auto* arrow = ButtonShowMembers.Get())
        arrow->GetTransform()->SetLocalScale({1, static_cast<float>(-isShow), 1});
}

void GroupElement::UpdateUserAmount(int32_t amount) {
    GroupData.TotalUsers = amount;
    if (_txtTotalUser) _txtTotalUser->SetText("(" + std::to_string(amount) + ")");
}

bool GroupElement::Selected() const { return ChatUi::Shown(_focusObj.Get()); }

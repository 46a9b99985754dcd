/*
 * Fills a history row from one past communication: the labels get the name and time, and the two
 * type numbers choose the pictures. SetInfo runs Init itself, so callers need no separate setup.
 */
#include "voice/ui/HistoryElement.h"

#include "core/Utils.h"
#include "voice/ui/ChatUi.h"

void HistoryElement::Init() {
    if (_isInit) return;
    _isInit = true;
    auto* go = GetGameObject();
    _imgAvatar = ChatUi::Find<Platform::Image>(go, "Icon");
    _imgCommunicationType = ChatUi::Find<Platform::Image>(go, "ImgType");
    _txtName = ChatUi::Find<Platform::Text>(go, "TxtName");
    _txtTime = ChatUi::Find<Platform::Text>(go, "TxtTime");
}

void HistoryElement::SetInfo(int32_t accountType, int32_t communicationType, const std::string& name,
                             const std::string& time) {
    Init();
    if (_txtName) _txtName->SetText(Utils::EscapeRichText(name));
    // A time the server sends in another shape is shown as it came.
    if (_txtTime) _txtTime->SetText(Utils::FormatDateTime(time).value_or(time));
    // Account types other than 0, 2 and 3 match no line here and leave the picture as it was,
    // which on a refilled row is the previous entry's.
    if (accountType == 0) ChatUi::SetPicture(_imgAvatar.Get(), "SprNormalUser");
    if (accountType == 3) ChatUi::SetPicture(_imgAvatar.Get(), "SprAgency");
    if (accountType == 2) ChatUi::SetPicture(_imgAvatar.Get(), "SprSupport");
    // The same holds for communication types other than 1 and 2.
    if (communicationType == 1) ChatUi::SetPicture(_imgCommunicationType.Get(), "SprMessage");
    if (communicationType == 2) ChatUi::SetPicture(_imgCommunicationType.Get(), "SprCallOut");
}

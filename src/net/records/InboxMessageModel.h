#pragma once
// InboxMessageModel: one inbox message as the server sends it. InboxID goes back as "id" when
// the message is read or deleted; ConfirmType other than 0 marks a message with a gift to accept.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct InboxMessageModel {
    int32_t InboxID = 0;
    int32_t AccountID = 0;
    std::string UserName;
    int32_t Type = 0;
    std::string From;
    std::string To;
    std::string Subject;
    std::string Body;
    int32_t Status = 0;
    int32_t ConfirmType = 0;
    int32_t ConfirmStatus = 0;
    std::string ConfirmDate;
    bool AllowDelete = false;
    Platform::Json::DateTime CreatedDate;

    PORTAL_JSON_FIELDS(InboxID, AccountID, UserName, Type, From, To, Subject, Body, Status, ConfirmType, ConfirmStatus,
                       ConfirmDate, AllowDelete, CreatedDate)
};

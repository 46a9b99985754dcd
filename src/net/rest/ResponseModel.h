#pragma once
// ResponseModel: the bare answer (no envelope) of the bank top-up, the telco top-up confirmation,
// the SMS VIP code request, the partner-account checks and the partner transfers. ResponseStatus
// and responseStatus are two members: each is filled by the key written exactly like it.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

struct ResponseModel {
    std::optional<std::string> Message;
    std::optional<std::string> MessageText;
    std::optional<std::string> Descripton;
    int64_t ResponseStatus = 0;
    int64_t responseStatus = 0;
    std::optional<std::string> ResultText;
    int64_t Balance = 0;
    int64_t AccountID = 0;
    int64_t MoxBalance = 0;
    int64_t RuBalance = 0;
    std::optional<std::string> Email;
    std::optional<std::string> text;
    int64_t QEB = 0;
    int64_t Respose = 0;
    int64_t ReceiveAmount = 0;

    PORTAL_JSON_FIELDS(Message, MessageText, Descripton, ResponseStatus, responseStatus, ResultText, Balance,
                       AccountID, MoxBalance, RuBalance, Email, text, QEB, Respose, ReceiveAmount)
};

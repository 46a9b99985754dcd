#pragma once
// RestRow: the fixed part of one REST operation: its name (for logs), verb, endpoint member of
// the address table, cookie flag, answer rule and transport action. The operation adds its query
// or body, picks the answer variant and states its side effects (BaseConnector::Send):
//
//     static const RestRow kRow{"GetAccountInfo", HttpVerb::Get, &DomainConfig::GetAccountInfoUrl, false,
//                               {.guard = AnswerGuard::BodyError, .failureTest = FailureTest::AnyButDone},
//                               TransportAction::FailMe11};
//     Send(kRow, "?currencyID=" + std::to_string(id), nullptr,
//          RestAnswer::Checked<AccountModel>(kRow.answer, [=](const auto& m) { /* effects */ ok(m.Data); }, fail),
//          fail);

#include <optional>
#include <string>

#include "net/config/DomainConfig.h"
#include "net/rest/RestAnswer.h"

enum class HttpVerb { Get, Post };

struct RestRow {
    using Endpoint = std::optional<std::string> DomainConfig::*;

    const char* name = "";
    HttpVerb verb = HttpVerb::Post;
    Endpoint endpoint = nullptr;
    bool isUseCookie = true;
    AnswerRule answer{};
    TransportAction transport = TransportAction::FailMe11;
    // A GET whose finished answer has an empty body reaches the answer handler (with the empty
    // text) instead of the transport action: for the one operation that must tell an empty
    // answer from a failed request.
    bool deliverEmptyAnswer = false;
};

#pragma once
// ConnectorOperationGroup: the common ground of the connector's operation families (inbox,
// slots and wheels, mini games, retired games, security, payments, transfers). Each family is a
// class of its own whose operations are rows on the answer engine (RestRow, RestAnswer); the
// connector derives from BaseConnector and from every family, and tells them, through the two
// hooks below, which component carries their requests and which captcha token is the latest.
// The families share this base virtually, so the connector has one of it.
//
// An operation reads its endpoint from the loaded address table when it is called, builds its
// query (RestQuery) or body, and hands the answer to the caller's callbacks on the main thread.
// A callback that is not given is never called. Requests belong to the connector: when it is
// destroyed first, no callback runs.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/rest/BaseConnector.h"
#include "net/rest/IConnectorServices.h"
#include "net/rest/RestAnswer.h"
#include "net/rest/RestQuery.h"
#include "net/rest/RestRow.h"

class ConnectorOperationGroup {
public:
    using Done = std::function<void()>;
    using Fail = RestAnswer::FailText;
    template <class T>
    using Take = std::function<void(const T&)>;
    // For answers handed over whatever their code says: the payload may be absent.
    template <class T>
    using TakeMaybe = std::function<void(const std::optional<T>&)>;
    template <class T>
    using List = std::vector<T>;

protected:
    virtual ~ConnectorOperationGroup() = default;

    // The component that sends the requests (the connector itself).
    virtual BaseConnector& Rest() = 0;
    // The token of the latest captcha fetched by any form (Connector._captcha); absent until one
    // arrived.
    virtual std::optional<std::string> CaptchaToken() const = 0;

    // One request of `row`: its endpoint followed by `suffix`; `onTransport` is what the row's
    // transport action reports to.
    void SendRow(const RestRow& row, std::string suffix, BaseConnector::Table body, RestAnswer::Handler onAnswer,
                 Fail onTransport = {});
    // The same to an address that does not come from the address table.
    void SendRowTo(const RestRow& row, std::string address, BaseConnector::Table body, RestAnswer::Handler onAnswer,
                   Fail onTransport = {});
    // The row's endpoint as the loaded address table holds it; empty when absent.
    static std::string EndpointOf(const RestRow& row);

    // The captcha token as a body value: its text, or null while none was fetched.
    BaseConnector::Table CaptchaValue() const;
    // A typed whole number (AmountInput): optional white space around, an optional sign, decimal
    // digits grouped by thousands or not, within range; none otherwise.
    static std::optional<int64_t> WholeNumber64(std::string_view text);
    static std::optional<int32_t> WholeNumber32(std::string_view text);

    // The localised phrase of `key`.
    static std::string PhraseOf(const char* key);
    // The app core on the connector's object (else anywhere in the scene), or a neutral stand-in.
    IConnectorServices& AppCore();
    // The toast of the operations (GameManager.ShowMessage for 3.5 s); a row whose transport
    // action is ToastMe11 shows the text of "me11" in it.
    void Toast(const std::string& text);
    Fail Toaster();
    static constexpr float kToastSeconds = 3.5f;
};

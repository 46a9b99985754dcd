#pragma once
// RestAnswer: how the REST operations read their answers. Every operation is a row that names one
// handling variant, a failure test, a guard against unreadable answers and an action for transport
// failures; this class turns those choices into the callbacks the request routines of
// BaseConnector take, so an operation states its row and its side effects and nothing else.
//
// Variants (the success callback handed to BaseConnector::GET / POST):
//   Checked      the envelope ClientMessage<T>; failure when the failure test holds (callback
//                with the code text), else success with the envelope.
//   Settled      a money operation's: as Checked, but a success goes through whatever its
//                payload (none when it does not read).
//   DataAnswer   the envelope, handed over whatever its code says.
//   BareModel    the text read directly as T, no envelope.
//   RawText      the answer text unchanged.
//   Acknowledge  not read: the callback runs on every delivered answer.
//   Custom       an operation's own reading (status tests, two readings of one text), under the
//                row's guard like the others.
// Guards (an answer that cannot be read, or a payload that is missing where the operation reads a
// member of it; the guard surrounds the whole handling, the caller's callbacks included):
//   BodyError / BodyErrorMe49   failure with the body error ("me11" / "me49" for an empty text,
//                               otherwise the filtered body)
//   FixedText / FixedTextMe49   failure with the text of "me11" / "me49"
//   FilteredBody                failure with the filtered body (also for an empty text)
//   Log / LogMe11               an error line (the reason / the text of "me11"), no callback
//   None                        the handling stops; an error line, no callback
// Transport failures (the request did not succeed) never reach the answer handler; the row's
// TransportAction decides: nothing, failure with "me11" or "me49", a toast of "me11", hiding the
// loading spinner, or a log line.
//
// Handlers hold no state between answers and run on the main thread. Nothing escapes them: an
// exception inside is handled by the guard or logged.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/rest/ClientMessage.h"
#include "platform/engine/core/Log.h"
#include "platform/http/Response.h"
#include "platform/json/Json.h"

enum class FailureTest { NegativeCode, AnyButDone };
enum class AnswerGuard { None, BodyError, BodyErrorMe49, FixedText, FixedTextMe49, Log, LogMe11, FilteredBody };
enum class TransportAction { None, FailMe11, FailMe49, ToastMe11, HideLoading, Log };

struct AnswerRule {
    AnswerGuard guard = AnswerGuard::None;
    FailureTest failureTest = FailureTest::NegativeCode;  // checked answers
    bool codeTextWithParameters = true;                   // checked answers: "code text without parameters"
    bool skipEmptyAnswer = false;                         // data answers: no call at all for an empty text
    bool logAnswer = false;                               // data answers: the answer text to the local log first
};

class RestAnswer {
public:
    RestAnswer() = delete;

    using Handler = std::function<void(const Platform::Http::Response&)>;
    using FailText = std::function<void(const std::string&)>;
    template <class T>
    using EnvelopeFn = std::function<void(const ClientMessage<T>&)>;

    // A payload that an operation needs and the answer lacks: thrown inside a handler (Require),
    // it goes to the row's guard like an unreadable text.
    class Unreadable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // ---- variants ----
    template <class T = void>
    static Handler Checked(AnswerRule rule, EnvelopeFn<T> onSuccess, FailText onFailure) {
        return [rule, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](
                   const Platform::Http::Response& answer) {
            const std::string& text = answer.Text();
            Guarded(rule, text, onFailure, [&] {
                const ClientMessage<T> m = ReadEnvelope<T>(text);
                if (Fails(rule.failureTest, m.Code)) {
                    if (onFailure) onFailure(CodeText(m, rule.codeTextWithParameters));
                } else if (onSuccess) {
                    onSuccess(m);
                }
            });
        };
    }

    // A money operation's answer: the failure test decides as Checked does, but a success is a
    // success whatever its payload: the balances it reports when they read, none when they are
    // missing or do not fit T (the caller then asks the account again).
    template <class T>
    static Handler Settled(AnswerRule rule, std::function<void(const std::optional<T>&)> onSuccess,
                           FailText onFailure) {
        return [rule, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](
                   const Platform::Http::Response& answer) {
            const std::string& text = answer.Text();
            Guarded(rule, text, onFailure, [&] {
                const ClientMessage<Platform::Json::Raw> m = ReadEnvelope<Platform::Json::Raw>(text);
                if (Fails(rule.failureTest, m.Code)) {
                    if (onFailure) onFailure(CodeText(m, rule.codeTextWithParameters));
                    return;
                }
                std::optional<T> payload;
                if (m.Data) payload = Platform::Json::Read<T>(*m.Data);
                if (!payload) Platform::Log::Warning("a money answer's success carries no readable balances");
                if (onSuccess) onSuccess(payload);
            });
        };
    }

    template <class T = void>
    static Handler DataAnswer(AnswerRule rule, EnvelopeFn<T> onAnswer, FailText onFailure = {}) {
        return [rule, onAnswer = std::move(onAnswer), onFailure = std::move(onFailure)](
                   const Platform::Http::Response& answer) {
            const std::string& text = answer.Text();
            if (rule.skipEmptyAnswer && text.empty()) return;
            if (rule.logAnswer) Platform::Log::Info(text);
            Guarded(rule, text, onFailure, [&] {
                const ClientMessage<T> m = ReadEnvelope<T>(text);
                if (onAnswer) onAnswer(m);
            });
        };
    }

    template <class T>
    static Handler BareModel(AnswerRule rule, std::function<void(const T&)> onAnswer, FailText onFailure = {}) {
        return [rule, onAnswer = std::move(onAnswer), onFailure = std::move(onFailure)](
                   const Platform::Http::Response& answer) {
            const std::string& text = answer.Text();
            Guarded(rule, text, onFailure, [&] {
                std::string error;
                std::optional<T> value = Platform::Json::Read<T>(text, &error);
                if (!value) throw Unreadable(error);
                if (onAnswer) onAnswer(*value);
            });
        };
    }

    static Handler RawText(AnswerRule rule, std::function<void(const std::string&)> onAnswer, FailText onFailure = {});
    static Handler Acknowledge(std::function<void()> onAnswer);
    // `body` reads the answer itself; Unreadable (or any error) inside goes to the row's guard.
    static Handler Custom(AnswerRule rule, std::function<void(const Platform::Http::Response&)> body,
                          FailText onFailure = {});

    // Reads `text` as T or throws Unreadable (for Custom handlers).
    template <class T>
    static T ReadOrThrow(std::string_view text) {
        std::string error;
        std::optional<T> value = Platform::Json::Read<T>(text, &error);
        if (!value) throw Unreadable(error);
        return std::move(*value);
    }

    // The failure callback for the request routine; `operation` names the request in log lines.
    static std::function<void()> Transport(TransportAction action, FailText onFailure, std::string operation = {});

    // ---- terms ----
    // The text unchanged, or the text of "me11" when it holds "http:" in any letter case (keeps
    // raw server pages and addresses off the screen; "https:" alone passes).
    static std::string ConvertMessenger(std::string_view messenger);
    // The text of "me11" (or "me49") for an empty answer text, else the filtered body.
    static std::string BodyError(std::string_view answerText, bool me49 = false);
    // Utils::MappingMessage of the envelope's code, with its "p" arguments unless told otherwise.
    template <class E>
    static std::string CodeText(const E& envelope, bool withParameters = true) {
        return CodeTextOf(static_cast<int32_t>(envelope.Code), withParameters ? &envelope.Prms : nullptr);
    }
    // The "p" arguments as a JSON array (null when absent), as the code texts take them.
    static nlohmann::json ParametersOf(const std::optional<std::vector<Platform::Json::Raw>>& prms);
    static bool Fails(FailureTest test, ClientMessageCode code) {
        const auto value = static_cast<int32_t>(code);
        return test == FailureTest::NegativeCode ? value < 0 : value != 0;
    }

    // The records of a list payload that read as T, in order: one that does not read is logged
    // and skipped, so a malformed record does not hide the others.
    template <class T>
    static std::vector<T> ReadableRecords(const std::vector<Platform::Json::Raw>& records, std::string_view what) {
        std::vector<T> out;
        out.reserve(records.size());
        for (const Platform::Json::Raw& record : records) {
            std::string error;
            if (std::optional<T> value = Platform::Json::Read<T>(record, &error))
                out.push_back(std::move(*value));
            else
                Platform::Log::Warning(std::string(what) + ": a record that does not read is skipped: " + error);
        }
        return out;
    }

    // The payload, or Unreadable when it is absent (for handlers that read a member of it).
    template <class T>
    static const T& Require(const std::optional<T>& payload, const char* what = "the answer has no payload") {
        if (!payload) throw Unreadable(what);
        return *payload;
    }

    // Where toasts of transport failures go (the app core installs its toast); none: logged.
    static void SetToast(std::function<void(const std::string&)> toast);

    // True for an absolute http or https address with a host and nothing that could end or
    // bend it (white space, control characters, back slashes): the only kind of address from an
    // answer that the client may open in a browser.
    static bool IsWebAddress(std::string_view text);

private:
    template <class T>
    static ClientMessage<T> ReadEnvelope(const std::string& text) {
        std::string error;
        auto m = Platform::Json::Read<ClientMessage<T>>(text, &error);
        if (!m) throw Unreadable(error);
        return std::move(*m);
    }
    static std::string CodeTextOf(int32_t code, const std::optional<std::vector<Platform::Json::Raw>>* prms);
    static void Guarded(const AnswerRule& rule, std::string_view answerText, const FailText& onFailure,
                        const std::function<void()>& body);
    static void OnUnreadable(const AnswerRule& rule, std::string_view answerText, const FailText& onFailure,
                             std::string_view reason);
};

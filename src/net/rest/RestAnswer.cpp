/*
 * Builds the callbacks that turn an HTTP answer or a transport failure into the caller's success
 * or failure call. Each handler owns copies of its rule and callbacks and runs its work inside
 * Guarded; an exception there goes to OnUnreadable, which chooses the log line and failure text
 * from the rule's guard. Transport builds the separate callback for requests that never produced
 * an answer. The only state shared between calls is the toast function, one slot for the whole
 * process that SetToast fills.
 */
#include "net/rest/RestAnswer.h"

#include <cctype>

#include "core/IGameManagerServices.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"

namespace {

// Returns a reference so that SetToast can assign through it. The function-local static is built
// on first use, so the slot exists however early SetToast is called.
std::function<void(const std::string&)>& ToastSlot() {
    static std::function<void(const std::string&)> toast;
    return toast;
}

std::string PhraseText(const char* key) { return VerrinLocalization::GetTranslationText(key); }

}  // namespace

// Nothing is parsed here, so the guard acts only when onAnswer itself throws; onFailure may then
// run after onAnswer has done part of its work.
RestAnswer::Handler RestAnswer::RawText(AnswerRule rule, std::function<void(const std::string&)> onAnswer,
                                        FailText onFailure) {
    return [rule, onAnswer = std::move(onAnswer), onFailure = std::move(onFailure)](
               const Platform::Http::Response& answer) {
        const std::string& text = answer.Text();
        // Capturing by reference is sound because Guarded runs the body before it returns, while
        // `text` and `answer` are still alive.
        Guarded(rule, text, onFailure, [&] {
            if (onAnswer) onAnswer(text);
        });
    };
}

RestAnswer::Handler RestAnswer::Acknowledge(std::function<void()> onAnswer) {
    return [onAnswer = std::move(onAnswer)](const Platform::Http::Response&) {
        // The default rule has guard None, which uses neither the answer text nor a failure
        // callback, so both are passed empty; a throwing callback ends in a log line.
        Guarded(AnswerRule{}, {}, {}, [&] {
            if (onAnswer) onAnswer();
        });
    };
}

RestAnswer::Handler RestAnswer::Custom(AnswerRule rule, std::function<void(const Platform::Http::Response&)> body,
                                       FailText onFailure) {
    return [rule, body = std::move(body), onFailure = std::move(onFailure)](const Platform::Http::Response& answer) {
        Guarded(rule, answer.Text(), onFailure, [&] {
            if (body) body(answer);
        });
    };
}

std::function<void()> RestAnswer::Transport(TransportAction action, FailText onFailure, std::string operation) {
    switch (action) {
        // An empty std::function, not one that does nothing: calling it would throw, so it has to
        // be tested first.
        case TransportAction::None: return {};
        case TransportAction::FailMe11:
        case TransportAction::FailMe49:
            return [action, onFailure = std::move(onFailure)] {
                // The phrase is looked up when the failure happens, not when the callback is
                // built.
                if (onFailure) onFailure(PhraseText(action == TransportAction::FailMe11 ? "me11" : "me49"));
            };
        case TransportAction::ToastMe11:
            return [] {
                const std::string text = PhraseText("me11");
                // The slot is read at the moment of failure, so a toast installed after this
                // callback was built is still used.
                if (auto& toast = ToastSlot()) {
                    toast(text);
                } else {
                    Platform::Log::Info("toast: " + text);
                }
            };
        case TransportAction::HideLoading: return [] { IGameManagerServices::Current().HideLoading(); };
        case TransportAction::Log:
            return [operation = std::move(operation)] {
                Platform::Log::Warning("REST request " + (operation.empty() ? std::string("?") : operation) +
                                       " failed in transport");
            };
    }
    // Reached only by a value outside the enumerators, which is treated like None.
    return {};
}

std::string RestAnswer::ConvertMessenger(std::string_view messenger) {
    std::string lower(messenger);
    // The lowered copy serves the search only; the original text is returned. The cast to unsigned
    // char is needed because std::tolower is undefined for negative values.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("http:") != std::string::npos) return PhraseText("me11");
    return std::string(messenger);
}

std::string RestAnswer::BodyError(std::string_view answerText, bool me49) {
    if (answerText.empty()) return PhraseText(me49 ? "me49" : "me11");
    return ConvertMessenger(answerText);
}

nlohmann::json RestAnswer::ParametersOf(const std::optional<std::vector<Platform::Json::Raw>>& prms) {
    if (!prms) return nullptr;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : *prms) {
        if (p.IsAbsent()) {
            list.push_back(nullptr);
        } else {
            // With exceptions switched off, a text that does not parse yields a discarded value
            // instead of throwing.
            list.push_back(nlohmann::json::parse(p.Text(), nullptr, false));
        }
    }
    return list;
}

// Three cases: a null pointer means the code text takes no parameters, a pointer to an empty
// optional passes JSON null, and a pointer to a list passes an array.
std::string RestAnswer::CodeTextOf(int32_t code, const std::optional<std::vector<Platform::Json::Raw>>* prms) {
    if (!prms) return Utils::MappingMessage(code);
    return Utils::MappingMessage(code, ParametersOf(*prms));
}

void RestAnswer::SetToast(std::function<void(const std::string&)> toast) { ToastSlot() = std::move(toast); }

bool RestAnswer::IsWebAddress(std::string_view text) {
    auto startsWith = [&](std::string_view prefix) {
        if (text.size() < prefix.size()) return false;
        // Only the text is lowered, so `prefix` must be given in lower case.
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
        return true;
    };
    size_t rest = 0;
    if (startsWith("https://")) {
        rest = 8;
    } else if (startsWith("http://")) {
        rest = 7;
    } else {
        return false;
    }
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7f || c == '\\') return false;
    // The authority: up to the first "/", "?" or "#"; no user information; a host that is not
    // empty.
    const size_t end = text.find_first_of("/?#", rest);
    const std::string_view authority = text.substr(rest, end == std::string_view::npos ? end : end - rest);
    // The empty test must come before host.front() below, which needs at least one character.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    if (host.front() == '[') {
        const size_t close = host.find(']');
        // A bracketed host needs something between the brackets: "[]" has close at 1 and fails,
        // "[::1]" has it at 4 and passes.
        return close != std::string_view::npos && close > 1;
    }
    // Cuts off the port: "a.b:80" leaves "a.b", while ":80" leaves nothing and is refused.
    return host.substr(0, host.find(':')).size() > 0;
}

void RestAnswer::Guarded(const AnswerRule& rule, std::string_view answerText, const FailText& onFailure,
                         const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        // Called inside the catch block because e.what() is passed as a view, valid only while the
        // exception lives.
        OnUnreadable(rule, answerText, onFailure, e.what());
    } catch (...) {
        OnUnreadable(rule, answerText, onFailure, "unknown error");
    }
}

void RestAnswer::OnUnreadable(const AnswerRule& rule, std::string_view answerText, const FailText& onFailure,
                              std::string_view reason) {
    switch (rule.guard) {
        case AnswerGuard::BodyError:
        case AnswerGuard::BodyErrorMe49:
            Platform::Log::Warning("REST answer could not be read: " + std::string(reason));
            if (onFailure) onFailure(BodyError(answerText, rule.guard == AnswerGuard::BodyErrorMe49));
            return;
        case AnswerGuard::FixedText:
        case AnswerGuard::FixedTextMe49:
            Platform::Log::Warning("REST answer could not be read: " + std::string(reason));
            if (onFailure) onFailure(PhraseText(rule.guard == AnswerGuard::FixedText ? "me11" : "me49"));
            return;
        case AnswerGuard::FilteredBody:
            Platform::Log::Warning("REST answer could not be read: " + std::string(reason));
            // An empty answer reaches onFailure as an empty message here, whereas the BodyError
            // guards replace it with a phrase.
            if (onFailure) onFailure(ConvertMessenger(answerText));
            return;
        // From here on onFailure is not called, so the caller is not told that the answer was
        // dropped.
        case AnswerGuard::Log:
            Platform::Log::Error("REST answer could not be read: " + std::string(reason));
            return;
        case AnswerGuard::LogMe11: Platform::Log::Error(PhraseText("me11")); return;
        case AnswerGuard::None:
            Platform::Log::Error("REST answer handling stopped: " + std::string(reason));
            return;
    }
}

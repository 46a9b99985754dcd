#pragma once
// Response: how a request ended and what the server answered. `state` is the end state; status,
// headers and body are filled whenever an answer (or part of one) arrived. Header names are kept
// in lower case, in the order received, each line its own entry, so a header sent several times
// (Set-Cookie) keeps every value.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/Request.h"

namespace Platform::Http {

enum class RequestState { InProgress, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

// "InProgress", "Finished", "Error", "Aborted", "ConnectionTimedOut" or "TimedOut".
const char* StateName(RequestState state);

class Response {
public:
    RequestState state = RequestState::InProgress;
    long status = 0;             // HTTP status code; 0 when no answer arrived
    std::vector<Header> headers; // names in lower case
    std::string body;            // the body bytes as received
    std::string error;           // what went wrong, for logs; empty when Finished
    std::string url;             // the address that was asked

    bool IsFinished() const { return state == RequestState::Finished; }
    // The first value of a header (name in any case), or nullptr.
    const std::string* GetHeader(std::string_view name) const;
    // Every value of a header, in the order received.
    std::vector<std::string> GetHeaders(std::string_view name) const;
    // The body as UTF-8 text: invalid sequences are replaced by U+FFFD.
    const std::string& Text() const;
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(body.data()); }

    // Called by the client once the body is complete.
    void SealText();

private:
    std::string repairedText_;
    bool textRepaired_ = false;
};

// True when `text` is well-formed UTF-8; `Repair` returns it with bad sequences as U+FFFD.
bool IsValidUtf8(std::string_view text);
std::string RepairUtf8(std::string_view text);

}  // namespace Platform::Http

#pragma once
// What the Google sign-in reads from an address the web view reached: a code, a refusal, or
// nothing yet.

#include <cstdint>
#include <string>

enum class StatusAuthen : int32_t {
    SUCCESS = 0,  // an authorisation code was found
    FAILSE = 1,   // neither a code nor an error yet
    CANCEL = 2,   // the provider answered with an error
};

struct GoogleAuthenCode {
    StatusAuthen Status = StatusAuthen::FAILSE;
    std::string AuthenCode;  // as it stands in the address (percent-escapes kept)
};

#pragma once
// Where the remote copy of a log line goes: the app's REST client, which sends a GET to the given
// address with no session cookie, no bearer token and no answer handling. Implementations must not
// log the address they send (it holds the logged text).

#include <string>

class IRemoteLogSink {
public:
    virtual ~IRemoteLogSink() = default;
    virtual void SendLog(const std::string& url) = 0;
};

#pragma once
// A stand-in app core for the helper tests: configurable log settings and signed-in account, and
// a record of the remote log requests and of the overlay calls it received. Installed while it
// lives.

#include <string>
#include <vector>

#include "core/IGameManagerServices.h"
#include "core/IRemoteLogSink.h"

class FakeGameManager : public IGameManagerServices, public IRemoteLogSink {
public:
    FakeGameManager() { Install(this); }
    ~FakeGameManager() override { Install(nullptr); }

    int LogClientLevel() const override { return logClientLevel; }
    std::string LogUrl() const override { return logUrl; }
    IRemoteLogSink* RemoteLog() override { return this; }
    void SendLog(const std::string& url) override { sent.push_back(url); }

    std::optional<int64_t> SignedInAccountId() const override { return accountId; }

    void HideLoading() override { calls.push_back("HideLoading"); }
    void ShowMessage(const std::string& message, float) override { calls.push_back("ShowMessage " + message); }
    bool HasCurGameHub() const override { return hasHub; }
    void ResetCurGameHub() override { calls.push_back("ResetCurGameHub"); }
    void SetCurGame(int id) override { calls.push_back("SetCurGame " + std::to_string(id)); }
    void CloseGame() override { calls.push_back("CloseGame"); }

    int logClientLevel = 5;
    std::string logUrl;
    std::optional<int64_t> accountId;
    bool hasHub = false;
    std::vector<std::string> sent;
    std::vector<std::string> calls;
};

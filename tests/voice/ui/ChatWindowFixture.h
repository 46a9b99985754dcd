/*
 * Stands up everything a chat window needs in one process and takes it down again after each test.
 * SetUp starts the sandbox, points the configuration at it, then creates the manager and the
 * window and links them. A test sets an endpoint's body with Answer, acts on the window, and calls
 * WaitRequests before checking the result. The answers map is shared with the sandbox's route, so
 * both sides take the mutex.
 */
#pragma once
// A chat window built from its layout over a voice-chat manager with an account of its own, on
// the engine's manual clock, with the shipped phrases read in Vietnamese (or the fixture's
// `language`); the voice-chat service is the HTTP sandbox answering each endpoint with the body
// the test sets.

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

#include "net/config/LoadedConfig.h"
#include "platform/engine/core/GameObject.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/EngineTest.h"
#include "support/Phrases.h"
#include "support/SandboxSeen.h"
#include "voice/EventProcessor.h"
#include "voice/chat/VChatAPIConfig.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatWindowLayout.h"
#include "voice/ui/VChatUIManager.h"

namespace ChatWindowTest {

class ChatWindowFixture : public Platform::Testing::EngineTest {
protected:
    static constexpr const char* kRoot = "/communication/api/Communication/";

    void SetUp() override {
        Platform::Testing::UseShippedPhrases(language);
        ASSERT_TRUE(server.Start());
        // One route serves all endpoints and looks only at the last path segment: a POST to kRoot
        // + "BlockAccount" looks up "BlockAccount". An endpoint with no body set gets status 200
        // and "{}".
        server.AddRoute("POST", "*", [this](const Sandbox::SandboxRequest& r) {
            std::lock_guard lock(mutex);
            const std::string name = r.path.substr(r.path.rfind('/') + 1);
            auto it = answers.find(name);
            return Sandbox::SandboxAnswer::Text(200, it == answers.end() ? "{}" : it->second, "application/json");
        });
        auto config = std::make_shared<GameConfig>();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->ChatVoiceApiUrl = server.BaseUrl() + kRoot;
        ChatVoiceConfig voice;
        voice.IsEnable = true;
        voice.IsShowGroupChat = true;
        voice.IsVoiceInGroup = true;
        config->ChatVoiceConfig = voice;
        LoadedConfig::Set(config);
        VChatAPIConfig::Reset();
        Platform::GameObject::Create("VoiceEvents")->AddComponent<Voice::EventProcessor>();
        // Created inactive, so that AccountSource is set before the manager's object becomes
        // active.
        auto* object = Platform::GameObject::Create("VChat", nullptr, false);
        manager = object->AddComponent<VChatManager>();
        AccountModel account;
        account.AccountID = 7;
        account.PortalID = 3;
        account.Nickname = "me";
        // The lambda holds its own copy of the account, as the local one ends with SetUp.
        manager->AccountSource = [account] { return std::optional<AccountModel>(account); };
        object->SetActive(true);
        window = ChatWindowLayout::Build(nullptr);
        manager->VChatUI = window;
        // Stands in for the account lookup and answers within the call: "ghost" fails with "me-1",
        // any other nickname is found as account 55. The nicknames asked for are kept in order in
        // `searched`.
        window->CheckAccountExist = [this](const std::string& nick, auto ok, auto fail) {
            searched.push_back(nick);
            if (nick == "ghost") return fail("me-1");
            AccountModel found;
            found.AccountID = 55;
            found.Nickname = nick;
            ok(found);
        };
        Step();
    }
    void TearDown() override {
        if (window) Platform::Destroy(window->GetGameObject());
        Platform::Destroy(manager->GetGameObject());
        // Carries out the destroys requested above while the server and the configuration are
        // still there.
        engine.ProcessDestroys();
        // The route uses the mutex and the answers, which are destroyed before the server member,
        // so the server stops here.
        server.Stop();
        LoadedConfig::Reset();
        VChatAPIConfig::Reset();
        VerrinLocalization::ResetTable();
    }

    // The body holds for every later request to that endpoint until it is set again.
    void Answer(const std::string& endpoint, const std::string& body) {
        std::lock_guard lock(mutex);
        answers[endpoint] = body;
    }
    // Steps until the sandbox has served `n` requests in all and their answers are in.
    void WaitRequests(size_t n) {
        auto& http = engine.Service<Platform::Http::HttpClient>();
        // `n` counts from the server's start, so take RequestCount() before the action and pass
        // that plus one. A timeout fails the test but returns only from this method; the caller
        // goes on.
        ASSERT_TRUE(RunUntilReal([&] { return server.RequestCount() >= n && http.InFlight() == 0; }));
        for (int i = 0; i < 5; ++i) Step();
    }
    // Every partner has account id 100, so two of them differ only in the values passed in.
    static UserSupportData Partner(int32_t portal, const std::string& nick, const std::string& display, int32_t type) {
        UserSupportData d;
        d.PortalID = portal;
        d.Nickname = nick;
        d.DisplayName = display;
        d.AccountID = 100;
        d.AccountIDToBlock = 100;
        d.NicknameToBlock = nick;
        d.AccountType = type;
        return d;
    }
    // Uses the display name as nickname too, and the same account id as Partner, here as text.
    static VChatMessageModel Message(const std::string& display, const std::string& text, int32_t type = 0) {
        VChatMessageModel m;
        m.AccountType = type;
        m.PortalID = 3;
        m.DisplayName = display;
        m.Nickname = display;
        m.Message = text;
        m.AccountID = "100";
        m.CommunicationID = "9";
        return m;
    }
    // Null both when the path leads nowhere and when the object lacks a T, so check it before use.
    template <class T>
    T* Find(const std::string& path) {
        auto* go = window->GetGameObject()->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

public:
    std::string WhatWasSeen() const override { return Platform::Testing::RequestsSeen(server); }
    Sandbox::HttpSandbox server;
    std::mutex mutex;
    std::map<std::string, std::string> answers;
    VChatManager* manager = nullptr;
    VChatUIManager* window = nullptr;
    std::vector<std::string> searched;
    // SetUp reads this once, so a derived fixture sets it in its constructor.
    std::string language = "Vietnamese";
};

}  // namespace ChatWindowTest

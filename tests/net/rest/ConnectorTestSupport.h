/*
 * Gives tests a BaseConnector that sends HTTP requests to a sandbox server started for each test.
 * Get and Post start a request whose callbacks write into a Delivery, then run the engine until
 * one of them has fired, so a test reads the result as a plain value. SetUp has to finish before
 * the connector or Url is used, and Last reads what the server recorded once a request has
 * arrived.
 */
#pragma once
// A connector on an engine with a manual clock, talking to a sandbox HTTP server on loopback.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/NetFixtures.h"
#include "net/rest/BaseConnector.h"
#include "platform/engine/core/AppInfo.h"
#include "platform/engine/core/GameObject.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/EngineTest.h"
#include "support/SandboxSeen.h"

namespace NetTest {

// What one request's callbacks saw.
struct Delivery {
    bool ok = false;
    bool failed = false;
    long status = 0;
    std::string text;
    bool Done() const { return ok || failed; }
};

class ConnectorTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        SetUpNet();
        // AppInfo outlives a single test, so the current value is kept here and put back in
        // TearDown; otherwise later tests would see this device.
        savedApp_ = Platform::AppInfo::Get();
        Platform::AppInfo app;
        app.version = "1.0.12";
        app.deviceModel = "Pixel 7";
        app.deviceName = "Tester phone";
        app.deviceId = "device-123";
        Platform::AppInfo::Set(app);
        // A failed ASSERT leaves SetUp with connector still null; googletest then skips the test
        // body but still runs TearDown.
        ASSERT_TRUE(server.Start());
        object = Platform::GameObject::Create("GameManager");
        connector = object->AddComponent<BaseConnector>();
    }
    void TearDown() override {
        server.Stop();
        Platform::AppInfo::Set(savedApp_);
        TearDownNet();
    }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    // The callback keeps d by reference, so the Delivery must outlive the request.
    BaseConnector::SuccessCallback OkInto(Delivery& d) {
        return [&d](const Platform::Http::Response& r) {
            d.ok = true;
            d.status = r.status;
            d.text = r.Text();
        };
    }
    BaseConnector::FailCallback FailInto(Delivery& d) {
        return [&d] { d.failed = true; };
    }
    Delivery Get(const std::string& url) {
        Delivery d;
        connector->GET(url, true, OkInto(d), FailInto(d));
        EXPECT_TRUE(RunUntilReal([&] { return d.Done(); })) << url;
        return d;
    }
    Delivery Post(const std::string& url, BaseConnector::Table body) {
        Delivery d;
        connector->POST(url, std::move(body), true, OkInto(d), FailInto(d));
        EXPECT_TRUE(RunUntilReal([&] { return d.Done(); })) << url;
        return d;
    }
    // The last request the server received.
    Sandbox::SandboxRequest Last() const {
        auto all = server.Requests();
        EXPECT_FALSE(all.empty());
        // With no request the check above has already failed the test; the default value avoids
        // calling back() on an empty vector, which is undefined.
        return all.empty() ? Sandbox::SandboxRequest{} : all.back();
    }
    Platform::Http::HttpClient& Http() { return engine.Service<Platform::Http::HttpClient>(); }

    std::string WhatWasSeen() const override { return Platform::Testing::RequestsSeen(server); }
    Sandbox::HttpSandbox server;
    Platform::GameObject* object = nullptr;
    BaseConnector* connector = nullptr;

private:
    Platform::AppInfo savedApp_;
};

}  // namespace NetTest

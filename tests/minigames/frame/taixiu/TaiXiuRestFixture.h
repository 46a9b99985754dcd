#pragma once
// The Tai Xiu window's fixture with a real HTTP server for the window's REST requests: the daily
// winners, the event board and the five chest operations point at it. Tests add the answers.

#include <string>

#include "minigames/frame/taixiu/TaiXiuFixture.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/ScrollRect.h"
#include "sandbox/http/HttpSandbox.h"

namespace MiniGameTest {

// A JSON envelope "{c: 0, d: data}" as the mini-game service sends it.
inline Sandbox::SandboxAnswer Envelope(const json& data, double delaySeconds = 0) {
    auto answer = Sandbox::SandboxAnswer::Text(200, json{{"c", 0}, {"d", data}}.dump(), "application/json");
    answer.delaySeconds = delaySeconds;
    return answer;
}

// The scroll area of a side panel's list whose rows `content` holds: it clips them and scrolls that
// content (nullptr, with a failure, when it does not). The view takes `viewHeight` and the rows hang
// from its top, as the window lays them out.
inline Platform::ScrollRect* ClippingScrollOf(Platform::Transform* content, float viewHeight) {
    Platform::GameObject* view = content ? content->GetGameObject()->Parent() : nullptr;
    auto* scroll = view ? view->GetComponent<Platform::ScrollRect>() : nullptr;
    if (!scroll || scroll->Content() != content || !view->GetComponent<Platform::RectMask2D>()) {
        ADD_FAILURE() << "the list's rows are neither clipped nor scrolled";
        return nullptr;
    }
    view->GetTransform()->SetSizeDelta({700, viewHeight});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    return scroll;
}

class TaiXiuRestFixture : public TaiXiuFixture {
protected:
    // The window is already shown when the endpoints are set: tests that need its first requests
    // show it again.
    void SetUp() override {
        TaiXiuFixture::SetUp();
        ASSERT_TRUE(server.Start());
        DomainConfig* d = LoadedConfig::Domain();
        const std::string base = server.BaseUrl() + "/api/LuckyDice/";
        d->GetTopDailyWinnersLuckyDice = base + "GetTopWinners";
        d->GetTopEventLuckyDice = base + "GetTopEvent";
        d->GetEventChestAccountInfo = base + "GetEventChestAccountInfo";
        d->GetEventChestCheck = base + "GetEventChestCheck";
        d->PostEventChestOpen = base + "PostEventChestOpen";
        d->GetTopEventChest = base + "GetTopEventChest";
    }
    void TearDown() override {
        TaiXiuFixture::TearDown();
        server.Stop();
    }
    // The requests that reached `operation` so far.
    std::vector<Sandbox::SandboxRequest> Asked(const std::string& operation) const {
        std::vector<Sandbox::SandboxRequest> out;
        for (auto& r : server.Requests())
            if (r.path == "/api/LuckyDice/" + operation) out.push_back(r);
        return out;
    }
    void Reshow() {
        window->SetActive(false);
        window->SetActive(true);
        Step();
    }

    Sandbox::HttpSandbox server;
};

}  // namespace MiniGameTest

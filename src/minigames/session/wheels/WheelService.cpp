/*
 * Passes the wheel screens' requests to the app core's connector, or to whatever service was
 * installed in its place. Screens go through Current(), which makes the choice at the moment of
 * the call, and the default service then looks up the connector per request. With no connector the
 * request is dropped and its callbacks are never called, so a caller must not wait on an answer.
 */
#include "minigames/session/wheels/WheelService.h"

#include "core/appcore/GameManager.h"
#include "net/rest/Connector.h"

namespace {

// The app core's connector, when there is one; without it nothing is sent.
class ConnectorWheelService : public WheelService {
public:
    void LuckyWheelGetTurn(Take<int32_t> callback) override {
        if (auto* c = Connection()) c->LuckyWheelGetTurn(std::move(callback));
    }
    // The code reaches the caller as a plain number, and the model may be empty, so the callback
    // has to test it before use.
    void LuckyWheelSpin(std::function<void(int32_t, const std::optional<LuckyWheelSpinModel>&)> callback) override {
        if (auto* c = Connection())
            c->LuckyWheelSpin([callback = std::move(callback)](ClientMessageCode code, const std::optional<LuckyWheelSpinModel>& m) {
                if (callback) callback(static_cast<int32_t>(code), m);
            });
    }
    void LuckyWheelGetHistory(int32_t currencyId, int32_t page, Take<std::vector<LuckyWheelSpinModel>> callback) override {
        if (auto* c = Connection())
            c->LuckyWheelGetHistory(currencyId, page,
                                    [callback = std::move(callback)](const std::optional<std::vector<LuckyWheelSpinModel>>& list) {
                                        // An absent list is dropped without telling the caller,
                                        // while an empty list is still delivered, which lets a
                                        // screen show a page with no rows.
                                        if (list && callback) callback(*list);
                                    });
    }
    void VipVqmmGetTurn(Take<VipVqmmGetTurnModel> callback) override {
        if (auto* c = Connection()) c->VipVqmmGetTurn(std::move(callback));
    }
    void VipVqmmGetSpin(Take<VipVqmmResultModel> callback) override {
        if (auto* c = Connection()) c->VipVqmmGetSpin(std::move(callback));
    }
    void VipVqmmGetHistory(int32_t page, Take<std::vector<VipVqmmHistoryModel>> callback) override {
        if (auto* c = Connection()) c->VipVqmmGetHistory(page, std::move(callback));
    }
    void VipVqmmGetRank(int32_t page, Take<std::vector<VipVqmmRankModel>> callback) override {
        if (auto* c = Connection()) c->VipVqmmGetRank(page, std::move(callback));
    }
    void GetCaptchaInbox(int64_t inboxId, Take<std::vector<std::string>> success, Take<int32_t> fail) override {
        if (auto* c = Connection()) c->GetCaptchaInbox(inboxId, std::move(success), std::move(fail));
    }
    void ReceiveInbox(int64_t inboxId, const std::string& captcha, const std::string& verifyToken,
                      std::function<void()> success, Take<int32_t> fail) override {
        if (auto* c = Connection()) c->ReceiveInbox(inboxId, captcha, verifyToken, std::move(success), std::move(fail));
    }

private:
    // Fetched anew for each request and never stored, so a replaced app core is picked up; null
    // covers both a missing app core and an empty connector handle.
    static Connector* Connection() {
        auto gm = GameManager::Instance();
        return gm ? gm->Connector.Get() : nullptr;
    }
};

// Not owned: an installed service has to outlive its use here.
WheelService* installed = nullptr;

}  // namespace

WheelService& WheelService::Current() {
    static ConnectorWheelService connector;
    return installed ? *installed : connector;
}

// Passing null makes Current() fall back to the connector's service.
void WheelService::Install(WheelService* service) { installed = service; }

#pragma once
// WheelService: the REST operations of the two wheels and of the inbox's wheel-turn claim, as the
// wheel screens use them. The program's service goes through the app core's connector; tests
// install their own answers. Every answer arrives on the main thread; an operation whose request
// fails or whose answer cannot be read calls nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/records/LuckyWheelSpinModel.h"
#include "net/records/VipVqmmGetTurnModel.h"
#include "net/records/VipVqmmHistoryModel.h"
#include "net/records/VipVqmmRankModel.h"
#include "net/records/VipVqmmResultModel.h"

class WheelService {
public:
    template <class T>
    using Take = std::function<void(const T&)>;

    virtual ~WheelService() = default;

    // ---- lucky wheel ----
    virtual void LuckyWheelGetTurn(Take<int32_t> callback) = 0;
    // Every answer, refusals included, with its code.
    virtual void LuckyWheelSpin(std::function<void(int32_t code, const std::optional<LuckyWheelSpinModel>&)> callback) = 0;
    virtual void LuckyWheelGetHistory(int32_t currencyId, int32_t page, Take<std::vector<LuckyWheelSpinModel>> callback) = 0;

    // ---- VIP lucky wheel ----
    virtual void VipVqmmGetTurn(Take<VipVqmmGetTurnModel> callback) = 0;
    virtual void VipVqmmGetSpin(Take<VipVqmmResultModel> callback) = 0;
    virtual void VipVqmmGetHistory(int32_t page, Take<std::vector<VipVqmmHistoryModel>> callback) = 0;
    virtual void VipVqmmGetRank(int32_t page, Take<std::vector<VipVqmmRankModel>> callback) = 0;

    // ---- inbox wheel turns ----
    // [token, Base64 picture] of the message's captcha; a refusal gives its code.
    virtual void GetCaptchaInbox(int64_t inboxId, Take<std::vector<std::string>> success, Take<int32_t> fail) = 0;
    virtual void ReceiveInbox(int64_t inboxId, const std::string& captcha, const std::string& verifyToken,
                              std::function<void()> success, Take<int32_t> fail) = 0;

    // The service in use: the one a test installed, else the connector's.
    static WheelService& Current();
    // Installs `service` (nothing restores the connector's).
    static void Install(WheelService* service);
};

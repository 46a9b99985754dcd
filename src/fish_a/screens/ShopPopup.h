#pragma once
// Vurev::ShopPopup: the exchange between the portal currency and the fish game's gems. Tab 0 buys
// gems with the portal currency (request 23), tab 1 sells gems for it (request 24); a table opens
// the shop with the selling tab locked and hidden. The amount comes from a preset button or is
// typed, shown grouped by "." as it changes. A confirm first has the fish REST service check the
// captcha on display; only an accepted check sends the exchange, and every check brings a new
// captcha. The game server's answer sets the balances (UpdateNewBalance). The captcha token is
// never logged. A captcha that does not come in time tells the player and shows the captcha group
// with its "New code" button to ask again; only the answer to the latest ask is shown.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "fish_a/core/model/ResponseData.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/screens/BasePopup.h"
#include "fish_a/screens/TabManager.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class ShopPopup : public BasePopup {
public:
    // The preset amounts of a side whose game data has none.
    static const std::vector<int64_t> kDefaultPresets;

    // The captcha calls: the fish game's REST calls unless replaced (tests).
    struct CaptchaService {
        std::function<void(std::function<void(const std::string& token, const Platform::Picture&)>)> fetch;
        std::function<void(const std::string& verify, const std::string& text, std::function<void(const ResponseData&)>)>
            verify;
    };
    static inline CaptchaService captchaService;

    // The amount as the field holds it: every "." removed, then a whole signed 64-bit decimal
    // number; none for an empty, non-numeric or out-of-range text.
    static std::optional<int64_t> ReadAmount(const std::string& text);

    // Adds the tab bar, the nine preset buttons, the amount field, the captcha group, the
    // information line and the buttons to the popup's node.
    static ShopPopup* Build(Platform::GameObject* node);

    void OnShow() override;
    void OnHide() override;
    void LockMox();
    void UnLockMox();
    void ChangeTab(TabElement* tab);
    void OnClickConfirm(int id);
    void FormatMoney();
    void OnConfirmValue();
    void ChangeNewCaptcha();
    void UpdateNewBalance(int64_t mox, int64_t gem);
    void Hide();
    // The verification answer of a confirm of `amount` on tab `tab`.
    void OnVerifyAnswer(const ResponseData& response, int32_t tab, int64_t amount);

    Platform::Handle<TabManager> tabManager;
    std::vector<int64_t> valueGem, valueMox;
    std::vector<Platform::Handle<Platform::Text>> money;
    Platform::Handle<Platform::InputField> input;
    Platform::Color textMoxColor{1, 0.85f, 0.2f, 1}, textGemColor{0.4f, 0.9f, 1, 1};
    Platform::SpritePtr moxBtnImage, gemBtnImage;
    Platform::Handle<Platform::Text> infoBalance;
    Platform::Handle<Platform::GameObject> captchaObject;
    Platform::Handle<Platform::RawImage> captchaImage;
    Platform::Handle<Platform::InputField> captchaInput;

    std::string Describe() const override;

private:
    void SetMox(bool locked);
    TabElement* Tab(int32_t id) const;
    int32_t CurrentTab() const;
    // Shows `text` in the command popup with `command` (the command popup hides the loading).
    static void Command(const std::string& text, COMMAND_SERVER command);

    std::string _verifyCaptcha;
    MessageContext captcha_{"fish shop captcha"};
    MessageKey captchaAsks_ = 0;
};

}  // namespace Vurev

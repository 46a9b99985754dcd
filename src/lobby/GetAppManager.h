#pragma once
// GetAppManager: the lobby's panel of the two companion apps, each for three platforms. Every
// download has a get button, which opens its link outside the app, and a code button showing the
// link as a QR code, which opens a zoom panel with that code enlarged. The links come from the
// server configuration and are read each time the panel is shown.

#include <array>
#include <string>

#include "platform/engine/assets/Picture.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RawImage.h"

class GetAppManager : public Platform::Component {
public:
    enum class TypeApp : int { SevAndroid = 0, SevIos = 1, SevWinPhone = 2, PlusAndroid = 3, PlusIos = 4, PlusWinPhone = 5 };
    static constexpr int KindCount = 6;
    static constexpr int CodeSize = 256;

    // The paths under the panel of each kind's code button and get button, in kind order.
    static const std::array<const char*, KindCount>& CodeButtonPaths();
    static const std::array<const char*, KindCount>& GetButtonPaths();

    void GetApp(TypeApp kind);
    void ZoomQrCode(TypeApp kind);
    void SetQrCode();
    // The link as a 256 x 256 code; null when the encoder cannot make one.
    static std::shared_ptr<const Platform::Picture> GenQrCodeFromUrl(const std::string& text);
    // The code's colours for the text, `width` x `height` of them, or none.
    static std::vector<uint8_t> Encode(const std::string& textForEncoding, int width, int height);

    const std::string& Url() const { return url; }
    std::string TypeName() const override { return "GetAppManager"; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static std::string LinkOf(TypeApp kind);
    static bool Valid(TypeApp kind);

    Platform::Handle<Platform::GameObject> _panelQrCodeZoom;
    Platform::Handle<Platform::RawImage> _qrCodeZoom;
    Platform::Handle<Platform::Button> _btnClose;
    std::array<Platform::Handle<Platform::Button>, KindCount> _btnQr, _btnGet;
    std::array<Platform::Handle<Platform::RawImage>, KindCount> _qrCode;
    std::string url;
};

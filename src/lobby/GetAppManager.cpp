#include "lobby/GetAppManager.h"

#include "core/appcore/GameManager.h"
#include "net/config/DomainConfig.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/device/Application.h"
#include "platform/imaging/QrCode.h"

using Platform::Handle;

namespace {

template <class T>
Handle<T> PartOf(Platform::GameObject* go) {
    return Handle<T>(go ? go->GetComponent<T>() : nullptr);
}

}  // namespace

const std::array<const char*, GetAppManager::KindCount>& GetAppManager::CodeButtonPaths() {
    static const std::array<const char*, KindCount> paths = {
        "Sev/Btn_QrCode_Android",     "Sev/Btn_QrCode_IOS",     "Sev/Btn_QrCode_WP",
        "SevPlus/Btn_QrCode_Android", "SevPlus/Btn_QrCode_IOS", "SevPlus/Btn_QrCode_WP",
    };
    return paths;
}

const std::array<const char*, GetAppManager::KindCount>& GetAppManager::GetButtonPaths() {
    static const std::array<const char*, KindCount> paths = {
        "Sev/BtnGetAppAndroid",     "Sev/BtnGetAppIOS",     "Sev/BtnGetAppWp",
        "SevPlus/BtnGetAppAndroid", "SevPlus/BtnGetAppIOS", "SevPlus/BtnGetAppWp",
    };
    return paths;
}

void GetAppManager::Awake() {
    Platform::GameObject* panel = GetGameObject();
    Platform::GameObject* zoom = panel->Find("PanelQRCode");
    _panelQrCodeZoom = Handle<Platform::GameObject>(zoom);
    _qrCodeZoom = PartOf<Platform::RawImage>(zoom ? zoom->Find("QRCodeZoom") : nullptr);
    _btnClose = PartOf<Platform::Button>(panel->Find("Btn_Close"));
    Handle<GetAppManager> self(this);
    for (int i = 0; i < KindCount; ++i) {
        const auto kind = static_cast<TypeApp>(i);
        Platform::GameObject* code = panel->Find(CodeButtonPaths()[static_cast<size_t>(i)]);
        _btnQr[static_cast<size_t>(i)] = PartOf<Platform::Button>(code);
        _qrCode[static_cast<size_t>(i)] =
            PartOf<Platform::RawImage>(code ? code->Find("RawQrCode") : nullptr);
        _btnGet[static_cast<size_t>(i)] =
            PartOf<Platform::Button>(panel->Find(GetButtonPaths()[static_cast<size_t>(i)]));
        if (auto* b = _btnGet[static_cast<size_t>(i)].Get())
            b->OnClick().AddListener(this, [self, kind] {
                if (auto* m = self.Get()) m->GetApp(kind);
            });
        if (auto* b = _btnQr[static_cast<size_t>(i)].Get())
            b->OnClick().AddListener(this, [self, kind] {
                if (auto* m = self.Get()) m->ZoomQrCode(kind);
            });
    }
    if (auto* b = _btnClose.Get())
        b->OnClick().AddListener(this, [self] {
            if (auto* m = self.Get()) m->GetGameObject()->SetActive(false);
        });
}

void GetAppManager::OnEnable() {
    if (auto* zoom = _panelQrCodeZoom.Get()) zoom->SetActive(false);
    SetQrCode();
}

bool GetAppManager::Valid(TypeApp kind) {
    const int k = static_cast<int>(kind);
    if (k >= 0 && k < KindCount) return true;
    Platform::Log::Error("get-app panel: no download of kind " + std::to_string(k));
    return false;
}

std::string GetAppManager::LinkOf(TypeApp kind) {
    const ::DomainConfig* domain = GameManager::DomainInfo();
    if (!domain) return {};
    const std::optional<std::string>* links[] = {&domain->GetSevAndroidUrl,  &domain->GetSevIosUrl,
                                                 &domain->GetSevWpUrl,       &domain->GetPlusAndroidUrl,
                                                 &domain->GetPlusIosUrl,     &domain->GetPlusWpUrl};
    return links[static_cast<int>(kind)]->value_or("");
}

void GetAppManager::GetApp(TypeApp kind) {
    if (!Valid(kind)) return;
    url = "" + LinkOf(kind);
    if (!url.empty()) Platform::Application::OpenURL(url);
}

void GetAppManager::ZoomQrCode(TypeApp kind) {
    if (!Valid(kind)) return;
    if (auto* zoom = _panelQrCodeZoom.Get()) zoom->SetActive(true);
    const Platform::RawImage* code = _qrCode[static_cast<size_t>(kind)].Get();
    if (auto* image = _qrCodeZoom.Get()) image->SetTexture(code ? code->Texture() : nullptr);
}

void GetAppManager::SetQrCode() {
    for (int i = 0; i < KindCount; ++i) {
        auto picture = GenQrCodeFromUrl(LinkOf(static_cast<TypeApp>(i)));
        // Without a whole code the image keeps the layout's picture.
        if (auto* image = _qrCode[static_cast<size_t>(i)].Get(); image && picture) image->SetTexture(std::move(picture));
    }
}

std::vector<uint8_t> GetAppManager::Encode(const std::string& textForEncoding, int width, int height) {
    Platform::Picture code = Platform::Imaging::QrCode::Encode(textForEncoding, width, height);
    return std::move(code.Pixels());
}

std::shared_ptr<const Platform::Picture> GetAppManager::GenQrCodeFromUrl(const std::string& text) {
    std::vector<uint8_t> colours = Encode(text, CodeSize, CodeSize);
    if (colours.size() != static_cast<size_t>(CodeSize) * CodeSize * 4) return nullptr;
    auto picture = std::make_shared<Platform::Picture>(CodeSize, CodeSize);
    picture->Pixels() = std::move(colours);
    return picture;
}

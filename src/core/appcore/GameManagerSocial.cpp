// GameManager's part in the social features: the Google sign-in component it carries and wires to
// the portal sign-in, and the win-photo upload and share prompt.

#include "core/appcore/GameManager.h"

#include "core/social/GoogleAuthenManager.h"
#include "core/social/WinPhotoShare.h"
#include "platform/engine/core/Log.h"

using Platform::Handle;
using Platform::Routine;

// Adds the component and answers its four events. Each handler goes through a weak handle, so an
// event raised after this GameManager is gone does nothing.
void GameManager::AddGoogleSignIn() {
    auto* google = GetGameObject()->AddComponent<GoogleAuthenManager>();
    Handle<GameManager> self(this);
    google->OnLoginByGoogle.Subscribe(this, [self](std::string userId, std::string token) {
        GameManager* gm = self.Get();
        if (!gm) return;
        if (auto* connector = gm->Connector.Get()) connector->LoginByGoogle(userId, token);
        else Platform::Log::Error("Google sign-in: no connector to sign in with");
    });
    google->OnHideLoading.Subscribe(this, [self] {
        if (GameManager* gm = self.Get()) gm->HideLoading();
    });
    // Unlike the other three, this event hands a Routine back to whoever raised it, so an empty
    // one is returned when the manager is gone.
    google->OnShowLoading.Subscribe([self](float timeout) -> Routine {
        if (GameManager* gm = self.Get()) return gm->ShowLoading(timeout);
        return {};
    });
    google->OnShowMessage.Subscribe(this, [self](std::string message, float seconds) {
        if (GameManager* gm = self.Get()) gm->ShowMessage(message, seconds);
    });
}

Routine GameManager::SharePhotoOnFaceBook(int32_t, int64_t) { co_await Platform::NextFrame(); }

// The upload starts only when the capture hands over its JPEG bytes. The callback is therefore
// moved into the lambda, which may outlive this call, and the connector is looked up at that
// point. Without one the photo is dropped and callBack is not called.
Routine GameManager::UploadPhoto(int32_t type, int64_t prizeAmount, std::function<void(const ResponseImage&)> callBack) {
    return WinPhotoShare::CaptureAndUpload(
        [self = Handle<GameManager>(this), type, prizeAmount, callBack = std::move(callBack)](std::vector<uint8_t> jpeg) {
            GameManager* gm = self.Get();
            ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
            if (!connector) {
                Platform::Log::Error("win photo: no connector to upload with");
                return;
            }
            // CurGame is read after the capture, so the upload carries the game that is current
            // then, while type and prizeAmount are those of the original call.
            connector->UploadPhoto(static_cast<int32_t>(gm->CurGame), type, prizeAmount, jpeg, callBack);
        });
}

// Passes the answer on to the share prompt, together with the yes/no dialog, the lock and a
// callback that has the connector remove the picture at the given address.
Routine GameManager::UploadCallback(int32_t type, ResponseImage responseImage) {
    return WinPhotoShare::AskToShare(
        type, std::move(responseImage), MessageYesNoConfirmer,
        [self = Handle<GameManager>(this)](const std::string& imageUrl) {
            GameManager* gm = self.Get();
            // A manager that is gone and a missing connector both end as null here, and the
            // removal is skipped.
            if (auto* connector = gm ? gm->Connector.Get() : nullptr) connector->RemovePhoto(imageUrl);
        },
        _lock);
}

#include "core/social/WinPhotoShare.h"

#include <memory>
#include <optional>

#include "core/MessageConfirm.h"
#include "core/social/FacebookShare.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/ScreenCapture.h"

using namespace Platform;

std::string WinPhotoShare::Prompt(int32_t type) {
    switch (type) {
        case 1: return "Bạn vừa Nổ Hũ, bạn có muốn chia sẻ lên Facebook?";
        case 2: return "Bạn vừa Thắng Lớn, bạn có muốn chia sẻ lên Facebook?";
        case 3: return "Bạn vừa Thắng Siêu Lớn, bạn có muốn chia sẻ lên Facebook?";
        case 4: return "Bạn vừa Thắng Lớn Bonus, bạn có muốn chia sẻ lên Facebook?";
        case 5: return "Bạn vừa Thắng Lớn Quay Miễn Phí, bạn có muốn chia sẻ lên Facebook?";
        case 6: return "Bạn vừa Thắng Lớn CrazyGame, bạn có muốn chia sẻ lên Facebook?";
        default: return {};
    }
}

bool WinPhotoShare::PromptTimesOut(int32_t type) { return type == 2 || type == 4 || type == 5 || type == 6; }

Routine WinPhotoShare::CaptureAndUpload(UploadFn upload) {
    co_await NextFrame();  // the frame in which the win was shown has been drawn
    Picture picture = ScreenCapture::Capture(Screen::Width(), Screen::Height());
    co_await WaitForSeconds(0.5);
    if (picture.Empty()) {
        Log::Error("win photo: the screen could not be captured");
        co_return;
    }
    std::vector<uint8_t> jpeg = picture.EncodeJpeg(JpegQuality);
    picture = Picture();
    if (jpeg.empty()) {
        Log::Error("win photo: the picture could not be encoded");
        co_return;
    }
    if (upload) upload(std::move(jpeg));
}

namespace {

// One open prompt: what it asks and how the player answered.
struct PromptState {
    Handle<MessageConfirm> dialog;
    std::string prompt;
    bool shared = false;
    bool declined = false;

    bool Answered() const { return shared || declined; }
    // Still showing this prompt: not hidden and not replaced by another message.
    bool Showing() const {
        MessageConfirm* d = dialog.Get();
        if (!d || !d->GetGameObject()->ActiveInHierarchy()) return false;
        auto* text = d->TxtMessage.Get();
        return !text || text->GetText() == prompt;
    }
};

// Asks on the dialog; the answer lands in `state`. (Kept out of the routine's body: the handlers
// are made in an ordinary function, where their captures are plain copies.)
void ShowPrompt(const std::shared_ptr<PromptState>& state, const ResponseImage& image) {
    state->dialog.Get()->Show(
        state->prompt,
        [state, image] {
            state->shared = true;
            FacebookShare::ShareScoreOnFB(image);
        },
        [state] { state->declined = true; });
}

// Over once the player answered or the prompt is gone, or at `deadline` (game time) when given.
std::function<bool()> PromptOver(const std::shared_ptr<PromptState>& state, std::optional<double> deadline) {
    return [state, deadline] {
        return state->Answered() || !state->Showing() || (deadline && Engine::Current().Time() >= *deadline);
    };
}

}  // namespace

Routine WinPhotoShare::AskToShare(int32_t type, ResponseImage image, Handle<MessageConfirm> dialog, RemoveFn remove,
                                  std::recursive_mutex& lock) {
    std::unique_lock<std::recursive_mutex> held(lock);
    auto state = std::make_shared<PromptState>();
    state->dialog = dialog;
    state->prompt = Prompt(type);

    if (!state->prompt.empty() && !dialog.IsAlive()) Log::Warning("win photo: no yes/no dialog to ask with");
    if (!state->prompt.empty() && dialog.IsAlive()) {
        ShowPrompt(state, image);
        const bool timed = PromptTimesOut(type);
        std::optional<double> deadline;
        if (timed) deadline = Engine::Current().Time() + PromptSeconds;
        WaitUntil over(PromptOver(state, deadline));
        co_await over;
        if (timed && !state->Answered() && state->Showing()) state->dialog.Get()->Hide();
    }

    const std::string url = image.ImgeUrl.value_or("");
    if (!state->shared && !url.empty() && remove) remove(url);
}

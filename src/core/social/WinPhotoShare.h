#pragma once
// WinPhotoShare: the two routines behind the app core's win sharing. CaptureAndUpload takes a
// picture of the screen once the frame is drawn and hands it, as JPEG, to the photo upload.
// AskToShare asks the player whether to share the uploaded picture on Facebook; "yes" opens the
// share page, and a picture that was not shared is removed from the photo service.
//
// The picture is removed only once the player has declined, the prompt's time ran out, or the
// prompt was taken away (hidden, or replaced by another message) without an answer, so "yes"
// never shares a picture that is already gone. Win types 2, 4, 5 and 6 give the player 5 seconds;
// jackpots (1) and super big wins (3) wait for the answer. A type outside 1 to 6 asks nothing and
// removes the picture at once.
//
// Main thread only; AskToShare holds `lock` from its start to its end.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "net/records/ResponseImage.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Routine.h"

class MessageConfirm;

class WinPhotoShare {
public:
    static constexpr double PromptSeconds = 5.0;
    static constexpr int JpegQuality = 75;

    using UploadFn = std::function<void(std::vector<uint8_t> jpeg)>;
    using RemoveFn = std::function<void(const std::string& imageUrl)>;

    // The question for a win type; empty outside 1 to 6.
    static std::string Prompt(int32_t type);
    // Whether the type's prompt closes by itself after PromptSeconds.
    static bool PromptTimesOut(int32_t type);

    // Waits for the frame to be drawn, captures the screen, waits 0.5 s, encodes the picture as
    // JPEG and calls `upload` with it (nothing when the capture or the encoding failed).
    static Platform::Routine CaptureAndUpload(UploadFn upload);

    // The share prompt for `image` on `dialog` (the yes/no dialog).
    static Platform::Routine AskToShare(int32_t type, ResponseImage image, Platform::Handle<MessageConfirm> dialog,
                                        RemoveFn remove, std::recursive_mutex& lock);
};

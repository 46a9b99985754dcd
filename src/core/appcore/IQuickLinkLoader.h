#pragma once
// IQuickLinkLoader: what the app core asks of the shared overlay installer, which the lobby
// provides: install the overlay into the scene that starts, and remove the review-mode pieces.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"

// Which jackpot list the overlay's jackpot button opens.
enum class LIST_JACKPOT_TYPE : int32_t { NONE = 0, SLOT = 1, FISHING = 2 };

class IQuickLinkLoader : public Platform::Component {
public:
    virtual void InitQuickLink(const std::string& canvasName, LIST_JACKPOT_TYPE listJackpotType) = 0;
    virtual void RemoveSomeItems() = 0;

    // The installer of the run (an app-lifetime object of the menu scene), or none.
    static Platform::Handle<IQuickLinkLoader> Find() {
        Platform::Engine* engine = Platform::Engine::CurrentOrNull();
        return Platform::Handle<IQuickLinkLoader>(engine ? engine->FindObjectOfType<IQuickLinkLoader>(true) : nullptr);
    }
};

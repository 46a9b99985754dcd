#pragma once
// MessengerManagerBauCua: the message bar of the Bau Cua window. A code shows the phrase of the
// game's own table (an unknown code the general error phrase); a text shows as it is.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class MessengerManagerBauCua : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtMessenger;

    // The phrase key of a code of the table.
    static const char* KeyOf(int32_t responseCode);

    void UpdateMessenger(int32_t responseCode);
    void UpdateMessenger(const std::string& text);

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(txtMessenger); }
    std::string TypeName() const override { return "MessengerManagerBauCua"; }
};

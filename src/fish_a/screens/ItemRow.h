#pragma once
// ItemRow: the base of the rows of the fish game's rank and history lists: a background image in
// one of two colours that alternate from row to row, and texts that a highlighted row shows in
// the highlight colour (rich text). Also the room names the lists show.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class ItemRow : public Platform::Component {
public:
    // Room 1, 2, 3 are the normal-room tiers; any other value is the arena. Localised.
    static std::string RoomName(int64_t roomType);
    // The text as a row shows it: wrapped in the highlight colour when `highlight` is set.
    static std::string Highlight(const std::string& text, bool highlight);

    Platform::Color oneColor = Platform::Color::White(), twoColor = Platform::Color::White();
    Platform::Handle<Platform::Image> background;

    void OnCloned(const Platform::CloneMap& map) override;

protected:
    // The background colour: `twoColor` when `two`, else `oneColor`.
    void Paint(bool two);
    // A row's values are data (names as the players typed them): their own tags stay plain characters.
    static void Put(const Platform::Handle<Platform::Text>& label, const std::string& text, bool highlight);
    // Adds to `row` a rich text child for each name, in order, and its background image.
    static void AddTexts(Platform::GameObject* row, std::initializer_list<std::pair<Platform::Handle<Platform::Text>*, const char*>> texts,
                         ItemRow* item);
};

}  // namespace Vurev

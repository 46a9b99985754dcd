/*
 * Holds what the list rows share. A derived Template calls AddTexts to create the background and
 * labels, and its Init then uses Paint and Put, which skip a handle that is empty. A derived
 * OnCloned calls this one for the background and remaps its own labels.
 */
#include "fish_a/screens/ItemRow.h"

#include "core/VerrinLocalization.h"
#include "fish_a/core/util/AppUtils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

std::string ItemRow::RoomName(int64_t roomType) {
    const char* key = roomType == 1 ? "FISH_SOLDIER" : roomType == 2 ? "FISH_TYCOON" : roomType == 3 ? "FISH_GOD" : "ARENA";
    return VerrinLocalization::GetTranslationText(key);
}

std::string ItemRow::Highlight(const std::string& text, bool highlight) {
    return highlight ? "<color=#EEF426FF>" + text + "</color>" : text;
}

void ItemRow::OnCloned(const Platform::CloneMap& map) { map.Remap(background); }

void ItemRow::Paint(bool two) {
    if (Platform::Image* image = background.Get()) image->SetColor(two ? twoColor : oneColor);
}

void ItemRow::Put(const Platform::Handle<Platform::Text>& label, const std::string& text, bool highlight) {
    // ShownText must run before Highlight: the other way round it would also treat the row's own
    // colour tag as player text.
    if (Platform::Text* t = label.Get()) t->SetText(Highlight(AppUtils::ShownText(text), highlight));
}

void ItemRow::AddTexts(Platform::GameObject* row,
                       std::initializer_list<std::pair<Platform::Handle<Platform::Text>*, const char*>> texts,
                       ItemRow* item) {
    item->background = row->GetComponent<Platform::Image>() ? row->GetComponent<Platform::Image>()
                                                           : row->AddComponent<Platform::Image>();
    for (const auto& [field, name] : texts) {
        Platform::Text* text = LayoutKit::AddText(row, name, "");
        // Without rich text the colour tag of a highlighted row would appear as characters.
        text->SetSupportRichText(true);
        *field = text;
    }
}

}  // namespace Vurev

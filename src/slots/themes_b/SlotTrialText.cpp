/*
 * Parses trial lines as JSON spin records and filters a text down to the lines whose spin also
 * decodes.
 */
#include "slots/themes_b/SlotTrialText.h"

#include <string_view>

#include "slots/engine/SlotTrialLines.h"
#include "slots/themes_b/SlotSpinDecoder.h"

namespace SlotTrialText {

std::optional<SlotModel::LineListPlayer> Read(const std::string& line) {
    return Platform::Json::Read<SlotModel::LineListPlayer>(std::string_view(line));
}

std::vector<std::string> UsableLines(const std::string& text, const std::string& theme) {
    return SlotTrialLines::Usable(text, theme, [](std::string_view line) {
        std::optional<SlotModel::LineListPlayer> record = Platform::Json::Read<SlotModel::LineListPlayer>(line);
        // Decoding fills only this temporary record; the list keeps the line's text, which Read
        // parses again when it is drawn.
        return record && SlotSpinDecoder::DecodeSpinResult(record->SpinData);
    });
}

}  // namespace SlotTrialText

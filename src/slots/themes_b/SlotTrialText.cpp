#include "slots/themes_b/SlotTrialText.h"

#include <string_view>

#include "platform/engine/core/Log.h"
#include "slots/themes_b/SlotSpinDecoder.h"

namespace SlotTrialText {

namespace {
std::string_view Trim(std::string_view line) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = line.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(space) - first + 1);
}
}  // namespace

std::optional<SlotModel::LineListPlayer> Read(const std::string& line) {
    return Platform::Json::Read<SlotModel::LineListPlayer>(std::string_view(line));
}

std::vector<std::string> UsableLines(const std::string& text, const std::string& theme) {
    std::vector<std::string> lines;
    std::string_view rest = text;
    int dropped = 0;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string line(Trim(rest.substr(0, end)));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty()) continue;
        std::optional<SlotModel::LineListPlayer> record = Read(line);
        if (record && SlotSpinDecoder::DecodeSpinResult(record->SpinData)) lines.push_back(line);
        else ++dropped;
    }
    if (dropped > 0) Platform::Log::Warning(theme + " trial: " + std::to_string(dropped) + " unusable line(s) dropped");
    return lines;
}

}  // namespace SlotTrialText

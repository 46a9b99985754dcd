#include "slots/themes_a/dancing/DancingTrialManager.h"

#include <string_view>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing {

namespace {
std::string_view Trim(std::string_view line) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = line.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(space) - first + 1);
}
}  // namespace

bool DancingTrialManager::StartTrial() {
    _trialString = TrialTextFileRoom ? TrialTextFileRoom->text : std::string();
    ListTrial.clear();
    std::string_view rest = _trialString;
    int dropped = 0;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty()) continue;
        if (Platform::Json::Read<Model::GamePlayer>(line)) ListTrial.emplace_back(line);
        else ++dropped;
    }
    if (dropped > 0) Platform::Log::Warning("Dancing trial: " + std::to_string(dropped) + " unreadable line(s) dropped");
    _listCount = static_cast<int>(ListTrial.size());
    return _listCount > 0;
}

void DancingTrialManager::RandomResult() {
    if (_listCount < 1) return;
    _random = Platform::Random::Range(0, _listCount);
    _playerData = Platform::Json::Read<Model::GamePlayer>(ListTrial[static_cast<size_t>(_random)]);
    if (!_playerData) return;
    if (View::ViewManager* view = DancingManager::CurrentView()) view->ResultSpin(*_playerData);
}

}  // namespace Dancing

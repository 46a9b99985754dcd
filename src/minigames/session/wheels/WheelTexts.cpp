/*
 * Gives the wheel screens null-tolerant setters for texts, objects and buttons, lookups in the
 * prize tables, and the cleaning and formatting of received text. Entry and Description read the
 * tables that InstallPrizeTables puts into the configuration; a missing configuration, table or
 * slot comes back as an empty result, not an error.
 */
#include "minigames/session/wheels/WheelTexts.h"

#include <cstdio>
#include <vector>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"

namespace WheelTexts {

std::string Phrase(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

void Set(const Platform::Handle<Platform::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void SetShown(const Platform::Handle<Platform::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

void SetShown(const Platform::Handle<Platform::Button>& button, bool on) {
    if (auto* b = button.Get()) b->GetGameObject()->SetActive(on);
}

void SetClickable(const Platform::Handle<Platform::Button>& button, bool on) {
    // A button that cannot be used is drawn dimmed.
    Utils::EnableWithSprite(button.Get(), on);
}

void AppToast(const std::string& text, float seconds) {
    if (auto gm = GameManager::Instance()) gm->ShowMessage(text, seconds);
}

void InstallPrizeTables() {
    if (::GameConfig* config = GameManager::GameConfig()) {
        config->VqmmCoinResultConfig = VQMMConfig::GetResultCoin();
        config->VqmmFreeResultConfig = VQMMConfig::GetResultFree();
        config->VqmmPrizeResultConfig = VQMMConfig::GetResultPrize();
    }
}

// Returns a copy, so the caller's entry stays valid if the configuration's tables are replaced
// later.
std::optional<VQMMConfig> Entry(Table table, int32_t slot) {
    const ::GameConfig* config = GameManager::GameConfig();
    if (!config) return std::nullopt;
    const auto& map = table == Table::Coin   ? config->VqmmCoinResultConfig
                      : table == Table::Free ? config->VqmmFreeResultConfig
                                             : config->VqmmPrizeResultConfig;
    if (!map) return std::nullopt;
    const VQMMConfig* entry = map->Find(slot);
    return entry ? std::optional<VQMMConfig>(*entry) : std::nullopt;
}

std::string Description(Table table, int32_t slot) {
    auto entry = Entry(table, slot);
    return entry && entry->Description ? *entry->Description : std::string();
}

// A cut runs from the first '<' to the next '>', so "a<b<i>>c" becomes "a>c". A '<' with no '>'
// after it is kept, as in "2 < 3". The search resumes at the cut, because the following text has
// moved up to that position.
std::string StripMarkup(std::string text) {
    for (bool removed = true; removed;) {
        removed = false;
        for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
            const size_t close = text.find('>', open);
            if (close == std::string::npos) break;
            text.erase(open, close - open + 1);
            removed = true;
        }
    }
    return text;
}

// For example, "2024-05-07T08:09:10.5" loses its fraction, becomes "2024/05/07T08:09:10", and ends
// as "07/05/2024 08:09:10". Without a dot, find returns npos and substr keeps the whole text.
std::string FormatTime(const std::string& createdTime) {
    std::string text = createdTime.substr(0, createdTime.find('.'));
    for (char& c : text)
        if (c == '-') c = '/';
    const auto t = text.find('T');
    if (t == std::string::npos) return text;
    const std::string date = text.substr(0, t), time = text.substr(t + 1);
    // The date's parts in reverse order.
    std::vector<std::string> parts;
    // The part after the last slash is pushed before the loop ends, so a date without slashes
    // still yields one part.
    for (size_t from = 0;;) {
        const auto slash = date.find('/', from);
        parts.push_back(date.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    std::string reversed;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (it != parts.rbegin()) reversed += '/';
        reversed += *it;
    }
    return reversed + " " + time;
}

std::string DayMinute(const Platform::Json::DateTime& time) {
    // A four-digit year needs 16 characters and the terminator; snprintf cuts anything longer at
    // the buffer's end.
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d", time.Day(), time.Month(), time.Year(), time.Hour(),
                  time.Minute());
    return text;
}

}  // namespace WheelTexts

#pragma once
// WheelTexts: the text helpers the wheel screens share: phrase lookup, the lucky wheel's prize
// tables in the configuration, the two toasts and the times of the history rows.

#include <cstdint>
#include <optional>
#include <string>

#include "net/config/VQMMConfig.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/DateTime.h"

namespace WheelTexts {

std::string Phrase(const std::string& key);
// Writes `value` into the text when it is there.
void Set(const Platform::Handle<Platform::Text>& text, const std::string& value);
// Shows or hides an object, makes a button clickable or not (dimmed when not), when it is there.
void SetShown(const Platform::Handle<Platform::GameObject>& go, bool on);
void SetShown(const Platform::Handle<Platform::Button>& button, bool on);
void SetClickable(const Platform::Handle<Platform::Button>& button, bool on);
// The app-wide toast (3.5 s unless told).
void AppToast(const std::string& text, float seconds = 3.5f);

enum class Table { Coin, Free, Prize };
// Sets the configuration's three lucky-wheel tables from the built-in ones.
void InstallPrizeTables();
// The entry of `slot` in one of the configuration's tables: none for a slot the table lacks.
std::optional<VQMMConfig> Entry(Table table, int32_t slot);
// Its description: empty for a slot the table lacks.
std::string Description(Table table, int32_t slot);

// Another player's text without rich-text markup: every tag is removed until none is left, so
// nested tags cannot reassemble one.
std::string StripMarkup(std::string text);

// "yyyy-MM-ddTHH:mm:ss[.f]" as "dd/MM/yyyy HH:mm:ss"; a text of another shape is shown as sent.
std::string FormatTime(const std::string& createdTime);
// A server time as "dd/MM/yyyy HH:mm".
std::string DayMinute(const Platform::Json::DateTime& time);

}  // namespace WheelTexts

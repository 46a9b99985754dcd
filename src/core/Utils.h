#pragma once
// Utils: the stateless helpers every screen, hub client and REST operation shares.
//  - number, money and date texts: culture-independent, ASCII digits, "." between groups of three
//    and "." as the decimal point of the short forms ("1.234.567", "1.5M", "2.50B");
//  - the small conversions between the servers' comma-separated lists and integer lists;
//  - server result codes to texts in the player's language, the levelled log with its remote
//    copy, the chat-line filter, nickname colours, level, game and currency names;
//  - MD5, Base64 and first-letter capitalisation.
// Text that arrives from outside and cannot be read gives an empty optional (or false), never an
// exception.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"

namespace Platform {
class Button;
class Graphic;
class Image;
class Selectable;
class Text;
class Transform;
}  // namespace Platform

class Utils {
public:
    Utils() = delete;

    // ---- grouped whole numbers ----
    // "0" for 0 or less, else the digits in groups of three joined by ".".
    static std::string NumberGroup(int64_t value);
    // The text without "," and ".", read as an int64, then as above; none when it is not a whole
    // number in the int64 range.
    static std::optional<std::string> NumberGroup(std::string_view text);
    // As NumberGroup, but negatives keep their sign ("-1.234").
    static std::string NumberGroupAll(int64_t value);
    static std::optional<std::string> NumberGroupAll(std::string_view text);

    // ---- short forms ----
    static std::string NumberShort(int64_t value);         // 1K, 999K, 2147M
    static std::string NumberShortK(int64_t value);        // 9.999, 10K, 1.234K
    static std::string NumberShortFloat(int64_t value);    // 1.12K, 1.5M (two decimals, ties to even)
    static std::string NumberShortToFloat(int64_t value);  // 1.00K, 2.50B (single precision)
    static std::string FormatMoney(int64_t value);         // 1K, 1.234567M (single precision)

    // ---- times and dates ----
    // Countdown text: "1d 01:01:01", "01:00:00", "00:59".
    static std::string SecondToDateTime(int64_t seconds);
    // 'yyyy-MM-ddTHH:mm:ss[.fff]' to 'HH:mm dd/MM'; none when the text does not have that shape.
    static std::optional<std::string> FormatDateTime(std::string_view timestamp);
    // Weeks start on Sunday; week 1 is the week that holds 1 January.
    static std::chrono::year_month_day FirstDateOfWeek(int week, int year);
    static std::chrono::year_month_day LastDateOfWeek(int week, int year);

    // ---- chips ----
    // The index into the 19 chip images of the exact bet values; 0 for any other value.
    static int ConvertChipIndex(int bet);
    // The chip image of a bet from the chip list; none when the list is not complete.
    template <class Sprite>
    static const Sprite* ConvertChip(int bet, const std::vector<Sprite>& chips) {
        return chips.size() >= 19 ? &chips[ConvertChipIndex(bet)] : nullptr;
    }

    // ---- number lists ----
    // Items in plain decimal joined by ",".
    static std::string ConvertToString(const std::vector<int32_t>& list);
    // One item per ","-piece. None for an empty text, and none with *ok false when a piece is not
    // a 32-bit number.
    static std::optional<std::vector<int32_t>> ConvertLines(std::string_view text, bool* ok = nullptr);
    // Appends the first `count` pieces; false when a piece is not a number or pieces are missing
    // (what was appended stays).
    static bool ConvertSlot(std::string_view text, std::vector<int32_t>& list, int count);
    // For each ";"-piece appends the number before its first ","; false on a piece that is not a
    // number (what was appended stays).
    static bool ConvertListLine(std::string_view text, std::vector<int32_t>& list);
    // The item at row * 5 + column of a five-column reel grid; 1 outside the list.
    static int32_t GetSlot(int row, int column, const std::vector<int32_t>& list);
    // Draws m items from the pool at random (the engine's random source), removing them from it.
    static std::vector<int32_t> GetGroupRand(int m, std::vector<int32_t>& pool);
    static int GetSafeIndex(int i, int min, int max);

    // ---- colours ----
    struct Color32 {
        uint8_t r = 0, g = 0, b = 0, a = 255;
    };
    // "#RRGGBB" (the "#" optional, either letter case, alpha 1); none for a malformed text.
    static std::optional<Platform::Color> HexToColor(std::string_view text);
    static std::string ColorToHex(Color32 colour);  // "RRGGBB"

    // ---- server codes to texts ----
    // The text for a REST result code. Codes whose phrase takes arguments are formatted from
    // `args` (a JSON array; null when the answer had none); when the arguments are missing or are
    // not numbers where a number is needed, the phrase is given unformatted.
    static std::string MappingMessage(int32_t code, const nlohmann::json& args = nullptr,
                                      std::string_view content = {});
    // The 64-bit code keeps only its low 32 bits.
    static std::string MappingMessage(int64_t code, const nlohmann::json& args = nullptr,
                                      std::string_view content = {});
    // The text for a casino hub error code; none for 0.
    static std::optional<std::string> ConvertCasinoError(int64_t code, const nlohmann::json& args = nullptr);
    // The phrase of `key` with {0}, {1} ... filled from `args`; unformatted when the phrase asks
    // for an argument `args` lacks.
    static std::string FormatPhrase(const std::string& key, const std::vector<std::string>& args);
    static std::string GetCurrencyName(int currencyId);
    static std::optional<std::string> MapLevelName(int level);
    static std::string MapGameNameById(int gameId);

    // ---- log ----
    // Below GameConfig.LogClientLevel a line goes to the engine log in development builds only; at
    // or above it the line is sent to DomainConfig.LogUrl instead (never about the log address
    // itself). Callers never pass secrets.
    static void Log(std::string_view message, uint8_t level = 1);
    static void LogWarning(std::string_view message, uint8_t level = 1);
    template <class T, class = std::enable_if_t<!std::is_convertible_v<const T&, std::string_view>>>
    static void Log(const T& message, uint8_t level = 1) { Log(std::string_view(ToText(message)), level); }
    template <class T, class = std::enable_if_t<!std::is_convertible_v<const T&, std::string_view>>>
    static void LogWarning(const T& message, uint8_t level = 1) { LogWarning(std::string_view(ToText(message)), level); }
    // Development builds write local log lines; on by default in debug builds.
    static void SetDevelopmentBuild(bool on);
    static bool IsDevelopmentBuild();
    // RFC 3986 percent-encoding of a query value.
    static std::string EscapeDataString(std::string_view text);

    // ---- chat ----
    // Outside text for a rich-text widget: a zero-width space after every "<" keeps the character
    // on screen but ends any tag it would open, so a name or message cannot restyle the line.
    static std::string EscapeRichText(std::string_view text);
    // A player's own text alone in a widget (a chat bubble): shown as typed, its tags plain
    // characters, and read back unchanged.
    static void SetTypedText(Platform::Text& widget, std::string text);
    // Senders of level 4 and above keep their colours; below that every markup tag is removed
    // (until none is left, so nested tags cannot reassemble) and the rest keeps its letter case.
    static std::string ReplaceMessage(int level, std::string_view message);
    static std::string MakeNickNameColor(int level, std::string_view nickname, int64_t accountId);

    // ---- encodings ----
    static std::string MD5(std::string_view text);
    static std::string Base64Encode(std::string_view text);
    // None for text that is not Base64; bytes that are not UTF-8 become U+FFFD.
    static std::optional<std::string> Base64Decode(std::string_view text);
    static std::string ToUpperFirstChar(std::string_view input);

    // ---- buttons, toggles and fades ----
    static void SetAlpha(Platform::Graphic* graphic, float alpha);
    // Replaces the click handlers added by code with `action`.
    static void ClickListener(Platform::Button* button, std::function<void()> action);
    // Buttons and toggles: interactable or not, each direct child's image and text at alpha 1 or 0.4.
    static void Disable(Platform::Selectable* control);
    static void Enable(Platform::Selectable* control);
    static void Enable(Platform::Selectable* control, bool on);
    // The same, the button's own image included.
    static void DisableWithSprite(Platform::Selectable* button);
    static void EnableWithSprite(Platform::Selectable* button);
    static void EnableWithSprite(Platform::Selectable* button, bool on);
    // Routines (start them on a component or await them): alpha 0 (FadeIn) or 1 (FadeOut) at once,
    // then tweened to the other end over `seconds`; a text eases out-quad, an image in-quad when
    // fading in and out-quad when fading out.
    static Platform::Routine FadeIn(Platform::Text* text, float seconds);
    static Platform::Routine FadeIn(Platform::Image* image, float seconds);
    static Platform::Routine FadeOut(Platform::Text* text, float seconds);
    static Platform::Routine FadeOut(Platform::Image* image, float seconds);
    // Tweens the local position to `target`, then puts the object back where it was and hides it
    // (prize and chip flights).
    static Platform::Routine MoveNHide(Platform::Transform* object, Platform::Vector3 target, float seconds);

private:
    template <class T>
    static std::string ToText(const T& value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
    static void WriteLog(std::string_view message, uint8_t level, bool warning);
};

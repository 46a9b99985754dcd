/*
 * Builds the room labels and their colour from a currency and a number, looking up the words by
 * translation key and appending numbers and currency names as they are.
 */
#include "tables/casino_b/common/CasinoRoomTexts.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"

namespace {
std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }
bool Premium(ECurrencyQuery c) { return c == ECurrencyQuery::ZUL; }
}  // namespace

std::string CasinoRoomTexts::RoomId(ECurrencyQuery currency, int64_t id) {
    return Phrase(Premium(currency) ? "tb112" : "tb113") + ": " + std::to_string(id);
}

std::string CasinoRoomTexts::RoomValue(ECurrencyQuery currency, int64_t value) {
    // A currency other than XU or ZUL reads "All" here, while RoomId and Colour treat it as coin.
    const char* name = currency == ECurrencyQuery::XU ? "XU" : currency == ECurrencyQuery::ZUL ? "ZUL" : "All";
    return Phrase("ca81") + " " + Utils::NumberShort(value) + " " + name;
}

std::string CasinoRoomTexts::Session(int64_t sessionId) { return Phrase("ca95") + " #" + std::to_string(sessionId); }

Platform::Color CasinoRoomTexts::Colour(ECurrencyQuery currency) {
    // White stands in when the hex text gives no colour.
    return Utils::HexToColor(Premium(currency) ? VipColorText : XuColorText).value_or(Platform::Color{1, 1, 1, 1});
}

/*
 * Builds the Facebook address for sharing a win photo and opens it in the browser. ShareAddress
 * picks one of two pages, depending on whether the answer has an AppID, and passes the answer's
 * texts through Value to make them fit for a query. GetMessage supplies the escaped title for a
 * kind of win.
 */
#include "core/social/FacebookShare.h"

#include "core/social/UriEscape.h"
#include "net/records/ResponseImage.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/core/Log.h"

namespace {

// A missing field becomes an empty value, so its parameter stays in the address with nothing after
// the equals sign.
std::string Value(const std::optional<std::string>& text) { return EscapeUnlessEscaped(text.value_or("")); }

}  // namespace

std::string FacebookShare::ShareAddress(const ResponseImage& answer) {
    std::string picture = Value(answer.ImgeUrl);
    // An AppID of "123" leads to /dialog/share?app_id=123, while a missing or empty one leads to
    // /sharer/sharer.php, which is given no app id. The picture's address serves as both the
    // shared link and the preview.
    if (!answer.AppID || answer.AppID->empty()) {
        return std::string(Host) + "/sharer/sharer.php?u=" + picture + "&picture=" + picture +
               "&title=" + Value(answer.Name) + "&description=" + Value(answer.Description);
    }
    return std::string(Host) + "/dialog/share?app_id=" + Value(answer.AppID) + "&display=popup&href=" + picture +
           "&redirect_uri=" + EscapeDataString(HomePage) + "&picture=" + picture + "&caption=" + Value(answer.Caption) +
           "&description=" + Value(answer.Description) + "&name=" + Value(answer.Name);
}

void FacebookShare::ShareScoreOnFB(const ResponseImage& answer) {
    if (!Platform::Application::OpenURL(ShareAddress(answer))) Platform::Log::Warning("Facebook share: the browser could not be opened");
}

std::string FacebookShare::GetMessage(int32_t type) {
    switch (type) {
        case 1: return ReplaceSpace("Nổ Hũ");
        case 2: return ReplaceSpace("Thắng Lớn");
        case 3: return ReplaceSpace("Thắng Siêu Lớn");
        case 4: return ReplaceSpace("Thắng Lớn Bonus");
        case 5: return ReplaceSpace("Thắng Lớn Quay Miễn Phí");
        case 6: return ReplaceSpace("Thắng Lớn CrazyGame");
        // An unknown type gives an empty text, not an error.
        default: return {};
    }
}

// Escapes the whole text, not just its spaces, which the accented letters in the titles need.
std::string FacebookShare::ReplaceSpace(const std::string& text) { return EscapeDataString(text); }

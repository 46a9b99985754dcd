#pragma once
// FacebookShare: sharing a big win's picture on Facebook. The share page (or, when the photo
// service names a Facebook app, the share dialog) opens in the device's browser with the address of
// the picture that the photo service stored. Every value in the share address is percent-escaped
// unless it already is, so a title with "&" or "#" cannot change or cut the address.

#include <cstdint>
#include <string>

struct ResponseImage;

class FacebookShare {
public:
    static constexpr const char* Host = "https://www.facebook.com";
    static constexpr const char* HomePage = "https://www.facebook.com/";

    // Opens the share address of `answer` in the browser.
    static void ShareScoreOnFB(const ResponseImage& answer);
    // The share address of `answer`: "/sharer/sharer.php" without an app id, else "/dialog/share".
    static std::string ShareAddress(const ResponseImage& answer);
    // The escaped title of a win type (1 to 6); empty for any other.
    static std::string GetMessage(int32_t type);
    // The text percent-escaped.
    static std::string ReplaceSpace(const std::string& text);
    // Nothing to do: the photo service keeps shared pictures.
    static void RemoveImage(const ResponseImage&) {}
};

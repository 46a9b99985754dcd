#pragma once
// QrCode: a link drawn as a QR code picture: dark modules on white, a quiet zone of four modules
// around them, the whole scaled to fill the requested size (nearest module, no smoothing).

#include <string>

#include "platform/engine/assets/Picture.h"

namespace Platform::Imaging {

class QrCode {
public:
    static constexpr int QuietZone = 4;

    // The code of `text` at `width` x `height`; an empty picture when the text is empty, the
    // encoder refuses it (too long for any code) or the size is not positive.
    static Picture Encode(const std::string& text, int width, int height);
};

}  // namespace Platform::Imaging

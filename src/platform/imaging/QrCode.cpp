/*
 * Has libqrencode build the module grid, then fills the picture by mapping each pixel back to the
 * module under it. The picture starts white, so only dark modules are written.
 */
#include "platform/imaging/QrCode.h"

#include <qrencode.h>

namespace Platform::Imaging {

Picture QrCode::Encode(const std::string& text, int width, int height) {
    if (text.empty() || width <= 0 || height <= 0 ||
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > Picture::MaxPixels)
        return {};
    // Byte mode keeps the link exactly as it is; medium error correction.
    QRcode* code = QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                                     0, QR_ECLEVEL_M);
    if (!code) return {};
    const int modules = code->width;
    const int span = modules + 2 * QuietZone;
    Picture picture(width, height, Color::White());
    std::vector<uint8_t>& pixels = picture.Pixels();
    for (int y = 0; y < height; ++y) {
        // Maps the pixel row to a module row, negative in the leading quiet zone. With 21 modules
        // the span is 29; at height 290, row 39 gives 3 - 4 = -1 (margin) and row 40 gives 0, the
        // first module.
        const int my = static_cast<int>(static_cast<int64_t>(y) * span / height) - QuietZone;
        for (int x = 0; x < width; ++x) {
            const int mx = static_cast<int>(static_cast<int64_t>(x) * span / width) - QuietZone;
            // The range checks come first, guarding the array access; the lowest bit of a module
            // byte marks it dark.
            const bool dark = mx >= 0 && my >= 0 && mx < modules && my < modules &&
                              (code->data[static_cast<size_t>(my) * static_cast<size_t>(modules) + static_cast<size_t>(mx)] & 1);
            if (!dark) continue;
            uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            p[0] = p[1] = p[2] = 0;
            p[3] = 255;
        }
    }
    QRcode_free(code);
    return picture;
}

}  // namespace Platform::Imaging

/*
 * Turns a palette and a list of frame specs into the bytes of a GIF89a file. WriteGif opens an
 * encoder whose output callback appends to a vector, writes the screen header with the shared
 * palette, then for each frame its control extension, image descriptor and pixel lines. That order
 * matters, since a control extension applies to the image after it.
 */
#pragma once
// Small GIF files written in memory with giflib's encoder, so that the tests state frame by frame
// what a file holds (rectangle, colour indexes, disposal, transparency, interlacing).

#include <gif_lib.h>

#include <cstdint>
#include <vector>

struct GifFrameSpec {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> indexes;  // width * height colour indexes, top row first
    int disposal = DISPOSAL_UNSPECIFIED;
    int transparent = NO_TRANSPARENT_COLOR;
    int delayHundredths = 0;
    bool interlaced = false;
};

struct RgbColour {
    uint8_t r, g, b;
};

inline std::vector<uint8_t> WriteGif(int width, int height, const std::vector<RgbColour>& palette,
                                     const std::vector<GifFrameSpec>& frames) {
    std::vector<uint8_t> out;
    // Without captures the lambda converts to giflib's plain function pointer, so it reaches the
    // vector through UserData.
    auto write = [](GifFileType* gif, const GifByteType* bytes, int n) {
        auto* sink = static_cast<std::vector<uint8_t>*>(gif->UserData);
        sink->insert(sink->end(), bytes, bytes + n);
        return n;
    };
    int error = 0;
    GifFileType* gif = EGifOpen(&out, write, &error);
    if (!gif) return {};
    EGifSetGifVersion(gif, true);
    // giflib makes colour maps only in power-of-two sizes: 5 colours give size 8, the last three
    // entries black.
    int size = 2;
    while (size < static_cast<int>(palette.size())) size *= 2;
    std::vector<GifColorType> colours(static_cast<size_t>(size), GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    for (const GifFrameSpec& f : frames) {
        GraphicsControlBlock control{f.disposal, false, f.delayHundredths, f.transparent};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlaced, nullptr);
        std::vector<int> rows;
        if (f.interlaced) {
            // The encoder only flags interlacing, so rows must be handed over in pass order:
            // height 10 gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
            const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = start[pass]; y < f.height; y += step[pass]) rows.push_back(y);
        } else {
            for (int y = 0; y < f.height; ++y) rows.push_back(y);
        }
        for (int y : rows) {
            std::vector<GifPixelType> line(f.indexes.begin() + y * f.width, f.indexes.begin() + (y + 1) * f.width);
            EGifPutLine(gif, line.data(), f.width);
        }
    }
    // Closing writes the trailer byte, so the vector is complete only after this.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

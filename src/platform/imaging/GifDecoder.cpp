/*
 * Walks the records of an in-memory GIF through giflib and turns each image into a full RGBA
 * picture. One screen buffer, four bytes per pixel, lives through the whole loop: an image is
 * painted into it, the result is copied into a frame, and only then is the disposal applied, ready
 * for the next image. Graphics control values read from an extension wait in `control` until the
 * next image uses them. Failures set `stopped`, which ends the loop; they reach the caller as an
 * error only if no frame was completed before.
 */
#include "platform/imaging/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace Platform::Imaging {
namespace {

// The unread part of the caller's bytes, which are borrowed and not copied. `at` never passes
// `size`, so the subtraction in ReadFromSource cannot wrap.
struct Source {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

// giflib's read callback. It hands over what is left when fewer than `wanted` bytes remain, and
// giflib takes the short count as a read error, which is how a truncated file ends decoding.
int ReadFromSource(GifFileType* gif, GifByteType* out, int wanted) {
    auto* source = static_cast<Source*>(gif->UserData);
    if (wanted <= 0) return 0;
    const size_t take = std::min(source->size - source->at, static_cast<size_t>(wanted));
    if (take) std::memcpy(out, source->data + source->at, take);
    source->at += take;
    return static_cast<int>(take);
}

// Lets unique_ptr close the giflib handle on every return path; the close error is dropped because
// the frames are already copied out.
struct CloseGif {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// GifErrorString gives null for codes it does not know, so the number is reported instead.
std::string Reason(int code) {
    const char* text = GifErrorString(code);
    return text ? text : "GIF error " + std::to_string(code);
}

// The rows of a frame in the order the file stores them.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    // Interlaced files store rows in four passes. For a height of 10 the order is 0, 8, then 4,
    // then 2, 6, then 1, 3, 5, 7, 9.
    constexpr int start[] = {0, 4, 2, 1};
    constexpr int step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
    return rows;
}

}  // namespace

std::optional<std::vector<GifFrame>> GifDecoder::Decode(const uint8_t* data, size_t size, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::vector<GifFrame>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!data || size == 0) return fail("no bytes");
    // Declared before `gif` so that it outlives the handle, which keeps a pointer to it.
    Source source{data, size};
    int code = 0;
    std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(&source, ReadFromSource, &code));
    if (!gif) return fail(Reason(code));
    const int width = gif->SWidth, height = gif->SHeight;
    // Multiplied in 64 bits, and checked before the screen buffer is allocated from it.
    const uint64_t screenPixels = static_cast<uint64_t>(std::max(width, 0)) * static_cast<uint64_t>(std::max(height, 0));
    if (screenPixels == 0) return fail("the logical screen is empty");
    if (screenPixels > Picture::MaxPixels) return fail("the logical screen is too large");

    // The screen starts transparent; each frame is drawn over what the last one left.
    std::vector<uint8_t> screen(screenPixels * 4, 0);
    std::vector<GifFrame> frames;
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    std::string stopped;  // why decoding ended early

    // A `break` inside the switch leaves only the switch, so errors are carried by `stopped` and
    // the loop condition ends the decoding.
    for (bool done = false; !done && stopped.empty();) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
            stopped = Reason(gif->Error);
            break;
        }
        switch (type) {
        case EXTENSION_RECORD_TYPE: {
            int function = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &function, &block) == GIF_ERROR) {
                stopped = Reason(gif->Error);
                break;
            }
            // The first byte of an extension block is its length, so the four control bytes start
            // at block + 1.
            if (function == GRAPHICS_EXT_FUNC_CODE && block && block[0] == 4)
                DGifExtensionToGCB(4, block + 1, &control);
            // All sub-blocks have to be read, even of extensions that are ignored, or the next
            // record would not start where giflib expects it.
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
                    stopped = Reason(gif->Error);
                    break;
                }
            }
            break;
        }
        case IMAGE_DESC_RECORD_TYPE: {
            if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
                stopped = Reason(gif->Error);
                break;
            }
            // Tested before painting and copying. With a 1920 x 1080 screen (2,073,600 pixels) 32
            // frames fit the total and the 33rd stops decoding, keeping those 32.
            if (frames.size() >= MaxFrames || (frames.size() + 1) * screenPixels > MaxTotalPixels) {
                stopped = "too many frames";
                break;
            }
            const GifImageDesc& desc = gif->Image;
            // A frame's own colour table takes precedence over the file's global one.
            const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
            if (!colours || !colours->Colors) {
                stopped = "a frame without a colour table";
                break;
            }
            if (desc.Width <= 0 || desc.Height <= 0) {
                stopped = "an empty frame";
                break;
            }
            // Restore-to-previous needs the screen as it was before this frame.
            std::vector<uint8_t> previous;
            if (control.DisposalMode == DISPOSE_PREVIOUS) previous = screen;
            std::vector<GifPixelType> line(static_cast<size_t>(desc.Width));
            for (int row : RowOrder(desc.Height, desc.Interlace)) {
                if (DGifGetLine(gif.get(), line.data(), desc.Width) == GIF_ERROR) {
                    stopped = Reason(gif->Error);
                    break;
                }
                // Frames may reach past the screen. The line has already been read at this point,
                // so skipping it keeps the compressed stream in step.
                const int y = desc.Top + row;
                if (y < 0 || y >= height) continue;
                for (int column = 0; column < desc.Width; ++column) {
                    const int x = desc.Left + column;
                    const int index = line[static_cast<size_t>(column)];
                    // Skipped pixels keep what earlier frames left there. With no transparent
                    // colour set, the value is -1, which no index equals.
                    if (x < 0 || x >= width || index == control.TransparentColor || index >= colours->ColorCount)
                        continue;
                    const GifColorType& c = colours->Colors[index];
                    uint8_t* p = &screen[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
                    p[0] = c.Red;
                    p[1] = c.Green;
                    p[2] = c.Blue;
                    p[3] = 255;
                }
            }
            if (!stopped.empty()) break;  // a cut-off frame is not shown
            auto picture = std::make_shared<Picture>(width, height);
            picture->Pixels() = screen;
            // GIF delays are in hundredths of a second: 10 becomes 0.1 s.
            frames.push_back({std::move(picture), static_cast<float>(std::max(control.DelayTime, 0)) / 100.f});

            // Disposal changes only the working screen; the frame just stored has its own copy.
            if (control.DisposalMode == DISPOSE_BACKGROUND) {
                // Clamping keeps the cleared area on the screen: on a width of 100, a frame at 90
                // that is 20 wide clears columns 90 to 99.
                const int x0 = std::clamp(desc.Left, 0, width), x1 = std::clamp(desc.Left + desc.Width, 0, width);
                const int y0 = std::clamp(desc.Top, 0, height), y1 = std::clamp(desc.Top + desc.Height, 0, height);
                for (int y = y0; y < y1; ++y)
                    std::fill(screen.begin() + (static_cast<ptrdiff_t>(y) * width + x0) * 4,
                              screen.begin() + (static_cast<ptrdiff_t>(y) * width + x1) * 4, uint8_t{0});
            } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
                screen = std::move(previous);
            }
            // Control values apply to one image only; without the reset, a following image with no
            // control extension would inherit this delay, disposal and transparency.
            control = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
            break;
        }
        case TERMINATE_RECORD_TYPE: done = true; break;
        default: stopped = "an unknown record"; break;
        }
    }
    // A file cut off after some whole frames still shows those frames.
    if (frames.empty()) return fail(stopped.empty() ? "no frames" : stopped);
    return frames;
}

}  // namespace Platform::Imaging

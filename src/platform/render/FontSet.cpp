/*
 * Opens font faces on demand through SDL_ttf and keeps each one, by size and style, until the set
 * is destroyed. Failed opens are kept as well, as null entries.
 */
#include "platform/render/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/render/LogOnce.h"

namespace Platform::Render {

FontSet::FontSet(std::string folder) : folder_(std::move(folder)) {
    // A library that is already running is not initialised a second time.
    ttfStarted_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfStarted_) LogOnce("ttf-init", std::string("window: the font library did not start: ") + TTF_GetError());
}

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    // The library stays up: other font sets (tests, a reopened window) share it.
}

TTF_Font* FontSet::Get(int pixels, bool bold, bool italic) {
    if (!ttfStarted_) return nullptr;
    pixels = std::clamp(pixels, 1, 400);
    const auto key = std::make_tuple(pixels, bold, italic);
    // A cached null is an earlier failure: an italic request goes on to the upright face, an
    // upright one returns null without trying the file again.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second || !italic ? it->second : Get(pixels, bold, false);
    const char* face = italic ? (bold ? BoldItalicFile : ItalicFile) : (bold ? BoldFile : RegularFile);
    const std::string file = folder_ + "/" + face;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    // Stored before the check, so that a failure is remembered too.
    fonts_[key] = font;
    if (!font && italic) {  // the slanted faces are an extra: the upright face stands in
        LogOnce("font:" + file, "window: cannot open the font " + file + ": " + TTF_GetError() + "; the upright face is used",
                LogLevel::Warning);
        return Get(pixels, bold, false);
    }
    if (!font) LogOnce("font:" + file, "window: cannot open the font " + file + ": " + TTF_GetError(), LogLevel::Error);
    return font;
}

}  // namespace Platform::Render

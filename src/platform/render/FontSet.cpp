#include "platform/render/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/render/LogOnce.h"

namespace Platform::Render {

FontSet::FontSet(std::string folder) : folder_(std::move(folder)) {
    ttfStarted_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfStarted_) LogOnce("ttf-init", std::string("window: the font library did not start: ") + TTF_GetError());
}

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    // The library stays up: other font sets (tests, a reopened window) share it.
}

TTF_Font* FontSet::Get(int pixels, bool bold) {
    if (!ttfStarted_) return nullptr;
    pixels = std::clamp(pixels, 1, 400);
    const auto key = std::make_pair(pixels, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string file = folder_ + "/" + (bold ? BoldFile : RegularFile);
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font) LogOnce("font:" + file, "window: cannot open the font " + file + ": " + TTF_GetError(), LogLevel::Error);
    fonts_[key] = font;
    return font;
}

}  // namespace Platform::Render

#include "platform/render/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/render/FontSet.h"
#include "platform/render/LogOnce.h"

namespace Platform::Render {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

std::string NameOf(const DrawItem& item) { return item.object ? item.object->Name() : std::string("?"); }

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts), painter_(fonts) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
}

FrameRenderer::~FrameRenderer() {
    for (auto& [key, t] : pictures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

SDL_Texture* FrameRenderer::TextureOf(const std::shared_ptr<const Picture>& picture) {
    if (auto it = pictures_.find(picture.get()); it != pictures_.end()) {
        if (it->second.picture.lock() == picture) {
            it->second.used = frame_;
            return it->second.texture;
        }
        SDL_DestroyTexture(it->second.texture);  // the address was reused by another picture
        pictures_.erase(it);
    }
    if (picture->Width() > maxTexture_ || picture->Height() > maxTexture_) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture->Width(), picture->Height());
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, picture->Pixels().data(), picture->Width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    pictures_[picture.get()] = {picture, t, frame_};
    return t;
}

void FrameRenderer::DrawPolygon(const DrawItem& item, SDL_Texture* texture) {
    const size_t n = item.points.size();
    std::vector<SDL_Vertex> v(n);
    const SDL_Color c{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a)};
    for (size_t i = 0; i < n; ++i) {
        v[i].position = {item.points[i].x, item.points[i].y};
        v[i].color = c;
        v[i].tex_coord = i < item.uvs.size() ? SDL_FPoint{item.uvs[i].x, item.uvs[i].y} : SDL_FPoint{0, 0};
    }
    std::vector<int> fan;
    fan.reserve((n - 2) * 3);
    for (size_t i = 1; i + 1 < n; ++i) fan.insert(fan.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(n), fan.data(), static_cast<int>(fan.size()));
}

void FrameRenderer::DrawLabel(const DrawItem& item) {
    const Vector2 c0 = item.points[0], c1 = item.points[1], c3 = item.points[3];
    const float boxW = Vector2::Distance(c0, c3), boxH = Vector2::Distance(c0, c1);
    const Vector2 centre = (item.points[0] + item.points[2]) * 0.5f;
    std::string key = item.text;
    key += '\x1f' + std::to_string(std::lround(item.fontSize * 4)) + ',' + std::to_string(std::lround(boxW)) + ',' +
           std::to_string(std::lround(boxH)) + ',' + std::to_string(static_cast<int>(item.alignment)) + ',' +
           std::to_string(item.bold) + std::to_string(item.richText) + std::to_string(item.wrap) + ',' +
           std::to_string(std::lround(item.lineSpacing * 100)) + ',' + std::to_string(Byte(item.color.r)) + ',' +
           std::to_string(Byte(item.color.g)) + ',' + std::to_string(Byte(item.color.b));
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        LabelTexture label;
        const Color base{item.color.r, item.color.g, item.color.b, 1};
        const auto runs = RichText::Parse(item.text, item.richText, base, item.bold, item.fontSize);
        TextPainter::Painted p = painter_.Paint(runs, item.lineSpacing, item.wrap, item.alignment, boxW, boxH);
        if (p.surface) {
            label.texture = SDL_CreateTextureFromSurface(renderer_, p.surface);
            label.width = p.surface->w;
            label.height = p.surface->h;
            label.x = p.x;
            label.y = p.y;
            SDL_FreeSurface(p.surface);
            if (label.texture) SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
        } else {
            LogOnce("text:" + NameOf(item), "window: the text of '" + NameOf(item) + "' cannot be drawn");
        }
        it = texts_.emplace(std::move(key), label).first;
    }
    LabelTexture& label = it->second;
    label.used = frame_;
    if (!label.texture) return;
    SDL_SetTextureAlphaMod(label.texture, Byte(item.color.a));
    const SDL_FRect dst{centre.x - boxW / 2 + label.x, centre.y - boxH / 2 + label.y, static_cast<float>(label.width),
                        static_cast<float>(label.height)};
    const SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
    SDL_RenderCopyExF(renderer_, label.texture, nullptr, &dst, item.angle, &pivot, SDL_FLIP_NONE);
}

void FrameRenderer::Draw(const DrawList& list, Color background) {
    ++frame_;
    source_.BeginFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    bool clipped = false;
    for (const DrawItem& item : list) {
        if (item.clip) {
            const SDL_Rect r{static_cast<int>(std::floor(item.clip->x)), static_cast<int>(std::floor(item.clip->y)),
                             static_cast<int>(std::ceil(item.clip->XMax()) - std::floor(item.clip->x)),
                             static_cast<int>(std::ceil(item.clip->YMax()) - std::floor(item.clip->y))};
            SDL_RenderSetClipRect(renderer_, &r);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipped = false;
        }
        switch (item.kind) {
            case DrawItem::Kind::Fill:
                DrawPolygon(item, nullptr);
                break;
            case DrawItem::Kind::Picture: {
                PictureSource::Found found = source_.Find(item);
                if (found.failed) break;  // logged where it was found
                if (!found.picture) {
                    DrawPolygon(item, nullptr);  // no picture: a flat rectangle of its colour
                    break;
                }
                SDL_Texture* t = TextureOf(found.picture);
                if (!t) {
                    LogOnce("texture:" + NameOf(item), "window: the picture of '" + NameOf(item) + "' cannot be drawn (" +
                                                           std::to_string(found.picture->Width()) + "x" +
                                                           std::to_string(found.picture->Height()) + ")");
                    break;
                }
                DrawPolygon(item, t);
                break;
            }
            case DrawItem::Kind::Text:
                DrawLabel(item);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    Evict();
}

void FrameRenderer::Evict() {
    // Labels not drawn this frame go at once (texts change often); pictures after a few seconds
    // unseen or when their picture is gone.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used == frame_) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = texts_.erase(it);
    }
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.used + 300 >= frame_ && !it->second.picture.expired()) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = pictures_.erase(it);
    }
}

Picture FrameRenderer::ReadPixels() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return Picture();
    Picture pic(w, h);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pic.Pixels().data(), w * 4);
    return pic;
}

}  // namespace Platform::Render

#pragma once
// Sprite lookups and small helpers the table views share: a sprite of the gun sheet by name (a
// missing one is logged once by name and shown as a named blank, so the view still says what it
// meant to show), and the frame time the views' timers run on.

#include <string>

#include "platform/engine/assets/Sprite.h"

namespace Platform {
class Animator;
class GameObject;
class Image;
}  // namespace Platform

namespace Vantora {

struct TableSprites {
    static Platform::SpritePtr Gun(const std::string& name);
    // Sets `name` of the gun sheet on `image` at its native size; nothing without an image.
    static void ShowGunSprite(Platform::Image* image, const std::string& name);
    // Scaled seconds of the last frame.
    static float DeltaTime();
    // Plays `go`'s animation from the start of its current state (a copy taken again from its
    // pool starts its animation anew); the animator, or none.
    static Platform::Animator* RestartAnimation(Platform::GameObject* go);
};

}  // namespace Vantora

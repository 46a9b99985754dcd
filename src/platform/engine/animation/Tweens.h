#pragma once
// The tween factories: each makes a running tween of one property of one target and returns its
// handle (see Tween.h). A null target logs an error and returns an empty handle, which is not
// active and which a routine awaits at once.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/animation/Tween.h"

namespace Platform {

class Transform;
class Graphic;
class Image;
class CanvasGroup;

// How a rotation tween reads its end angles.
enum class RotateMode {
    Fast,           // to the angles the shortest way, never beyond a full turn
    FastBeyond360,  // to the angles as given, turning past 360 when they say so
    WorldAxisAdd,   // adds the angles to the current ones
    LocalAxisAdd,   // the same (Euler angles add alike on the portal's flat scenes)
};

class Tweens {
public:
    // Moves: world position, local position, anchored position.
    static Tween Move(Transform* t, Vector3 to, float duration);
    static Tween MoveX(Transform* t, float to, float duration);
    static Tween MoveY(Transform* t, float to, float duration);
    static Tween LocalMove(Transform* t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform* t, float to, float duration);
    static Tween LocalMoveY(Transform* t, float to, float duration);
    static Tween AnchorPos(Transform* t, Vector2 to, float duration);
    static Tween AnchorPosX(Transform* t, float to, float duration);
    static Tween AnchorPosY(Transform* t, float to, float duration);
    // Local scale (a single number scales all three axes).
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    static Tween ScaleX(Transform* t, float to, float duration);
    static Tween ScaleY(Transform* t, float to, float duration);
    // World or local Euler angles in degrees.
    static Tween Rotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
    // Alpha of a text, image or raw image, or of a canvas group.
    static Tween Fade(Graphic* g, float to, float duration);
    static Tween Fade(CanvasGroup* g, float to, float duration);
    static Tween ToColor(Graphic* g, Color to, float duration);
    static Tween FillAmount(Image* image, float to, float duration);
    static Tween SizeDelta(Transform* t, Vector2 to, float duration);
    // Jumps to a point in `count` arcs of height `power` (world or local space).
    static Tween Jump(Transform* t, Vector3 to, float power, int count, float duration);
    static Tween LocalJump(Transform* t, Vector3 to, float power, int count, float duration);
    // Through the points at an even speed along the straight legs (world or local space).
    static Tween Path(Transform* t, std::vector<Vector3> points, float duration);
    static Tween LocalPath(Transform* t, std::vector<Vector3> points, float duration);
    // Any value through a getter and a setter; `target` is what Kill finds it by.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    const Object* target = nullptr);
    static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration,
                    const Object* target = nullptr);

    // Kills the running tweens of a target (also inside sequences); returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static std::vector<Tween> TweensOf(const Object* target);

    // The curve that an unset ease means (out-quad unless changed); Init restores the defaults.
    static Ease DefaultEase() { return TweenCore::defaultEase; }
    static void SetDefaultEase(Ease e) { TweenCore::defaultEase = e == Ease::Unset ? Ease::OutQuad : e; }
    static void Init() { TweenCore::defaultEase = Ease::OutQuad; }
};

}  // namespace Platform

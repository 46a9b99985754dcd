/*
 * Provides plain float value types with mostly inline arithmetic, and scalar helpers that follow
 * the same interpolation rules. Vectors and rectangles start at zero, colours as opaque white and
 * matrices as the identity. The Lerp functions limit t to 0..1, while the LerpUnclamped ones
 * extrapolate. Equality operators compare exactly; Mathf::Approximately is the comparison with a
 * tolerance.
 */
#pragma once
// Small value types of the engine: vectors, colours, rectangles and the affine matrix that
// transforms use. Single precision, as the engine computed.

#include <algorithm>
#include <cmath>
#include <string>

namespace Platform {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared; the limit must then be squared too, 25
    // for a length of 5.
    float SqrMagnitude() const { return x * x + y * y; }
    // A length of 1e-5 or less gives the zero vector rather than a division by about 0, so callers
    // must expect a result without a direction. (3, 4) has length 5 and gives (0.6, 0.8).
    Vector2 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    // With t = 1.5, going from 0 to 10 gives 15.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // This constructor and the operator below are both implicit, so the two vector types mix
    // freely in calls: z becomes 0 on the way in and is silently dropped on the way out.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.f, 1.f);
        // Channels are mixed independently, alpha included. Halfway from White() to Clear() is
        // (0.5, 0.5, 0.5, 0.5), so such a fade darkens the colour as well as thinning it.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA"; false (and *out untouched) for anything else.
    static bool ParseHtml(const std::string& text, Color* out);
    std::string ToHtml() const;  // "#RRGGBBAA"
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the border shared by two neighbouring
    // rectangles is in both.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Strict, unlike Contains: rectangles that merely touch do not overlap. With x ranges 0..10
    // and 10..20, the test 10 < 10 fails.
    constexpr bool Overlaps(const Rect& o) const { return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax(); }
    constexpr bool operator==(const Rect&) const = default;
};

// Column-major affine 4x4 matrix; enough for the transform hierarchy.
struct Matrix4x4 {
    // Each group of four is a column, so the translation sits in m[12], m[13] and m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Matrix4x4 Identity() { return {}; }
    // Translation * rotation (Euler degrees, applied Z, then X, then Y) * scale.
    static Matrix4x4 TRS(Vector3 t, Vector3 eulerDegrees, Vector3 s);
    // In a * b, b is applied first, so a parent's matrix belongs on the left of its child's.
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    // Leaves out the translation, so it suits directions and offsets; scale still changes their
    // length.
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 InverseAffine() const;
};

namespace Mathf {
constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.f;
constexpr float Rad2Deg = 180.f / PI;
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The reverse of Lerp: InverseLerp(10, 20, 15) is 0.5. An empty range gives 0 instead of dividing
// by 0, and a may be greater than b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
// Floor rounds down, so negative values wrap upwards: for Repeat(-30, 360) it gives -1, and -30 +
// 360 is 330. The length must be positive. Rounding can make the result equal to length itself,
// for instance for a tiny negative t.
inline float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.f, length); }
// The shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20, which is returned. From 10 to 350 it is 340,
    // above 180, and becomes -20.
    float d = Repeat(target - current, 360.f);
    return d > 180.f ? d - 360.f : d;
}
// The tolerance is a millionth of the larger magnitude, about 0.001 near 1000. The tiny fixed
// minimum makes two zeros compare equal, since the test is a strict less-than; against 0, only
// values below about 8e-37 pass.
inline bool Approximately(float a, float b) { return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-37f * 8); }
}  // namespace Mathf

}  // namespace Platform

#pragma once
// DiroXeManager: one cart: the number it carries and its load picture (by the number's colour),
// and its state player ("LanBanh" rolling, "DoThung" dumping the load, "Idle"). The "DoThung"
// clip reports its end; the cart is then at rest again and tells the cart manager.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"

namespace Platform {
class Image;
}
class AnimationControl;

class DiroXeManager : public Platform::Component {
public:
    static constexpr const char* Rolling = "LanBanh";
    static constexpr const char* Dumping = "DoThung";
    static constexpr const char* Resting = "Idle";

    Platform::Handle<Platform::Image> imgNumber, imgResource;
    bool isStop = true;

    // Shows number n (1..48) and its load; another number shows nothing.
    void InitResource(int32_t number);
    void RemoveResource();
    void StartMove();
    void Stop();
    void FinishDO(const std::string& animationName);
    // The number shown, 0 when empty.
    int32_t Number() const { return number_; }

    std::string Describe() const override;
    std::string TypeName() const override { return "DiroXeManager"; }

protected:
    void Start() override;

private:
    void Play(const char* state);
    AnimationControl* Control();

    Platform::Handle<AnimationControl> _aniControl;
    int32_t number_ = 0;
};

#pragma once
// ParticleHelper: forces a shader on the particle renderer of its object, on its first frame and
// again every frame after (effects loaded from bundles may come with a material whose shader the
// device lacks).

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/animation/ParticleSystem.h"

class ParticleHelper : public Platform::Component {
public:
    std::string ShaderType = "Mobile/Particles/Alpha Blended";

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Handle<Platform::ParticleSystem> _renderer;
    std::string _shader;
};

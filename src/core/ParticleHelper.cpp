#include "core/ParticleHelper.h"

#include "platform/engine/core/GameObject.h"

void ParticleHelper::Start() {
    _renderer = Platform::Handle<Platform::ParticleSystem>(GetComponent<Platform::ParticleSystem>());
    _shader = ShaderType.empty() ? "Mobile/Particles/Alpha Blended" : ShaderType;
    if (auto* r = _renderer.Get()) r->SetShaderName(_shader);
}

void ParticleHelper::Update() {
    if (auto* r = _renderer.Get(); r && !_shader.empty()) r->SetShaderName(_shader);
}

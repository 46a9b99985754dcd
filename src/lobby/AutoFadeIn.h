#pragma once
// AutoFadeIn: fades its object's picture in from transparent each time the object is shown, at
// `speed` alpha a second, until it reaches the alpha the picture had when created.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"

class AutoFadeIn : public Platform::Component {
public:
    enum class Type { SpriteRender = 0, Image = 1 };

    Type type = Type::Image;
    float time = 1;       // seconds from minAlpha to curAlpha
    float minAlpha = 0;
    float curAlpha = 1;   // the picture's alpha at creation: where the fade ends
    float speed = 0;      // alpha a second

    std::string TypeName() const override { return "AutoFadeIn"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllCoroutines(); }

private:
    Platform::Color Colour() const;
    void SetColour(Platform::Color c);
    Platform::Routine FadeIn();
};

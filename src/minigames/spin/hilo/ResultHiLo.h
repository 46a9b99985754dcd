#pragma once
// ResultHiLo: one slot of the Hi-Lo result strip: the rank text and the suit image of a card.

#include <string>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class ResultHiLo : public Platform::Component {
public:
    Platform::Handle<Platform::Text> numberCard;
    Platform::Handle<Platform::Image> imgCard;

    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(numberCard);
        map.Remap(imgCard);
    }
    std::string TypeName() const override { return "ResultHiLo"; }
};

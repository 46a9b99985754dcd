#pragma once
// BaccaratGuide: the Baccarat table's two-page guide ("Guide_1", "Guide_2"); it always reopens on
// its first page.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

class BaccaratGuide : public Platform::Component {
public:
    std::string TypeName() const override { return "BaccaratGuide"; }

protected:
    void Awake() override {
        _guide1 = GetGameObject()->Find("Guide_1");
        _guide2 = GetGameObject()->Find("Guide_2");
    }
    void OnDisable() override {
        if (auto* page = _guide1.Get()) page->SetActive(true);
        if (auto* page = _guide2.Get()) page->SetActive(false);
    }

private:
    Platform::Handle<Platform::GameObject> _guide1, _guide2;
};

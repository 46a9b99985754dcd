#pragma once
// Trees for the drawing tests: an engine on the manual clock, a screen of a chosen size (put back
// afterwards) and small builders for canvases and widgets.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

namespace Platform::Render::Testing {

class RenderTest : public Platform::Testing::EngineTest {
protected:
    void UseScreen(int width, int height) { Screen::SetSize(width, height); }
    ~RenderTest() override { Screen::SetSize(1280, 720); }

    GameObject* MakeCanvas(const std::string& name, Vector2 reference = {1280, 720}, int order = 0) {
        GameObject* go = GameObject::Create(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetReferenceResolution(reference);
        canvas->SetSortingOrder(order);
        Step();  // the canvas fits the screen in its late update
        return go;
    }
    // A rect below `parent`: anchors, pivot, size and offset from the anchors.
    static GameObject* Rect(const std::string& name, GameObject* parent, Vector2 size, Vector2 at = {},
                            Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* go = GameObject::Create(name, parent);
        Transform* t = go->GetTransform();
        t->SetAnchors(anchorMin, anchorMax);
        t->SetPivot(pivot);
        t->SetSizeDelta(size);
        t->SetAnchoredPosition(at);
        return go;
    }
    static Image* Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 at, Color color) {
        auto* image = Rect(name, parent, size, at)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    static Text* Label(const std::string& name, GameObject* parent, Vector2 size, Vector2 at, const std::string& text,
                       Color color = Color::White(), int fontSize = 20) {
        auto* label = Rect(name, parent, size, at)->AddComponent<Text>();
        label->SetText(text);
        label->SetColor(color);
        label->SetFontSize(fontSize);
        return label;
    }
};

}  // namespace Platform::Render::Testing

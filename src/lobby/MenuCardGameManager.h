#pragma once
// MenuCardGameManager: the lobby's three-slide card-game carousel. A horizontal drag of more than
// 20 units moves one slide (1020 units) in its direction over 0.2 s, wrapping from the last slide
// to the first and back; the three dots show the current slide. Drags during a move are ignored.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"

class MenuCardGameManager : public Platform::Component, public Platform::IBeginDragHandler, public Platform::IEndDragHandler {
public:
    std::vector<Platform::Handle<Platform::Image>> ImgSlides;

    void OnDragRight();
    void OnDragLeft();
    void OnBeginDrag(Platform::PointerEventData& e) override { _beginPositionX = e.position.x; }
    void OnEndDrag(Platform::PointerEventData& e) override;

    int Slide() const { return _slide; }
    float PositionX() const { return _positionX; }
    bool IsMoving() const { return _isMoving; }

    void OnCloned(const Platform::CloneMap& map) override {
        for (auto& h : ImgSlides) map.Remap(h);
    }
    std::string Describe() const override { return "slide " + std::to_string(_slide); }
    std::string TypeName() const override { return "MenuCardGameManager"; }

protected:
    void Start() override;

private:
    void ShowDots();
    void Move(float by);

    int _slide = 0;
    bool _isMoving = false;
    float _beginPositionX = 0;
    float _positionX = -508;
};

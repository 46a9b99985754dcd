#pragma once
// GuideManager: pages through a guide, one page at a time; next after the last page and
// previous before the first wrap around, and each showing starts again at the first page.

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class GuideManager : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::GameObject>> Pages;  // at least one
    Platform::Handle<Platform::Button> BtnNext, BtnPrev, BtnClose;
    int currentPage = 0;

    void ShowPage(int page);
    void OnClickNext();
    void OnClickPrev();
    void OnClickClose();

    std::string TypeName() const override { return "GuideManager"; }

protected:
    void Awake() override;
    void OnEnable() override { ShowPage(0); }
};

#pragma once
// Vantora::HelpPopup: the help screen, a strip of five pages that slides sideways in 0.5 s
// (easing out: each frame closes the share of the remaining way), with page dots and arrows.
// Each opening rewrites the numbers of the game's configuration: the fish multipliers ("X20"),
// the nine guns' shot prices and their jackpot take rates ("1.5%"). A configuration with fewer
// numbers leaves the other texts empty; a page outside 0 to 4 is ignored. The page survives
// closing.

#include <array>
#include <string>
#include <vector>

#include "fish_b/views/popups/BasePopup.h"

namespace Platform {
class Text;
}

namespace Vantora {

class HelpPopup : public BasePopup {
public:
    static constexpr int NUM_PAGE = 5;
    static constexpr int kFish = 17;
    static constexpr int kGuns = 9;

    HelpPopup() = default;
    HelpPopup(const HelpPopup& other) : BasePopup(other) {}

    void Show();
    void Hide();
    void ClickNextPage();
    void ClickBackPage();
    void ClickPage(int page);
    void Setup();
    void SetListCheckPoint();
    void SetBtnImg();

    // A jackpot take rate as shown: the fraction × 100 in single precision, up to 7 significant
    // digits, then "%".
    static std::string RateText(float rate);

    static void AddLayout(Platform::GameObject* go);

    int checkPoint = 0;
    float lengthPerPage = 0;
    std::array<float, NUM_PAGE> listPositionPage{};
    bool isPlay = false;
    float duration = 0;
    float speed = 0.5f;

    std::string TypeName() const override { return "Vantora.HelpPopup"; }
    std::string Describe() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Move(int page);

    Platform::GameObject* content = nullptr;
    Platform::GameObject* btnBack = nullptr;
    Platform::GameObject* btnNext = nullptr;
    std::vector<Platform::GameObject*> listImgPointPage;
    std::vector<Platform::Text*> listValueFish, listTextMoneyGun, listRatioGun;
};

}  // namespace Vantora

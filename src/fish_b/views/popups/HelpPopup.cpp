/*
 * Builds and runs a help popup whose pages lie side by side on one strip that slides behind a
 * clipping box. AddLayout creates the objects, Awake finds them by name, records a resting
 * position for each page and wires the buttons, and Show fills the fish and gun texts from the
 * current configuration. The arrows and dots change pages through Move, which sets checkPoint and
 * restarts the slide that Update carries out over the following frames. Pages count from 0 in the
 * code and from 1 in object names.
 */
#include "fish_b/views/popups/HelpPopup.h"

#include <algorithm>
#include <cstdio>

#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LookImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/Text.h"
#include "platform/look/LayoutLook.h"

namespace Vantora {

using Platform::GameObject;

namespace {

constexpr float kPageWidth = 1000;

Platform::Text* TextAt(GameObject* root, const std::string& path) {
    return PelumoUtils::FindChildByName<Platform::Text>(root, path);
}

void Write(Platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Gives the element at `i`, or nullptr when the list is missing or too short, so callers can treat
// both as "no value". A negative `i` is not tested; callers count up from 0.
template <class T>
const T* At(const std::vector<T>* list, int i) {
    return list && i < static_cast<int>(list->size()) ? &(*list)[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

// Turns a fraction into a percentage without trailing zeros: 0.5 gives "50%" and 0.125 gives
// "12.5%". Seven significant digits are about what a float holds, so its rounding noise stays out
// of the text.
std::string HelpPopup::RateText(float rate) {
    const float percent = rate * 100.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(percent));
    return text;
}

void HelpPopup::AddLayout(GameObject* go) {
    LayoutKit::AddButton(go, "BtnBack", "<");
    LayoutKit::AddButton(go, "BtnNext", ">");
    for (int n = 1; n <= NUM_PAGE; ++n) {
        auto* dot = LayoutKit::AddButton(go, "ImgOffPage" + std::to_string(n), "")->GetGameObject();
        LayoutKit::Node("ImgOnPage" + std::to_string(n), dot)->AddComponent<Platform::Image>();
    }
    GameObject* box = LayoutKit::Node("ImgBox", go);
    // One page shows at a time: the strip's others are clipped.
    box->AddComponent<Platform::RectMask2D>();
    GameObject* strip = LayoutKit::Node("Content", box);
    // The strip is as wide as all pages together; Awake divides its size by NUM_PAGE to get the
    // width of one.
    strip->GetTransform()->SetSizeDelta({kPageWidth * NUM_PAGE, 600});
    GameObject* fish = LayoutKit::Node("Page1", strip);
    for (int i = 0; i < kFish; ++i) {
        Platform::Text* value = LayoutKit::AddText(fish, "TextFish" + std::to_string(i), "");
        // The fish the value is for: its picture is the layout's, a look that dumps pass over.
        GameObject* picture = LayoutKit::Node("ImgFish", value->GetGameObject());
        Platform::LayoutLook::MakeLookOnly(*picture);
        Platform::LookImage::On(picture);
    }
    GameObject* guns = LayoutKit::Node("Page2", strip);
    for (int n = 1; n <= kGuns; ++n) {
        LayoutKit::AddText(guns, "TextMoneyGun" + std::to_string(n), "");
        LayoutKit::AddText(guns, "TextRatioGun" + std::to_string(n), "");
    }
    for (int n = 3; n <= NUM_PAGE; ++n) LayoutKit::Node("Page" + std::to_string(n), strip);
}

void HelpPopup::Awake() {
    GameObject* root = GetGameObject();
    content = root->Find("ImgBox/Content");
    lengthPerPage = content ? content->GetTransform()->Size().x / NUM_PAGE : 0;
    // The strip's x that centres page i: with pages 1000 wide, page 0 rests at -500 and page 1 at
    // -1500. This holds for a strip whose left edge is at its own origin.
    for (int i = 0; i < NUM_PAGE; ++i) listPositionPage[static_cast<size_t>(i)] = -(i + 0.5f) * lengthPerPage;
    listImgPointPage.clear();
    for (int n = 1; n <= NUM_PAGE; ++n) {
        const std::string dot = "ImgOffPage" + std::to_string(n);
        // A mark that is not found is still stored as nullptr, so that an index in the list stays
        // the page number.
        listImgPointPage.push_back(root->Find(dot + "/ImgOnPage" + std::to_string(n)));
        if (auto* button = PelumoUtils::FindChildByName<Platform::Button>(root, dot)) {
            Platform::Handle<HelpPopup> self(this);
            // n is captured by value, so each dot keeps its own number: "ImgOffPage3" opens page
            // 2.
            button->OnClick().AddListener(this, [self, n] {
                if (HelpPopup* p = self.Get()) p->ClickPage(n - 1);
            });
        }
    }
    listTextMoneyGun.clear();
    listRatioGun.clear();
    listValueFish.clear();
    for (int n = 1; n <= kGuns; ++n) {
        listTextMoneyGun.push_back(TextAt(root, "ImgBox/Content/Page2/TextMoneyGun" + std::to_string(n)));
        listRatioGun.push_back(TextAt(root, "ImgBox/Content/Page2/TextRatioGun" + std::to_string(n)));
    }
    for (int i = 0; i < kFish; ++i) listValueFish.push_back(TextAt(root, "ImgBox/Content/Page1/TextFish" + std::to_string(i)));
    btnBack = root->Find("BtnBack");
    btnNext = root->Find("BtnNext");
    BindButton(this, "BtnClose", &HelpPopup::Hide);
    BindButton(this, "BtnBack", &HelpPopup::ClickBackPage);
    BindButton(this, "BtnNext", &HelpPopup::ClickNextPage);
    // The strip slides from where the layout placed it to page 0.
    Move(0);
}

void HelpPopup::Show() {
    OnShow();
    const auto* holder = Darorud2ApiConfig::Current();
    // The configuration or its game data may be absent. The list pointers are then null, At
    // returns nullptr for each row and the texts are written empty.
    const GameDataConfig* data = holder && holder->GameData ? &*holder->GameData : nullptr;
    const auto* guns = data ? &data->ListGunMoney : nullptr;
    const auto* rates = data ? &data->JackpotTakeRatePerGun : nullptr;
    const auto* fish = data ? &data->FishMultiMoney : nullptr;
    for (int i = 0; i < kFish; ++i) {
        // Gun rows are filled inside the fish loop, so all of them are reached only while kFish is
        // at least kGuns.
        if (i < kGuns) {
            const int64_t* price = At(guns, i);
            Write(listTextMoneyGun[static_cast<size_t>(i)], price ? AppUtils::FormatMoney4(*price) : "");
            const float* rate = At(rates, i);
            Write(listRatioGun[static_cast<size_t>(i)], rate ? RateText(*rate) : "");
        }
        const int32_t* multi = At(fish, i);
        // Writing an empty text for a missing value also clears what an earlier opening left in
        // the row.
        Write(listValueFish[static_cast<size_t>(i)], multi ? "X" + std::to_string(*multi) : "");
    }
}

void HelpPopup::Hide() {
    if (PopupPanel* panel = Panel()) panel->HideHelpPopup();
}

void HelpPopup::ClickNextPage() {
    // The arrows stop at the ends and do not wrap round, which keeps checkPoint a valid index into
    // listPositionPage.
    if (checkPoint < NUM_PAGE - 1) Move(checkPoint + 1);
}

void HelpPopup::ClickBackPage() {
    if (checkPoint > 0) Move(checkPoint - 1);
}

void HelpPopup::ClickPage(int page) {
    if (page >= 0 && page < NUM_PAGE) Move(page);
}

// Callers pass a page already checked to be in range. Setting duration to 0 makes a page change
// during a slide start a new one from wherever the strip is.
void HelpPopup::Move(int page) {
    checkPoint = page;
    isPlay = true;
    duration = 0;
    SetListCheckPoint();
    SetBtnImg();
}

void HelpPopup::Setup() {
    checkPoint = 0;
    isPlay = true;
    SetListCheckPoint();
    SetBtnImg();
}

void HelpPopup::SetListCheckPoint() {
    for (int i = 0; i < static_cast<int>(listImgPointPage.size()); ++i)
        if (GameObject* mark = listImgPointPage[static_cast<size_t>(i)]) mark->SetActive(i == checkPoint);
}

// Hides the arrow that would lead past the first or the last page.
void HelpPopup::SetBtnImg() {
    if (btnBack) btnBack->SetActive(checkPoint != 0);
    if (btnNext) btnNext->SetActive(checkPoint != NUM_PAGE - 1);
}

void HelpPopup::Update() {
    if (!isPlay || !content) return;
    // Despite its name, duration is the elapsed share of the slide: it grows from 0 to 1 in
    // `speed` seconds.
    duration += static_cast<float>(Platform::Engine::Current().DeltaTime()) / speed;
    Platform::Transform* t = content->GetTransform();
    const Platform::Vector3 current = t->LocalPosition();
    const Platform::Vector3 target{listPositionPage[static_cast<size_t>(checkPoint)], 0, 0};
    // The share applies to the distance still left, not to the whole way, so the strip speeds
    // ahead of a linear slide. With 1000 units to go, a share of 0.25 moves 250, and 0.5 on the
    // next frame moves 375 of the remaining 750. Capping it at 1 makes the last step end on the
    // target even after a long frame.
    const float share = std::min(duration, 1.0f);
    t->SetLocalPosition({current.x + (target.x - current.x) * share, current.y + (target.y - current.y) * share,
                         current.z + (target.z - current.z) * share});
    if (duration >= 1) isPlay = false;
}

std::string HelpPopup::Describe() const {
    const float x = content ? content->GetTransform()->LocalPosition().x : 0;
    char text[64];
    std::snprintf(text, sizeof text, "page %d at %.0f%s", checkPoint, static_cast<double>(x), isPlay ? " moving" : "");
    return text;
}

}  // namespace Vantora

/*
 * Dresses a card table: the tables set the title, the look and the info lines, and start the
 * dealer model's moves by state name. Build creates the nodes and an animation controller shared
 * by all backgrounds, and Start then connects the two touch areas. All moves go through PlayState,
 * so the names it is given must match the states registered in Build.
 */
#include "tables/framework/CardGameBackgroundManager.h"

#include <memory>

#include "core/TextCase.h"
#include "lobby/LayoutKit.h"

using Platform::GameObject;

void CardGameBackgroundManager::Start() {
    LayoutKit::Bind(this, BtnClickModel1, &CardGameBackgroundManager::OnClickModel);
    LayoutKit::Bind(this, BtnClickModel2, &CardGameBackgroundManager::OnClickModel);
}

void CardGameBackgroundManager::SetGameName(const std::string& gameName) {
    if (Platform::Text* text = TxtGameName.Get()) text->SetText(TextCase::ToUpper(gameName));
}

void CardGameBackgroundManager::SetBackGround(bool isVip) {
    // Kept even when there is no image to change, because Describe reports the look from this
    // flag.
    _isVip = isVip;
    if (Platform::Image* image = ImgBackGround.Get()) image->SetSprite(isVip ? BgVipSprite : BgNormalSprite);
}

void CardGameBackgroundManager::MappingRoomInfo(const std::optional<std::string>& row1,
                                                const std::optional<std::string>& row2,
                                                const std::optional<std::string>& row3,
                                                const std::optional<std::string>& row4) {
    // Pointers to the rows avoid copying the strings; a text that is not there comes out as null
    // and its row is skipped below.
    const std::pair<const std::optional<std::string>*, Platform::Text*> lines[] = {
        {&row1, TxtInfo1.Get()}, {&row2, TxtInfo2.Get()}, {&row3, TxtInfo3.Get()}, {&row4, TxtInfo4.Get()}};
    for (const auto& [row, text] : lines)
        if (text && *row && !(*row)->empty()) text->SetText(**row);
}

void CardGameBackgroundManager::PlayState(const char* state) {
    Stop();
    // The 0 starts the state from its beginning, so a second tap during the click move restarts
    // it.
    if (Platform::Animator* animator = AnimatorController.Get()) animator->Play(state, 0);
}

CardGameBackgroundManager* CardGameBackgroundManager::Build(GameObject* parent) {
    // Created inactive and switched on at the end, when the buttons that Start binds have been
    // assigned.
    GameObject* root = LayoutKit::Node("TableBackground", parent, false);
    auto* manager = root->AddComponent<CardGameBackgroundManager>();
    manager->ImgBackGround = root->AddComponent<Platform::Image>();
    manager->BgVipSprite = Platform::Sprite::Make("table_bg_vip", {1280, 720});
    manager->BgNormalSprite = Platform::Sprite::Make("table_bg_normal", {1280, 720});
    manager->ImgBackGround->SetSprite(manager->BgNormalSprite);

    GameObject* model = LayoutKit::Node("Model", root);
    // Built on the first call only and then handed to each later background as a shared, read-only
    // controller.
    static const auto controller = [] {
        auto c = std::make_shared<Platform::AnimatorController>();
        c->defaultState = ModelIdle;
        // The name is wrapped in a string so that the text is compared and not the pointer. Idle
        // is the one state that gets this flag, as it has no transition to leave by.
        for (const char* name : {ModelIdle, ModelClick, ModelInvite, SplitCard1, SplitCard2})
            c->states.push_back({name, 1.5f, std::string(name) == ModelIdle, 1, {}});
        // Every move but the idle one returns to idle when it ends.
        for (const char* name : {ModelClick, ModelInvite, SplitCard1, SplitCard2})
            c->transitions.push_back({name, ModelIdle, {}, true, 1});
        return std::shared_ptr<const Platform::AnimatorController>(c);
    }();
    auto* animator = model->AddComponent<Platform::Animator>();
    animator->SetController(controller);
    manager->AnimatorController = animator;
    manager->BtnClickModel1 = LayoutKit::AddButton(model, "BtnClickModel1", "");
    manager->BtnClickModel2 = LayoutKit::AddButton(model, "BtnClickModel2", "");

    manager->TxtGameName = LayoutKit::AddText(root, "TxtGameName", "");
    GameObject* info = LayoutKit::Node("Info", root);
    manager->TxtInfo1 = LayoutKit::AddText(info, "TxtInfo1", "");
    manager->TxtInfo2 = LayoutKit::AddText(info, "TxtInfo2", "");
    manager->TxtInfo3 = LayoutKit::AddText(info, "TxtInfo3", "");
    manager->TxtInfo4 = LayoutKit::AddText(info, "TxtInfo4", "");
    root->SetActive(true);
    return manager;
}

std::string CardGameBackgroundManager::Describe() const {
    // Reads "normal" until SetBackGround is first called, which agrees with the sprite Build puts
    // on.
    return std::string("table background ") + (_isVip ? "VIP" : "normal");
}

/*
 * Lets the player page through the avatar sprites, pick one and store it on the server. Avatars
 * are numbered across all pages by their index in GameManager's AvatarSprites, while the buttons
 * are reused for each page, so a click is turned into an index with the current page. Awake binds
 * the buttons and counts the pages, ShowPage redraws, and ChangeAvatarEvent sends the choice and,
 * on success, updates the account and the profile and returns to the profile panel.
 */
#include "account/ChangeAvatar.h"

#include <algorithm>

#include "account/PanelProfile.h"
#include "account/Visibility.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using Platform::Handle;

using Visibility::SetShown;

int ChangeAvatar::AvatarCount() const {
    auto gm = GameManager::Instance();
    return gm ? static_cast<int>(gm->AvatarSprites.size()) : 0;
}

void ChangeAvatar::Awake() {
    id = -1;
    LayoutKit::Bind(this, btnBack, &ChangeAvatar::Back);
    LayoutKit::Bind(this, btnFollow, &ChangeAvatar::Up);
    LayoutKit::Bind(this, btnChange, &ChangeAvatar::ChangeAvatarEvent);
    // Hidden until AvatarClick makes a first choice.
    if (auto* change = btnChange.Get()) change->GetGameObject()->SetActive(false);
    Handle<ChangeAvatar> self(this);
    for (int position = 0; position < PerPage(); ++position)
        if (auto* button = lsAvatar[position].Get())
            button->OnClick().AddListener(this, [self, position] {
                if (auto* picker = self.Get()) picker->AvatarClick(position);
            });
    const int n = PerPage();
    const int count = AvatarCount();
    // Rounds up so a partly filled last page counts: 20 avatars at 8 a page give 2 + 1 = 3. The
    // test on n avoids a division by zero.
    _totalPage = n > 0 ? count / n + (count % n ? 1 : 0) : 0;
    ShowPage(1);
}

void ChangeAvatar::ShowPage(int page) {
    _currentPage = page;
    // A page button that cannot be used is drawn dimmed.
    Utils::EnableWithSprite(btnBack.Get(), page != 1);
    // The first page keeps this button enabled even when it is also the last; Up then ignores the
    // click.
    Utils::EnableWithSprite(btnFollow.Get(), page == 1 || page != _totalPage);
    SetShown(ImgForcusAvatar, false);
    // All buttons are hidden first, so a short last page shows none left over from the page
    // before.
    for (auto& button : lsAvatar) SetShown(button, false);
    auto gm = GameManager::Instance();
    if (!gm) return;
    const int n = PerPage();
    const int count = static_cast<int>(gm->AvatarSprites.size());
    const int first = (page - 1) * n;
    // The end is capped at the number of sprites: page 3 of 20 avatars at 8 a page runs from index
    // 16 up to, but not including, 20.
    const int end = std::min(page * n, count);
    for (int index = first; index < end; ++index) {
        Platform::Button* button = lsAvatar[index - first].Get();
        if (!button) continue;
        button->GetGameObject()->SetActive(true);
        if (auto* picture = button->GetComponent<Platform::Image>()) picture->SetSprite(gm->AvatarSprites[index]);
    }
}

void ChangeAvatar::Back() {
    if (_currentPage != 1) ShowPage(_currentPage - 1);
}

void ChangeAvatar::Up() {
    // Below the last page only: with a single page the enabled button does nothing.
    if (_currentPage < _totalPage) ShowPage(_currentPage + 1);
}

void ChangeAvatar::AvatarClick(int position) {
    if (position < 0 || position >= PerPage()) return;
    if (auto* change = btnChange.Get()) change->GetGameObject()->SetActive(true);
    // Position counts from 0 and pages from 1: position 2 on page 3 with 8 a page is avatar 2 + 8
    // * 2 = 18.
    id = position + PerPage() * (_currentPage - 1);
    if (auto* frame = ImgForcusAvatar.Get()) {
        frame->SetActive(true);
        if (auto* button = lsAvatar[position].Get())
            frame->GetTransform()->SetPosition(button->GetTransform()->Position());
    }
}

void ChangeAvatar::ChangeAvatarEvent() {
    // The id is -1 while nothing is chosen, which includes the time after the picker was disabled,
    // so no request goes out then.
    if (id < 0) return;
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    // The callback keeps its own copy, because id may change or be reset to -1 before the answer
    // comes.
    const int chosen = id;
    Handle<ChangeAvatar> self(this);
    connector->UpdateAvatar(
        std::to_string(chosen),
        [self, chosen] {
            // The account takes the new avatar even when the picker has gone meanwhile.
            auto core = GameManager::Instance();
            // Written before UpdateAccountInfo is called below, so that call already finds the new
            // avatar in the account.
            if (core && core->AccountInfo) core->AccountInfo->Avatar = std::to_string(chosen);
            ChangeAvatar* picker = self.Get();
            if (picker)
                if (auto* line = picker->notify.Get()) line->GetGameObject()->SetActive(false);
            if (auto profile = PanelProfile::Instance()) profile->ShowAvatarPicture(chosen);
            if (core) core->UpdateAccountInfo();
            // From here on only the picker's own screen is concerned; the account and profile
            // steps above run without it.
            if (!picker) return;
            picker->GetGameObject()->SetActive(false);
            SetShown(picker->panelHoso, true);
        },
        [self](const std::string& text) {
            // A failure keeps the picker open and the choice in place, so the player can press the
            // button again.
            ChangeAvatar* picker = self.Get();
            if (auto* line = picker ? picker->notify.Get() : nullptr) {
                line->SetText(text);
                line->GetGameObject()->SetActive(true);
            }
        });
}

void ChangeAvatar::OnDisable() {
    SetShown(ImgForcusAvatar, false);
    // Forgets the choice together with its frame, so the next showing starts with none chosen.
    id = -1;
}

std::string ChangeAvatar::Describe() const {
    return "page " + std::to_string(_currentPage) + "/" + std::to_string(_totalPage) +
           (id >= 0 ? ", avatar " + std::to_string(id) : ", none chosen");
}

void ChangeAvatar::OnCloned(const Platform::CloneMap& map) {
    // The avatar buttons live in a container and are remapped one by one, so a clone's clicks and
    // pictures use its own buttons.
    for (auto& button : lsAvatar) map.Remap(button);
    for (auto* button : {&btnBack, &btnFollow, &btnChange}) map.Remap(*button);
    map.Remap(ImgForcusAvatar);
    map.Remap(panelHoso);
    map.Remap(notify);
}

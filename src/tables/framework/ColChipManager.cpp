/*
 * Chooses one picture for a chip value and stacks that many pooled chip objects showing it. Init
 * and InitCasino both leave their choice in _tempSprite and end in Show, which frees the whole
 * pool and takes chips back through GetChip.
 */
#include "tables/framework/ColChipManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/framework/ICasinoChipTable.h"

using Platform::GameObject;

namespace {

// The app's chip picture of a denomination (the first picture for any other value); none while
// the pictures are not loaded.
Platform::SpritePtr ChipPicture(int32_t type) {
    auto gm = GameManager::Instance();
    if (!gm) return nullptr;
    const Platform::SpritePtr* picture = Utils::ConvertChip(type, gm->ChipSprites);
    return picture ? *picture : nullptr;
}

}  // namespace

GameObject* ColChipManager::GetChip() {
    // The chip is returned still inactive, so a caller must activate it before asking again or it
    // gets the same one twice.
    for (const auto& chip : _poolChips)
        if (GameObject* c = chip.Get(); c && !c->ActiveSelf()) return c;
    GameObject* chip = RowChip ? Platform::Instantiate(RowChip.Get(), GetGameObject())
                               : GameObject::Create("Chip", GetGameObject(), false);
    // A chip made without the template has no Image, and neither might a clone; Show needs one to
    // set the picture.
    if (!chip->GetComponent<Platform::Image>()) chip->AddComponent<Platform::Image>();
    chip->GetTransform()->SetLocalScale({1, 1, 1});
    chip->SetActive(false);
    _poolChips.emplace_back(chip);
    return chip;
}

void ColChipManager::Show(int32_t count) {
    GetGameObject()->SetActive(true);
    // Hiding everything first makes the pool reusable: going from 5 chips to 3 reuses three and
    // leaves two hidden.
    for (const auto& chip : _poolChips)
        if (GameObject* c = chip.Get()) c->SetActive(false);
    // A negative count becomes 0, which leaves an active but empty column.
    _count = std::max(count, 0);
    for (int32_t i = 0; i < _count; ++i) {
        GameObject* chip = GetChip();
        chip->SetActive(true);
        // Heights follow the index: 0, 3, 6 and so on.
        chip->GetTransform()->SetLocalPosition({0, ChipStep * static_cast<float>(i), 0});
        if (auto* image = chip->GetComponent<Platform::Image>()) image->SetSprite(_tempSprite);
    }
}

void ColChipManager::Init(int32_t type, int32_t count) {
    _tempSprite = ChipPicture(type);
    Show(count);
}

void ColChipManager::InitCasino(EGame game, int32_t type, int32_t count) {
    if (game != EGame::Blackjack) {
        Init(type, count);
        return;
    }
    // Cleared so that the picture of an earlier call cannot pass for a match.
    _tempSprite = nullptr;
    if (ICasinoChipTable* table = ICasinoChipTable::Find(game)) {
        ChipPictureMap& pictures = table->LsChipValue();
        if (const auto* own = pictures.Find(type)) _tempSprite = *own;
        else if (const auto* chosen = pictures.Find(table->CurChipValue())) _tempSprite = *chosen;
    }
    // Also reached when a map entry exists but holds no picture.
    if (!_tempSprite) {
        Utils::LogWarning("chip column: no picture for chip " + std::to_string(type) + "; the first chip is shown");
        auto gm = GameManager::Instance();
        if (gm && !gm->ChipSprites.empty()) _tempSprite = gm->ChipSprites.front();
    }
    Show(count);
}

void ColChipManager::OnCloned(const Platform::CloneMap& map) {
    // The copied handles are remapped so that a cloned column works on its own chips, not on those
    // of its source.
    map.Remap(RowChip);
    for (auto& chip : _poolChips) map.Remap(chip);
}

ColChipManager* ColChipManager::Build(GameObject* parent, const std::string& name) {
    GameObject* column = LayoutKit::Node(name, parent, false);
    GameObject* row = GameObject::Create("RowChip", column, false);
    row->AddComponent<Platform::Image>();
    auto* manager = column->AddComponent<ColChipManager>();
    manager->RowChip = Platform::Handle<GameObject>(row);
    return manager;
}

std::string ColChipManager::Describe() const {
    return "chip column " + std::to_string(_count) + " x " + (_tempSprite ? _tempSprite->name : std::string("-"));
}

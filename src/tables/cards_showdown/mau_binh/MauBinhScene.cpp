/*
 * Builds the table scene in code and wires the finished parts into the controller. Build first
 * adds the pictures that are looked up by name, then creates the canvas, the table with its
 * controller, the seats and the arrangement panel, and activates the canvas at the end. The
 * controller is the meeting point: each helper creates nodes and stores them in its public fields.
 * Register only hands Build to the scene manager.
 */
#include "tables/cards_showdown/mau_binh/MauBinhScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/mau_binh/MauBinhDragCardScript.h"
#include "tables/cards_showdown/mau_binh/MauBinhNewManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/TableSceneKit.h"

using Platform::GameObject;

namespace {

// The order of both lists fixes a face's index, suit index times 13 plus rank index, so reordering
// either one would move faces within TempCardSprites.
constexpr std::array<const char*, 4> kSuits{"bich", "tep", "co", "ro"};
constexpr std::array<const char*, 13> kRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
// Each entry serves both as the phrase name and as the sprite name, so a row name looked up
// elsewhere has to match it letter for letter.
constexpr std::array<const char*, 16> kRowPictures{
    "MauBinh_MauThau", "MauBinh_Doi", "MauBinh_Sam", "MauBinh_SamChiCuoi", "MauBinh_CuLu_ChiGiua", "MauBinh_CuLu",
    "MauBinh_Sanh", "MauBinh_Thung", "MauBinh_Thu", "MauBinh_TuQuy", "MauBinh_TuQuyChiGiua", "MauBinh_TuQuyChiDau",
    "MauBinh_ThungPhaSanh", "MauBinh_ThungPhaSanhLon", "MauBinh_TPSChiGiua", "MauBinh_TPSChiDau"};
constexpr int kEmotions = 16;
constexpr std::array<float, 3> kRankRows{-268, -67, 137};

// The faces as the assets lay them out: a block of 13 a suit, two to ace.
std::vector<Platform::SpritePtr> Faces() {
    std::vector<Platform::SpritePtr> faces;
    // For example, card_co_5 has suit index 2 and rank index 3, so it lands at 2 * 13 + 3 = 29;
    // the last face, card_ro_a, lands at 51.
    for (const char* suit : kSuits)
        for (const char* rank : kRanks)
            faces.push_back(Platform::Sprite::Make(std::string("card_") + suit + "_" + rank, {112, 150}));
    return faces;
}

// The row-name pictures, phrases whose object is the picture (the same in every language here).
void AddRowPictures() {
    std::vector<VerrinPhrasePtr> phrases;
    for (const char* name : kRowPictures) {
        auto phrase = std::make_shared<VerrinPhrase>(name);
        auto translation = phrase->AddTranslation(VerrinLocalization::DefaultLanguage);
        translation->Object = Platform::Sprite::Make(name, {180, 46});
        phrases.push_back(phrase);
    }
    // With a live localization object the phrases are handed to it. Otherwise they go straight
    // into the static translation table, so the pictures can be found either way.
    if (auto localization = VerrinLocalization::Instance(); localization.IsAlive()) {
        localization->AddRangePhrases(phrases);
        return;
    }
    // Taking front() is valid because every phrase above was given exactly one translation, the
    // default language's.
    for (const auto& p : phrases) VerrinLocalization::Translations[p->Name] = p->Translations.front();
}

void AddEmotionPictures() {
    auto& resources = Platform::Resources::Current();
    // Names run from 1 to 16 with no leading zero, and the resource key is EmotionPath followed by
    // that number.
    for (int i = 1; i <= kEmotions; ++i) {
        const std::string name = std::to_string(i);
        resources.AddSprite(MauBinhNewManager::EmotionPath + name, Platform::Sprite::Make("emotion_" + name, {64, 64}));
    }
}

// Creates the arrangement panel inactive under the game panel and fills the controller's fields
// for it. The rank images and the mis-set mark start inactive too, so activating the panel alone
// does not show them.
void BuildArrangement(MauBinhNewManager* controller, GameObject* panelGame) {
    GameObject* panel = LayoutKit::Node("PanelMyPlayerCard", panelGame, false);
    controller->PanelMyPlayerCard = panel;
    GameObject* cards = LayoutKit::Node("Cards", panel);
    // The loop index ties four things together: the node name, the start position, the drag
    // script's CardIndex and the slot in ZoomCards. They must stay equal, or a drag would concern
    // another card than the one shown.
    for (int i = 0; i < MauBinhNewManager::HandSize; ++i) {
        GameObject* card = LayoutKit::Node("Card" + std::to_string(i), cards);
        auto* image = card->AddComponent<Platform::Image>();
        card->GetTransform()->SetLocalPosition(MauBinhNewManager::PosZoomCards()[static_cast<size_t>(i)]);
        // The size comes from Posistion so that the picture covers the same 112 by 150 area as the
        // drop rectangle.
        card->GetTransform()->SetSizeDelta({Posistion::Width, Posistion::Height});
        auto* drag = card->AddComponent<MauBinhDragCardScript>();
        drag->CardIndex = i;
        drag->MyCard = image;
        controller->ZoomCards[static_cast<size_t>(i)] = image;
    }
    for (size_t i = 0; i < controller->ImgRanks.size(); ++i) {
        GameObject* rank = LayoutKit::Node("ImgRank" + std::to_string(i + 1), panel, false);
        // Shifts each row by 75, half a card's height, giving y = -343, -142 and 62. The index
        // into kRankRows is unchecked, so ImgRanks may not have more than three entries.
        rank->GetTransform()->SetLocalPosition({0, kRankRows[i] - 75, 0});
        controller->ImgRanks[i] = rank->AddComponent<Platform::Image>();
    }
    GameObject* mark = LayoutKit::Node("ImgBinhLung", panel, false);
    controller->ImgBinhLung = mark->AddComponent<Platform::Image>();
    controller->ImgBinhLung->SetSprite(Platform::Sprite::Make("MauBinh_BinhLung", {200, 60}));
    controller->TxtMaubinhType = LayoutKit::AddText(panel, "TxtMaubinhType", "");
    controller->TxtCountDown = LayoutKit::AddText(panel, "TxtCountDown", "");
    controller->BtnDone = LayoutKit::AddButton(panel, "BtnDone", "Done");
    controller->BtnChangeChi = LayoutKit::AddButton(panel, "BtnChangeChi", "Swap rows");
}

}  // namespace

void MauBinhScene::Build() {
    AddRowPictures();
    AddEmotionPictures();
    auto* canvasObject = TableSceneKit::AddCanvas();
    auto* table = GameObject::Create("MauBinhTable", canvasObject);
    CardGameBackgroundManager::Build(table);
    auto* controller = table->AddComponent<MauBinhNewManager>();
    controller->TempCardSprites = Faces();
    // Must be set before the CardTemp template below, which takes its sprite from this field.
    controller->CardHide = Platform::Sprite::Make("card_back", {112, 150});
    auto* panel = GameObject::Create("PanelGame", table);
    controller->PanelGame = panel;
    for (size_t i = 0; i < controller->PlayerManagers.size(); ++i)
        controller->PlayerManagers[i] = MauBinhPlayerManager::Build(panel, "Player" + std::to_string(i));
    controller->PanelPlayers = LayoutKit::Node("PanelPlayers", panel);
    GameObject* back = LayoutKit::Node("CardTemp", table, false);
    back->AddComponent<Platform::Image>()->SetSprite(controller->CardHide);
    controller->CardTemp = back;
    BuildArrangement(controller, panel);
    controller->BtnReSort = LayoutKit::AddButton(panel, "BtnReSort", "Arrange");
    controller->BtnBack = LayoutKit::AddButton(table, "BtnBack", "Back");
    controller->FlashMessage = TableSceneKit::AddToast(table, "FlashMessage");
    controller->NotifyMessage = TableSceneKit::AddToast(table, "NotifyMessage");
    TableSceneKit::AddChatWithButton(panel);
    ChooseRoomManager::Build(canvasObject);
    LobbyScene::BuildHeader(canvasObject);
    // Activation follows all the wiring, so whatever wakes with the canvas finds the controller's
    // fields already filled.
    canvasObject->SetActive(true);
}

void MauBinhScene::Register(Platform::SceneManager& scenes) {
    // Passes Build as a callback instead of calling it, so this function creates no objects
    // itself. The lambda captures nothing and depends on no object's lifetime.
    scenes.RegisterScene(SceneName, [] { Build(); });
}

/*
 * Assembles a playable menu scene entirely in code. Small helpers create an object, attach its
 * components and return what the caller must wire up, and the larger builders combine them into
 * header, chat box and tiles. Most objects with wired components are created inactive, filled in
 * and only then activated, so code that runs on activation finds its references set. Build fixes
 * the overall order, and Register gives it to the scene manager as a callback.
 */
#include "core/appcore/menu/CoreMenuScene.h"

#include "core/VerrinLocalization.h"
#include "core/VerrinLocalizationLoader.h"
#include "core/appcore/GameAssetBundle.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/menu/CoreChatBox.h"
#include "core/appcore/menu/CoreLoginForm.h"
#include "core/appcore/menu/CoreMenuManager.h"
#include "core/appcore/menu/CoreQuickLinkLoader.h"
#include "net/config/Deployment.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/Json.h"

using Platform::GameObject;

namespace {

Platform::Text* AddText(GameObject* parent, const char* name, const std::string& text) {
    auto* t = GameObject::Create(name, parent)->AddComponent<Platform::Text>();
    t->SetText(text);
    return t;
}

// Makes an input field with two child texts, one for the typed value and one for the hint. The
// object stays inactive until both are attached and the content type is set. With `active` false
// it is left hidden, as the captcha field is.
Platform::InputField* AddInput(GameObject* parent, const char* name, const std::string& hint, bool password,
                               bool active = true) {
    auto* go = GameObject::Create(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* field = go->AddComponent<Platform::InputField>();
    field->SetTextComponent(AddText(go, "Text", ""));
    field->SetPlaceholder(AddText(go, "Placeholder", hint));
    if (password) field->SetContentType(Platform::InputField::ContentType::Password);
    go->SetActive(active);
    return field;
}

Platform::Button* AddButton(GameObject* parent, const char* name, const std::string& label) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<Platform::Image>();
    auto* button = go->AddComponent<Platform::Button>();
    AddText(go, "Label", label);
    return button;
}

// The header's sign-in form and signed-in bar.
void BuildHeader(GameObject* header, CoreMenuManager* menu) {
    auto* before = GameObject::Create("BeforeLogin", header, false);
    auto* form = before->AddComponent<CoreLoginForm>();
    form->Username = AddInput(before, "Username", "User name", false);
    form->Password = AddInput(before, "Password", "Password", true);
    // The captcha field, its picture and the message line all start hidden, yet the form holds
    // references to them from the beginning.
    form->Captcha = AddInput(before, "Captcha", "Captcha", false, false);
    auto* picture = GameObject::Create("CaptchaImage", before, false);
    form->CaptchaImage = picture->AddComponent<Platform::RawImage>();
    auto* message = AddText(before, "Message", "");
    message->GetGameObject()->SetActive(false);
    form->Message = message;
    form->BtnLogin = AddButton(before, "BtnLogin", "Sign in");
    before->SetActive(true);

    // This bar stays inactive until CoreMenuManager::OnLoginSuccess shows it and hides the form.
    // Its texts start empty and are filled by ShowAccount.
    auto* after = GameObject::Create("AfterLogin", header, false);
    menu->TxtNickname = AddText(after, "Nickname", "");
    menu->TxtGold = AddText(after, "Gold", "");
    menu->HeaderBeforeLogin = before;
    menu->HeaderAfterLogin = after;
}

// The chat box: a world tab button, the lines, the input and its send button.
void BuildChat(GameObject* lobby) {
    auto* go = GameObject::Create("Chat", lobby, false);
    auto* box = go->AddComponent<CoreChatBox>();
    box->BtnWorld = AddButton(go, "BtnWorld", "World chat");
    box->textchat = AddText(go, "Lines", "");
    auto* input = AddInput(go, "Input", "", false);
    box->Input = input;
    // AddInput put a Text in the placeholder slot, so the cast succeeds here. It would give null
    // if the placeholder became another kind of component.
    box->Placeholder = dynamic_cast<Platform::Text*>(input->Placeholder());
    box->BtnSend = AddButton(go, "BtnSend", "Send");
    go->SetActive(true);
}

// Builds one grid entry from its table row. A row with a bundle name, such as "kingdom", also gets
// two hidden download labels and a progress bar. The row for 999 has an empty name, so it gets
// none of these and IsUseAb is false.
void BuildTile(GameObject* grid, const CoreMenuScene::Tile& entry) {
    auto* go = GameObject::Create(entry.objectName, grid, false);
    go->AddComponent<Platform::Image>();
    go->AddComponent<Platform::Button>();
    AddText(go, "Name", entry.label);
    if (!entry.bundleName.empty()) {
        AddText(go, "Download", "Download")->GetGameObject()->SetActive(false);
        AddText(go, "Downloading", "Downloading")->GetGameObject()->SetActive(false);
        auto* progress = GameObject::Create("Progress", go, false);
        auto* fill = GameObject::Create("Image", progress)->AddComponent<Platform::Image>();
        fill->SetType(Platform::Image::Type::Filled);
        fill->SetFillMethod(Platform::Image::FillMethod::Horizontal);
        fill->SetFillAmount(0);
    }
    // The tile component is added after the children and configured before activation, so it never
    // becomes active with a missing label or a default id.
    auto* tile = go->AddComponent<GameAssetBundle>();
    tile->IsUseAb = !entry.bundleName.empty();
    tile->GameId = entry.gameId;
    tile->GameType = entry.gameType;
    tile->AssetBundleName = entry.bundleName;
    go->SetActive(true);
}

}  // namespace

// The table is a function-local static, built on the first call and shared from then on, so the
// returned reference stays valid for callers.
const std::vector<CoreMenuScene::Tile>& CoreMenuScene::Tiles() {
    static const std::vector<Tile> tiles = {
        {"Game_TLMN", 7, EGameType::CardGame, "tlmn", "Tien Len"},
        {"Game_SamLoc", 15, EGameType::CardGame, "samloc", "Sam Loc"},
        {"Game_Baccarat", 43, EGameType::CasinoGame, "baccarat", "Baccarat"},
        {"Game_Kingdom", 201, EGameType::SlotGame, "kingdom", "Kingdom"},
        {"Game_ComingSoon", 999, EGameType::AllGame, "", "Coming soon"},
    };
    return tiles;
}

void CoreMenuScene::Build() {
    // The phrase table and its sources come first so that the app core finds them.
    auto* phrases = GameObject::Create("Localization", nullptr, false);
    auto* table = phrases->AddComponent<VerrinLocalization>();
    // Each language is added to the table before its loader child is made. The parent is inactive
    // until the loop ends, so neither loader becomes active while the table knows only one
    // language.
    for (const char* language : {"English", "Vietnamese"}) {
        table->AddLanguage(language);
        GameObject::Create(language, phrases)
            ->AddComponent<VerrinLocalizationLoader>(language, VerrinLocalizationLoader::DefaultSourcePath(language));
    }
    phrases->SetActive(true);

    GameObject::Create("QuickLinkLoader")->AddComponent<CoreQuickLinkLoader>();

    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Platform::Canvas>();
    // Build leaves the lobby inactive; CoreMenuManager::Init is what activates it. Children
    // activated earlier, such as the chat box, therefore stay out of sight until then.
    auto* lobby = GameObject::Create("Lobby", canvasObject, false);
    auto* menu = lobby->AddComponent<CoreMenuManager>();
    auto* grid = GameObject::Create("ListGame", lobby);
    for (const Tile& tile : Tiles()) BuildTile(grid, tile);
    auto* header = GameObject::Create("Header", lobby);
    AddText(header, "Title", "Portal");
    BuildHeader(header, menu);
    BuildChat(lobby);
    // The menu's handles are set while the lobby is still inactive, before GameManager is given
    // the menu.
    menu->ListGame = grid;
    menu->Header = header;

    // The app core last: its creation hook may hand this scene's lobby to a kept instance.
    auto* coreObject = GameObject::Create("GameManager", nullptr, false);
    auto* core = coreObject->AddComponent<GameManager>();
    core->ConfigAsset.name = "ConfigAsset";
    // The key asset is JSON text holding an array with one string, so a key K is written as ["K"]
    // and not as a bare string.
    core->ConfigAsset.text = Platform::Json::Write(std::vector<std::string>{Deployment::Current().ConfigKey});
    // The menu and the key asset must be assigned before activation, since the core may use both
    // as soon as it wakes.
    core->MenuManager = menu;
    coreObject->SetActive(true);
}

void CoreMenuScene::Register(Platform::SceneManager& scenes) { scenes.RegisterScene(SceneName, [] { Build(); }); }

#pragma once
// SlotThemeScene: the pieces of layout the first family's theme scenes share: pictures and
// counting labels, the reel window's cell centres, the pay-line drawer's points and markers, the
// message dialogs, the settings panel's switches, the celebrations, and the scene's frame (the
// canvas, the theme's object with its root, hub, screen controller, container, menu and trial
// play, the normal game with its reels and lines, and the finish).

#include <array>
#include <memory>
#include <string>

#include "core/MessageConfirm.h"
#include "core/TextNumberHelper.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"

namespace SlotThemeScene {

inline Platform::Image* AddImage(Platform::GameObject* parent, const std::string& name, bool active = true) {
    return LayoutKit::Node(name, parent, active)->AddComponent<Platform::Image>();
}

// A panel that opens over the reels, given a ground (an image whose picture the layout sets) so
// that its texts are read on it and not over the symbols; the panel.
inline Platform::GameObject* Grounded(Platform::GameObject* panel) {
    panel->AddComponent<Platform::Image>();
    return panel;
}

// The free-spin series' result pop-up over the reels: on its ground (it takes the taps, so none
// reaches the reels), a title and the caption of the total won; the theme adds the texts it
// writes and the close button.
inline Platform::GameObject* FreeSpinResultPopup(Platform::GameObject* parent) {
    Platform::GameObject* popup = Grounded(LayoutKit::Node("PopupResult", parent, false));
    LayoutKit::AddText(popup, "TxtTitle", "Free spins");
    LayoutKit::AddText(popup, "TxtWonCaption", "Total won");
    return popup;
}

// A text label that counts to its value, showing `text` until the first count.
inline TextNumberHelper* AddNumber(Platform::GameObject* parent, const std::string& name, const std::string& text = "") {
    Platform::Text* label = LayoutKit::AddText(parent, name, text);
    auto* number = label->GetGameObject()->AddComponent<TextNumberHelper>();
    number->number = label;
    return number;
}

// The scene's canvas (inactive until the layout is done) with its background. A theme's canvas on
// the multi-slot screen has its own name and sits under the screen's camera.
inline Platform::GameObject* BuildCanvas(const std::string& name = "Canvas", Platform::GameObject* parent = nullptr) {
    auto* canvas = Platform::GameObject::Create(name, parent, false);
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    Platform::GameObject::Create("Background", canvas)->AddComponent<Platform::Image>();
    return canvas;
}

// A cell's centre: five reels 150 apart, three rows 150 apart.
inline Platform::Vector3 CellCentre(int cell) {
    const int row = (cell - 1) / 5, reel = (cell - 1) % 5;
    return {-300.0f + 150.0f * static_cast<float>(reel), 150.0f - 150.0f * static_cast<float>(row), 0};
}

// The drawer's anchor at every cell, a marker and a container a line, and the segment template.
// Draw names its path table (Paths) and line count.
template <class Draw>
void BuildLines(Platform::GameObject* parent, Draw* draw, int cells) {
    using LayoutKit::Node;
    for (int cell = 1; cell <= cells; ++cell) {
        Platform::GameObject* point = Node("Point" + std::to_string(cell), parent);
        point->GetTransform()->SetLocalPosition(CellCentre(cell));
        draw->ListPoint.emplace_back(point);
    }
    // The markers sit left of the reels at the row where their lines start, side by side in a
    // block of three columns a row (each a marker's width and a little apart), so none covers
    // another.
    constexpr float MarkerStep = 38;
    std::array<int, 3> atRow{};
    for (int id = 1; id <= Draw::LineCount; ++id) {
        const int first = Draw::Paths()[static_cast<size_t>(id - 1)][1];
        ++atRow[static_cast<size_t>((first - 1) / 5 % 3)];
    }
    std::array<int, 3> placed{};
    for (int id = 1; id <= Draw::LineCount; ++id) {
        const int first = Draw::Paths()[static_cast<size_t>(id - 1)][1];
        const size_t row = static_cast<size_t>((first - 1) / 5 % 3);
        const int k = placed[row]++;
        const int rows = (atRow[row] + 2) / 3;
        const float y = CellCentre(first).y + (static_cast<float>(rows - 1) / 2 - static_cast<float>(k / 3)) * MarkerStep;
        Platform::Image* marker = AddImage(parent, "HeadLine" + std::to_string(id));
        // Each line its own tint, none so dark that its number is lost on the dark ground.
        auto tint = [](int step, int steps) { return 0.35f + 0.65f * static_cast<float>(step) / static_cast<float>(steps); };
        marker->SetColor({tint(id % 5, 4), tint(id % 3, 2), tint(id % 7, 6), 0.9f});
        marker->GetTransform()->SetLocalPosition({-400 - MarkerStep * static_cast<float>(k % 3), y, 0});
        draw->ListHeadLines.emplace_back(marker->GetGameObject());
        draw->Line.emplace_back(Node("Line" + std::to_string(id), parent));
    }
    draw->ImgLine = AddImage(parent, "ImgLine", false);
}

// A message dialog (hidden): its text, OK and close (labelled `closeLabel`).
inline MessageConfirm* BuildDialog(Platform::GameObject* parent, const std::string& name, const std::string& closeLabel = "X") {
    Platform::GameObject* go = LayoutKit::Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* dialog = go->AddComponent<MessageConfirm>();
    dialog->TxtMessage = LayoutKit::AddText(go, "TxtMessage", "");
    dialog->BtnOK = LayoutKit::AddButton(go, "BtnOK", "OK");
    dialog->BtnClose = LayoutKit::AddButton(go, "BtnClose", closeLabel);
    return dialog;
}

// The windows the player opens from the header (statistics, settings, guide) in front of the
// sub-game boards, which may be open when the player opens one: a window opened must show. The
// auto-spin panels stay in front of the windows, as they were built.
inline void WindowsInFront(Platform::GameObject* slot) {
    for (const char* name : {"PanelStatistic", "PanelSetting", "PanelGuide", "PanelAutoMask", "PanelAuto", "PanelAutoSetting"})
        if (Platform::GameObject* window = slot->Find(name)) window->SetAsLastSibling();
}

// The theme's told notices (its two dialogs) in front of everything else of the theme's object,
// whatever order its panels were built in: a message must never open under a panel.
inline void NoticesInFront(Platform::GameObject* slot) {
    for (const char* name : {"PopupNotifyQuit", "PopupConfirm"})
        if (Platform::GameObject* dialog = slot->Find(name)) dialog->SetAsLastSibling();
}

// The settings panel: its three switches as pairs of buttons, found by name, and the theme's
// Setting over them with the honours panel it shows or hides.
template <class Setting, class Container>
void BuildSetting(Platform::GameObject* panel, Container* container) {
    using LayoutKit::AddButton;
    AddButton(panel, "BtnClose", "X");
    AddButton(panel, "ButtonSoundON", "Sound: on");
    AddButton(panel, "ButtonSoundOFF", "Sound: off", false);
    AddButton(panel, "ButtonNotifyON", "Honours: on");
    AddButton(panel, "ButtonNotifyOFF", "Honours: off", false);
    AddButton(panel, "ButtonRungON", "Vibration: on", false);
    AddButton(panel, "ButtonRungOFF", "Vibration: off");
    panel->AddComponent<Setting>()->PanelVinhdanh = container->PanelVinhdanh;
}

// The celebrations, hidden under the theme's object: big win and jackpot with their figures,
// bonus and free spins, then the theme's own (`own`), then the flying coins.
template <class Effects, class Own>
void BuildEffects(Platform::GameObject* slot, Effects* effects, Own own) {
    auto effect = [slot](const std::string& name) { return LayoutKit::Node(name, slot, false); };
    effects->EffectBigWin = effect("EffectBigWin");
    effects->TxtBigwinValue = AddNumber(effects->EffectBigWin.Get(), "TxtBigwinValue");
    effects->EffectJackpot = effect("EffectJackpot");
    effects->TxtJackpotValue = AddNumber(effects->EffectJackpot.Get(), "TxtJackpotValue");
    effects->EffectBonus = effect("EffectBonus");
    effects->EffectFreeSpin = effect("EffectFreeSpin");
    own(effect);
    effects->EffectFlycoin = effect("EffectFlycoin");
}

// The scene's frame of a theme: Root (with its Hub), View (the screen controller), Container,
// Menu and Trial on one object named after the theme, under a canvas with its background.
template <class Root, class Hub, class View, class Container, class Menu, class Trial>
struct Frame {
    Platform::GameObject* canvas = nullptr;
    Platform::GameObject* slot = nullptr;
    Root* root = nullptr;
    View* view = nullptr;
    Container* container = nullptr;
    Menu* menu = nullptr;

    // Everything inactive until Finish; `trialText` holds trial play's canned results. Given a
    // canvas (the multi-slot screen's), the theme goes into it and Finish leaves it hidden: the
    // screen shows it when the player chooses the theme.
    Frame(const std::string& theme, const std::string& trialText, Platform::GameObject* into = nullptr)
        : ownCanvas(into == nullptr) {
        canvas = into ? into : BuildCanvas();
        slot = LayoutKit::Node(theme, canvas, false);
        root = slot->AddComponent<Root>();
        root->Hub = slot->AddComponent<Hub>();
        view = slot->AddComponent<View>();
        container = slot->AddComponent<Container>();
        root->View = view;
        root->ViewMain = view;
        root->Container = container;
        view->Container = container;
        menu = slot->AddComponent<Menu>();
        view->Menu = menu;
        auto* trial = slot->AddComponent<Trial>();
        trial->TrialTextFileRoom = std::make_shared<Platform::TextAsset>(Platform::TextAsset{theme + "Trial", trialText});
    }

    // The normal game: its manager and spin view, the reels (laid out by `buildReels(object,
    // reels)`) and the pay-line drawer over `cells` cells. Gives the normal game's manager.
    template <class Normal, class SpinView, class Reels, class Draw, class BuildReels>
    Normal* BuildNormalGame(int cells, BuildReels buildReels, Platform::GameObject** reelsObjectOut = nullptr) {
        Platform::GameObject* normal = LayoutKit::Node("NormalGame", slot);
        auto* normalGame = normal->AddComponent<Normal>();
        normalGame->NormalGameContainer = normal;
        view->Normal = normalGame;
        view->ViewSpin = normal->AddComponent<SpinView>();
        Platform::GameObject* reelsObject = LayoutKit::Node("Reels", normal);
        auto* reels = reelsObject->AddComponent<Reels>();
        buildReels(reelsObject, reels);
        view->Reels = reels;
        Platform::GameObject* linesObject = LayoutKit::Node("Lines", normal);
        BuildLines(linesObject, linesObject->AddComponent<Draw>(), cells);
        if (reelsObjectOut) *reelsObjectOut = reelsObject;
        return normalGame;
    }

    // The layout is complete: the loading mark, nothing to play until the join, and all alive.
    void Finish() {
        container->Loading = LayoutKit::Node("Loading", slot, false);
        container->DisablePlayButtons();
        WindowsInFront(slot);
        NoticesInFront(slot);
        slot->SetActive(true);
        if (ownCanvas) canvas->SetActive(true);
    }

private:
    bool ownCanvas = true;
};

}  // namespace SlotThemeScene

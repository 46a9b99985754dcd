#pragma once
// SlotSceneKit: the pieces of layout the second family's theme scenes share: counting number
// labels, the sound sources, message dialogs, the settings window, the pay-line drawer's containers and points, and
// the honour ticker's strip.

#include <string>

#include "core/MessageConfirm.h"
#include "core/TextNumberHelper.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "slots/themes_b/KMXVinhdanhManager.h"
#include "slots/themes_b/SlotLineGeometry.h"
#include "slots/themes_b/SlotSoundBank.h"

namespace SlotSceneKit {

inline TextNumberHelper* AddNumber(Platform::GameObject* parent, const std::string& name) {
    Platform::GameObject* node = LayoutKit::Node(name, parent);
    auto* number = node->AddComponent<TextNumberHelper>();
    number->number = node->AddComponent<Platform::Text>();
    return number;
}

// "Sounds" with one source a sound of `bank`; the music loops.
inline void BuildSounds(Platform::GameObject* parent, SlotSoundBank& bank) {
    Platform::GameObject* sounds = LayoutKit::Node("Sounds", parent);
    for (auto [name, source] : {std::pair{"Sound_Music_Bg", &bank.Sound_Music_Bg}, {"Sound_Spin_Win", &bank.Sound_Spin_Win},
                                {"Sound_Spin", &bank.Sound_Spin}, {"Sound_Spin_Done", &bank.Sound_Spin_Done},
                                {"Sound_Start_Bonus", &bank.Sound_Start_Bonus}, {"Sound_Bonus_Win", &bank.Sound_Bonus_Win},
                                {"Sound_Bonus_Lose", &bank.Sound_Bonus_Lose}, {"Sound_Bonus_Bonus", &bank.Sound_Bonus_Bonus},
                                {"Sound_Effect", &bank.Sound_Effect}, {"Sound_Select_Line", &bank.Sound_Select_Line},
                                {"Sound_Select_Room", &bank.Sound_Select_Room}})
        *source = LayoutKit::Node(name, sounds)->AddComponent<Platform::AudioSource>();
    bank.Sound_Music_Bg->SetLoop(true);
}

// A message dialog: its text, OK and close.
inline MessageConfirm* BuildDialog(Platform::GameObject* parent, const std::string& name) {
    Platform::GameObject* popup = LayoutKit::Node(name, parent, false);
    popup->AddComponent<Platform::Image>();
    auto* dialog = popup->AddComponent<MessageConfirm>();
    dialog->TxtMessage = LayoutKit::AddText(popup, "TxtMessage", "");
    dialog->BtnOK = LayoutKit::AddButton(popup, "BtnOK", "OK");
    dialog->BtnClose = LayoutKit::AddButton(popup, "BtnClose", "Close");
    return dialog;
}

// The settings window "PanelSetting": three pairs of switch buttons and a close button; the
// notification switch shows and hides `ticker`.
template <class Setting>
Platform::GameObject* BuildSetting(Platform::GameObject* parent, Platform::GameObject* ticker) {
    Platform::GameObject* panel = LayoutKit::Node("PanelSetting", parent, false);
    LayoutKit::AddButton(panel, "BtnClose", "Close");
    for (const char* name : {"ButtonSoundON", "ButtonSoundOFF", "ButtonNotifyON", "ButtonNotifyOFF", "ButtonRungON", "ButtonRungOFF"})
        LayoutKit::AddButton(panel, name, "");
    panel->Find("ButtonSoundOFF")->SetActive(false);
    panel->Find("ButtonNotifyOFF")->SetActive(false);
    panel->Find("ButtonRungON")->SetActive(false);
    panel->AddComponent<Setting>()->PanelVinhdanh = ticker;
    return panel;
}

// Cell k's centre: five reels 150 apart, three rows 150 apart, centred on the reels.
inline Platform::Vector3 CellCentre(int k) {
    const int row = (k - 1) / 5, reel = (k - 1) % 5;
    return {-300.0f + 150.0f * reel, 150.0f - 150.0f * row, 0};
}

// The pay lines under `name`: "L<n>" with its head marker "<n>" beside the line's first cell (left
// of the reels for lines 1..10, right for 11..20) and "Points/P<k>" at the cell centres, all from
// one origin, and the segment template "ImgLine". Returns the drawer, its object still inactive.
template <class Drawer>
Drawer* BuildLines(Platform::GameObject* parent, const std::string& name) {
    Platform::GameObject* root = LayoutKit::Node(name, parent, false);
    Platform::GameObject* points = LayoutKit::Node("Points", root);
    for (int k = 1; k <= SlotLineGeometry::PointCount; ++k)
        LayoutKit::Node("P" + std::to_string(k), points)->GetTransform()->SetLocalPosition(CellCentre(k));
    for (int n = 1; n <= SlotLineGeometry::LineCount; ++n) {
        Platform::GameObject* line = LayoutKit::Node("L" + std::to_string(n), root);
        const Platform::Vector3 first = CellCentre(SlotLineGeometry::Lines()[n - 1][1]);
        const float side = n <= 10 ? -1.0f : 1.0f;
        Platform::GameObject* head = LayoutKit::Node(std::to_string(n), line);
        head->GetTransform()->SetLocalPosition({first.x + side * 110.0f, first.y, 0});
        head->AddComponent<Platform::Image>();
    }
    Platform::GameObject* segment = LayoutKit::Node("ImgLine", root, false);
    auto* drawer = root->AddComponent<Drawer>();
    drawer->ImgLine = segment->AddComponent<Platform::Image>();
    return drawer;
}

// The honour ticker on `panel`: its strip "PanelContent" and the line template.
inline KMXVinhdanhManager* BuildTicker(Platform::GameObject* panel) {
    Platform::GameObject* content = LayoutKit::Node("PanelContent", panel);
    Platform::GameObject* line = LayoutKit::Node("VinhdanhTemplate", panel, false);
    auto* object = line->AddComponent<KMXVinhdanhObject>();
    object->Line = line->AddComponent<Platform::Text>();
    line->GetTransform()->SetSizeDelta({600, 40});
    auto* ticker = panel->AddComponent<KMXVinhdanhManager>();
    ticker->PanelContent = content;
    ticker->VinhdanhPrefab = object;
    return ticker;
}

}  // namespace SlotSceneKit

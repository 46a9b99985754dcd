// The screen census on a small program: two scenes, the lobby's hidden popups among them one
// whose button no layout placed, one that hides itself when shown and a page inside a popup; a
// registered template. Each is opened alone, checked at both sizes, and what it could not open is
// named; pending findings do not fail it.
#include <gtest/gtest.h>

#include <sstream>

#include "app/PortalOptions.h"
#include "app/ScreenCensus.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/look/LayoutLook.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;
using Platform::LayoutLook;

// Hides its object as soon as it is shown (a popup with nothing to show yet).
class CensusHidesAtOnce final : public Platform::Component {
public:
    std::string TypeName() const override { return "CensusHidesAtOnce"; }

protected:
    void Update() override { GetGameObject()->SetActive(false); }
};

// A laid-out object of `size` under `parent`.
GameObject* CensusPlaced(const std::string& name, GameObject* parent, Platform::Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    go->GetTransform()->SetSizeDelta(size);
    LayoutLook::MarksOn(*go).geometry = true;
    return go;
}

class ScreenCensusRun : public Platform::Testing::EngineTest {
protected:
    ScreenCensusRun() {
        engine.Service<Platform::EventSystem>();
        auto& scenes = engine.Service<Platform::SceneManager>();
        scenes.RegisterScene("Lobby", [] {
            auto* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Platform::Canvas>();
            LayoutLook::SetScreen(*canvas, "Lobby");
            // A popup whose button no layout placed, with an empty caption the census fills.
            auto* popup = CensusPlaced("PopupRank", canvas, {400, 300});
            popup->SetActive(false);
            auto* button = GameObject::Create("BtnClose", popup);
            button->GetTransform()->SetSizeDelta({80, 40});
            button->AddComponent<Platform::Image>();
            LayoutLook::MarksOn(*button).color = true;
            button->AddComponent<Platform::Button>();
            auto* caption = CensusPlaced("TxtGold", popup, {40, 30});
            caption->AddComponent<Platform::Text>()->SetFontSize(24);
            // A popup that hides itself when shown.
            auto* shy = CensusPlaced("PopupShy", canvas, {400, 300});
            shy->AddComponent<CensusHidesAtOnce>();
            shy->SetActive(false);
            // A popup with a page of its own, laid out as a screen, hidden inside it.
            auto* window = CensusPlaced("PopupWindow", canvas, {600, 400});
            window->SetActive(false);
            auto* page = CensusPlaced("PageHelp", window, {500, 300});
            LayoutLook::SetScreen(*page, "Help");
            page->SetActive(false);
        });
        scenes.RegisterScene("Table", [] {
            auto* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Platform::Canvas>();
            LayoutLook::SetScreen(*canvas, "Table");
        });
        // The multi-slot screen, over which the census makes the themes' canvases.
        scenes.RegisterScene("Slots", [] {
            auto* camera = GameObject::Create("MainCamera");
            camera->AddComponent<Platform::Camera>();
            GameObject::Create("MultiSlotManager")->AddComponent<MultiSlotManager>()->MainCamera = camera;
        });
        engine.Service<Platform::Resources>().AddTemplate("Prefabs/Row", [](GameObject* holder) {
            auto* row = CensusPlaced("Row", holder, {4000, 40});  // wider than either screen
            row->AddComponent<Platform::Image>();
            LayoutLook::MarksOn(*row).color = true;
            return row;
        });
        scenes.LoadScene("Lobby");
        Step();
    }

    int Census(std::set<std::string> pending = {}) {
        out.str("");
        ScreenCensus::Options options;
        options.lobby = "Lobby";
        options.pendingFindings = std::move(pending);
        options.step = [this] { Clock().Advance(1.0 / 60); };
        return ScreenCensus(engine, out, err).Run(options);
    }

    std::ostringstream out, err;
};

TEST_F(ScreenCensusRun, OpensEveryScenePopupPageAndTemplateAloneAndNamesWhatItCouldNotOpen) {
    EXPECT_EQ(Census(), 1);
    const std::string text = out.str();
    for (const char* line :
         {"census: scene Lobby\n", "census: panel Canvas/PopupRank\n", "census: panel Canvas/PopupWindow\n",
          "census: panel Canvas/PopupWindow/PageHelp\n", "census: template Prefabs/Row\n", "census: scene Table\n", "layout: Lobby: Canvas/Row(Clone): ",
          "census: could not open panel Canvas/PopupShy: it hid itself on opening\n",
          "layout: Lobby: Canvas/PopupRank/BtnClose: no geometry from a layout or a layout group\n",
          // The caption's sample is a sum of money, too wide for its rect.
          "layout: Lobby: Canvas/PopupRank/TxtGold: ",
          // The slot themes' canvases are not registered here.
          "census: scene Slots\n", "census: could not open canvas OceanCanvas: no builder is registered\n",
          "census: opened 7 of 12, "})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // A finding is printed once, under the item that showed it first (both sizes find it); the
    // popup is hidden again before the next item.
    const std::string unplaced = "Canvas/PopupRank/BtnClose: no geometry";
    EXPECT_EQ(text.find(unplaced), text.rfind(unplaced)) << text;
    EXPECT_LT(text.find("PopupRank/BtnClose"), text.find("census: panel Canvas/PopupShy")) << text;
    EXPECT_EQ(text.find("layout: Lobby: Canvas/PopupShy"), std::string::npos) << text;
}

TEST_F(ScreenCensusRun, PendingFindingsDoNotFailItAndTheNewOnesAreListedByFamily) {
    Census();
    std::set<std::string> all;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("layout: ", 0) == 0) all.insert(line);
    ASSERT_FALSE(all.empty());
    // The census runs on the lobby again: the first items' objects were put back as they were.
    auto& scenes = engine.Service<Platform::SceneManager>();
    scenes.LoadScene("Lobby");
    Step();
    EXPECT_EQ(Census(all), 0) << out.str();
    EXPECT_NE(out.str().find("(pending)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(" 0 new)"), std::string::npos) << out.str();

    std::set<std::string> some = all;
    some.erase(some.begin());
    EXPECT_EQ(Census(some), 1);
    EXPECT_EQ(ScreenCensus::ParseFindings("# lobby\n  layout: A: B: C  \n\nlayout: D: E: F\n"),
              (std::set<std::string>{"layout: A: B: C", "layout: D: E: F"}));
}

// Fish game B's templates shown where the game shows its copies: a popup in the UI root's popup
// panel, a room piece on the hidden play field with the UI root's screens gone, a seat panel there at
// the own seat's place, a screen alone among the UI root's; all as it was afterwards.
class ScreenCensusPlaces : public Platform::Testing::EngineTest {
protected:
    ScreenCensusPlaces() {
        engine.Service<Platform::EventSystem>();
        auto& scenes = engine.Service<Platform::SceneManager>();
        scenes.RegisterScene("Lobby", [] {
            auto* canvas = GameObject::Create("UICanvas");
            canvas->AddComponent<Platform::Canvas>();
            LayoutLook::SetScreen(*canvas, "Lobby");
            auto* room = GameObject::Create("Room", canvas);
            for (const char* layer : {"Seats", "Coins"}) GameObject::Create(layer, room);
            room->SetActive(false);
            auto* ui = GameObject::Create("UIManager", canvas);
            GameObject::Create("LobbyPanel", ui);
            GameObject::Create("PopupPanel", ui);
        });
        const std::string root = Vantora::PrefabManager::Root;
        auto& resources = engine.Service<Platform::Resources>();
        // Each has a picture no layout gave, so that its finding names where it was shown.
        for (const auto& [path, name] : std::vector<std::pair<std::string, std::string>>{
                 {root + "Common/Popup/HelpPopup.prefab", "HelpPopup"},
                 {root + "InGame/Objects/Effect/Coin.prefab", "Coin"},
                 {root + "InGame/Objects/Player/ActorInfo.prefab", "ActorInfo"},
                 {root + "InGame/InGamePanel.prefab", "InGamePanel"}})
            resources.AddTemplate(path, [name = name](GameObject* holder) {
                auto* go = CensusPlaced(name, holder, {100, 100});
                go->AddComponent<Platform::Image>();
                return go;
            });
        scenes.LoadScene("Lobby");
        Step();
    }
    std::ostringstream out, err;
};

TEST_F(ScreenCensusPlaces, FishGameBTemplatesShowWhereTheGameShowsThem) {
    ScreenCensus::Options options;
    options.lobby = "Lobby";
    options.step = [this] { Clock().Advance(1.0 / 60); };
    ScreenCensus(engine, out, err).Run(options);
    const std::string text = out.str();
    const std::string image = ": image with neither a picture nor a colour from a layout\n";
    for (const char* path : {"UICanvas/UIManager/PopupPanel/HelpPopup", "UICanvas/Room/Coins/Coin",
                             "UICanvas/Room/Seats/ActorInfo", "UICanvas/UIManager/InGamePanel"})
        EXPECT_NE(text.find(std::string("layout: Lobby: ") + path + image), std::string::npos) << path << "\n" << text;
    EXPECT_EQ(text.find("layout: Lobby: UICanvas/HelpPopup"), std::string::npos) << text;
    // The seat panel stood at the own seat's place (bottom left, on the table's edge), not amid the table.
    EXPECT_NE(text.find("layout: Lobby: UICanvas/Room/Seats/ActorInfo: outside the canvas (290 685 "), std::string::npos)
        << text;
    // Put back: the play field hidden, the UI root and its screens shown, the copies gone.
    GameObject* canvas = engine.Find("UICanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->Find("Room")->ActiveSelf());
    EXPECT_TRUE(canvas->Find("UIManager")->ActiveSelf());
    EXPECT_TRUE(canvas->Find("UIManager/LobbyPanel")->ActiveSelf());
    EXPECT_TRUE(canvas->Find("UIManager/PopupPanel")->ActiveSelf());
    EXPECT_EQ(canvas->Find("UIManager/PopupPanel")->ChildCount(), 0u);
    EXPECT_EQ(canvas->Find("Room/Seats")->ChildCount(), 0u);
}

TEST(ScreenCensusSamples, AreOfTheKindTheNameSays) {
    EXPECT_EQ(ScreenCensus::SampleText("TxtGoldBalance"), "1.234.567.890");
    EXPECT_EQ(ScreenCensus::SampleText("txtNickName"), "PlayerName123");
    EXPECT_EQ(ScreenCensus::SampleText("TimeLeft"), "23:59:59");
    EXPECT_EQ(ScreenCensus::SampleText("TxtMessage"), "A sample line of text a player reads");
    EXPECT_EQ(ScreenCensus::SampleText("TxtTop"), "");
    auto o = PortalOptions::Parse({"--deployment", "d.json", "--check-screens", "--look-pending", "p.txt"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->checkScreens);
    EXPECT_EQ(o->lookPending, "p.txt");
    EXPECT_FALSE(PortalOptions::Parse({"--deployment", "d.json", "--census-new", "n.txt"}));
}

}  // namespace

// The card-game carousel and wheel, the re-arming play button and the footer.

#include "lobby/LobbyFixture.h"
#include "lobby/ListCardGameContent.h"
#include "lobby/MenuCardGameManager.h"
#include "lobby/PanelFooter.h"
#include "lobby/PlayButton.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;

namespace {
// Drives the game-select menus and footer inside a loaded lobby scene. Each test loads a
// configuration first, looks its objects up by scene path, and then calls the component's handlers
// directly or taps a key. Animations and timers advance only through Step and RunFor, so a test
// must run the clock before it checks a position or a timed state.
class CardGameMenusTest : public LobbyFixture {};
}  // namespace

TEST_F(CardGameMenusTest, CarouselWrapsBothWays) {
    LoadLobby(EveryGame());
    GameObject* slides = Find("Canvas/PanelGameSelect/CardGameMenu/Slides");
    auto* carousel = slides->GetComponent<MenuCardGameManager>();
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->Slide(), 0);

    struct Step_ {
        bool right;
        int slide;
        float x;
    };
    // The stop depends on the direction: moving right lands at -508 - 1020 * slide, moving left
    // lands 3 units further right, as in -2545 against -2548 for slide 2. The third and fourth
    // steps wrap, 2 to 0 and 0 to 2.
    const Step_ steps[] = {{true, 1, -1528}, {true, 2, -2548}, {true, 0, -508}, {false, 2, -2545}, {false, 1, -1525}};
    for (const Step_& s : steps) {
        if (s.right)
            carousel->OnDragRight();
        else
            carousel->OnDragLeft();
        carousel->OnDragRight();  // ignored while the move runs
        RunFor(0.25);
        EXPECT_EQ(carousel->Slide(), s.slide);
        EXPECT_FLOAT_EQ(carousel->PositionX(), s.x);
        EXPECT_NEAR(slides->GetTransform()->LocalPosition().x, s.x, 0.01);
        EXPECT_FALSE(carousel->IsMoving());
    }
    // Small drags do nothing; more than 20 units moves.
    Platform::PointerEventData drag;
    // The steps above end on slide 1. A drag from 100 to 85 covers 15 units, which is under the
    // limit.
    drag.position = {100, 0};
    carousel->OnBeginDrag(drag);
    drag.position = {85, 0};
    carousel->OnEndDrag(drag);
    EXPECT_EQ(carousel->Slide(), 1);
    // There is no new OnBeginDrag, so the distance still counts from 100. The slide number changes
    // at once, without running the clock.
    drag.position = {70, 0};
    carousel->OnEndDrag(drag);  // started 30 units right of the end: next slide
    EXPECT_EQ(carousel->Slide(), 2);
}

TEST_F(CardGameMenusTest, WheelRecyclesOneElementPerDragEvent) {
    LoadLobby(EveryGame());
    GameObject* wheel = Find("Canvas/PanelGameSelect/CardGameWheel");
    auto* content = wheel->GetComponent<ListCardGameContent>();
    const Platform::Vector3 centre = wheel->GetTransform()->Position();
    // Puts the pointer on a circle of radius 200 round the wheel's centre, so the argument is the
    // drag angle: 0 gives 200 units right of the centre, 25 gives about (181, 85).
    auto at = [&](float degrees) {
        const float r = 200, rad = degrees / 57.29578f;
        Platform::PointerEventData e;
        e.position = {centre.x + r * std::cos(rad), centre.y + r * std::sin(rad)};
        return e;
    };
    Platform::Transform* first = content->Elements.front().Get();
    const float firstAngle = first->LocalEulerAngles().z;
    auto e = at(0);
    content->OnBeginDrag(e);
    e = at(25);
    content->OnDrag(e);
    // Recycling an element uses up 12 of the 25 degrees dragged. One event recycles one element,
    // though 25 holds two steps of 12.
    EXPECT_NEAR(content->Distance(), 13, 1e-3);
    EXPECT_EQ(content->Elements.back().Get(), first);
    EXPECT_NEAR(first->LocalEulerAngles().z, firstAngle - 12 * 6, 1e-3);
    content->OnDrag(e);  // no movement: the remaining 13 degrees recycle another
    EXPECT_NEAR(content->Distance(), 1, 1e-3);
    EXPECT_EQ(content->Elements[content->Elements.size() - 2].Get(), first);
    // The wheel turns over time to the full 25 degrees; recycling takes nothing off its rotation.
    RunFor(0.2);
    EXPECT_NEAR(wheel->GetTransform()->LocalEulerAngles().z, 25, 0.01);
}

TEST_F(CardGameMenusTest, PlayButtonRearmsOnANewPress) {
    LoadLobby(EveryGame());
    auto* go = GameObject::Create("Play", Find("Canvas"));
    auto* button = go->AddComponent<PlayButton>();
    Step();
    EXPECT_TRUE(button->IsInteractable());
    RunFor(0.15);
    EXPECT_FALSE(button->IsInteractable());
    // The tap goes through the input service, not to the button, and takes effect in the next
    // frame.
    engine.Service<Platform::Input>().TapKey(Platform::KeyCode::Mouse0);
    Step();
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(CardGameMenusTest, FooterShowsTheSupportAddress) {
    struct Case {
        const char* what;
        int inReview;
        const char* email;
        bool exists, shown;
    };
    // An empty address leaves the text object in the scene but hidden, while review mode removes
    // it, so existence and visibility are checked apart.
    for (const Case& c : {Case{"address", 0, "care@portal.example", true, true}, Case{"none", 0, "", true, false},
                          Case{"review", 1, "care@portal.example", false, false}}) {
        SCOPED_TRACE(c.what);
        auto config = EveryGame();
        config->InReview = c.inReview;
        config->DomainConfig.emplace();
        config->DomainConfig->Email = c.email;
        LoadLobby(config);
        const std::string path = "Canvas/PanelGameSelect/PanelFooter/TxtWebsite";
        EXPECT_EQ(Find(path) != nullptr, c.exists);
        EXPECT_EQ(Shown(path), c.shown);
        if (c.shown) {
            EXPECT_EQ(Find(path)->GetComponent<Platform::Text>()->GetText(), c.email);
        }
    }
}

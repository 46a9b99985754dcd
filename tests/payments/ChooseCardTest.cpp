// The dropdown row: a tap chooses its entry on the dropdown three levels up and closes the list;
// a row outside a dropdown only logs the tap.

#include <gtest/gtest.h>

#include "lobby/LayoutKit.h"
#include "lobby/LobbyNeighbours.h"
#include "payments/ChooseCard.h"
#include "platform/engine/core/Log.h"
#include "support/EngineTest.h"

using Platform::GameObject;

namespace {

class ChooseCardTest : public Platform::Testing::EngineTest {
protected:
    ChooseCardTest() { ChooseCard::Install(); }
    ~ChooseCardTest() override { LobbyNeighbours::Clear(); }
};

}  // namespace

TEST_F(ChooseCardTest, ATapChoosesTheRowAndClosesTheList) {
    GameObject* canvas = GameObject::Create("Canvas");
    ShowListObject* list = LayoutKit::AddDropdown(canvas, "Banks", ShowListObject::KindShowList::MenhGia);
    list->listKindObject = {{"Bank A", "A", "a"}, {"Bank B", "B", "b"}, {"Bank C", "C", "c"}};
    int chosen = 0;
    list->OnChooseItem.Subscribe([&] { ++chosen; });
    Step();
    EXPECT_EQ(chosen, 1);
    list->GetComponent<Platform::Button>()->Press();
    ASSERT_TRUE(list->isShowList);
    Step();  // the rows start and bind their buttons

    GameObject* row = list->listSubKindOfObject[1].Get();
    auto* card = row->GetComponent<ChooseCard>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->CardName->GetText(), "Bank B");
    EXPECT_EQ(card->idCard, "b");
    EXPECT_EQ(card->CardName->GetGameObject()->Parent(), row);  // the copy points into itself
    EXPECT_EQ(card->btnCard->OnClick().ListenerCount(), 1u);
    card->btnCard->Press();
    EXPECT_EQ(list->ValueObject(), "B");
    EXPECT_EQ(list->nameObject->GetText(), "Bank B");
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(list->isShowList);
    EXPECT_FALSE(list->PanelListKindObjects->Parent()->ActiveSelf());
}

TEST_F(ChooseCardTest, ARowOutsideADropdownIsLoggedAndIgnored) {
    GameObject* lonely = GameObject::Create("Panel");
    GameObject* holder = GameObject::Create("Holder", lonely);
    GameObject* go = GameObject::Create("Row", holder);
    auto* card = go->AddComponent<ChooseCard>();
    card->value = "X";
    Platform::LogCapture log;
    card->Choose();
    EXPECT_TRUE(log.Contains("not inside a dropdown"));
    EXPECT_TRUE(holder->ActiveSelf());
    // Also at the top of the tree.
    auto* root = GameObject::Create("Root")->AddComponent<ChooseCard>();
    root->Choose();
}

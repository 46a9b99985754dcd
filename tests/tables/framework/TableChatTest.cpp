// The quick chat as the table scenes place it: the chat button opens the panel with the current
// game's phrases and the emoticons; a phrase, an emoticon (sent as the marker and the picture's
// name) and a typed line go out on the current hub and close the panel; the seats' emoticon
// pictures are there.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "lobby/FastMessageScript.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"
#include "tables/framework/CasinoPlayerManager.h"
#include "tables/framework/TableSceneKit.h"

namespace TableTest {
namespace {

using Strings = std::vector<std::string>;

class TableChatTest : public TableFixture {};

TEST_F(TableChatTest, TheChatButtonOpensThePanelAndEachChoiceGoesOutOnTheTablesHub) {
    ConnectCardHub();
    gm->CurGame = EGame::TLMN;
    auto* table = Platform::GameObject::Create("Table", canvas);
    ChatInGameManager* chat = TableSceneKit::AddChatWithButton(table);
    ASSERT_TRUE(chat);
    Step();
    Platform::GameObject* panel = chat->GetGameObject();
    EXPECT_EQ(panel->Name(), "PanelChat");
    EXPECT_FALSE(panel->ActiveSelf());
    auto open = [&] {
        table->Find("BtnChat")->GetComponent<Platform::Button>()->Press();
        Step();
        ASSERT_TRUE(panel->ActiveSelf());
    };

    open();
    // Each opening renews the chat settings: the phrase is copied, not pointed at.
    const auto* phrases = GameManager::GameConfig()->ChatConfig->ChatInGameContent.Find(EGame::TLMN);
    ASSERT_TRUE(phrases && !phrases->empty());
    const std::string first = phrases->front();
    ASSERT_FALSE(chat->Pool().empty());
    EXPECT_EQ(chat->Pool()[0]->Content, first);
    engine.Service<Platform::EventSystem>().ClickObject(chat->Pool()[0]->GetGameObject());
    EXPECT_FALSE(panel->ActiveSelf());

    open();
    panel->Find("PanelEmotion/Emotion_smile")->GetComponent<Platform::Button>()->Press();
    EXPECT_FALSE(panel->ActiveSelf());

    open();
    chat->IfMessage->SetText(" good game ");
    chat->BtnSend->Press();
    EXPECT_FALSE(panel->ActiveSelf());

    EXPECT_EQ(Wire(), (Strings{"SendMessage(\"" + first + "\")", "SendMessage(\"__<emoticon>smile\")",
                               "SendMessage(\"good game\")"}));
    // Every emoticon offered has a picture where the seats look for it.
    for (const std::string& name : ChatInGameManager::Emoticons()) {
        EXPECT_TRUE(panel->Find("PanelEmotion/Emotion_" + name)) << name;
        EXPECT_TRUE(Platform::Resources::Current().Has(CasinoPlayerManager::EmotionPath + name)) << name;
    }
}

// A casino table's own chat panel (shown by its controller's chat button) gets the same chat.
TEST_F(TableChatTest, ACasinoTablesPanelSendsOnTheCasinoHub) {
    ConnectCasinoHub();
    gm->CurGame = EGame::Baccarat;
    auto* panel = Platform::GameObject::Create("PanelChat", canvas, false);
    ChatInGameManager* chat = TableSceneKit::AddChat(panel);
    ASSERT_EQ(chat->GetGameObject(), panel);
    panel->SetActive(true);
    Step();
    panel->Find("PanelEmotion/Emotion_cry")->GetComponent<Platform::Button>()->Press();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(Wire(), Strings{"SendMessage(\"__<emoticon>cry\")"});
}

}  // namespace
}  // namespace TableTest

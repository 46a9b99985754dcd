// The shop: the amount field's grouping and parsing, quick values (with the 64-bit limit),
// refused amounts, the Mox tab on the game screen, a captcha per check, the exchange requests
// sent only after a passed check with the amount validated at the press, the wait for an exchange's
// answer, and the captcha that never arrives ending in the loading popup's time-out.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "PopupFixture.h"
#include "core/VerrinLocalization.h"
#include "core/VerrinTranslation.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/TogetherLogicManager.h"
#include "platform/engine/ui/InputField.h"
#include "support/ToldNotices.h"

namespace FishBPopups {
namespace {

using Vantora::REQUEST_CODE;
using Vantora::ResponseData;
using Vantora::SHOP_STATE;
using Vantora::ShopPopup;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// An empty optional marks text that is not an amount, which keeps it apart from a real 0. A
// negative number does parse; refusing it is left to the confirm button. Leading spaces and a lone
// dot are not accepted.
TEST(ShopAmount, ParsesTheGroupedTextBack) {
    struct Row {
        const char* text;
        std::optional<int64_t> value;
    };
    const Row rows[] = {
        {"1.234.567", 1234567}, {"1234567", 1234567}, {"0", 0}, {"-1.000", -1000}, {"", std::nullopt},
        {".", std::nullopt},    {"12a", std::nullopt}, {"9.223.372.036.854.775.807", kMax},
        {"9.223.372.036.854.775.808", std::nullopt},   {" 12", std::nullopt},
    };
    for (const Row& r : rows) EXPECT_EQ(ShopPopup::ParseAmount(r.text), r.value) << r.text;
    // Parsing must undo FormatMoney4, the grouping the field shows. The sample covers both sides
    // of the first separator, 999 and 1000, and the largest magnitudes of either sign.
    for (int64_t v : {int64_t{0}, int64_t{999}, int64_t{1000}, int64_t{1234567}, kMax, -kMax})
        EXPECT_EQ(ShopPopup::ParseAmount(Vantora::AppUtils::FormatMoney4(v)), v) << v;
}

// The sum may reach the limit exactly but not pass it: kMax - 5000 plus 5000 fits, while one more
// gives no value. The lower end is guarded the same way.
TEST(ShopAmount, AddsQuickValuesWithinTheRange) {
    EXPECT_EQ(ShopPopup::AddAmount(1000, 5000), 6000);
    EXPECT_EQ(ShopPopup::AddAmount(kMax - 5000, 5000), kMax);
    EXPECT_EQ(ShopPopup::AddAmount(kMax - 4999, 5000), std::nullopt);
    EXPECT_EQ(ShopPopup::AddAmount(std::numeric_limits<int64_t>::min(), -1), std::nullopt);
}

// Fixture with an open shop and a captcha service played by the test. Fetches and checks are
// recorded as callbacks, and nothing is answered until the test calls one, so it decides when and
// in which order answers arrive.
class Shop : public PopupFixture {
protected:
    Shop() {
        BuildScene([](GameObject* canvas) {
            auto* holder = GameObject::Create("Vantora", canvas)->AddComponent<Vantora::Darorud2ApiConfig>();
            Vantora::GameDataConfig data;
            Vantora::ClientGameConfig limits;
            // The two minimums differ, as do the two lists below in values and length, so a test
            // can tell which tab's settings are in use.
            limits.MoxMinToExchangeToGem = 1000;
            limits.GemMinToExchangeToMox = 2000;
            limits.ListShopValueMoxtoGem = {1000, 5000, 10000};
            limits.ListShopValueGemtomox = {2000};
            data.ClientGameConfig = limits;
            Vantora::GameFeatureClient features;
            // Both gates are opened, for the lobby and for the game screen, because the shop stays
            // shut without a configuration that allows it.
            features.LobbyShopStatus = features.InGameShopStatus = Vantora::EGameFeatureClient::OPEN;
            data.GameFeature = features;
            holder->GameData = data;
        });
        // Stores the callback without running it, so the shop stays in its waiting state until
        // Picture() is called.
        ShopPopup::captchaService.fetch = [this](std::function<void(const Platform::Picture&)> shown) {
            pictures.push_back(std::move(shown));
        };
        // Keeps the typed captcha for comparison and the answer callback for later, which lets a
        // test answer late or more than once.
        ShopPopup::captchaService.verify = [this](const std::string& text,
                                                  std::function<void(const ResponseData&)> answer) {
            checked.push_back(text);
            answers.push_back(std::move(answer));
        };
    }
    ~Shop() override {
        // The service is static and its lambdas hold this fixture's pointer, so it must be reset
        // before the fixture goes away.
        ShopPopup::captchaService = {};
        // The phrase table is shared by the whole program. A test that plants another key with
        // SetPhrase must have it erased here too, or the phrase stays for later tests.
        for (const char* key : {"VTR_MIN_GOLD_TO_CHANGE", "VTR_MIN_COIN_TO_CHANGE"}) VerrinLocalization::Translations.erase(key);
    }
    static void SetPhrase(const std::string& key, const std::string& text) {
        auto t = std::make_shared<VerrinTranslation>();
        t->Language = "English";
        t->Text = text;
        VerrinLocalization::Translations[key] = t;
    }

    // Opens on the given tab and waits for the show to finish. The captcha is still pending on
    // return, so a test that needs it calls Picture() next.
    ShopPopup* Open(SHOP_STATE state) {
        Panel()->ShowShopPopup(state);
        RunFor(kShow);
        return Panel()->Shop();
    }
    Platform::InputField* Field(const char* name) {
        return Panel()->Shop()->GetGameObject()->Find(name)->GetComponent<Platform::InputField>();
    }
    std::string Amount() { return Field("InputMoneyBox")->GetText(); }
    // Typed text is added to what the field holds, as the regrouping test shows, so tests press
    // BtnClearValue first when they want a fresh amount.
    void Type(const std::string& text) { Field("InputMoneyBox")->TypeText(text); }
    void Quick(int i) { Press(Panel()->Shop(), ("GroupQuickSelect/BtnValue" + std::to_string(i)).c_str()); }
    // The captcha picture arrives for the latest request.
    void Picture() { pictures.back()(Platform::Picture(98, 45)); }
    // An answer the shop takes as a passed check: status 200 with an empty JSON object. Tests
    // change its fields to make a refusal.
    static ResponseData Passed() {
        ResponseData r;
        r.statusCodeSardane = 200;
        r.data = "{}";
        return r;
    }
    std::string Command() { return Content(Panel()->Command()); }
    bool CommandShown() { return Active(Panel()->Command()); }

    // One entry per captcha fetch, so the size also counts the fetches.
    std::vector<std::function<void(const Platform::Picture&)>> pictures;
    std::vector<std::string> checked;
    std::vector<std::function<void(const ResponseData&)>> answers;
};

TEST_F(Shop, TheFieldGroupsWhileTypingAndQuickValuesAddToIt) {
    Open(SHOP_STATE::CHANGE_GEM);
    Type("1234567");
    EXPECT_EQ(Amount(), "1.234.567");
    Type("8");  // digits typed after the grouped text regroup
    EXPECT_EQ(Amount(), "12.345.678");
    // The number behind the field has to follow the text, here through two rounds of typing.
    EXPECT_EQ(Panel()->Shop()->moneyBalance, 12345678);
    Press(Panel()->Shop(), "BtnClearValue");
    EXPECT_EQ(Amount(), "");
    struct Row {
        const char* typed;
        int button;
        const char* shown;
    };
    // Button 1 adds 5000 on this tab. The first long number ends at 775.000, below the limit's
    // 775.807, so it is accepted; adding another 5.000 would end at 780.000.
    const Row rows[] = {
        {"1000", 1, "6.000"},  // 1.000 + 5.000
        {"", 1, "5.000"},      // empty field counts as 0
        {"", 2, "10.000"},
        {"9223372036854770000", 1, "9.223.372.036.854.775.000"},
        {"9223372036854775000", 1, "9.223.372.036.854.775.000"},  // would overflow: refused, field kept
    };
    for (const Row& r : rows) {
        Press(Panel()->Shop(), "BtnClearValue");
        Type(r.typed);
        Quick(r.button);
        EXPECT_EQ(Amount(), r.shown) << r.typed << " + button " << r.button;
    }
}

TEST_F(Shop, QuickLabelsNoticesAndShortListsFollowTheTab) {
    // Planted phrases with a visible {0} let the test check the number put into the notice,
    // whatever the real translations say.
    SetPhrase("VTR_MIN_GOLD_TO_CHANGE", "at least {0} Mox");
    SetPhrase("VTR_MIN_COIN_TO_CHANGE", "at least {0} Gem");
    ShopPopup* shop = Open(SHOP_STATE::CHANGE_GEM);
    auto label = [&](int i) {
        return shop->GetGameObject()
            ->Find("GroupQuickSelect/BtnValue" + std::to_string(i) + "/Text")
            ->GetComponent<Platform::Text>()
            ->GetText();
    };
    auto shown = [&](int i) {
        return shop->GetGameObject()->Find("GroupQuickSelect/BtnValue" + std::to_string(i))->ActiveSelf();
    };
    auto notice = [&] { return shop->GetGameObject()->Find("ImgBg/TextNotice")->GetComponent<Platform::Text>()->GetText(); };
    EXPECT_EQ(label(0), "1.000");
    EXPECT_EQ(label(2), "10.000");
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(3));  // past the list of three
    EXPECT_EQ(notice(), "at least 1.000 Mox");
    Press(shop, "ImgBg/ImgContentTabRight/BtnTabMox");
    EXPECT_EQ(shop->state, SHOP_STATE::CHANGE_MOX);
    // The same button now carries the Gem list's first value, and since that list has one entry,
    // button 1 must disappear after being shown on the other tab.
    EXPECT_EQ(label(0), "2.000");
    EXPECT_FALSE(shown(1));
    EXPECT_EQ(notice(), "at least 2.000 Gem");
    EXPECT_EQ(pictures.size(), 2u);  // each tab fetches a captcha
}

TEST_F(Shop, EmptyZeroAndNegativeAmountsAreRefusedWithoutARequest) {
    Open(SHOP_STATE::CHANGE_GEM);
    Picture();
    // The three cases take different ways to a refusal: empty text has no number, while "0" and
    // "-5" parse but are not positive.
    for (const char* typed : {"", "0", "-5"}) {
        Press(Panel()->Shop(), "BtnClearValue");
        Type(typed);
        Press(Panel()->Shop(), "BtnConfirm");
        EXPECT_TRUE(CommandShown()) << typed;
        EXPECT_EQ(Command(), VerrinLocalization::GetTranslationText("VTR_VALUE_NOT_ACCECPT")) << typed;
        // The message is closed before the next row, so its CommandShown() cannot pass on a
        // leftover popup.
        Panel()->HideCommandPopup();
        RunFor(kHide);
    }
    // A refusal comes before the captcha check, so neither the captcha service nor the game server
    // hears of it.
    EXPECT_TRUE(checked.empty());
    EXPECT_TRUE(network.sent.empty());
}

TEST_F(Shop, AnExchangeIsSentOnlyAfterItsCheckPassesWithTheAmountOfThePress) {
    struct Row {
        SHOP_STATE tab;
        bool passes;
        REQUEST_CODE code;
    };
    // The VIEWER tab exchanges in the same direction as CHANGE_GEM. In the last row the check
    // fails, so its code is not compared.
    const Row rows[] = {
        {SHOP_STATE::CHANGE_GEM, true, REQUEST_CODE::MST_CLIENT_EXCHANGE_MOX_TO_GEM},
        {SHOP_STATE::VIEWER, true, REQUEST_CODE::MST_CLIENT_EXCHANGE_MOX_TO_GEM},
        {SHOP_STATE::CHANGE_MOX, true, REQUEST_CODE::MST_CLIENT_EXCHANGE_GEM_TO_MOX},
        {SHOP_STATE::CHANGE_GEM, false, REQUEST_CODE::MST_CLIENT_EXCHANGE_MOX_TO_GEM},
    };
    for (const Row& r : rows) {
        network.sent.clear();
        Open(r.tab);
        Picture();
        Field("InputCaptcha")->TypeText("4821");
        Type("1234567");
        Press(Panel()->Shop(), "BtnConfirm");
        EXPECT_TRUE(Active(Panel()->Loading()));
        ASSERT_FALSE(checked.empty());
        EXPECT_EQ(checked.back(), "4821");
        // The field changed while the check runs: the validated amount still goes.
        Press(Panel()->Shop(), "BtnClearValue");
        // From here the field says 5 while the pending check belongs to 1234567, so the amount in
        // the request shows which of the two was used.
        Type("5");
        // Counted just before the answer, so the difference is the fetch made in response to it.
        const size_t before = pictures.size();
        ResponseData answer = Passed();
        // Turns the passed answer into a refusal by replacing the status and the body with an
        // error.
        if (!r.passes) answer.statusCodeSardane = 303, answer.data = R"({"ErrorCode": -19925})";
        answers.back()(answer);
        EXPECT_EQ(pictures.size(), before + 1) << "a new captcha after every check";
        EXPECT_EQ(Field("InputCaptcha")->GetText(), "");
        if (!r.passes) {
            EXPECT_TRUE(network.sent.empty());
            EXPECT_TRUE(CommandShown());
            Panel()->HideAllPopup();
            RunFor(kHide);
            continue;
        }
        ASSERT_EQ(network.sent.size(), 1u) << static_cast<int>(r.tab);
        EXPECT_EQ(network.sent[0].code, r.code);
        // The amount travels under key 1 as a 64-bit number. The null check comes first because
        // the next line dereferences the result.
        ASSERT_NE(network.sent[0].table.Get<int64_t>(1), nullptr);
        EXPECT_EQ(*network.sent[0].table.Get<int64_t>(1), 1234567);
        // A passed check empties the amount field, even though the 5 was typed after the press.
        EXPECT_EQ(Amount(), "");
        Panel()->HideShopPopup();
        RunFor(kHide);
    }
}

TEST_F(Shop, AnExchangeIsWaitedForUntilItsAnswerARefusalOrItsDeadline) {
    // The new captcha comes before the exchange's answer: the loading stays until the answer or a
    // refusal ends the wait; with none the player is told once at the deadline and the shop is
    // usable again (a second confirm asks a check).
    using Platform::Realtime::OperationResponse;
    // Builds a server message as the manager receives it: the message code sits in the table under
    // key 200, beside the message's own parameters.
    auto message = [](int32_t code, Platform::Realtime::ParameterTable table) {
        OperationResponse r;
        r.operationCode = 100;
        r.parameters = std::move(table);
        r.parameters.Set(200, code);
        return r;
    };
    struct Row {
        const char* what;
        std::optional<OperationResponse> answer;
    };
    const Row rows[] = {
        {"balances", message(20, {{1, int64_t{2'499'000}}, {2, int64_t{126'000}}})},
        {"not enough to exchange", message(16, {{1, int32_t{2}}})},
        {"transaction failed", message(16, {{1, int32_t{8}}, {2, int64_t{5}}})},
        {"a command with the server's code", message(4, {{1, int32_t{3}}, {2, int32_t{0}}})},
        {"nothing", std::nullopt},
    };
    Platform::Testing::ToldNotices notices;
    for (const Row& r : rows) {
        notices.texts.clear();
        Open(SHOP_STATE::CHANGE_GEM);
        Picture();
        Field("InputCaptcha")->TypeText("4821");
        Type("1000");
        Press(Panel()->Shop(), "BtnConfirm");
        answers.back()(Passed());
        // The new captcha's arrival must not take down the loading popup, which now belongs to the
        // exchange.
        Picture();
        EXPECT_TRUE(Active(Panel()->Loading())) << r.what;
        EXPECT_TRUE(Panel()->Shop()->AwaitsExchange()) << r.what;
        if (r.answer) {
            RunFor(1);
            // Handed to the manager that handles server responses, so the whole way from message
            // to shop is tested.
            Vantora::TogetherLogicManager::Instance().TogetherHandleResponse(*r.answer);
            EXPECT_FALSE(Panel()->Shop()->AwaitsExchange()) << r.what;
            EXPECT_FALSE(Active(Panel()->Loading())) << r.what;
            EXPECT_TRUE(CommandShown()) << r.what;
            // An answer must also cancel the deadline, so no time-out notice may follow it.
            RunFor(20);
            EXPECT_TRUE(notices.texts.empty()) << r.what;
        } else {
            // Stops 0.1 s before the deadline; the 0.2 s further down then cross it, which pins
            // the moment from both sides.
            RunFor(ShopPopup::kExchangeSeconds - 0.1);
            EXPECT_TRUE(Active(Panel()->Loading()));
            EXPECT_TRUE(notices.texts.empty());
            RunFor(0.2);
            EXPECT_FALSE(Active(Panel()->Loading()));
            EXPECT_EQ(notices.texts, std::vector<std::string>{"me12"});
            RunFor(20);
            EXPECT_EQ(notices.texts.size(), 1u) << "told once";
            // A second confirm has to reach the captcha service again, which shows that the ended
            // wait no longer blocks the shop.
            const size_t checks = checked.size();
            Field("InputCaptcha")->TypeText("1234");
            Type("1000");
            Press(Panel()->Shop(), "BtnConfirm");
            EXPECT_EQ(checked.size(), checks + 1);
        }
        Panel()->HideAllPopup();
        // The "nothing" row ends with a check that was not answered, so the loading popup is
        // hidden explicitly before the next step.
        Panel()->HideLoading();
        RunFor(kHide);
    }
}

TEST_F(Shop, ACaptchaCheckAnsweredAfterItsDeadlineSendsNoExchange) {
    // The check is never answered in time: the player is told once and the shop is theirs again;
    // the late pass sends nothing and leaves no loading, and a newer check's pass sends its own amount.
    Platform::Testing::ToldNotices notices;
    network.sent.clear();
    Open(SHOP_STATE::CHANGE_GEM);
    Picture();
    Field("InputCaptcha")->TypeText("4821");
    Type("1000");
    Press(Panel()->Shop(), "BtnConfirm");
    // Copied out of the list because the second confirm adds another callback, after which back()
    // means the newer check.
    auto late = answers.back();
    RunFor(Vantora::CONFIG::TIMEOUT_LOADING + 0.1);
    EXPECT_FALSE(Active(Panel()->Loading()));
    EXPECT_EQ(notices.texts, std::vector<std::string>{"me12"});
    late(Passed());
    EXPECT_TRUE(network.sent.empty());
    EXPECT_FALSE(Active(Panel()->Loading()));
    EXPECT_FALSE(CommandShown());

    Field("InputCaptcha")->TypeText("1234");
    Press(Panel()->Shop(), "BtnClearValue");
    // Differs from the first amount, so the request at the end shows which check released it:
    // 5000, not 1000.
    Type("5000");
    Press(Panel()->Shop(), "BtnConfirm");
    late(Passed());
    EXPECT_TRUE(network.sent.empty()) << "the late pass does not answer the newer check";
    // The loading popup belongs to the newer check, so the late pass must not hide it either.
    EXPECT_TRUE(Active(Panel()->Loading()));
    answers.back()(Passed());
    ASSERT_EQ(network.sent.size(), 1u);
    ASSERT_NE(network.sent[0].table.Get<int64_t>(1), nullptr);
    EXPECT_EQ(*network.sent[0].table.Get<int64_t>(1), 5000);
}

TEST_F(Shop, TheMoxTabOnTheGameScreenIsRefused) {
    // Both places that hold the current screen are set before opening, since the shop's layout and
    // the refusal depend on being in the game.
    screens.current = SCREEN_CODE::INGAME;
    screenManager->currentScreen = SCREEN_CODE::INGAME;
    ShopPopup* shop = Open(SHOP_STATE::CHANGE_MOX);
    EXPECT_TRUE(Active(shop));
    EXPECT_TRUE(CommandShown());
    EXPECT_EQ(Command(), VerrinLocalization::GetTranslationText("VTR_NOT_ACTION_INGAME"));
    EXPECT_EQ(Panel()->Command()->command, COMMAND_SERVER::SHOW_MARK);
    // The shop itself opens, but the refused tab must not become its state, or a confirm would
    // exchange in that direction.
    EXPECT_NE(shop->state, SHOP_STATE::CHANGE_MOX);
    // Only the single Gem picture on the game screen.
    EXPECT_TRUE(shop->GetGameObject()->Find("ImgBg/ImgTabGemInGame")->ActiveSelf());
    EXPECT_FALSE(shop->GetGameObject()->Find("ImgBg/ImgContentTabRight")->ActiveSelf());
}

TEST_F(Shop, ACaptchaThatNeverArrivesEndsInTheLoadingTimeOutAndClosesTheShop) {
    ShopPopup* shop = Open(SHOP_STATE::CHANGE_GEM);
    EXPECT_TRUE(Active(Panel()->Loading()));
    // Opening has already used kShow, and the time-out must fall between the end of this wait and
    // the end of the next second.
    RunFor(14.5);
    EXPECT_FALSE(CommandShown());
    RunFor(1);
    EXPECT_TRUE(CommandShown());
    EXPECT_EQ(Command(), VerrinLocalization::GetTranslationText("VTR_LOAD_CAPTCHA_TIMEOUT"));
    // The command decides what closing the message does: with CLOSE_POPUP the press on BtnClose
    // below also closes the shop.
    EXPECT_EQ(Panel()->Command()->command, COMMAND_SERVER::CLOSE_POPUP);
    // Lets the message finish showing before its button is pressed.
    RunFor(kShow);
    Press(Panel()->Command(), "BtnClose");
    RunFor(kHide);
    EXPECT_FALSE(Active(shop));
    // Covers the message and the loading popup as well, so nothing is left over the screen.
    EXPECT_FALSE(Panel()->CheckShowPopup());
}

}  // namespace
}  // namespace FishBPopups

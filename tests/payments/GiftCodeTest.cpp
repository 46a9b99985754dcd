// Gift codes: the text of every gift kind, the success text, the checks before sending, and
// the account fetched again after a success.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "payments/PanelGiftCode.h"
#include "payments/PanelVipAndGiftCode.h"

namespace {

GiftCodeResponse Gift(int32_t kind, int32_t value, int32_t room = 0, int32_t currency = 1) {
    GiftCodeResponse g;
    g.GiftTypeID = kind;
    g.Value = value;
    g.RoomID = room;
    g.CurrencyID = currency;
    return g;
}

void GiftPhrases() {
    Platform::Testing::SetPhrases({{"cod12", "Code"},
                                   {"cod18", "gave you"},
                                   {"cod24", "{0} spins of Dizuzad at {1} ({2})"},
                                   {"cod25", "{0} spins of Dancing at {1} ({2})"},
                                   {"cod26", "{0} spins of Kingdom at {1} ({2})"},
                                   {"cod27", "{0} spins of Ocean at {1} ({2})"},
                                   {"cod28", "{0} cards of {1} ({2})"},
                                   {"cod29", "{0} top-ups of {1} ({2})"},
                                   {"cod30", "{0} lucky tickets ({1})"},
                                   {"me-999000", "Fill in every field."}});
}

}  // namespace

TEST(GiftTexts, EveryKindOfTheTable) {
    GiftPhrases();
    struct {
        GiftCodeResponse gift;
        const char* text;
    } cases[] = {
        {Gift(1, 10000), "10.000 Xu"},
        {Gift(2, 1500), "1.500 VPoint"},
        {Gift(11, 50000), "50.000 Zul-VND"},
        {Gift(12, 20), "20 Zul-USD"},
        {Gift(20111, 5, 0), "5 spins of Dizuzad at 10 (VND-Zul)"},
        {Gift(20132, 5, 1, 2), "5 spins of Dizuzad at 100 (USD-Zul)"},
        {Gift(20321, 3, 2), "3 spins of Dancing at 1000 (VND-Zul)"},
        {Gift(20512, 1, 3), "1 spins of Kingdom at 10000 (VND-Zul)"},
        {Gift(20731, 2, 6, 3), "2 spins of Ocean at 1E+07 ()"},
        {Gift(40011, 2), "2 cards of 10.000 (VND-Zul)"},
        {Gift(40032, 1, 0, 2), "1 cards of 100.000 (USD-Zul)"},
        {Gift(40351, 4), "4 top-ups of 500.000 (VND-Zul)"},
        {Gift(40322, 1), "1 top-ups of 50.000 (VND-Zul)"},
        {Gift(60312, 7, 0, 2), "7 lucky tickets (USD-Zul)"},
        // Unlisted kinds: a game digit, an index or a last digit outside the table.
        {Gift(20211, 5), ""},
        {Gift(20141, 5), ""},
        {Gift(20113, 5), ""},
        {Gift(40041, 5), ""},
        {Gift(40361, 5), ""},
        {Gift(60313, 5), ""},
        {Gift(3, 5), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PanelGiftCode::MapGiftType(c.gift), c.text) << c.gift.GiftTypeID;
    EXPECT_EQ(PanelGiftCode::MapCurrency(0), "");
}

TEST(GiftTexts, TheSuccessTextNamesTheCodeInUpperCaseAndEveryGift) {
    GiftPhrases();
    EXPECT_EQ(PanelGiftCode::ConvertSuccessMessenger({}, "abc-12"), "Code<color=yellow> ABC-12 </color> \n gave you");
    EXPECT_EQ(PanelGiftCode::ConvertSuccessMessenger({Gift(1, 10000), Gift(99, 1), Gift(2, 50)}, "Vip"),
              "Code<color=yellow> VIP </color> \n gave you, 10.000 Xu, , 50 VPoint");
}

namespace {

class GiftCodeTest : public ShopFixture {
protected:
    static constexpr const char* kPage = "Canvas/PanelProfile/Window/PanelVipAndGiftCode/PanelGiftCode";

    void SetUp() override {
        SignedIn(ShopConfig());
        GiftPhrases();
        Window().ShowGiftCode();
        Step();
    }
    Platform::InputField* Field(const char* name) {
        return Find(std::string(kPage) + "/Input/" + name)->GetComponent<Platform::InputField>();
    }
    void Submit(const std::string& code, const std::string& captcha) {
        Field("InputGiftCode")->SetText(code);
        Field("InputCaptcha")->SetText(captcha);
        Press(std::string(kPage) + "/Input/BtnGiftCode");
    }
    std::string Notice() { return Text(Find(std::string(kPage) + "/Input/Notify")); }
};

}  // namespace

TEST_F(GiftCodeTest, OnlyAnEmptyFieldIsRefusedHereAndASuccessFetchesTheAccount) {
    ASSERT_TRUE(Shown(kPage));
    EXPECT_EQ(shop.captchas, 1);
    for (auto [code, captcha] : {std::pair{"", "4821"}, std::pair{"VIP", ""}}) {
        Submit(code, captcha);
        EXPECT_EQ(Notice(), "Fill in every field.");
    }
    EXPECT_TRUE(shop.Lines("UseGiftCode").empty());
    // A code of spaces is the server's to judge.
    Submit("   ", "4821");
    EXPECT_EQ(shop.Lines("UseGiftCode"), std::vector<std::string>{"UseGiftCode [   ] 4821"});
    ASSERT_TRUE(shop.Refuse("UseGiftCode", "The code is wrong."));
    EXPECT_EQ(Notice(), "The code is wrong.");
    EXPECT_EQ(shop.captchas, 2);
    EXPECT_TRUE(shop.Lines("GetAccountInfo").empty());

    Submit("vip-2024", "4821");
    ASSERT_TRUE(shop.Answer<std::vector<GiftCodeResponse>>("UseGiftCode", {Gift(1, 10000), Gift(20111, 5)}));
    EXPECT_TRUE(Shown(std::string(kPage) + "/Success"));
    EXPECT_FALSE(Shown(std::string(kPage) + "/Input"));
    EXPECT_EQ(Text(Find(std::string(kPage) + "/Success/TxtSuccess")),
              "Code<color=yellow> VIP-2024 </color> \n gave you, 10.000 Xu, 5 spins of Dizuzad at 10 (VND-Zul)");
    EXPECT_EQ(shop.Lines("GetAccountInfo").size(), 1u);
    EXPECT_EQ(shop.captchas, 3);
    EXPECT_EQ(Field("InputGiftCode")->GetText(), "");

    // Closing and opening again: the input state, emptied.
    Press("Canvas/PanelProfile/Window/PanelVipAndGiftCode/BtnClose");
    EXPECT_FALSE(Shown("Canvas/PanelProfile/Window"));
    Window().ShowGiftCode();
    Step();
    EXPECT_TRUE(Shown(std::string(kPage) + "/Input"));
    EXPECT_FALSE(Shown(std::string(kPage) + "/Success"));
    Window().ShowVipCode();
    EXPECT_FALSE(Shown(kPage));
    EXPECT_TRUE(Shown("Canvas/PanelProfile/Window/PanelVipAndGiftCode"));
}

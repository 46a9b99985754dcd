// An English player reads the payment screens' own lines in English: each row drives one screen
// through the lines it writes itself (refusals of empty fields, the VIP code's states and its
// activation, the VIP wheel's history) with the shipped phrase files read in English, and after
// each step no text of the screen, hidden ones included, holds a Vietnamese letter.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "account/HoSo.h"
#include "payments/MyCardControler.h"
#include "payments/PanelVip.h"
#include "payments/PanelVipCode.h"

namespace {

using Platform::GameObject;

class ShopLinesInEnglish : public ShopFixture {
protected:
    static constexpr const char* kVipCode = "Canvas/PanelProfile/Window/PanelVipAndGiftCode/PanelVipCode";
    static constexpr const char* kVip = "Canvas/PanelProfile/Window/PanelHoso/PanelVip";
    static constexpr const char* kMyCard = "Canvas/PanelMyCard/MyCardComponent";

    // A fresh lobby with `config`, a signed-in player and the shipped phrases in English.
    void Begin(std::shared_ptr<GameConfig> config) {
        // The teardown also unloads every bundle and clears the recorded calls, so a screen that
        // needs a bundle has to load it after this point; RuExchange spells out the same steps for
        // that reason.
        TearDownLobby();
        SignedIn(std::move(config));
        Platform::Testing::UseShippedPhrases("English");
    }
    // After a step: the line `said` (a text under `root`) says something, and nothing under
    // `root` is Vietnamese.
    void Look(GameObject* root, GameObject* said, const char* step) {
        // The fatal checks below leave only this function, so the calling screen goes on to its
        // next step; the trace tells which step failed.
        SCOPED_TRACE(step);
        ASSERT_NE(root, nullptr);
        ASSERT_NE(said, nullptr);
        // An empty line would pass the language check unnoticed, so the expected line must have
        // been written first. `said` has to carry a Text component, as Text() reads it without a
        // check.
        EXPECT_NE(Text(said), "");
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the offending lines.
        EXPECT_EQ(Platform::Testing::VietnameseLines(root, true), std::vector<std::string>{});
    }
    // A missing root is passed on as null, so it ends in a failed assertion instead of a crash.
    void Look(GameObject* root, const char* line, const char* step) {
        Look(root, root ? root->Find(line) : nullptr, step);
    }
    // The toast is both root and line here, so the form behind it is not searched.
    void LookAtToast(const char* step) {
        Step();
        GameObject* toast = Core()->Message->Content->GetGameObject();
        Look(toast, toast, step);
    }

    // The answer to a code check. VipCode uses status 0 for an unknown code, 1 for a used one and
    // 2 with `expired` for an expired one.
    static VIPAccountResponse Code(int32_t status, bool expired = false) {
        VIPAccountResponse a;
        a.Username = "vip.owner";
        a.Mobile = "0912345678";
        a.Status = status;
        a.IsExpired = expired;
        return a;
    }

public:
    // The screens, each from a fresh lobby.
    void VipCode() {
        Begin(ShopConfig());
        Window().ShowGiftCode();
        Step();
        Window().ShowVipCode();
        Step();
        GameObject* page = Find(kVipCode);
        // The captcha is filled every time, so check("") leaves the code as the only empty field.
        const auto check = [&](const char* code) {
            Type(std::string(kVipCode) + "/Input/InputVipCode", code);
            Type(std::string(kVipCode) + "/Input/InputCaptcha", "4821");
            Press(std::string(kVipCode) + "/Input/BtnInput");
        };
        check("");
        Look(page, "Notify", "a field left empty");
        for (auto [status, step] : {std::pair{0, "no such code"}, std::pair{1, "a used code"}}) {
            check("VIP-1");
            ASSERT_TRUE(shop.Answer("CheckVipCode", Code(status)));
            Look(page, "Notify", step);
        }
        // The completion form driven below follows from this answer, so the expired code comes
        // last.
        check("VIP-1");
        ASSERT_TRUE(shop.Answer("CheckVipCode", Code(2, true)));
        Look(page, "Notify", "an expired code");
        const std::string update = std::string(kVipCode) + "/Update/";
        const struct {
            const char *nick, *password, *repeat, *step;
        } completions[] = {{"abc", "Abcdef1!", "Abcdef1!", "a short nickname"},
                           {"newvip", "Abc", "Abc", "a short password"},
                           {"newvip", "Abcdef1!", "Abcdef1?", "a repeat that differs"}};
        // Each row breaks one rule only: the short password is repeated exactly, and the last
        // repeat differs in its final character. No answer is played, because the screen refuses
        // these by itself.
        for (const auto& c : completions) {
            Type(update + "InputNickName", c.nick);
            Type(update + "InputPassword", c.password);
            Type(update + "InputRepeatPassword", c.repeat);
            Press(update + "BtnUpdate");
            Look(page, "Notify", c.step);
        }
        // The nickname is still the valid one from the last row; only the two passwords need to
        // match now.
        Type(update + "InputRepeatPassword", "Abcdef1!");
        Type(update + "InputPassword", "Abcdef1!");
        Press(update + "BtnUpdate");
        ASSERT_TRUE(shop.AnswerDone("UpdateVipInfo"));
        Press(std::string(kVipCode) + "/Active/BtnGetOtpCode");
        ASSERT_TRUE(shop.AnswerDone("SendSmsVipCode"));
        Look(page, "Notify", "the code sent again");
        Press(std::string(kVipCode) + "/Active/BtnActive");
        ASSERT_TRUE(shop.AnswerDone("ActiveVipCode"));
        Look(page, "Success/TxtSuccess", "the activation");
    }

    // The form is built straight under the canvas and switched to its method page by hand, without
    // opening the shop window.
    void PointServiceCard() {
        Begin(ShopConfig());
        GameObject* root = ShopForms::BuildMyCard(Find("Canvas"));
        root->SetActive(true);
        Step();
        root->GetComponent<MyCardControler>()->ShowComponent(MyCardControler::MyCardComponent::PanelPickMethod);
        Press(std::string(kMyCard) + "/MethodMyCard/SellectMethodMyCard/BtnCard");
        Step();
        ASSERT_TRUE(shop.Answer("GetMyCardConfig", std::vector<MyCardConfig>{{150, 5000}}));
        // The fields are filled one at a time in the order the form checks them, so each press
        // gets one step further: serial, card code, then captcha.
        const std::string form = std::string(kMyCard) + "/PayMentMyCardByCard/Input/";
        Press(form + "BtnNap");
        LookAtToast("no serial");
        Type(form + "InputSeri", "S-1");
        Press(form + "BtnNap");
        LookAtToast("no card code");
        Type(form + "InputCode", "C-1");
        Press(form + "BtnNap");
        LookAtToast("no captcha");
    }

    void Prepaid() {
        Begin(ShopConfig());
        // The form hangs under a holder of its own, so its parts are looked up from `form` and not
        // by a canvas path.
        GameObject* form = ShopForms::BuildNapTruoc(GameObject::Create("Holder"));
        form->SetActive(true);
        RunFor(0.1);
        ::GetTelcoExchange rates;
        rates.TelcoCode = "096|097";
        ASSERT_TRUE(shop.Answer("GetTelcoExchange", rates));
        form->Find("Input/InputLastNumber")->GetComponent<Platform::InputField>()->SetText("1234567");
        form->Find("Input/BtnBuy")->GetComponent<Platform::Button>()->Press();
        Look(form, "Input/Notify", "no amount and no captcha");
    }

    void RuExchange() {
        auto config = ShopConfig();
        config->ButtonConfig->EnableButton[EButtonConfig::ChangeZulToCoin] = true;
        TearDownLobby();
        // Loaded between the teardown, which would unload it, and the sign-in, which loads the
        // lobby. Begin leaves no room for this.
        LoadBundle(AllTemplates());
        SignedIn(config);
        Platform::Testing::UseShippedPhrases("English");
        Window().BuyXu();
        RunFor(0.1);
        Press(std::string(kNap) + "/PanelNapCoin/PanelChooseCoinMethod/Content/BtnDoiRu");
        Step();
        At("PanelNapCoin/PanelDoiRu/PanelChuyen/InputCaptcha")->GetComponent<Platform::InputField>()->SetText("");
        Press(std::string(kNap) + "/PanelNapCoin/PanelDoiRu/PanelChuyen/BtnChange");
        Look(At("PanelNapCoin/PanelDoiRu"), "Notify", "a field left empty");
    }

    void VipWheelHistory() {
        Begin(ShopConfig());
        Window().ShowProflie();
        Step();
        Press("Canvas/PanelProfile/Window/PanelHoso/Tabs/BtnVip");
        Step();
        Press(std::string(kVip) + "/Tabs/BtnTabVipVqmmHistory");
        std::vector<VipVqmmHistoryModel> spins(1);
        spins[0].SpinId = 100000;
        spins[0].CreatedTime = *Platform::Json::DateTime::FromParts(2024, 3, 7, 9, 5);
        ASSERT_TRUE(shop.Answer("VipVqmmGetHistory", spins));
        auto& page = *Find(kVip)->GetComponent<PanelVip>();
        // Stops here if the answer produced no row, since the next line reads the first one.
        ASSERT_FALSE(page.HistoryEntries.empty());
        Look(Find(std::string(kVip) + "/PanelTabVipHistory"), page.HistoryEntries[0]->TxtService->GetGameObject(),
             "a spin of the wheel");
    }
};

}  // namespace

TEST_F(ShopLinesInEnglish, NoScreenShowsAVietnameseLine) {
    // The methods are public because the test body belongs to a class derived from the fixture,
    // which could not take the address of a protected member through the fixture's name.
    const struct {
        const char* screen;
        void (ShopLinesInEnglish::*drive)();
    } screens[] = {
        {"the VIP code", &ShopLinesInEnglish::VipCode},
        {"the point service's card", &ShopLinesInEnglish::PointServiceCard},
        {"the prepaid top-up", &ShopLinesInEnglish::Prepaid},
        {"the Ru exchange", &ShopLinesInEnglish::RuExchange},
        {"the VIP wheel's history", &ShopLinesInEnglish::VipWheelHistory},
    };
    // A fatal failure returns from that screen's method only, so the remaining screens still run.
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        (this->*s.drive)();
    }
}

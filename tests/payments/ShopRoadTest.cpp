// The `portal` program plays the shop road against the sandbox (the demo players, the shop
// bundle and the money routes of the shop scenario): a signed-in player opens the shop from the
// header's gold box, tops up with a refused and an accepted phone card, reads the balances in
// the currency chooser and orders a bank payment whose page goes to the browser; then changes
// gold into coin and Mox into Ru, redeems a gift code, sends gold to another player with an SMS
// code, and fills the transfer form from the agency list; buys a store package through the test
// store, buys two phone cards confirmed by SMS and sends prepaid airtime to a phone; activates a
// VIP code, trades VIP points for gold, sends gold to a Qeb account and pages the VIP wheel's
// history.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::ReadFile;

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at; (at = text.find(what)) != std::string::npos;) text.replace(at, what.size(), with);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Road {
    Platform::Testing::ProgramRun run;
    std::vector<std::string> dumps;
    std::vector<Sandbox::SandboxRequest> requests;
};

Road RunShopRoad() {
    Road road;
    const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
    Sandbox::HttpSandbox server;
    EXPECT_TRUE(server.Start());
    std::string scenario = ReadFile(demo / "shop.scenario.json");
    ReplaceAll(scenario, "@SANDBOX@", server.BaseUrl());
    ReplaceAll(scenario, "@HERE@", demo.string());
    std::string error;
    EXPECT_TRUE(Sandbox::Scenario::LoadText(scenario, demo, server, error)) << error;
    const fs::path folder = fs::temp_directory_path() / ("portal-shop-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "config");
    std::string deployment = ReadFile(demo / "deployment.json");
    ReplaceAll(deployment, "@SANDBOX@", server.BaseUrl());
    std::ofstream(folder / "deployment.json") << deployment;
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // No desktop to open a browser on: the page handed over is what the road shows.
    ::unsetenv("DISPLAY");
    road.run = Platform::Testing::RunProgram(
        PORTAL_PROGRAM, {"--deployment", (folder / "deployment.json").string(), "--data", (folder / "data").string(),
                         "--script", (demo / "shop.txt").string()});
    road.requests = server.Requests();
    server.Stop();
    fs::remove_all(folder);
    road.dumps = Platform::Testing::ScreenDumps(road.run.out);
    return road;
}

}  // namespace

TEST(ShopRoad, CardsBankTheCurrencyChooserExchangesGiftCodesAndTransfers) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not part of this build";
    const Road road = RunShopRoad();
    ASSERT_EQ(road.run.status, 0) << road.run.err << road.run.out;
    ASSERT_GE(road.dumps.size(), 23u) << road.run.out;

    // The gold page: the tabs of the switches, the card and bank methods.
    const std::string& gold = road.dumps[0];
    EXPECT_TRUE(Has(gold, "[PanelProfile shop]")) << gold;
    EXPECT_TRUE(Has(gold, "BtnNapThe")) << gold;
    EXPECT_TRUE(Has(gold, "BtnBank"));
    EXPECT_TRUE(Has(gold, "Text [Text \"Phone card\"]"));
    EXPECT_TRUE(Has(gold, "Text [Text \"Top up Xu\"]"));
    EXPECT_TRUE(Has(gold, "BtnTieuZul"));
    EXPECT_TRUE(Has(gold, "BtnSelectMoney"));

    // The card form on the second network: 110 % of 50.000 is 55.000.
    const std::string& card = road.dumps[1];
    EXPECT_TRUE(Has(card, "TotalPrice [Text \"55.000\"]")) << card;
    EXPECT_TRUE(Has(card, "Promotion [Text \"10%\"]"));
    EXPECT_TRUE(Has(card, "TxtName [Text \"Mobifone\"]"));

    // Refused: the server's code with its values, in red.
    EXPECT_TRUE(Has(road.dumps[2], "You can do this at most 5 times; you have done it 3 times.")) << road.dumps[2];
    // Accepted: the success view.
    EXPECT_TRUE(Has(road.dumps[3], "Success")) << road.dumps[3];
    // The chooser: three currencies, the card's gold in the first, as in the header.
    EXPECT_TRUE(Has(road.dumps[4], "TxtValue [Text \"2.555.000\"]")) << road.dumps[4];
    EXPECT_TRUE(Has(road.dumps[4], "TxtNumberSao [Text \"2.555.000\"]"));
    // The bank order: its page handed to the browser.
    EXPECT_TRUE(Has(road.dumps[5], "[BankTopup opened \"https://pay.bank-one.test/order/5001\"]")) << road.dumps[5];

    // Gold into coin: the success panel and the header with the answer's two balances.
    const std::string& coin = road.dumps[6];
    EXPECT_TRUE(Has(coin, "ZulValue [Text \"2.554.988\"]")) << coin;
    EXPECT_TRUE(Has(coin, "XuValue [Text \"151.200\"]"));
    EXPECT_TRUE(Has(coin, "TxtNumberSao [Text \"2.554.988\"]"));
    EXPECT_TRUE(Has(coin, "TxtNumberXu [Text \"151.200\"]"));
    // Mox into Ru: the new balances; the header follows the account read again.
    const std::string& ru = road.dumps[7];
    EXPECT_TRUE(Has(ru, "TxtRu [Text \"5\"]")) << ru;
    EXPECT_TRUE(Has(ru, "TxtMox [Text \"2.549.988\"]"));
    EXPECT_TRUE(Has(ru, "TxtNumberSao [Text \"2.549.988\"]"));
    // The gift code: its three gifts, and the coin the account read again brings.
    const std::string& gift = road.dumps[8];
    EXPECT_TRUE(Has(gift, "VIP-2024")) << gift;
    EXPECT_TRUE(Has(gift, "gave you, 10.000 Xu, 50 VPoint, 5 free spins of Dizuzad at 100 (VND-Zul)"));
    EXPECT_TRUE(Has(gift, "TxtNumberXu [Text \"161.200\"]"));
    // The transfer: the receiver found, 980 previewed; then the success panel and the header.
    const std::string& request = road.dumps[9];
    EXPECT_TRUE(Has(request, "TxtGoldReceive [Text \"980\"]")) << request;
    EXPECT_TRUE(Has(request, "sprite=icon_account_found"));
    const std::string& sent = road.dumps[10];
    EXPECT_TRUE(Has(sent, "TxtGoldValue [Text \"2.548.988\"]")) << sent;
    EXPECT_TRUE(Has(sent, "TxtNumberSao [Text \"2.548.988\"]"));
    // The agency list: the unsafe page address kept the default page; the row filled the form.
    const std::string& agencies = road.dumps[11];
    EXPECT_TRUE(Has(agencies, "NickName [Text \"DaiLy02\"]")) << agencies;
    EXPECT_TRUE(Has(agencies, "[LineAgency opened \"https://www.facebook.com/\"]"));
    const std::string& filled = road.dumps[12];
    EXPECT_TRUE(Has(filled, "[InputField text=\"DaiLy01\"")) << filled;

    // The transfer asked an SMS code for service 21, and only the right code was confirmed.
    bool sms = false, confirmed = false;
    for (const auto& r : road.requests) {
        if (r.path == "/api/profile/SendSMS") sms = sms || Has(r.body, "\"ServiceID\":21");
        if (r.path == "/api/Payment/TransferAccoutConfirm") confirmed = Has(r.body, "\"OTP\":\"135790\"") && Has(r.body, "\"OTPType\":\"1\"");
    }
    EXPECT_TRUE(sms);
    EXPECT_TRUE(confirmed);

    // The accepted card went with the typed values and the captcha's token.
    bool accepted = false;
    for (const auto& r : road.requests)
        if (r.path == "/api/Payment/Topup" && Has(r.body, "\"CardCode\":\"1111-2222-3333\""))
            accepted = Has(r.body, "\"Price\":50000") && Has(r.body, "\"Verify\":\"") && Has(r.body, "\"Captcha\":\"4821\"");
    EXPECT_TRUE(accepted);

    // The store package: the accepted order's thank-you and the credited gold in the header.
    const std::string& store = road.dumps[13];
    EXPECT_TRUE(Has(store, "Text [Text \"50000 Zul - 0.99$\"]")) << store;
    EXPECT_TRUE(Has(store, "TxtMessage [Text \"Thank you! Your purchase has been credited.\"]"));
    EXPECT_TRUE(Has(store, "TxtNumberSao [Text \"2.598.988\"]"));
    EXPECT_TRUE(Has(store, "[IAPStoreManager ready products=5]"));

    // Two cards: a wrong code gives no cards and stays; the right one shows both and the balance.
    const std::string& noCards = road.dumps[14];
    EXPECT_TRUE(Has(noCards, "TxtQuality [Text \"2\"]")) << noCards;
    EXPECT_TRUE(Has(noCards, "TxtTotalPrice [Text \"22.000\"]"));
    EXPECT_FALSE(Has(noCards, "[ShowCardInfo whenbuy cards=2]"));
    const std::string& cards = road.dumps[15];
    EXPECT_TRUE(Has(cards, "[ShowCardInfo whenbuy cards=2]")) << cards;
    EXPECT_TRUE(Has(cards, "TxtCardCode [Text \"7310-4455-1201\"]"));
    EXPECT_TRUE(Has(cards, "TxtCardSeri [Text \"VT-000102\"]"));
    EXPECT_TRUE(Has(cards, "TxtNumberSao [Text \"2.576.988\"]"));

    // Prepaid airtime: a network without amounts shows an empty table and the retry text.
    const std::string& empty = road.dumps[16];
    EXPECT_TRUE(Has(empty, "[MenhGiaMuaTheManager rows=0]")) << empty;
    EXPECT_TRUE(Has(empty, "Cannot connect to the server. Please try again later."));
    // The order's confirmation refuses the wrong code and stays; the right one takes the gold.
    const std::string& refused = road.dumps[17];
    EXPECT_TRUE(Has(refused, "TxtPhoneNumber [Text \"0961234567\"]")) << refused;
    EXPECT_TRUE(Has(refused, "TxtMoxValue [Text \"55.000 MOX\"]"));
    EXPECT_TRUE(Has(refused, "Notify [Text \"Cannot connect to the server. Please try again later.\""));
    const std::string& done = road.dumps[18];
    EXPECT_TRUE(Has(done, "TxtNotifySuccess [Text \"50.000 VND is on its way to 0961234567.\"]")) << done;
    EXPECT_TRUE(Has(done, "TxtNumberSao [Text \"2.521.988\"]"));

    // The VIP code to activate: the SMS code activates it and the success text names its account.
    const std::string& vipCode = road.dumps[19];
    EXPECT_TRUE(Has(vipCode, "[PanelVipCode panel=success]")) << vipCode;
    EXPECT_TRUE(Has(vipCode, "Congratulations! The account <color=yellow>vip.ready</color> is now active."));
    // The trade: 120 points at Silver's rate are worth 9.720 gold; the header shows the balance
    // the server returned, and the table read again shows the points spent.
    const std::string& traded = road.dumps[20];
    EXPECT_TRUE(Has(traded, "TxtMoxChange [Text \"9.720\"]")) << traded;
    EXPECT_TRUE(Has(traded, "TxtNumberSao [Text \"2.531.708\"]"));
    EXPECT_TRUE(Has(traded, "[HoSo tab=VIP]"));
    // Qeb: the confirmation's balance in the success panel and the header, the partner's amount.
    const std::string& qeb = road.dumps[21];
    EXPECT_TRUE(Has(qeb, "TxtGoldSuccess [Text \"2.431.708\"]")) << qeb;
    EXPECT_TRUE(Has(qeb, "TxtQbSuccess [Text \"100.000\"]"));
    EXPECT_TRUE(Has(qeb, "TxtNumberSao [Text \"2.431.708\"]"));
    // The wheel's history on its second page: the ninth spin alone.
    const std::string& history = road.dumps[22];
    EXPECT_TRUE(Has(history, "[PanelVip page=2/2]")) << history;
    EXPECT_TRUE(Has(history, "TxtId [Text \"90108\"]"));
    EXPECT_FALSE(Has(history, "TxtId [Text \"90100\"]"));
    // The code was checked with the captcha's token; the Qeb request named no site id.
    bool vipChecked = false, qebSent = false;
    for (const auto& r : road.requests) {
        if (r.path == "/api/VipCode/CheckVipCode" && Has(r.body, "\"vipcode\":\"VIP-READY\""))
            vipChecked = Has(r.body, "\"captcha\":\"4821\"") && Has(r.body, "\"verify\":\"");
        if (r.path == "/api/profile/TranferQeb") qebSent = Has(r.body, "\"amount\":100000") && !Has(r.body, "sid");
    }
    EXPECT_TRUE(vipChecked);
    EXPECT_TRUE(qebSent);

    // The store order named the product, gold and the test store's payload; only the accepted
    // one was sent. The cards' code was texted for service 19; the airtime went as prepaid.
    int orders = 0;
    bool cardSms = false, airtime = false;
    for (const auto& r : road.requests) {
        if (r.path == "/api/Payment/CreateIapOrder") {
            ++orders;
            EXPECT_TRUE(Has(r.body, "\"ProductID\":\"zul.50000\"")) << r.body;
            EXPECT_TRUE(Has(r.body, "\"MoneyType\":1"));
            EXPECT_TRUE(Has(r.body, "\"SystemPayload\":\"zul.50000:test-1\""));
        }
        if (r.path == "/api/profile/SendSMS") cardSms = cardSms || Has(r.body, "\"ServiceID\":19");
        if (r.path == "/api/Payment/TopupTelco")
            airtime = Has(r.body, "\"TopupType\":1") && Has(r.body, "\"Amount\":50000") && Has(r.body, "\"TelcoCode\":\"VTEL\"");
    }
    EXPECT_EQ(orders, 1);
    EXPECT_TRUE(cardSms);
    EXPECT_TRUE(airtime);
    // No card code, serial or receipt reaches the log.
    for (const char* secret : {"7310-4455-1201", "VT-000101", "zul.50000:test-1"}) EXPECT_FALSE(Has(road.run.err, secret)) << secret;
}

// The Predict lists: the three-button pager, the top winners' pages out of the whole list, the
// history and big-win row texts, the page count set once per showing, and a slow answer for an
// older page dropped.

#include "PredictFixture.h"

#include <algorithm>

#include "core/VerrinLocalization.h"
#include "net/config/LoadedConfig.h"
#include "net/records/SlotHistoryModel.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "sandbox/http/HttpSandbox.h"
#include "slots/engine/predict/DiroBetManager.h"
#include "slots/engine/predict/DiroEffectManager.h"
#include "slots/engine/predict/DiroHistory.h"
#include "slots/engine/predict/DiroNumbersData.h"
#include "slots/engine/predict/DiroTopBigWin.h"
#include "slots/engine/predict/DiroTopWin.h"
#include "support/ShippedLayout.h"
#include "support/WindowTaps.h"

namespace PredictTest {
namespace {

using Platform::Json::DateTime;

class ListsTest : public PredictFixture {
protected:
    void SetUp() override {
        PredictFixture::SetUp();
        LoadShippedPhrases();
        BuildTable();
        Step();
        history = table->panelHistory->GetComponent<DiroHistory>();
        topWin = table->panelRank->Find("DiroTopWin")->GetComponent<DiroTopWin>();
        bigWin = table->panelRank->Find("DiroTopBigWin")->GetComponent<DiroTopBigWin>();
        ASSERT_TRUE(history && topWin && bigWin);
    }
    // The pager as shown: arrows by name, numbers with the highlighted one in brackets.
    static std::string Bar(const PageManager& p) {
        std::string out;
        auto add = [&](const Platform::Handle<Platform::Button>& b, const std::string& text) {
            if (!b->GetGameObject()->ActiveSelf()) return;
            out += (out.empty() ? "" : " ") + text;
        };
        add(p.btnStart, "start");
        add(p.btnBack, "back");
        const Platform::Handle<Platform::Button>* numbered[] = {&p.btnFirst, &p.btnSecond, &p.btnThird};
        const Platform::Handle<Platform::Text>* labels[] = {&p.txtFirst, &p.txtSecond, &p.txtThird};
        for (int i = 0; i < 3; ++i) {
            const bool active = (*numbered[i])->GetGameObject()->GetComponent<Platform::Image>()->GetColor() == p.activeColor;
            const std::string label = (*labels[i])->GetText();
            add(*numbered[i], active ? "[" + label + "]" : label);
        }
        add(p.btnNext, "next");
        add(p.btnEnd, "end");
        return out;
    }
    static std::vector<DiroTopAccountModel> Winners(int n) {
        std::vector<DiroTopAccountModel> list;
        for (int i = 1; i <= n; ++i) list.push_back({"n" + std::to_string(i), 1000L * i});
        return list;
    }
    template <class Panel>
    static std::vector<std::string> Column(const Panel& panel, Platform::Handle<Platform::Text> Panel::Row::*field) {
        std::vector<std::string> out;
        for (auto* row : panel.ShownRows()) out.push_back((row->*field)->GetText());
        return out;
    }

    DiroHistory* history = nullptr;
    DiroTopWin* topWin = nullptr;
    DiroTopBigWin* bigWin = nullptr;
};

// The help, history and rank windows share one place: opening one closes the others, so none
// lies open under it.
TEST_F(ListsTest, OpeningOneOfTheWindowsClosesTheOthers) {
    auto shown = [&] {
        std::string names;
        for (auto* panel : {&table->panelHelp, &table->panelHistory, &table->panelRank})
            if ((*panel)->ActiveSelf()) names += (names.empty() ? "" : " ") + (*panel)->Name();
        return names;
    };
    table->btnHistory->OnClick().Invoke();
    EXPECT_EQ(shown(), "PanelHistory");
    table->btnRank->OnClick().Invoke();
    EXPECT_EQ(shown(), "PanelRank");
    table->btnHistory->OnClick().Invoke();
    EXPECT_EQ(shown(), "PanelHistory");
    table->btnHelp->OnClick().Invoke();
    EXPECT_EQ(shown(), "PanelHelp");
}

TEST_F(ListsTest, PagerShowsThreeNumbersAroundThePage) {
    table->panelRank->SetActive(true);
    bigWin->GetGameObject()->SetActive(true);
    Step();  // the pager binds its buttons
    PageManager& pager = *bigWin->pagemanager;
    pager.CallLoadPage = nullptr;
    struct Case {
        int total, page;  // page 0: just after LoadTotalPage
        std::string bar;
    };
    for (const Case& c : std::vector<Case>{{3, 0, "[1] 2 3"},  // 25 or 30 entries
                                           {4, 0, "[1] 2 3 next end"},  // 31 entries
                                           {7, 5, "start back 4 [5] 6 next end"},
                                           {7, 7, "start back 5 6 [7]"},
                                           {7, 1, "[1] 2 3 next end"},
                                           {3, 2, "1 [2] 3"},
                                           {2, 0, "[1] 2"},
                                           {1, 0, ""},
                                           {0, 0, ""}}) {
        SCOPED_TRACE(std::to_string(c.total) + " pages, page " + std::to_string(c.page));
        pager.LoadTotalPage(c.total);
        if (c.page) pager.LoadPage(c.page);
        EXPECT_EQ(Bar(pager), c.bar);
        EXPECT_EQ(pager.currentPage, c.page ? c.page : 1);
    }
    // The buttons move the pager: next from 5 of 7, then the end.
    pager.LoadTotalPage(7);
    pager.LoadPage(5);
    pager.btnNext->OnClick().Invoke();
    EXPECT_EQ(Bar(pager), "start back 5 [6] 7 next end");
    pager.btnEnd->OnClick().Invoke();
    EXPECT_EQ(pager.currentPage, 7);
}

TEST_F(ListsTest, TopWinnerPagesSliceTheWholeList) {
    topWin->ShowPage(1, Winners(23));
    EXPECT_EQ(Bar(*topWin->pagemanager), "[1] 2 3");
    using R = DiroLineTop;
    EXPECT_EQ(Column(*topWin, &R::txtTop).front(), "1");
    EXPECT_EQ(Column(*topWin, &R::txtNickName).back(), "n10");
    topWin->ShowPage(2, Winners(23));
    EXPECT_EQ(Column(*topWin, &R::txtTop).front(), "11");
    EXPECT_EQ(Column(*topWin, &R::txtNickName).front(), "n11");
    EXPECT_EQ(Column(*topWin, &R::txtWinPrize).front(), "11.000");
    topWin->ShowPage(3, Winners(23));
    EXPECT_EQ(Column(*topWin, &R::txtTop), (std::vector<std::string>{"21", "22", "23"}));
    // A page beyond the list shows nothing; a longer list never fills more rows than there are.
    topWin->ShowPage(4, Winners(23));
    EXPECT_TRUE(topWin->ShownRows().empty());
    topWin->ShowPage(1, Winners(40));
    EXPECT_EQ(topWin->ShownRows().size(), 10u);
    EXPECT_EQ(Bar(*topWin->pagemanager), "[1] 2 3");  // the count was set by the first answer
}

TEST_F(ListsTest, HistoryRowsShowTheirTexts) {
    auto step = [](int number, int gate, int betType) {
        SlotHistoryModel m;
        m.SpinID = 9001;
        m.Step = 2;
        m.Number = number;
        m.LocationID = gate;
        m.BetType = betType;
        m.PaylinePrizeValue = 1250000;
        m.CreateTime = *DateTime::FromParts(2026, 12, 27, 13, 5);
        return m;
    };
    history->ShowPage(std::vector<SlotHistoryModel>{step(46, 0, 3), step(47, 7, 0), step(48, 12, 9)});
    const auto rows = history->ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->txtTime->GetText(), "01:05 27/12/2026");
    EXPECT_EQ(rows[0]->txtSesstion->GetText(), "9001");
    EXPECT_EQ(rows[0]->txtReward->GetText(), "1.250.000");
    EXPECT_EQ(rows[0]->txtGate->GetText(), "");
    EXPECT_EQ(rows[0]->txtDetail->GetText(), "50/50");
    EXPECT_EQ(rows[1]->txtGate->GetText(), DiroHistory::ConvertGate(4) + " " + DiroHistory::ConvertGate(1));
    EXPECT_EQ(rows[1]->txtDetail->GetText(), "Start");
    EXPECT_EQ(rows[2]->txtGate->GetText(), "");
    EXPECT_EQ(rows[2]->txtDetail->GetText(), "");
    EXPECT_EQ(rows[0]->txtResult->GetColor(), Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(rows[1]->txtResult->GetColor(), Platform::Color(1, 0.62352943f, 0.03529412f, 1));
    EXPECT_EQ(rows[2]->txtResult->GetColor(), Platform::Color(0, 1, 0, 1));
    // The shipped phrases, not their keys.
    EXPECT_EQ(DiroHistory::ConvertGate(4) + " " + DiroHistory::ConvertGate(1), "Green Up");
    EXPECT_EQ(DiroHistory::ConvertGate(11), "Yellow Down");
    // An answer without a list hides every row.
    history->ShowPage(std::nullopt);
    EXPECT_TRUE(history->ShownRows().empty());
}

TEST_F(ListsTest, BigWinsNameTheirKindAndSetThePageCountOncePerShowing) {
    DiroStatisticModel page;
    page.totalCount = 31;
    for (int type : {2, 1, 5}) {
        DiroStatistic win;
        win.nickname = "w" + std::to_string(type);
        win.type = type;
        win.totalBetValue = 10000;
        win.totalPrizeValue = 2500000;
        win.createdTime = *DateTime::FromParts(2026, 12, 27, 21, 4, 9);
        page.list.push_back(win);
    }
    bigWin->ShowPage(1, page);
    using R = DiroLineTopBinWin;
    EXPECT_EQ(Column(*bigWin, &R::txtKindWin), (std::vector<std::string>{"Thắng Lớn", "Nổ quỹ", ""}));
    EXPECT_EQ(Column(*bigWin, &R::txtTime).front(), "21:04:09 - 27/12/2026");
    EXPECT_EQ(Column(*bigWin, &R::txtRoom).front(), "10.000");
    EXPECT_EQ(Bar(*bigWin->pagemanager), "[1] 2 3 next end");
    page.totalCount = 5;  // a later answer of the same showing keeps the count
    bigWin->ShowPage(1, page);
    EXPECT_EQ(Bar(*bigWin->pagemanager), "[1] 2 3 next end");
}

TEST_F(ListsTest, OnlyTheLatestPageRequestFillsTheRows) {
    Sandbox::HttpSandbox server;
    ASSERT_TRUE(server.Start());
    server.AddRoute("GET", "/stat/", [](const Sandbox::SandboxRequest& r) {
        const std::string page = r.QueryValue("page");
        auto answer = Sandbox::SandboxAnswer::Text(
            200, R"({"list":[{"nickname":"page)" + page + R"(","type":2}],"totalCount":40})", "application/json");
        if (page == "1") answer.delaySeconds = 0.4;  // the first page answers last
        return answer;
    });
    LoadedConfig::Domain()->Diro_Statistics_GetAPI = server.BaseUrl() + "/stat";
    table->panelRank->SetActive(true);
    bigWin->GetGameObject()->SetActive(true);  // shown: page 1 asked for
    Step();
    bigWin->pagemanager->LoadTotalPage(4);
    bigWin->pagemanager->LoadPage(2);  // paged before the first answer
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() == 2 && !bigWin->ShownRows().empty(); }));
    SettleReal(0.6);
    using R = DiroLineTopBinWin;
    EXPECT_EQ(Column(*bigWin, &R::txtNickName), std::vector<std::string>{"page2"});
    EXPECT_EQ(bigWin->pagemanager->currentPage, 2);  // the count came with page 2's answer
    EXPECT_EQ(Bar(*bigWin->pagemanager), "start back 1 [2] 3 next end");
}

// The history and rank windows cover the table: each takes the taps on its ground, so a tap on a
// blank part reaches nothing under it.
TEST_F(ListsTest, TheListWindowsTakeTheTapsOnTheirGround) {
    Platform::Testing::ApplyShippedLayout(engine, "DiroScene");
    for (const auto& window : {table->panelHistory, table->panelRank})
        EXPECT_EQ(Platform::Testing::TapsOnTheGroundStay(engine, window.Get()), "");
}

// An open list window stands in front of the whole table, in real and in trial play: nothing of
// the table (the carts with their numbers and loads, the drawn numbers' strip, the rooms, the
// colour marks, the big win) is drawn over its ground, and a tap on a part of the table under it
// reaches the window. Only the toast, a notice, may stand in front of it.
TEST_F(ListsTest, TheListWindowsStandInFrontOfTheTableInRealAndTrialPlay) {
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});  // as the scene's
    Platform::Testing::ApplyShippedLayout(engine, "DiroScene");
    Platform::GameObject* root = table->GetGameObject();
    Platform::GameObject* toast = table->message->GetGameObject();
    auto within = [](const Platform::GameObject* go, const Platform::GameObject* top) {
        for (; go; go = go->Parent())
            if (go == top) return true;
        return false;
    };
    // What of the table is drawn over `window` or takes a tap on it.
    auto inFront = [&](Platform::GameObject* window) {
        std::vector<std::string> out;
        Step();
        const Platform::Render::DrawList list = Platform::Render::FrameLayout::Build(engine, 1280, 720);
        const auto ground = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.object == window; });
        const auto area = Platform::Render::FrameLayout::ScreenRect(*window, 1280, 720);
        if (ground == list.end() || !area) return std::vector<std::string>{"not drawn"};
        for (auto item = ground + 1; item != list.end(); ++item)
            if (!within(item->object, window) && !within(item->object, toast) && !item->Bounds().Intersect(*area).Empty())
                out.push_back("drawn over it: " + item->object->Path());
        auto& events = engine.Service<Platform::EventSystem>();
        const Platform::Rect rect = window->GetTransform()->WorldRect();
        const auto visit = [&](const auto& self, Platform::GameObject* go) -> void {
            for (Platform::GameObject* child : go->Children()) {
                if (!child->ActiveInHierarchy()) continue;
                if (child->GetComponent<Platform::Graphic>()) {
                    const Platform::Vector2 at = child->GetTransform()->WorldRect().Center();
                    if (rect.Contains(at) && !within(events.Raycast(at), window)) out.push_back("tap reaches " + child->Path());
                }
                self(self, child);
            }
        };
        visit(visit, root);
        return out;
    };
    // Every list window over the table as it stands.
    auto check = [&](const char* mode) {
        SCOPED_TRACE(mode);
        table->EffectManager->ShowBigWin(250000);
        table->btnHistory->OnClick().Invoke();
        EXPECT_EQ(inFront(table->panelHistory.Get()), std::vector<std::string>{}) << "history";
        table->btnRank->OnClick().Invoke();
        EXPECT_EQ(inFront(table->panelRank.Get()), std::vector<std::string>{}) << "top winners";
        table->panelRank->Find("BtnBigWin")->GetComponent<Platform::Button>()->OnClick().Invoke();
        EXPECT_EQ(inFront(table->panelRank.Get()), std::vector<std::string>{}) << "big wins";
        table->panelRank->SetActive(false);
    };

    // Real play in a turn: two carts at their stops with their loads, numbers on the strip.
    Platform::GameObject* track = root->Find("Track");
    ASSERT_TRUE(track);
    for (const auto& [cart, x] : {std::pair{"Xe1", 200.f}, {"Xe2", -150.f}}) {
        Platform::GameObject* node = track->Find(cart);
        ASSERT_TRUE(node) << cart;
        node->GetTransform()->SetLocalPosition({x, 0, 0});
        for (Platform::GameObject* part : node->Children()) part->SetActive(true);
    }
    for (int n : {46, 12, 30}) table->NumberManager->AddNumber(n);
    check("real play");

    // Trial play: a trial turn started, its first cart rolled in and its number on the strip.
    table->OnClickChangePlayMode(false);
    table->BetManager->OnClickStart();
    RunFor(2.6);
    ASSERT_TRUE(table->IsPlay);
    check("trial play");
}

// What the table shows while a turn runs reads as a player needs it: the big win's count-up and
// the jackpot's stand clear of the carts at their two stops (their numbers and loads too), and
// the prize, the banked amount and the points each carry a caption under them, clear of the
// amount itself.
TEST_F(ListsTest, TheBigWinClearsTheCartsAndTheAmountsAreCaptioned) {
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});  // as the scene's
    Platform::Testing::ApplyShippedLayout(engine, "DiroScene");
    Platform::GameObject* track = table->GetGameObject()->Find("Track");
    ASSERT_TRUE(track);
    const std::pair<const char*, float> stops[] = {{"Xe1", 200}, {"Xe2", -150}};
    for (const auto& [cart, x] : stops) {
        Platform::GameObject* node = track->Find(cart);
        ASSERT_TRUE(node) << cart;
        node->GetTransform()->SetLocalPosition({x, 0, 0});
        for (Platform::GameObject* part : node->Children()) part->SetActive(true);
    }
    for (const char* banner : {"Effects/PanelBigWin", "Effects/PanelJackPot"})
        EXPECT_EQ(Platform::Testing::LiesOver(engine, "DiroTable", banner, {"Track"}), std::vector<std::string>{})
            << banner;

    for (const char* amount : {"TopBar/TxtBetValue", "TopBar/TxtSafebet", "TopBar/TxtTotalPoint"}) {
        Platform::GameObject* value = table->GetGameObject()->Find(amount);
        ASSERT_TRUE(value) << amount;
        Platform::GameObject* caption = value->Find("Caption");
        ASSERT_TRUE(caption) << amount << " has no caption";
        for (auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
            const auto shown = Platform::Render::FrameLayout::ScreenRect(*value, width, height);
            const auto under = Platform::Render::FrameLayout::ScreenRect(*caption, width, height);
            ASSERT_TRUE(shown && under) << amount;
            EXPECT_TRUE(under->Intersect(*shown).Empty()) << amount << " at " << width << "x" << height;
        }
    }
}

}  // namespace
}  // namespace PredictTest

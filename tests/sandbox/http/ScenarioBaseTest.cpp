// Sandbox scenarios that extend a base scenario: routes in front of the base's, the base's
// identity, configuration and static folders inherited, the configuration patched.
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "SandboxClient.h"
#include "sandbox/http/Scenario.h"

namespace Sandbox {
namespace {

namespace fs = std::filesystem;

// Written into the base scenario as its configuration key and used again to open the payload that
// the server returns.
const std::string kKey = "jsAQ7v5CxXwHpQbJ2FCVMg6cF/OCYaIMsATIVZHv8eA=";

// Builds a folder holding a complete base scenario with routes, a user, an encrypted configuration
// and a static folder. Tests write their own scenarios beside it or in child/, load one into the
// inherited server, and start that server only after the load.
class ScenarioBase : public Testing::SandboxClient {
protected:
    // The folder is emptied first in case an earlier process with the same id left files. The base
    // names "files" and "config.json" relative to itself, so a child in another folder shows
    // whether they are still looked up beside the base.
    ScenarioBase() : folder(fs::temp_directory_path() / ("sandbox-base-" + std::to_string(getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder / "files");
        fs::create_directories(folder / "child");
        std::ofstream(folder / "files/a.txt") << "from the base's folder";
        std::ofstream(folder / "config.json") << R"({"Status":0,"Games":[{"Id":1,"On":false},{"Id":2,"On":true}]})";
        Write("base.json", R"({
          "routes": [ { "path": "/shared", "answer": { "body": "base" } },
                      { "path": "/base-only", "answer": { "body": "base only" } } ],
          "identity": { "users": [ { "username": "tester", "password": "secret",
                                     "account": { "AccountID": 1, "Nickname": "T" } } ] },
          "config": { "key": ")" + kKey + R"(", "documentFile": "config.json" },
          "static": [ { "prefix": "/files/", "dir": "files" } ] })");
    }
    ~ScenarioBase() override { fs::remove_all(folder); }

    // Takes a name relative to the test's folder and replaces a file already there. The stream is
    // a temporary, closed at the end of the statement, so the text is on disk before a Load that
    // follows. It creates no folders, which is why child/ is made in the constructor.
    void Write(const fs::path& name, const std::string& text) { std::ofstream(folder / name) << text; }

    fs::path folder;
};

TEST_F(ScenarioBase, AChildKeepsTheBaseBehindItsOwnRoutesAndPatchesTheConfiguration) {
    // The patch runs in order, and later steps build on earlier ones. The test step guards the
    // index: game 0 must have Id 1 before its On is changed. "-" appends game 3, and "Id=3" then
    // finds that new element by its field instead of its position, so the last step would fail if
    // it came before the append.
    Write("child/child.json", R"({
      "extends": "../base.json",
      "routes": [ { "path": "/shared", "answer": { "body": "child" } } ],
      "configPatch": [ { "op": "test", "path": "/Games/0/Id", "value": 1 },
                       { "op": "replace", "path": "/Games/0/On", "value": true },
                       { "op": "add", "path": "/Games/-", "value": { "Id": 3, "On": true } },
                       { "op": "replace", "path": "/Games/Id=2/On", "value": false },
                       { "op": "add", "path": "/Games/Id=3/Name", "value": "three" } ] })");
    std::string error;
    ASSERT_TRUE(Scenario::Load(folder / "child/child.json", server, error)) << error;
    ASSERT_TRUE(server.Start());

    struct Case {
        std::string target;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"/shared", 200, "child"},                       // the child's route first
        {"/base-only", 200, "base only"},                // then the base's
        {"/files/a.txt", 200, "from the base's folder"},  // static folders of the base, from its folder
        {"/nowhere", 404, ""},
    };
    for (const Case& c : cases) {
        Response r = Get(c.target);
        EXPECT_EQ(r.status, c.status) << c.target;
        // Only the status matters for the unknown path, so its body is left out of the comparison.
        if (c.status == 200) EXPECT_EQ(r.Text(), c.body) << c.target;
    }
    // The base's identity signs the base's player in.
    Response signIn = Post("/api/account/authenticate",
                           R"({"Username":"tester","Password":"secret","Md5Password":"5ebe2294ecd0e0f08eab7690d2a6ee69"})");
    // The default of -99 keeps a reply without "c" from passing as the 0 expected here.
    EXPECT_EQ(nlohmann::json::parse(signIn.Text(), nullptr, false).value("c", -99), 0) << signIn.Text();
    // The base's configuration, patched.
    const auto document = nlohmann::json::parse(Testing::OpenPayload(Get("/api/config/get?s=2").Text(), kKey), nullptr, false);
    // Both sides are compared as parsed JSON, so spacing and the order of an object's fields do
    // not count, while the order of the games does.
    EXPECT_EQ(document, nlohmann::json::parse(
                            R"({"Status":0,"Games":[{"Id":1,"On":true},{"Id":2,"On":false},{"Id":3,"On":true,"Name":"three"}]})"));
}

// A base that names its own base by "@HERE@" (its folder) is read where it lies: a scenario
// elsewhere may extend it, and the chain reaches the first base.
TEST_F(ScenarioBase, ABaseNamingItsBaseFromItsOwnFolderCanBeExtendedFromAnother) {
    Write("child/middle.json", R"({
      "extends": "@HERE@/../base.json",
      "routes": [ { "path": "/middle", "answer": { "body": "middle" } } ] })");
    Write("top.json", R"({
      "extends": "child/middle.json",
      "routes": [ { "path": "/shared", "answer": { "body": "top" } } ] })");
    std::string error;
    ASSERT_TRUE(Scenario::Load(folder / "top.json", server, error)) << error;
    ASSERT_TRUE(server.Start());
    // /shared is defined at both ends of the chain, and the outermost scenario wins. The next two
    // requests fall through to the middle scenario and then to the first base.
    EXPECT_EQ(Get("/shared").Text(), "top");
    EXPECT_EQ(Get("/middle").Text(), "middle");
    EXPECT_EQ(Get("/base-only").Text(), "base only");
}

TEST_F(ScenarioBase, ARouteMarkedAfterAnotherAnswersOnlyOnceThatOneHasAnswered) {
    // The mark is raised by a route of the child and read by one of the base: one scenario.
    Write("marks-base.json", R"({
      "routes": [ { "path": "/balance", "match": { "after": "paid" }, "answer": { "body": "raised" } },
                  { "path": "/balance", "answer": { "body": "before" } } ] })");
    // Only the route for a good card raises the mark; the one behind it catches other payments and
    // raises none. In the base, the route waiting for "paid" stands before the plain one, so it is
    // passed over until the mark is there and wins from then on.
    Write("marks.json", R"({
      "extends": "marks-base.json",
      "routes": [ { "method": "POST", "path": "/pay", "match": { "body": { "Card": "good" } }, "sets": "paid",
                    "answer": { "body": "accepted" } },
                  { "method": "POST", "path": "/pay", "answer": { "body": "refused" } } ] })");
    std::string error;
    ASSERT_TRUE(Scenario::Load(folder / "marks.json", server, error)) << error;
    ASSERT_TRUE(server.Start());
    // The refused payment comes first to show that a request to /pay is not enough by itself: the
    // balance still reads "before". The last two reads show that the mark stays up after it has
    // been used once.
    EXPECT_EQ(Get("/balance").Text(), "before");
    EXPECT_EQ(Post("/pay", R"({"Card":"bad"})").Text(), "refused");
    EXPECT_EQ(Get("/balance").Text(), "before");
    EXPECT_EQ(Post("/pay", R"({"Card":"good"})").Text(), "accepted");
    EXPECT_EQ(Get("/balance").Text(), "raised");
    EXPECT_EQ(Get("/balance").Text(), "raised");
}

TEST_F(ScenarioBase, UnusableBasesAndPatchesAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::string scenario;
        std::string reason;  // part of the error
    };
    // Each scenario is saved as self.json, so the third one names itself as its base and ends at
    // the limit on nesting. An empty patch is refused too when there is no configuration to apply
    // it to. The last case looks for Id 7 where the base has only games 1 and 2.
    const Case cases[] = {
        {"missing base", R"({"extends": "nowhere.json"})", "cannot read"},
        {"base that is not a scenario", R"({"extends": "files/a.txt"})", "not a JSON object"},
        {"scenario that extends itself", R"({"extends": "self.json"})", "nested too deep"},
        {"bad route in the base's chain", R"({"extends": "bad.json"})", "route 0"},
        {"patch that no longer fits", R"({"extends": "base.json",
           "configPatch": [ { "op": "test", "path": "/Games/0/Id", "value": 7 } ]})", "configPatch"},
        {"patch without a document", R"({"configPatch": []})", "no configuration document"},
        {"element that no longer exists", R"({"extends": "base.json",
           "configPatch": [ { "op": "replace", "path": "/Games/Id=7/On", "value": true } ]})", "has Id=7"},
    };
    // Its base is fine but its own route has no path, so the error has to come up through the
    // scenario that extends it.
    Write("bad.json", R"({"extends": "base.json", "routes": [ { "answer": {} } ]})");
    for (const Case& c : cases) {
        Write("self.json", c.scenario);
        // A new server for each case, so nothing from one load can affect the next.
        HttpSandbox fresh;
        std::string error;
        EXPECT_FALSE(Scenario::Load(folder / "self.json", fresh, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
}  // namespace Sandbox

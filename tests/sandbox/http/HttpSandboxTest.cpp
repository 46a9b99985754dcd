// The sandbox HTTP server: scenario routes, the encrypted configuration endpoint, static files,
// refusal of bad scenarios, and the `sandbox` program driven by a scenario file.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/bundles/BundleArchive.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/ConfigEndpoint.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/http/StaticFiles.h"
#include "SandboxClient.h"

namespace Sandbox {
namespace {

namespace fs = std::filesystem;
using Platform::Http::Request;
using Platform::Http::RequestState;
using Platform::Http::Response;

// The key that both sides of the configuration tests share: endpoints encrypt under it and
// OpenPayload decrypts with it. Its 44 Base64 characters with one pad decode to 32 bytes, the
// length the refusal test below names in its expected error. The sample scenario run by the
// program test must use the same key, or its configuration would not open there.
const std::string kKey = "jsAQ7v5CxXwHpQbJ2FCVMg6cF/OCYaIMsATIVZHv8eA=";

using Testing::OpenPayload;

// Each test gets its own server and client from the base class. The server is not yet started, so
// a test adds its routes or loads its scenario, calls Start, and only then sends requests, which
// wait for their reply before returning.
class HttpSandboxTest : public Testing::SandboxClient {};

TEST_F(HttpSandboxTest, ScenarioRoutesMatchInOrderAndAnswerAsWritten) {
    // Routes are tried in the order written and the first that fits answers. A request with n=2
    // and q="a b" fits both /page routes, so the narrower one has to stand first. A body match
    // only asks for the fields it names: the extra Age and x in the third request below do not
    // spoil it.
    const std::string scenario = R"({
      "routes": [
        { "method": "GET", "path": "/page", "match": { "query": { "n": "2", "q": "a b" } },
          "answer": { "status": 202, "body": "second page" } },
        { "method": "GET", "path": "/page", "answer": { "body": "any page" } },
        { "method": "POST", "path": "/login", "match": { "body": { "User": { "Name": "an" } } },
          "answer": { "headers": [["Set-Cookie", "a=1"], ["Set-Cookie", "b=2"]], "body": { "c": 0, "d": [1, 2] } } },
        { "method": "POST", "path": "/login", "match": { "bodyContains": "captcha" },
          "answer": { "status": 200, "body": { "c": -1005 } } },
        { "method": "*", "path": "/files/*", "answer": { "status": 418, "headers": { "X-Tag": ["t1", "t2"] } } },
        { "path": "/slow", "answer": { "body": "late", "delay": 0.05 } }
      ]
    })";
    std::string error;
    ASSERT_TRUE(Scenario::LoadText(scenario, ".", server, error)) << error;
    ASSERT_TRUE(server.Start());

    // The second login falls past the body match because its name is "bo", and is caught by the
    // route looking for "captcha"; the third has neither and ends as 404. DELETE on /files/x/y
    // shows that "*" stands for any method and that the path's "*" spans more than one segment.
    struct Case {
        std::string method, target, body;
        long status;
        std::string answer;
    } cases[] = {
        {"GET", "/page?q=a+b&n=2", "", 202, "second page"},
        {"GET", "/page?n=3", "", 200, "any page"},
        {"POST", "/login", R"({"User":{"Name":"an","Age":3},"x":1})", 200, R"({"c":0,"d":[1,2]})"},
        {"POST", "/login", R"({"User":{"Name":"bo"},"captcha":"1"})", 200, R"({"c":-1005})"},
        {"POST", "/login", R"({"User":{"Name":"bo"}})", 404, ""},
        {"DELETE", "/files/x/y", "", 418, ""},
        {"GET", "/slow", "", 200, "late"},
    };
    // Requests go out one at a time, since Fetch waits for each reply. The server's log is
    // therefore in the order of the cases, which the indexes used after the loop rely on.
    for (const auto& c : cases) {
        Request req(c.method, server.BaseUrl() + c.target);
        req.body = c.body;
        Response r = Fetch(req);
        EXPECT_EQ(r.status, c.status) << c.method << " " << c.target << " " << c.body;
        // The text of a 404 is not compared, so the empty answer in that case is not an
        // expectation.
        if (c.status != 404) {
            EXPECT_EQ(r.Text(), c.answer) << c.target;
        }
        // Singles out the login route that sets cookies; the captcha route also answers 200 but
        // has no such headers. The two Set-Cookie entries must arrive as separate headers in their
        // written order, and a body written as a JSON object gets the JSON content type without
        // the scenario naming it.
        if (c.target == "/login" && c.status == 200 && c.answer.find("[1,2]") != std::string::npos) {
            EXPECT_EQ(r.GetHeaders("set-cookie"), (std::vector<std::string>{"a=1", "b=2"}));
            EXPECT_EQ(*r.GetHeader("content-type"), "application/json; charset=utf-8");
        }
        if (c.status == 418) {
            EXPECT_EQ(r.GetHeaders("x-tag"), (std::vector<std::string>{"t1", "t2"}));
        }
    }

    // The count equals all the cases, so a request that no route answered is recorded too.
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), std::size(cases));
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/page");
    // The recorded query is the raw text as sent, "+" included; QueryPairs does the decoding and
    // keeps the order of the request, not that of the route's match.
    EXPECT_EQ(seen[0].query, "q=a+b&n=2");
    EXPECT_EQ(seen[0].QueryPairs(), (std::vector<std::pair<std::string, std::string>>{{"q", "a b"}, {"n", "2"}}));
    EXPECT_EQ(seen[2].body, R"({"User":{"Name":"an","Age":3},"x":1})");
    EXPECT_EQ(seen[5].method, "DELETE");
    server.ClearRequests();
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpSandboxTest, ConfigEndpointServesTheDocumentEncryptedUnderTheChosenKey) {
    // The token holds a character outside ASCII, so the comparison also shows that its UTF-8 bytes
    // come through encryption unchanged.
    const std::string doc = R"({"Status":0,"Token":"tờ"})";
    std::string error;
    auto plain = ConfigEndpoint::Create(doc, kKey, false, error);
    auto quoted = ConfigEndpoint::Create(doc, kKey, true, error);
    ASSERT_TRUE(plain && quoted) << error;
    // The quoted endpoint gets a path of its own so that both forms can run on one server. It is
    // asked through a copy of the request carrying the endpoint's usual path; the query stays as
    // sent, and the s=2 in it is still needed.
    server.AddRoute("GET", "/quoted/api/config/get", [&](const SandboxRequest& r) {
        SandboxRequest inner = r;
        inner.path = ConfigEndpoint::kPath;
        return *quoted->Handle(inner);
    });
    server.AddHandler(plain);
    ASSERT_TRUE(server.Start());

    // The extra _t parameter makes no difference to the answer; s=2 is what the endpoint looks
    // for, as the two 404 checks further down show.
    Response a = Get("/api/config/get?s=2&_t=638000000000000000");
    Response b = Get("/api/config/get?s=2");
    ASSERT_EQ(a.status, 200);
    EXPECT_EQ(OpenPayload(a.Text(), kKey), doc);
    EXPECT_EQ(OpenPayload(b.Text(), kKey), doc);
    EXPECT_NE(a.Text(), b.Text());  // a fresh nonce each time
    // OpenPayload strips quotes before decoding, so a successful opening cannot tell the plain
    // form from the quoted one. The quotes have to be checked on the raw text.
    EXPECT_EQ(a.Text().find('"'), std::string::npos);
    // AES-GCM verifies a tag, so a key other than the right one gives no text at all instead of
    // garbled text, and OpenPayload returns an empty string.
    EXPECT_TRUE(OpenPayload(a.Text(), "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=").empty());

    Response q = Get("/quoted/api/config/get?s=2");
    // Checked first because front and back need a non-empty string, and a single quote character
    // would otherwise pass as both ends.
    ASSERT_GE(q.Text().size(), 2u);
    EXPECT_EQ(q.Text().front(), '"');
    EXPECT_EQ(q.Text().back(), '"');
    EXPECT_EQ(OpenPayload(q.Text(), kKey), doc);

    EXPECT_EQ(Get("/api/config/get?s=1").status, 404);
    EXPECT_EQ(Get("/api/config/get").status, 404);
    // A key is refused when the endpoint is created, not at the first request. "AAAA" is valid
    // Base64 but decodes to only 3 bytes.
    for (const char* bad : {"", "not base64!", "AAAA"}) EXPECT_FALSE(ConfigEndpoint::Create(doc, bad, false, error)) << bad;
}

TEST_F(HttpSandboxTest, ConfigEndpointWritesItsOwnAddressForTheMarker) {
    std::string error;
    // Create is not given the server, so the marker can only be filled in later, once the address
    // is known. Both uses must be replaced, the one followed by a path and the one standing alone.
    auto endpoint = ConfigEndpoint::Create(R"({"Url":"@SANDBOX@/api/x","Other":"@SANDBOX@"})", kKey, false, error);
    ASSERT_TRUE(endpoint) << error;
    server.AddHandler(endpoint);
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(OpenPayload(Get("/api/config/get?s=2").Text(), kKey),
              R"({"Url":")" + server.BaseUrl() + R"(/api/x","Other":")" + server.BaseUrl() + R"("})");
}

TEST_F(HttpSandboxTest, StaticFilesStayInsideTheirFolder) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder; the removal that follows clears what an earlier run may have left.
    fs::path root = fs::temp_directory_path() / ("portal-static-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "site" / "Android");
    std::ofstream(root / "site" / "Android" / "CRCOutput.json") << R"({"common":"00000000000000000000000000000001"})";
    // Lies beside the served folder, one level above what /b/ may reach. Its text is what the
    // refused requests are searched for.
    std::ofstream(root / "secret.txt") << "hidden-content";
    // The link's own path is inside the served folder and only its target is outside, so a check
    // on the path's text alone would let it through.
    fs::create_symlink(root / "secret.txt", root / "site" / "link.txt");
    server.AddHandler(std::make_shared<StaticFiles>("/b/", root / "site"));
    ASSERT_TRUE(server.Start());

    Response manifest = Get("/b/Android/CRCOutput.json?t=123");
    EXPECT_EQ(manifest.status, 200);
    EXPECT_EQ(*manifest.GetHeader("content-type"), "application/json");
    EXPECT_EQ(manifest.Text(), R"({"common":"00000000000000000000000000000001"})");
    // %2e is an encoded dot, so the second and third targets climb out only after decoding: from
    // Android up to site, then up to the folder with secret.txt. Folders are answered with 404 as
    // well, with no listing, and /secret.txt lies outside the prefix.
    for (const char* target : {"/b/../secret.txt", "/b/%2e%2e/secret.txt", "/b/Android/%2E%2E/../secret.txt",
                               "/b/link.txt", "/b/", "/b/Android", "/b/missing", "/secret.txt"}) {
        Response r = Get(target);
        EXPECT_EQ(r.status, 404) << target;
        EXPECT_EQ(r.Text().find("hidden-content"), std::string::npos) << target;
    }
    fs::remove_all(root);
}

TEST_F(HttpSandboxTest, UnusableScenariosAreRefusedWholeWithTheReason) {
    // Each case pairs a scenario with a piece of the expected error. Routes are counted from zero:
    // in the third case /a is fine and the entry without a path is "route 1". The header case
    // would put a second header line into the answer if its line break were accepted.
    struct Case {
        const char* scenario;
        const char* where;
    } cases[] = {
        {"not json", "JSON"},
        {R"({"routes": {}})", "routes"},
        {R"({"routes": [{"path": "/a", "answer": {}}, {"answer": {}}]})", "route 1"},
        {R"({"routes": [{"path": "/a", "answer": {"status": "200"}}]})", "status"},
        {R"({"routes": [{"path": "/a", "answer": {"headers": {"X": "a\r\nB: c"}}}]})", "line break"},
        {R"({"routes": [{"path": "/a", "answer": {"bodyFile": "no/such/file"}}]})", "cannot read"},
        {R"({"config": {"key": "AAAA", "document": {}}})", "32 bytes"},
        {R"({"config": {"key": "jsAQ7v5CxXwHpQbJ2FCVMg6cF/OCYaIMsATIVZHv8eA="}})", "document"},
        {R"({"static": [{"prefix": "/b/", "dir": "no-such-folder"}]})", "no folder"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Scenario::LoadText(c.scenario, fs::temp_directory_path(), server, error)) << c.scenario;
        EXPECT_NE(error.find(c.where), std::string::npos) << c.scenario << " -> " << error;
    }
    // All the cases were loaded into this one server, and several of them hold a route for /a. A
    // 404 here shows that even the valid first route of a refused scenario was not kept.
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(Get("/a").status, 404);  // nothing of the refused files was added
}

TEST_F(HttpSandboxTest, HandlerFailuresAndOversizedBodiesAreAnsweredNotFatal) {
    // The return type is spelled out because the body only throws; left to deduction it would be
    // void.
    server.AddRoute("GET", "/boom", [](auto&) -> SandboxAnswer { throw std::runtime_error("kaput"); });
    server.AddRoute("POST", "/sink", [](auto&) { return SandboxAnswer::Text(200, "ok"); });
    ASSERT_TRUE(server.Start());
    Response boom = Get("/boom");
    EXPECT_EQ(boom.status, 500);
    EXPECT_NE(boom.Text().find("kaput"), std::string::npos);
    // One byte over the limit is enough for 413. The small request after it shows that the server
    // goes on serving.
    EXPECT_EQ(Post("/sink", std::string(HttpSandbox::kMaxRequestBody + 1, 'x')).status, 413);
    EXPECT_EQ(Post("/sink", "small").status, 200);
}

// The program: started with the sample scenario, it reports its port and serves until SIGTERM.
TEST_F(HttpSandboxTest, ProgramRunsAScenarioFileUntilTerminated) {
    const std::string program = std::string(PORTAL_BINARY_DIR) + "/sandbox/http/sandbox";
    const std::string scenario = std::string(PORTAL_SOURCE_DIR) + "/sandbox/scenarios/http-basic.json";
    const fs::path portFile = fs::temp_directory_path() / ("portal-sandbox-port-" + std::to_string(::getpid()));
    // A port file left from before would let the wait below pick up an old port.
    fs::remove(portFile);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child does nothing but become the program. If execl fails it must leave through _exit,
    // which skips the exit handlers copied from the parent and keeps the child from running on
    // into the rest of the test.
    if (child == 0) {
        ::execl(program.c_str(), program.c_str(), "--scenario", scenario.c_str(), "--port-file", portFile.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int port = 0;
    // The file may be absent or half written while the program starts. Parsing without exceptions
    // turns both into a discarded document, and the wait simply tries again until a port above
    // zero is there.
    ASSERT_TRUE(RunUntilReal([&] {
        std::ifstream in(portFile);
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_discarded() && doc.is_object() && doc.contains("http")) port = doc["http"].get<int>();
        return port > 0;
    }));
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    EXPECT_EQ(Fetch(Request::Get(base + "/api/ping")).Text(), "pong");
    Response login = Fetch(Request::Post(base + "/api/Account/Login", R"({"UserName":"tester","Password":"x"})"));
    EXPECT_EQ(nlohmann::json::parse(login.Text())["m"], "sandbox-token");
    EXPECT_EQ(*login.GetHeader("set-cookie"), "sid=sandbox-session; path=/");
    Response other = Fetch(Request::Post(base + "/api/Account/Login", R"({"UserName":"nobody"})"));
    EXPECT_EQ(nlohmann::json::parse(other.Text())["c"], -2);
    Response config = Fetch(Request::Get(base + "/api/config/get?s=2"));
    EXPECT_EQ(nlohmann::json::parse(OpenPayload(config.Text(), kKey), nullptr, false)["Status"], 0);
    Response manifest = Fetch(Request::Get(base + "/bundles/1.0.0/Android/CRCOutput.json?t=42"));
    EXPECT_EQ(manifest.status, 200);
    Response common = Fetch(Request::Get(base + "/bundles/1.0.0/Android/common"));
    std::string error;
    auto bundle = Platform::BundleArchive::Decode(common.body, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->name, "common");

    ::kill(child, SIGTERM);
    int status = 0;
    // waitpid collects the child and its status. A normal exit with 0 means that the program
    // handled SIGTERM itself; dying from the signal would make WIFEXITED false.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fs::remove(portFile);
}

}  // namespace
// Stop ends the server with clients still connected and others connecting as it stops: a
// connection accepted just before the listener closed must not keep the server's thread running
// (a test's tear-down then waited for good).
TEST(HttpSandboxStop, ReturnsWhileClientsAreConnectingAndStayConnected) {
    // Whether a connection lands just as the listener closes is a matter of timing, so the race is
    // run 40 times, each with a new server.
    for (int round = 0; round < 40; ++round) {
        HttpSandbox server;
        ASSERT_TRUE(server.Start(0));
        // Filled by the connecting thread without a lock, so it may be read only after that thread
        // has been joined.
        std::vector<int> clients;
        std::atomic<bool> stopping = false;
        std::atomic<size_t> count = 0;
        std::thread connecting([&] {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(server.Port());
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // Attempts 0 to 8 are made even after stopping is set, unless a connect fails. Stop
            // begins once four clients are counted, so more connections keep arriving while it
            // runs.
            for (int i = 0; i < 64 && !(stopping && i > 8); ++i) {
                const int fd = socket(AF_INET, SOCK_STREAM, 0);
                if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                    close(fd);
                    break;  // the listener has closed
                }
                clients.push_back(fd);
                ++count;
            }
        });
        while (count < 4) std::this_thread::yield();
        stopping = true;
        // Stop runs on its own thread so that the wait for it can have a limit. Without
        // launch::async the call could be deferred, and wait_for would never report it ready.
        auto stopped = std::async(std::launch::async, [&] { server.Stop(); });
        const bool returned = stopped.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        connecting.join();
        const size_t connected = clients.size();
        for (int fd : clients) close(fd);  // lets a Stop that hung return
        stopped.wait();
        // Asserted only after the thread is joined, the sockets are closed and Stop has returned:
        // a failed ASSERT leaves the function at once, and destroying a thread not yet joined
        // would end the whole test program.
        ASSERT_TRUE(returned) << "round " << round << ": Stop had not returned after 20 s with " << connected
                              << " clients connected";
    }
}

}  // namespace Sandbox

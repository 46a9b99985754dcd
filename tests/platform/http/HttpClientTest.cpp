// The HTTP client against the sandbox server on loopback: round trips, big bodies, progress,
// time-outs on the manual clock, refused connections, aborts and failing handlers.
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/http/Form.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/EngineTest.h"

namespace Platform::Http {
namespace {

using Sandbox::SandboxAnswer;
using Sandbox::SandboxRequest;

// A TCP port on loopback that accepts connections into its backlog but never reads or answers:
// a TLS handshake to it never completes.
class SilentListener {
public:
    // The zeroed address leaves sin_port at 0, so the kernel picks a free port, which is read back
    // below. The kernel finishes TCP connects into the backlog by itself, so a client gets
    // connected although accept() is never called.
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        // getsockname() reads this as the size of the buffer and writes back the size used, so it
        // must be set before the call.
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    uint16_t Port() const { return port_; }

private:
    int fd_;
    uint16_t port_;
};

// A loopback port that nothing listens on.
uint16_t ClosedPort() {
    // Borrows a listener just to have the kernel choose a port. The number is copied out before
    // the destructor closes the socket, after which a connect to it is refused.
    SilentListener l;
    return l.Port();  // closed again when `l` goes
}

// Gives each test its own sandbox server and a client bound to the test's engine. Tests that need
// real socket traffic wait with RunUntilReal; the time-out tests move engine time with RunFor and
// RunUntil, so a 60 s limit need not take 60 real seconds.
class HttpClientTest : public Testing::EngineTest {
protected:
    // EXPECT is used because googletest's ASSERT macros return from the function, which a
    // constructor does not allow.
    HttpClientTest() {
        EXPECT_TRUE(server.Start());
        client = std::make_unique<HttpClient>(engine);
    }
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
    // "/silent" takes the request and never answers.
    void AddSilentRoute() {
        server.AddRoute("GET", "/silent", [](auto&) {
            SandboxAnswer a;
            a.neverAnswer = true;
            return a;
        });
    }
    // Sends and runs frames until the completion ran.
    Response Fetch(Request request) {
        // The handler fills this local by reference while frames run. If no completion comes, the
        // wait is reported as a failure and a default Response is returned, so the caller's own
        // checks go on without reading an empty optional.
        std::optional<Response> got;
        client->Send(std::move(request), [&](const Response& r) { got = r; });
        EXPECT_TRUE(RunUntilReal([&] { return got.has_value(); }));
        return got.value_or(Response{});
    }

    Sandbox::HttpSandbox server;
    // Declared after the server and so destroyed before it: open transfers end while the server
    // still exists.
    std::unique_ptr<HttpClient> client;
};

TEST_F(HttpClientTest, RoundTripCarriesEverythingBothWays) {
    // The route is matched on the path alone; the query string sent below is parsed apart from it
    // and read with QueryValue.
    server.AddRoute("POST", "/echo", [](const SandboxRequest& r) {
        SandboxAnswer a = SandboxAnswer::Text(201, "got " + r.body);
        a.headers.emplace_back("Set-Cookie", "sid=abc; path=/");
        a.headers.emplace_back("Set-Cookie", "second=1");
        a.headers.emplace_back("X-Mixed-Case", "Value Kept");
        return a;
    });
    // Recorded inside the handler, because once the wait returns the frame that ran it may be
    // over. It proves that completions are delivered as part of an engine frame.
    bool ranInFrame = false;
    std::optional<Response> got;
    Request req = Request::Post(Url("/echo?a=1&b=%C3%A1"), "{\"x\":1}");
    req.AddHeader("Content-type", "application/json").AddHeader("Client-Version", "1.2.3").AddHeader("X-Empty", "");
    // Cookie values go out as given, with no escaping: the "; " inside the first value and the "="
    // inside the second reappear unchanged in the Cookie header checked below.
    req.AddCookie("sid", "abc; path=/").AddCookie("k", "v=w");
    client->Send(req, [&](const Response& r) {
        ranInFrame = engine.InFrame();
        got = r;
    });
    ASSERT_TRUE(RunUntilReal([&] { return got.has_value(); }));
    EXPECT_TRUE(ranInFrame);

    EXPECT_EQ(got->state, RequestState::Finished);
    EXPECT_STREQ(StateName(got->state), "Finished");
    EXPECT_EQ(got->status, 201);
    EXPECT_EQ(got->Text(), "got {\"x\":1}");
    // Repeated headers stay separate and in order. Lookup ignores case, since the stored names are
    // lower case while this one is not.
    EXPECT_EQ(got->GetHeaders("Set-Cookie"), (std::vector<std::string>{"sid=abc; path=/", "second=1"}));
    // A missing header gives a null pointer, so this must be an ASSERT to stop the test before the
    // next line dereferences it.
    ASSERT_NE(got->GetHeader("x-mixed-case"), nullptr);
    EXPECT_EQ(*got->GetHeader("x-mixed-case"), "Value Kept");
    for (const auto& h : got->headers)
        for (char c : h.name) EXPECT_FALSE(c >= 'A' && c <= 'Z') << h.name;

    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/echo");
    // The %C3%A1 in the URL is the two-byte UTF-8 form of one letter, and the server's view has it
    // decoded.
    EXPECT_EQ(seen[0].QueryValue("b"), "\xC3\xA1");
    EXPECT_EQ(seen[0].body, "{\"x\":1}");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(seen[0].Header("Client-Version"), "1.2.3");
    EXPECT_TRUE(seen[0].HasHeader("X-Empty"));
    // An Expect header would ask the server for an interim "100 Continue" before the body is sent,
    // which costs an extra wait.
    EXPECT_FALSE(seen[0].HasHeader("Expect"));
    EXPECT_EQ(seen[0].Header("Cookie"), "sid=abc; path=/; k=v=w");
    // Headers go out in the order given.
    std::vector<std::string> order;
    // The names are compared exactly as they were sent, "Content-type" with its small t included,
    // and headers added by the client itself are skipped.
    for (auto& [n, v] : seen[0].headers)
        if (n == "Content-type" || n == "Client-Version" || n == "X-Empty") order.push_back(n);
    EXPECT_EQ(order, (std::vector<std::string>{"Content-type", "Client-Version", "X-Empty"}));

    // An error status is still a finished request; an empty body too.
    Response missing = Fetch(Request::Get(Url("/nothing-here")));
    EXPECT_EQ(missing.state, RequestState::Finished);
    EXPECT_EQ(missing.status, 404);
    server.AddRoute("GET", "/empty", [](auto&) { return SandboxAnswer::Text(200, ""); });
    Response empty = Fetch(Request::Get(Url("/empty")));
    EXPECT_EQ(empty.state, RequestState::Finished);
    EXPECT_EQ(empty.status, 200);
    EXPECT_TRUE(empty.body.empty());

    // Redirects are followed; only the final answer's headers are kept.
    server.AddRoute("GET", "/moved", [](auto&) {
        SandboxAnswer a = SandboxAnswer::Text(302, "");
        // A relative Location, which the client has to resolve against the address it asked; it
        // leads to the /empty route above.
        a.headers.emplace_back("Location", "/empty");
        a.headers.emplace_back("X-Hop", "1");
        return a;
    });
    Response moved = Fetch(Request::Get(Url("/moved")));
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(moved.GetHeader("x-hop"), nullptr);
    EXPECT_EQ(moved.GetHeader("location"), nullptr);
}

TEST_F(HttpClientTest, FormPostIsUrlEncodedInFieldOrder) {
    Form form;
    form.AddField("user name", "Nguyễn Văn A");
    form.AddField("pass", "a&b=c+d%/~*._-");
    form.AddField("empty", "");
    // Spaces become "+", and other bytes outside the unreserved set become %XX one by one, so a
    // single accented letter can give three escapes (%E1%BB%85). "*", ".", "_" and "-" stay, "~"
    // does not, and an empty field keeps its "name=".
    const std::string expected = "user+name=Nguy%E1%BB%85n+V%C4%83n+A&pass=a%26b%3Dc%2Bd%25%2F%7E*._-&empty=";
    EXPECT_EQ(form.Encode(), expected);

    server.AddRoute("POST", "/form", [](auto&) { return SandboxAnswer::Text(200, "ok"); });
    Response r = Fetch(Request::PostForm(Url("/form"), form));
    EXPECT_EQ(r.state, RequestState::Finished);
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].body, expected);
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, SeveralMegabytesArriveWholeWithProgress) {
    // 6 MiB and 7 bytes, 6291463 in all, so the length is no round multiple of a buffer size and a
    // lost tail would show.
    std::string big(6 * 1024 * 1024 + 7, '\0');
    // Start value of a xorshift generator: fixed, so the bytes are the same on every run, and
    // non-zero, because xorshift never leaves zero.
    uint32_t x = 2463534242u;
    for (auto& c : big) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        c = static_cast<char>(x);
    }
    server.AddRoute("GET", "/big", [&](auto&) {
        SandboxAnswer a;
        a.headers.emplace_back("Content-Type", "application/octet-stream");
        a.body = big;
        return a;
    });
    // Sent without a handler: the returned transfer is polled instead, and it holds the response
    // once done.
    auto t = client->Send(Request::Get(Url("/big")));
    std::vector<float> progress;
    // The condition doubles as a sampler, noting the progress before each check for the end.
    ASSERT_TRUE(RunUntilReal([&] {
        progress.push_back(t->Progress());
        return t->IsDone();
    }));
    const Response& r = t->GetResponse();
    ASSERT_EQ(r.state, RequestState::Finished) << r.error;
    EXPECT_EQ(r.body.size(), big.size());
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print megabytes of binary data on a
    // mismatch.
    EXPECT_TRUE(r.body == big);
    EXPECT_EQ(t->ExpectedBytes(), static_cast<int64_t>(big.size()));
    EXPECT_EQ(t->Progress(), 1.0f);
    // Progress may stand still between two samples but must never go back.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1], progress[i]);
    // Bytes that are not UTF-8 are kept as they are; the text view repairs them.
    EXPECT_EQ(r.Text().find('\xFF'), std::string::npos);

    // An answer beyond the client's limit ends "Error" instead of filling memory.
    auto options = client->GetOptions();
    options.maxBodyBytes = 1024 * 1024;
    client->SetOptions(options);
    Response capped = Fetch(Request::Get(Url("/big")));
    EXPECT_EQ(capped.state, RequestState::Error);
    EXPECT_NE(capped.error.find("larger than"), std::string::npos) << capped.error;
    // A request's own cap overrides the client's, both ways.
    Request roomy = Request::Get(Url("/big"));
    // 16 MiB is above both the body and the client's 1 MiB limit, so this succeeds only if the
    // request's cap wins.
    roomy.maxBodyBytes = 16 * 1024 * 1024;
    EXPECT_EQ(Fetch(roomy).state, RequestState::Finished);
    Request tight = Request::Get(Url("/big"));
    tight.maxBodyBytes = 1000;
    Response small = Fetch(tight);
    EXPECT_EQ(small.state, RequestState::Error);
    EXPECT_NE(small.error.find("larger than 1000 bytes"), std::string::npos) << small.error;
    // What arrived before the cut may be kept, but never more than the cap.
    EXPECT_LE(small.body.size(), 1000u);
}

TEST_F(HttpClientTest, ServerThatNeverAnswersEndsTimedOutOnTheEngineClock) {
    AddSilentRoute();
    std::optional<Response> got;
    client->Send(Request::Get(Url("/silent")), [&](const Response& r) { got = r; });
    // Waits in real time until the server holds the request, so the clock jump below tests the
    // wait for an answer and not the connecting.
    ASSERT_TRUE(RunUntilReal([&] { return server.RequestCount() == 1; }));
    const double asked = engine.RealtimeSinceStartup();
    RunFor(55);  // well inside the default 60 s
    EXPECT_FALSE(got.has_value());
    // 55 s have passed, and 10 more reach 65, so the 60 s limit must fall inside this wait.
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }, 10));
    EXPECT_EQ(got->state, RequestState::TimedOut);
    EXPECT_STREQ(StateName(got->state), "TimedOut");
    // The tolerance covers the frame step and the short time between sending the request and its
    // arrival at the server.
    EXPECT_NEAR(engine.RealtimeSinceStartup() - asked, 60, 0.2);
    EXPECT_EQ(client->InFlight(), 0u);
}

TEST_F(HttpClientTest, HandshakeThatNeverCompletesEndsConnectionTimedOut) {
    SilentListener silent;
    // The https scheme matters here: the TCP connect succeeds through the backlog, and it is the
    // TLS handshake that hangs. The connect time-out has to cover that part too.
    Request req = Request::Get("https://127.0.0.1:" + std::to_string(silent.Port()) + "/");
    req.connectTimeout = 3;
    std::optional<Response> got;
    client->Send(req, [&](const Response& r) { got = r; });
    // Stops just short of the 3 s limit; the next wait runs to 3.9 s and so crosses it.
    RunFor(2.9);
    EXPECT_FALSE(got.has_value());
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }, 1));
    EXPECT_EQ(got->state, RequestState::ConnectionTimedOut);
}

TEST_F(HttpClientTest, RefusedConnectionAndUnsafeRequestsEndError) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    struct Case {
        const char* what;
        Request request;
    };
    // The first case meets a closed port. The others must be turned down by the client itself: a
    // line break in a header value, for one, would start a second header on the wire.
    std::vector<Case> cases = {
        {"refused", Request::Get(refused)},
        {"header with a line break", Request::Get(Url("/")).AddHeader("X-A", "1\r\nX-Injected: 2")},
        {"header name with a colon", Request::Get(Url("/")).AddHeader("X:A", "1")},
        {"cookie name with a semicolon", Request::Get(Url("/")).AddCookie("a;b", "1")},
        {"cookie value with a line break", Request::Get(Url("/")).AddCookie("a", "1\nb")},
        {"file address", Request::Get("file:///etc/passwd")},
        {"relative address", Request::Get("127.0.0.1/")},
        {"bad method", Request("GET /x HTTP/1.1\r\n", Url("/"))},
    };
    for (auto& c : cases) {
        Response r = Fetch(c.request);
        EXPECT_EQ(r.state, RequestState::Error) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        // Status 0 means that no HTTP answer was received, unlike the 404 above, which counts as
        // finished.
        EXPECT_EQ(r.status, 0) << c.what;
    }
    // Several cases point at the running server, so a count of zero shows they were stopped before
    // a request reached it.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpClientTest, AbortReportsAbortedAndDisposeReportsNothing) {
    AddSilentRoute();
    std::vector<RequestState> calls;
    // Both handlers write to the same list, so a single Aborted entry at the end tells that the
    // disposed transfer stayed silent.
    auto aborted = client->Send(Request::Get(Url("/silent")), [&](const Response& r) { calls.push_back(r.state); });
    auto disposed = client->Send(Request::Get(Url("/silent")), [&](const Response& r) { calls.push_back(r.state); });
    ASSERT_TRUE(RunUntilReal([&] { return server.RequestCount() == 2; }));
    aborted->Abort();
    disposed->Dispose();
    EXPECT_TRUE(calls.empty());  // the completion waits for the next frame
    EXPECT_TRUE(disposed->IsDone());
    Step();
    EXPECT_EQ(calls, std::vector<RequestState>{RequestState::Aborted});
    EXPECT_TRUE(aborted->IsDone());
    // Twice the default time-out, to show that neither transfer reports again when its limit would
    // have passed.
    RunFor(120);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(client->InFlight(), 0u);
}

TEST_F(HttpClientTest, ManyInFlightFinishIndependentlyAndAThrowingHandlerHurtsNoOther) {
    server.AddRoute("GET", "/n", [](const SandboxRequest& r) {
        SandboxAnswer a = SandboxAnswer::Text(200, r.QueryValue("i"));
        // Later requests answer sooner, so completions come out of order.
        a.delaySeconds = (40 - std::stoi(r.QueryValue("i"))) * 0.002;
        return a;
    });
    LogCapture log;
    const int n = 40;
    std::vector<std::string> bodies(n);
    int done = 0;
    // The index is captured by value because each handler runs long after its loop turn;
    // everything else is shared by reference.
    for (int i = 0; i < n; ++i)
        client->Send(Request::Get(Url("/n?i=" + std::to_string(i))), [&, i](const Response& r) {
            bodies[i] = r.Text();
            // Counted before the throw, otherwise the failing handlers would keep the total below
            // 40 and the wait would never end well.
            ++done;
            if (i % 10 == 3) throw std::runtime_error("handler " + std::to_string(i) + " broke");
        });
    // No frame has run since the sends, so no completion can have lowered the count yet.
    EXPECT_EQ(client->InFlight(), static_cast<size_t>(n));
    ASSERT_TRUE(RunUntilReal([&] { return done == n; }));
    for (int i = 0; i < n; ++i) EXPECT_EQ(bodies[i], std::to_string(i));
    EXPECT_TRUE(log.Contains("HTTP completion handler failed: handler 13 broke"));
    // The handlers of 3, 13, 23 and 33 throw, which makes four logged errors.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
}

// Probes by opening a connection and closing it at once. The TLS tests poll this until the openssl
// process has begun to listen.
bool CanConnect(uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// The openssl tool's TLS test server on loopback with a self-signed certificate for 127.0.0.1.
// Plain, it answers every request with a page; in file mode ("-HTTP") it sends the named file of
// its folder as the whole answer, headers included.
class OpensslServer {
public:
    explicit OpensslServer(const std::vector<std::pair<std::string, std::string>>& files = {}) {
        namespace fs = std::filesystem;
        // The process id separates test runs going on side by side, and the counter separates
        // servers made within one run.
        dir_ = fs::temp_directory_path() / ("portal-tls-" + std::to_string(::getpid()) + "-" + std::to_string(++made_));
        fs::create_directories(dir_);
        cert_ = (dir_ / "cert.pem").string();
        const std::string key = (dir_ / "key.pem").string();
        // "-nodes" leaves the key without a passphrase, so the server can start unattended. The
        // subjectAltName entry is what clients match against an IP address in the URL.
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                                 "-addext subjectAltName=IP:127.0.0.1 -keyout '" + key + "' -out '" + cert_ +
                                 "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl cannot make a certificate");
        for (const auto& [name, text] : files) std::ofstream(dir_ / name, std::ios::binary) << text;
        port_ = ClosedPort();
        // Built before the fork, as are the paths, so the child has little to do but change folder
        // and exec.
        const std::string accept = "127.0.0.1:" + std::to_string(port_);
        child_ = ::fork();
        if (child_ == 0) {
            // File mode looks up names relative to the working folder. The child leaves with
            // _exit, which skips the parent's exit handlers and does not flush its copied output
            // buffers a second time.
            if (::chdir(dir_.c_str()) != 0) ::_exit(126);
            ::execlp("openssl", "openssl", "s_server", "-quiet", files.empty() ? "-www" : "-HTTP", "-accept",
                     accept.c_str(), "-cert", cert_.c_str(), "-key", key.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~OpensslServer() {
        // The guard matters because kill() with -1 would signal every process the user may signal.
        // The child is reaped before its folder is removed.
        if (child_ > 0) {
            ::kill(child_, SIGTERM);
            ::waitpid(child_, nullptr, 0);
        }
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Tells just that the fork worked. The exec may still fail, and the port may not be open yet,
    // so callers also wait with CanConnect.
    bool Started() const { return child_ > 0; }
    uint16_t Port() const { return port_; }
    std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }
    const std::string& CertFile() const { return cert_; }

private:
    static inline int made_ = 0;
    std::filesystem::path dir_;
    std::string cert_;
    uint16_t port_ = 0;
    pid_t child_ = -1;
};

// Refused by default, trusted once its certificate is added as the test CA.
TEST_F(HttpClientTest, TlsCertificatesAreVerified) {
    OpensslServer tls;
    ASSERT_TRUE(tls.Started());
    ASSERT_TRUE(RunUntilReal([&] { return CanConnect(tls.Port()); }));
    const std::string url = tls.BaseUrl() + "/";

    // The fixture's client has no test CA, so a self-signed certificate has no issuer it could
    // accept.
    Response refused = Fetch(Request::Get(url));
    EXPECT_EQ(refused.state, RequestState::Error);
    EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;

    HttpClient::Options options;
    options.testCaFile = tls.CertFile();
    // The new client is built first, then the assignment destroys the old one.
    client = std::make_unique<HttpClient>(engine, options);
    Response trusted = Fetch(Request::Get(url));
    EXPECT_EQ(trusted.state, RequestState::Finished) << trusted.error;
    EXPECT_EQ(trusted.status, 200);
}

TEST_F(HttpClientTest, RedirectsCarryCookiesAndTheTokenOnlyWithinTheirOrigin) {
    server.AddRoute("GET", "/landing", [](auto&) { return SandboxAnswer::Text(200, "landed"); });
    auto redirect = [](std::string to) {
        // The target is captured by value, since the route is called long after the string passed
        // in is gone.
        return [to](auto&) {
            SandboxAnswer a = SandboxAnswer::Text(302, "");
            a.headers.emplace_back("Location", to);
            return a;
        };
    };
    const std::string port = std::to_string(server.Port());
    server.AddRoute("GET", "/to-same", redirect("/landing"));
    // Both names reach the same server on the same port, but the host text differs, and that alone
    // makes it another origin.
    server.AddRoute("GET", "/to-other-host", redirect("http://localhost:" + port + "/landing"));
    // The file is sent as the whole answer, so it has to spell out the status line, the headers
    // and the closing blank line itself.
    OpensslServer tls({{"to-plain", "HTTP/1.0 302 Found\r\nLocation: http://127.0.0.1:" + port +
                                        "/landing\r\nContent-Length: 0\r\n\r\n"}});
    ASSERT_TRUE(tls.Started());
    ASSERT_TRUE(RunUntilReal([&] { return CanConnect(tls.Port()); }));
    HttpClient::Options options;
    options.testCaFile = tls.CertFile();
    client = std::make_unique<HttpClient>(engine, options);

    struct Case {
        const char* label;
        std::string url;
        bool credentials;
    } cases[] = {
        {"same origin", Url("/to-same"), true},
        {"another host", Url("/to-other-host"), false},
        {"from https to http", tls.BaseUrl() + "/to-plain", false},
    };
    for (const auto& c : cases) {
        // Drops the landing request of the case before, which would otherwise satisfy the search
        // below.
        server.ClearRequests();
        Request req = Request::Get(c.url);
        req.AddHeader("Authorization", "Bearer secret-token").AddCookie("SessionId", "s3cret");
        Response r = Fetch(req);
        EXPECT_EQ(r.Text(), "landed") << c.label << ": " << r.error;
        std::optional<SandboxRequest> landing;
        // The server also logs the first hop of its own redirects, so the request that reached
        // /landing is picked out by path.
        for (auto& seen : server.Requests())
            if (seen.path == "/landing") landing = seen;
        ASSERT_TRUE(landing) << c.label;
        // The redirect is still followed in each case; across origins the credentials are left
        // off, which reads as an empty header.
        EXPECT_EQ(landing->Header("Cookie"), c.credentials ? "SessionId=s3cret" : "") << c.label;
        EXPECT_EQ(landing->Header("Authorization"), c.credentials ? "Bearer secret-token" : "") << c.label;
    }
}

// Carries no behaviour: coroutines are started on a component, and this is the host for one.
class Fetcher : public Component {};

TEST_F(HttpClientTest, ARoutineAwaitsItsRequest) {
    server.AddRoute("GET", "/hello", [](auto&) { return SandboxAnswer::Text(200, "hi"); });
    auto* host = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    std::string text;
    RequestState state = RequestState::InProgress;
    // A coroutine lambda's captures live in the lambda object, not in the coroutine's frame, so
    // "body" must outlive the routine. As a local of the test it does.
    auto body = [&]() -> Routine {
        auto t = client->Send(Request::Get(Url("/hello")));
        const Response& r = co_await t->Wait();
        state = r.state;
        text = r.Text();
    };
    host->StartCoroutine(body());
    // Waits on the text, so a request that failed with an empty body would fail here and not at
    // the state check.
    ASSERT_TRUE(RunUntilReal([&] { return !text.empty(); }));
    EXPECT_EQ(state, RequestState::Finished);
    EXPECT_EQ(text, "hi");
}

TEST_F(HttpClientTest, ClosingTheClientEndsTransfersWithoutCompletions) {
    AddSilentRoute();
    bool called = false;
    auto t = client->Send(Request::Get(Url("/silent")), [&](const Response&) { called = true; });
    // Makes sure the transfer is really under way at the server when the client is destroyed.
    ASSERT_TRUE(RunUntilReal([&] { return server.RequestCount() == 1; }));
    client.reset();
    // One more frame, in which a completion still queued would have run.
    Step();
    EXPECT_FALSE(called);
    // The transfer handle stays usable after its client is gone and already shows its final state.
    EXPECT_TRUE(t->IsDone());
    EXPECT_EQ(t->State(), RequestState::Aborted);
    t->Abort();  // harmless once the client is gone
}

}  // namespace
}  // namespace Platform::Http

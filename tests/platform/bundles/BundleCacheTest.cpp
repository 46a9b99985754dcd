// The bundle cache against the sandbox's static file server: download then cache, joined loads,
// atomic writes, refused downloads, expiry on an injected wall clock, and the load observer.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleCache.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/StaticFiles.h"
#include "platform/engine/core/Log.h"
#include "support/EngineTest.h"
#include "support/PermissionChecks.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Sandbox::SandboxAnswer;

// Seconds, the unit of the injected wall clock and of the expiration delay.
constexpr int64_t kDay = 24 * 3600;

// Makes an empty temporary folder for the running test. The process id separates parallel runs,
// and the counter separates the two folders one fixture asks for. Removing the path first clears
// what an earlier process with the same id may have left. current_test_info() is null outside a
// running test, so call this from a fixture or a test body.
fs::path FreshFolder(const std::string& what) {
    static std::atomic<int> n{0};
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path p = fs::temp_directory_path() / ("portal-" + what + "-" + std::to_string(::getpid()) + "-" +
                                              std::to_string(n++) + "-" + info->name());
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// Replaces the whole file, so shorter content leaves no old tail. The stream closes on return, so
// the bytes can be read by the server or the cache right after the call.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Encodes a bundle with one scene and one text resource. The resource path is fixed, which lets
// the tests look up "Texts/hello" in whatever bundle they build.
std::string BundleBytes(const std::string& name, const std::string& scene, const std::string& text) {
    BundleContents c;
    c.name = name;
    c.scenes = {scene};
    c.resources = {{"Texts/hello", "text", text}};
    return BundleArchive::Encode(c);
}

// Turns the callbacks into strings so that a test can compare their order and number in one check.
// The " all" suffix keeps the flag given to Unload.
struct RecordingObserver : AssetBundle::LoadObserver {
    std::vector<std::string> events;
    void OnBundleLoaded(const AssetBundle& b) override { events.push_back("load " + b.Name()); }
    void OnBundleUnloaded(const AssetBundle& b, bool all) override {
        events.push_back("unload " + b.Name() + (all ? " all" : ""));
    }
};

// Runs a real cache and HTTP client against a local server that hands out serverDir under /b/. The
// list of loaded bundles and the observer are static in AssetBundle, so they outlive a fixture and
// have to be reset by the destructor.
class BundleCacheTest : public Testing::EngineTest {
protected:
    BundleCacheTest() : serverDir(FreshFolder("server")), cacheDir(FreshFolder("cache")) {
        server.AddHandler(std::make_shared<Sandbox::StaticFiles>("/b/", serverDir));
        EXPECT_TRUE(server.Start());
        WriteFile(serverDir / "tienlen", BundleBytes("tienlen", "TienLenScene", "xin chào"));
        cache = MakeCache();
    }
    ~BundleCacheTest() override {
        AssetBundle::SetLoadObserver(nullptr);  // observers are locals of the tests
        // A bundle left in the static list would reach the next test, where checks for an empty
        // list or a free bundle name would fail.
        AssetBundle::UnloadAll(false);
        // The cache goes before its folder is deleted, so it never works on a removed folder.
        cache.reset();
        fs::remove_all(serverDir);
        fs::remove_all(cacheDir);
    }
    // Opens a cache on the same folder each time, so a second call sees the files of the first, as
    // a new process would. The clock and the delay are set before Open because opening already
    // removes expired versions.
    std::unique_ptr<BundleCache> MakeCache() {
        auto c = std::make_unique<BundleCache>(engine, http, cacheDir);
        // Captures the fixture, not the value, so a test that moves wallClock moves the time for a
        // cache that is already open.
        c->SetWallClock([this] { return wallClock; });
        c->SetExpirationDelay(14 * kDay);
        EXPECT_TRUE(c->Open());
        return c;
    }
    std::string Url(const std::string& name) const { return server.BaseUrl() + "/b/" + name; }
    // Returns the request once it is done, whether it succeeded or failed; callers must check
    // Succeeded() before they use Bundle().
    std::shared_ptr<BundleRequest> LoadAndWait(const std::string& url, const Hash128& v) {
        auto r = cache->LoadFromCacheOrDownload(url, v);
        EXPECT_TRUE(RunUntilReal([&] { return r->IsDone(); }));
        return r;
    }
    // Counts only paths under /b/, each match adding 1 through the bool. Requests to the extra
    // routes /slow/ and /error/ are left out.
    size_t BundleGets() const {
        size_t n = 0;
        for (auto& r : server.Requests()) n += r.path.starts_with("/b/");
        return n;
    }

    Sandbox::HttpSandbox server;
    fs::path serverDir, cacheDir;
    int64_t wallClock = 1'700'000'000;
    Http::HttpClient http{engine};
    std::unique_ptr<BundleCache> cache;
    // Two different versions for the same address; the cache keeps them as separate files.
    const Hash128 v1 = *Hash128::Parse("00112233445566778899aabbccddeeff");
    const Hash128 v2 = *Hash128::Parse("ffeeddccbbaa99887766554433221100");
};

TEST_F(BundleCacheTest, DownloadsOnceThenLoadsFromCacheEvenAfterARestart) {
    const std::string url = Url("tienlen");
    EXPECT_TRUE(cache->IsReady());
    EXPECT_FALSE(cache->IsVersionCached(url, v1));
    auto r = LoadAndWait(url, v1);
    ASSERT_TRUE(r->Succeeded()) << r->Error();
    EXPECT_EQ(r->Progress(), 1.0f);
    const auto& b = *r->Bundle();
    EXPECT_EQ(b.Name(), "tienlen");
    EXPECT_EQ(b.SceneNames(), std::vector<std::string>{"TienLenScene"});
    EXPECT_TRUE(b.HasScene("TienLenScene"));
    ASSERT_NE(b.FindResource("Texts/hello"), nullptr);
    EXPECT_EQ(b.FindResource("Texts/hello")->data, "xin chào");
    EXPECT_TRUE(cache->IsVersionCached(url, v1));
    EXPECT_FALSE(cache->IsVersionCached(url, v2));
    EXPECT_TRUE(fs::is_regular_file(cache->PathFor(url, v1)));
    EXPECT_EQ(BundleGets(), 1u);

    // A loaded bundle is handed out from memory, so it is unloaded first to make the next load go
    // to the file.
    r->Bundle()->Unload(false);
    EXPECT_FALSE(b.IsLoaded());
    EXPECT_EQ(b.FindResource("Texts/hello"), nullptr);
    cache = MakeCache();  // as after a restart of the program
    EXPECT_TRUE(cache->IsVersionCached(url, v1));
    auto again = LoadAndWait(url, v1);
    ASSERT_TRUE(again->Succeeded()) << again->Error();
    EXPECT_EQ(again->Bundle()->FindResource("Texts/hello")->data, "xin chào");
    EXPECT_EQ(BundleGets(), 1u);  // no network the second time

    // A new version of the address is a new download; the old one stays cached.
    again->Bundle()->Unload(false);
    // The server file has not changed, only the version asked for. Address and version together
    // select the cached copy, so the count rises from 1 to 2.
    auto newer = LoadAndWait(url, v2);
    ASSERT_TRUE(newer->Succeeded()) << newer->Error();
    EXPECT_EQ(BundleGets(), 2u);
    EXPECT_TRUE(cache->IsVersionCached(url, v1));
    EXPECT_TRUE(cache->IsVersionCached(url, v2));
}

TEST_F(BundleCacheTest, ACachedFileThatCannotBeReadIsNamedSoAndFetchedAgain) {
    const std::string url = Url("tienlen");
    auto first = LoadAndWait(url, v1);
    ASSERT_TRUE(first->Succeeded()) << first->Error();
    first->Bundle()->Unload(false);
    const fs::path path = cache->PathFor(url, v1);
    // The file still exists with its full content, so what fails is opening it, not checking what
    // it holds.
    fs::permissions(path, fs::perms::none);
    LogCapture log;
    std::shared_ptr<BundleRequest> again;
    {
        // Root can read a file whatever its mode bits say, so the checks are put in force for the
        // one call whose read must be refused.
        Testing::PermissionChecks asUser;  // the cache reads the file on this thread
        again = cache->LoadFromCacheOrDownload(url, v1);
    }
    ASSERT_TRUE(RunUntilReal([&] { return again->IsDone(); }));
    ASSERT_TRUE(again->Succeeded()) << again->Error();
    // An unreadable file and a damaged one both lead to a new download; the log is where they
    // differ.
    EXPECT_TRUE(log.Contains("cannot read")) << log.Joined();
    EXPECT_FALSE(log.Contains("damaged")) << log.Joined();
    EXPECT_EQ(BundleGets(), 2u);
    EXPECT_TRUE(cache->IsVersionCached(url, v1));  // the new copy replaced it
}

TEST_F(BundleCacheTest, TwoLoadsOfOneVersionShareOneDownloadAndOneBundle) {
    RecordingObserver observer;
    AssetBundle::SetLoadObserver(&observer);
    const std::string url = Url("tienlen");
    std::vector<std::string> order;
    auto a = cache->LoadFromCacheOrDownload(url, v1, [&](const BundleRequest&) { order.push_back("a"); });
    auto b = cache->LoadFromCacheOrDownload(url, v1, [&](const BundleRequest&) { order.push_back("b"); });
    // The second call is made while the first download is still running, which is the case that
    // has to be joined.
    EXPECT_FALSE(a->IsDone());
    ASSERT_TRUE(RunUntilReal([&] { return a->IsDone() && b->IsDone(); }));
    ASSERT_TRUE(a->Succeeded() && b->Succeeded()) << a->Error() << b->Error();
    EXPECT_EQ(a->Bundle(), b->Bundle());
    // Callbacks run in the order of the calls.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(BundleGets(), 1u);

    // Loaded already: the same bundle, on a later frame, no network.
    bool called = false;
    auto c = cache->LoadFromCacheOrDownload(url, v1, [&](const BundleRequest&) { called = true; });
    // Even with the bundle in memory the callback does not run inside the call, so a caller can
    // finish its own setup first. One Step delivers it.
    EXPECT_FALSE(called);
    Step();
    EXPECT_TRUE(called);
    EXPECT_EQ(c->Bundle(), a->Bundle());
    EXPECT_EQ(BundleGets(), 1u);
    EXPECT_EQ(AssetBundle::LoadedBundles().size(), 1u);

    a->Bundle()->Unload(true);
    // Three requests gave one load event, because they share one bundle.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"load tienlen", "unload tienlen all"}));
    EXPECT_TRUE(AssetBundle::LoadedBundles().empty());
}

TEST_F(BundleCacheTest, AnUnfinishedWriteNeverReadsAsCached) {
    const std::string url = Url("tienlen");
    // A download in flight has written nothing under the final name.
    server.AddRoute("GET", "/slow/tienlen", [&](auto&) {
        SandboxAnswer a;
        a.body = BundleBytes("slow", "SlowScene", "x");
        // The delay leaves a gap between the request reaching the server and the answer, and the
        // checks for a missing file run in that gap.
        a.delaySeconds = 0.2;
        return a;
    });
    const std::string slow = server.BaseUrl() + "/slow/tienlen";
    auto r = cache->LoadFromCacheOrDownload(slow, v1);
    // This is the first request of the test, so a count of 1 means that the slow download is in
    // flight.
    ASSERT_TRUE(RunUntilReal([&] { return server.RequestCount() == 1; }));
    EXPECT_FALSE(cache->IsVersionCached(slow, v1));
    EXPECT_FALSE(fs::exists(cache->PathFor(slow, v1)));
    ASSERT_TRUE(RunUntilReal([&] { return r->IsDone(); }));
    EXPECT_TRUE(cache->IsVersionCached(slow, v1));
    // The search is recursive because cached files may lie in subfolders; no temporary file may
    // remain after a finished download.
    for (auto& e : fs::recursive_directory_iterator(cacheDir))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();

    // What a crash mid-write leaves behind: a partial file beside the final name.
    fs::path final = cache->PathFor(url, v1);
    // This address has not been downloaded yet, so the folder for its file may not exist.
    fs::create_directories(final.parent_path());
    fs::path partial = final;
    // The += operator appends to the file name itself, where /= would start a new path component.
    partial += ".part.5a5a5a";
    std::string whole = BundleBytes("tienlen", "TienLenScene", "xin chào");
    WriteFile(partial, whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(cache->IsVersionCached(url, v1));
    cache = MakeCache();
    EXPECT_FALSE(fs::exists(partial));  // cleaned up on open
    EXPECT_FALSE(cache->IsVersionCached(url, v1));

    // A cached file damaged afterwards is dropped and the version fetched again.
    WriteFile(final, whole.substr(0, 10));
    // The file under the final name holds just 10 bytes. The load must notice this and download,
    // and the server's copy was built from the same input as whole, so the sizes must match in the
    // end.
    auto healed = LoadAndWait(url, v1);
    ASSERT_TRUE(healed->Succeeded()) << healed->Error();
    EXPECT_EQ(fs::file_size(final), whole.size());
}

TEST_F(BundleCacheTest, FailedDownloadsReportAnErrorAndCacheNothing) {
    std::string good = BundleBytes("sam", "SamScene", "abc");
    // One missing byte is enough to make the bundle invalid.
    WriteFile(serverDir / "truncated", good.substr(0, good.size() - 1));
    WriteFile(serverDir / "garbage", "<html>Service Unavailable</html>");
    // The body is a valid bundle, so only the status can make this load fail.
    server.AddRoute("GET", "/error/sam", [&](auto&) { return SandboxAnswer::Text(500, good); });
    struct Case {
        const char* what;
        std::string url;
    } cases[] = {
        {"missing", Url("missing")},
        {"truncated", Url("truncated")},
        {"not a bundle", Url("garbage")},
        {"error status with a good body", server.BaseUrl() + "/error/sam"},
    };
    LogCapture log;
    for (const auto& c : cases) {
        std::string error;
        bool failed = false;
        // The callback writes to locals of this pass, so the wait below has to finish before the
        // pass ends.
        auto r = cache->LoadFromCacheOrDownload(c.url, v1, [&](const BundleRequest& done) {
            failed = !done.Succeeded();
            error = done.Error();
        });
        ASSERT_TRUE(RunUntilReal([&] { return r->IsDone(); })) << c.what;
        EXPECT_TRUE(failed) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(r->Progress(), 0.0f) << c.what;
        EXPECT_FALSE(cache->IsVersionCached(c.url, v1)) << c.what;
    }
    EXPECT_TRUE(AssetBundle::LoadedBundles().empty());
    // At least one logged error for each of the four cases.
    EXPECT_GE(log.Count(LogLevel::Error), 4u);

    // An empty address ends with an error; the cache keeps working.
    auto none = LoadAndWait("", v1);
    EXPECT_FALSE(none->Succeeded());
    EXPECT_TRUE(LoadAndWait(Url("tienlen"), v1)->Succeeded());
}

TEST_F(BundleCacheTest, VersionsUnusedForLongerThanTheDelayExpire) {
    WriteFile(serverDir / "sam", BundleBytes("sam", "SamScene", "s"));
    const std::string a = Url("tienlen"), b = Url("sam");
    ASSERT_TRUE(LoadAndWait(a, v1)->Succeeded());
    // This bundle stays loaded to the end of the test, which is what protects its file later.
    auto keptLoaded = LoadAndWait(b, v1);
    ASSERT_TRUE(keptLoaded->Succeeded());
    AssetBundle::FindLoaded(a, v1)->Unload(false);

    wallClock += 13 * kDay;
    // 13 days without use is within the 14-day delay.
    EXPECT_EQ(cache->RemoveExpired(), 0u);
    auto used = LoadAndWait(a, v1);  // a use renews the version
    ASSERT_TRUE(used->Succeeded());
    used->Bundle()->Unload(false);

    wallClock += 14 * kDay;  // 14 days after that use, 27 after the first
    // Exactly 14 days is still kept; a version expires only once the delay is exceeded, which the
    // extra second below brings about.
    EXPECT_EQ(cache->RemoveExpired(), 0u);
    wallClock += 1;
    cache = MakeCache();  // expiry also runs when the cache opens
    EXPECT_FALSE(cache->IsVersionCached(a, v1));
    // Its last use was 27 days and one second ago, so age alone would remove it. The new cache
    // still knows it is in use because the loaded list is static.
    EXPECT_TRUE(cache->IsVersionCached(b, v1));  // loaded: never removed under its user
}

TEST_F(BundleCacheTest, ObserverHearsOfEarlierLoadsAndNamesStayUnique) {
    ASSERT_TRUE(LoadAndWait(Url("tienlen"), v1)->Succeeded());
    RecordingObserver observer;
    AssetBundle::SetLoadObserver(&observer);
    // Setting the observer reports the bundles already loaded at once, without a frame in between,
    // so a late observer misses none.
    EXPECT_EQ(observer.events, std::vector<std::string>{"load tienlen"});

    // Another address whose bundle has the same name cannot be loaded beside it.
    WriteFile(serverDir / "copy", BundleBytes("tienlen", "TienLenScene", "other"));
    // The file itself is a valid bundle at a new address; only its name makes the load fail, and
    // the first bundle stays loaded.
    auto clash = LoadAndWait(Url("copy"), v1);
    EXPECT_FALSE(clash->Succeeded());
    EXPECT_NE(clash->Error().find("loaded already"), std::string::npos) << clash->Error();
    EXPECT_EQ(AssetBundle::FindLoadedByName("tienlen")->Url(), Url("tienlen"));
}

TEST_F(BundleCacheTest, ProgressIsVisibleWhileDownloading) {
    std::string bytes = BundleBytes("big", "BigScene", std::string(3 * 1024 * 1024, 'z'));
    WriteFile(serverDir / "big", bytes);
    auto r = cache->LoadFromCacheOrDownload(Url("big"), v1);
    std::vector<float> seen;
    // Progress is sampled before the check for the end, so the last sample belongs to the finished
    // request.
    ASSERT_TRUE(RunUntilReal([&] {
        seen.push_back(r->Progress());
        return r->IsDone();
    }));
    ASSERT_TRUE(r->Succeeded()) << r->Error();
    EXPECT_EQ(seen.front(), 0.0f);
    // Equal neighbours are allowed, since two polls can fall between two pieces of data; progress
    // just may not go back.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]);
    EXPECT_EQ(r->Progress(), 1.0f);
}

}  // namespace
}  // namespace Platform

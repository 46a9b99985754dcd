// The lobby's advert banner on the manual clock with a stand-in bundle cache: one download after
// another from the ads folder with the manifest's hash or the fixed one, the rotation over the
// adverts that have a picture (each with its own link and times), the fades, a later pass that
// fetches only what is missing, and time-outs of 0.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/appcore/GameManager.h"
#include "lobby/AdGameManager.h"
#include "net/config/GameConfig.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/UrlOpener.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;
using Platform::Hash128;

// Ends in a slash, so the expected addresses are made by appending the folder and the bundle name
// directly.
const std::string Base = "https://bundles.test/1.0.0/";

// Answers every request on the spot and from memory, which lets a test decide which bundles fail
// and then read back what was requested and in which order.
class StandInBundles : public IAdvertBundles {
public:
    std::set<std::string> failing;  // bundle names that fail
    // Failed requests are recorded too, so its size counts attempts and not pictures.
    std::vector<std::pair<std::string, Hash128>> asked;

    std::shared_ptr<Load> LoadBundle(const std::string& url, const Hash128& version) override {
        asked.emplace_back(url, version);
        auto load = std::make_shared<Load>();
        // Set before either outcome, so a load is already finished when the caller gets it and no
        // frames pass waiting.
        load->done = true;
        // Takes what follows the last slash, so an address ending in "/ads/adB" gives "adB".
        const std::string name = url.substr(url.rfind('/') + 1);
        if (failing.contains(name)) {
            // The bundle pointer stays empty on this path; the error text is the only other sign
            // of failure.
            load->error = "HTTP 404";
            return load;
        }
        const std::vector<uint8_t> png = Platform::Picture(8, 4, Platform::Color(0, 0.5f, 1, 1)).EncodePng();
        // The picture is stored under the bundle's own name, so the asset to look for is called
        // the same as the bundle.
        Platform::BundleContents contents{name, {}, {{name, "picture", std::string(png.begin(), png.end())}}};
        load->bundle = Platform::AssetBundle::Load(url, version, contents, load->error);
        return load;
    }
};

class AdvertBannerTest : public Platform::Testing::EngineTest {
protected:
    AdvertBannerTest() {
        // Has to come first, as the flag and the hashes set further down live in the same statics
        // and would be wiped by a later reset.
        GameManager::ResetStatics();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->AssetBundleUrl = Base;
        // The entries cover one case each: a plain link, a bundle that fails, a link with the
        // guide's marker and an empty link. All have a time of 5 s.
        config->AdGameConfigs = std::vector<AdGameConfig>{{"adA", "https://a.test/promo", 5},
                                                          {"adB", "https://b.test/", 5},
                                                          {"adC", "https://guide.test/help#vesk", 5},
                                                          {"adD", "", 5}};
        LoadedConfig::Set(config);
        GameManager::IsGetConfig = true;
        // The map is optional and must exist before it is indexed. Only adA gets a hash, which
        // leaves the other three to the fixed one.
        GameManager::AssetBundleHash128.emplace();
        (*GameManager::AssetBundleHash128)["adA"] = Hash128::FromWords(0, 0, 0, 0xa);
        bundles->failing = {"adB"};
        AdGameManager::SetBundles(bundles);
        Platform::Application::SetUrlOpener(opener);
    }
    ~AdvertBannerTest() override {
        // The objects go before the bundles are unloaded, since their images may still show
        // pictures from them. The shared statics are cleared last, so the next test starts from
        // nothing.
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        Platform::AssetBundle::UnloadAll(true);
        AdGameManager::SetBundles(nullptr);
        Platform::Application::SetUrlOpener(nullptr);
        LoadedConfig::Set(nullptr);
        GameManager::ResetStatics();
    }

    AdGameManager* Make() {
        // Created inactive so that the image and the button are in place before the banner
        // component first becomes active. One frame is then enough for the whole list, because the
        // loads finish at once.
        banner = GameObject::Create("AdGame", nullptr, false);
        image = banner->AddComponent<Platform::Image>();
        button = banner->AddComponent<Platform::Button>();
        auto* ad = banner->AddComponent<AdGameManager>();
        banner->SetActive(true);
        Step();
        return ad;
    }
    // The adverts shown over `seconds`, one entry each time the picture changes.
    std::vector<int> Rotation(AdGameManager* ad, double seconds) {
        std::vector<int> seen{ad->ShownEntry()};
        // Steps of 0.1 s are short against the 7 s an advert lasts, so no change is missed. An
        // advert followed by itself adds no entry.
        for (double t = 0; t < seconds; t += 0.1) {
            Step(0.1);
            if (ad->ShownEntry() != seen.back()) seen.push_back(ad->ShownEntry());
        }
        return seen;
    }

    // Shared with the loaded configuration, so a test can still replace the adverts as long as it
    // does so before Make.
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
    std::shared_ptr<StandInBundles> bundles = std::make_shared<StandInBundles>();
    std::shared_ptr<Platform::RecordingUrlOpener> opener = std::make_shared<Platform::RecordingUrlOpener>();
    GameObject* banner = nullptr;
    Platform::Image* image = nullptr;
    Platform::Button* button = nullptr;
};

TEST_F(AdvertBannerTest, EachPictureComesFromItsBundleAndShowsWithItsOwnEntry) {
    AdGameManager* ad = Make();
    const Hash128 fixed = Hash128::FromWords(1, 1, 1, 1);
    EXPECT_EQ(bundles->asked, (std::vector<std::pair<std::string, Hash128>>{
                                  {Base + "Android/ads/adA", Hash128::FromWords(0, 0, 0, 0xa)},
                                  {Base + "Android/ads/adB", fixed},
                                  {Base + "Android/ads/adC", fixed},
                                  {Base + "Android/ads/adD", fixed}}));
    EXPECT_EQ(ad->PictureCount(), 3u);
    EXPECT_FALSE(ad->HasPicture("adB"));

    // Three rounds: only the entries with a picture, one after another in list order.
    const std::vector<int> seen = Rotation(ad, 3 * 3 * 7.0);
    // Each advert lasts 1 s of fade in, 5 s of hold and 1 s of fade out. The 63 s run thus holds
    // nine turns of the three pictures.
    ASSERT_GE(seen.size(), 9u);
    const std::vector<int> order = {0, 2, 3};
    // The rotation may begin at any picture, so its place in the order is looked up first. With
    // start = 1 the expected entries are 2, 3, 0, 2 and so on. An unknown first entry gives 3 and
    // stops at the check below.
    const size_t start = static_cast<size_t>(std::find(order.begin(), order.end(), seen[0]) - order.begin());
    ASSERT_LT(start, order.size()) << seen[0];
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], order[(start + i) % order.size()]) << i;
}

TEST_F(AdvertBannerTest, ATapActsForTheAdvertOnView) {
    AdGameManager* ad = Make();
    std::map<int, std::vector<std::string>> opened;
    for (int round = 0; round < 3; ++round) {
        const int entry = ad->ShownEntry();
        EXPECT_EQ(image->SpriteName(), config->AdGameConfigs->at(static_cast<size_t>(entry)).ImgName);
        // The opener keeps every address since the start, so only those added by this press are
        // counted for the entry.
        const size_t before = opener->Opened().size();
        button->Press();
        const auto after = opener->Opened();
        // Makes a map entry even when nothing was opened, which lets the final size check prove
        // that all three adverts were on view.
        opened[entry].assign(after.begin() + static_cast<long>(before), after.end());
        // One full turn of 7 s, so the next round meets the next advert.
        RunFor(7, 0.1);
    }
    // The link, the guide's marker (no browser), an empty link (nothing).
    EXPECT_EQ(opened[0], (std::vector<std::string>{"https://a.test/promo"}));
    EXPECT_EQ(opened[2], std::vector<std::string>{});
    EXPECT_EQ(opened[3], std::vector<std::string>{});
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(AdvertBannerTest, FadesTakeAFifthOfTheTimeOutAroundTheHold) {
    config->AdGameConfigs = std::vector<AdGameConfig>{{"adA", "https://a.test/promo", 5}};
    AdGameManager* ad = Make();
    ASSERT_EQ(ad->ShownEntry(), 0);
    RunFor(0.5, 0.05);
    EXPECT_GT(image->GetColor().a, 0.05f);
    EXPECT_LT(image->GetColor().a, 0.5f);  // quadratic in: a quarter at half time
    RunFor(3, 0.05);
    // At 3.5 s the banner is inside the hold, which lasts from 1 s to 6 s.
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    RunFor(3, 0.05);  // 6.5 s: half-way out, quadratic out: a quarter left
    EXPECT_GT(image->GetColor().a, 0.1f);
    EXPECT_LT(image->GetColor().a, 0.45f);
    // At 7.1 s the new fade in is a tenth done, so the alpha is only about 0.01.
    RunFor(0.6, 0.05);  // the one advert comes round again
    EXPECT_LT(image->GetColor().a, 0.3f);
    EXPECT_EQ(ad->ShownEntry(), 0);
}

TEST_F(AdvertBannerTest, ALaterShowingFetchesOnlyTheMissingPictures) {
    AdGameManager* ad = Make();
    bundles->failing.clear();
    banner->SetActive(false);
    RunFor(1);
    banner->SetActive(true);
    Step();
    // Four requests from the first showing and one more for the picture that failed.
    ASSERT_EQ(bundles->asked.size(), 5u);
    EXPECT_EQ(bundles->asked.back().first, Base + "Android/ads/adB");
    EXPECT_EQ(ad->PictureCount(), 4u);
    // One round of four pictures takes 28 s, and the extra second covers the last change.
    const std::vector<int> seen = Rotation(ad, 4 * 7.0 + 1);
    EXPECT_NE(std::find(seen.begin(), seen.end(), 1), seen.end());

    // Everything held: showing again goes straight to the rotation.
    banner->SetActive(false);
    banner->SetActive(true);
    Step();
    EXPECT_EQ(bundles->asked.size(), 5u);
}

TEST_F(AdvertBannerTest, TimeOutsOfZeroTurnAtMostOnePictureAFrame) {
    // Neither zero nor a negative time leaves anything to wait for. The rotation must still give
    // up the frame between pictures, or Step would not return.
    config->AdGameConfigs = std::vector<AdGameConfig>{{"adA", "x", 0}, {"adC", "y", -3}};
    AdGameManager* ad = Make();
    int changes = 0, last = ad->ShownEntry();
    for (int i = 0; i < 20; ++i) {
        Step();
        changes += ad->ShownEntry() != last;
        last = ad->ShownEntry();
    }
    EXPECT_GT(changes, 0);
    EXPECT_LE(changes, 20);
}

TEST_F(AdvertBannerTest, WithoutAdvertsNothingIsFetchedAndThePictureStays) {
    config->AdGameConfigs = std::vector<AdGameConfig>{};
    AdGameManager* ad = Make();
    EXPECT_TRUE(bundles->asked.empty());
    RunFor(2);
    // An entry of -1 means that no advert is on view, so callers must check it before using it as
    // an index.
    EXPECT_EQ(ad->ShownEntry(), -1);
    // Still opaque white after 2 s, which shows that no fade has run on the image.
    EXPECT_EQ(image->GetColor(), Platform::Color::White());
}

}  // namespace

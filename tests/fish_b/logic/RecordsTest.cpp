// Configuration records, the player record and the encrypted address form.
#include <gtest/gtest.h>

#include "fish_b/logic/ClientAccountModel.h"
#include "fish_b/logic/ConfigSetting.h"
#include "fish_b/logic/GameDataConfig.h"
#include "fish_b/logic/SecurityHelper.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "net/config/Deployment.h"
#include "net/records/AccountModel.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"

namespace Vantora {
namespace {

// Checks how the game's records take in outside data: configuration read from JSON, a player
// record filled from two kinds of account, and a server address that travels encrypted. The JSON
// reads give local values, but the player record and the installed deployment outlive a test. The
// tests that change those two end by resetting them or reset them partway, once they are no longer
// needed.
TEST(Records, KeysMatchIgnoringCaseAndMissingKeysKeepDefaults) {
    auto data = Platform::Json::Read<GameDataConfig>(
        R"({"listGunMoney": [100, 200], "fishPath": "[]", "clientGameConfig": {"timeExistLobby": 90}, "Extra": 1})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ListGunMoney, (std::vector<int64_t>{100, 200}));
    EXPECT_EQ(data->FishPath, "[]");
    ASSERT_TRUE(data->ClientGameConfig);
    EXPECT_EQ(data->ClientGameConfig->TimeExistLobby, 90);
    EXPECT_EQ(data->ClientGameConfig->GemMinToShot, 0);
    EXPECT_FALSE(data->GameFeature);
    auto setting = Platform::Json::Read<ConfigSetting>(R"({"gun_id_1_money": 100, "sitting_1_id": 3})");
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->gun_id_5_money, 0);
    EXPECT_EQ(setting->sitting_1_id, 3);
    // Text in a place that needs another type fails the whole read; only an absent key falls back
    // to its default.
    EXPECT_FALSE(Platform::Json::Read<ConfigSetting>(R"({"gun_id_1": "many"})"));
}

TEST(Records, PlayerRecordStoresNegativesAsZeroAndUnknownAvatarsAsZero) {
    auto& player = VantoraMainPlayerInfo::Instance();
    player.Reset();
    ClientAccountModel model;
    model.playerId = "p";
    model.nickName = "Nick";
    model.outGameBalance = -1;
    model.playerInGameBalance = -5;
    model.avatarId = 0;  // no portal avatars here: every number is outside the list
    model.currentLevel = 3;
    model.avatarId = 4;
    // SetupInfo also writes to the model it is given: the 4 set above comes back as 0 in
    // model.avatarId, as well as in the player.
    player.SetupInfo(model);
    EXPECT_EQ(player.InGameBalance, 0);
    EXPECT_EQ(player.OutGameBalance, 0);
    EXPECT_EQ(player.AvatarId, 0);
    EXPECT_EQ(model.avatarId, 0);
    // The level goes straight after "pr1", so level 3 gives "pr13" and VIPLevel 6 below gives
    // "pr16".
    EXPECT_EQ(player.vipName, "pr13");
    AccountModel account;
    account.Username = "tester";
    account.GoldBalance = 2500;
    account.Avatar = "x7";
    account.VIPLevel = 6;
    player.SetUpInfo(account);
    EXPECT_EQ(player.userName, "tester");
    EXPECT_EQ(player.OutGameBalance, 2500);
    // The account's avatar is text: "x7" is no number and becomes 0, while "12" below is kept as
    // 12.
    EXPECT_EQ(player.AvatarId, 0);
    EXPECT_EQ(player.vipName, "pr16");
    account.Avatar = "12";
    player.SetUpInfo(account);
    EXPECT_EQ(player.AvatarId, 12);
    player.SetupMoney(-3);
    EXPECT_EQ(player.InGameBalance, 0);
    // The first amount is the in-game balance and the second the one outside; each is raised to
    // zero on its own.
    player.SetupMoney(70, -9);
    EXPECT_EQ(player.InGameBalance, 70);
    EXPECT_EQ(player.OutGameBalance, 0);
    player.Reset();
}

TEST(Records, EncryptedAddressForm) {
    const std::string key = "638712345678901234|abcdefghijklm";  // 32 bytes
    ASSERT_EQ(key.size(), 32u);
    const std::string iv = "Wz4Lq8Rn2Tk6Vb0Y";
    const std::string plain = "10.0.0.7:5055";
    auto cipher = Platform::Crypto::AesCbcEncrypt(
        {reinterpret_cast<const uint8_t*>(key.data()), key.size()}, {reinterpret_cast<const uint8_t*>(iv.data()), 16},
        {reinterpret_cast<const uint8_t*>(plain.data()), plain.size()});
    ASSERT_TRUE(cipher);
    std::string text = Platform::Crypto::Base64Encode(*cipher);
    // The address form swaps three Base64 characters for others, and DeCriptRawData must swap them
    // back before decoding.
    for (char& c : text) c = c == '+' ? '%' : c == '=' ? '~' : c == '/' ? '.' : c;
    const std::string cipherBytes = SecurityHelper::DeCriptRawData(text);
    EXPECT_EQ(SecurityHelper::BcDecrypt(cipherBytes, key, iv), plain);
    // The same number that opens the key, counted in steps of 100 ns, so ten million make a
    // second. The key's age is the time passed in minus this: 29 seconds is accepted below and 31
    // is not.
    const int64_t stamp = 638712345678901234;
    const int64_t second = 10000000;
    // Without the deployment's vector nothing decrypts.
    EXPECT_EQ(SecurityHelper::GetIpServerLogic(text, key, 13, stamp), "");
    Deployment deployment;
    deployment.FishBAddressIv = iv;
    Deployment::Install(deployment);
    EXPECT_EQ(SecurityHelper::GetIpServerLogic(text, key, 13, stamp + 29 * second), plain);
    // The third argument is how many characters to keep: 13 is the whole address, 5 cuts it to
    // "10.0.", and 99, more than there are, gives an empty string.
    EXPECT_EQ(SecurityHelper::GetIpServerLogic(text, key, 5, stamp), "10.0.");
    EXPECT_EQ(SecurityHelper::GetIpServerLogic(text, key, 13, stamp + 31 * second), "");  // too old
    EXPECT_EQ(SecurityHelper::GetIpServerLogic(text, key, 99, stamp), "");
    Deployment::Reset();
    EXPECT_EQ(SecurityHelper::BcDecrypt(cipherBytes, "short", iv), "");
    EXPECT_EQ(SecurityHelper::DeCriptRawData("***"), "");
    // Nine characters replace the first nine, so the key keeps its 32 bytes but has no number
    // before its first bar.
    EXPECT_EQ(SecurityHelper::GetIpServerLogic(text, "nonumber|" + key.substr(9), 13, stamp), "");
}

}  // namespace
}  // namespace Vantora

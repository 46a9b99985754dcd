#include "payments/ShopTabs.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"

using K = EButtonConfig;
using P = ShopTabs::PathRule;
using Pl = ShopTabs::Place;
using C = ShopTabs::Caption;
using F = ShopTabs::Fallback;

const std::vector<ShopTabs::Row>& ShopTabs::Table() {
    static const std::vector<Row> rows = {
        {K::ButtonNap, P::No, "", Pl::None, C::Phrase, "", F::None},
        {K::ButtonNapCoin, P::Yes, "", Pl::None, C::Phrase, "hi29", F::None},
        {K::ChuyenKhoan, P::Yes, "panelchuyenkhoan", Pl::TopUpLast, C::Phrase, "iap14", F::DropFormAndTabs},
        {K::ButtonTieu, P::Yes, "", Pl::None, C::Phrase, "hi30", F::None},
        {K::ChangeCurrency, P::Yes, "panelselectmoney", Pl::TopUpLast, C::Phrase, "lb16", F::DropFormAndTabs},
        {K::ButtonBank, P::Yes, "bank", Pl::GoldFirst, C::Base64Phrase, "base_code_7", F::DropForm},
        {K::TheNap, P::Yes, "napthe", Pl::GoldFirst, C::Base64Phrase, "base_code_6", F::DropFormAndTabs},
        {K::ChangeZulToCoin, P::Yes, "panelgoldtocoin", Pl::CoinFirst, C::Phrase, "", F::DropForm},
        {K::MyCard, P::Yes, "mycard/topupmycard", Pl::GoldLast, C::Fixed, "MYCARD", F::DropMethodButton},
        {K::IAP, P::No, "", Pl::None, C::Phrase, "", F::None},
        {K::IAPCoin, P::No, "", Pl::None, C::Phrase, "", F::None},
        {K::BuyCard, P::Tab, "panelmuathe", Pl::CashOut, C::Base64Phrase, "base_code_8", F::DropCashOutTabs},
        {K::NapTruoc, P::Tab, "paneltratruoc", Pl::CashOut, C::Base64Phrase, "base_code_9", F::DropCashOutTabs},
        {K::NapSau, P::Tab, "paneltrasau", Pl::CashOut, C::Base64Phrase, "base_code_10", F::DropCashOutTabs},
        {K::TranferZulToZ, P::Tab, "panegoldtoqb", Pl::CashOut, C::Base64Phrase, "base_code_11", F::DropCashOutTabs},
        // Built in as Base64 of "Đổi Mox sang Vel".
        {K::TranferZulToP, P::Tab, "panegoldtoqb", Pl::CashOut, C::Fixed, "xJDhu5VpIE1veCBzYW5nIFZlbA==",
         F::DropCashOutTabs},
        {K::TranferZulToZn, P::Tab, "panegoldtoqb", Pl::CashOut, C::Base64Phrase, "base_code_12", F::DropCashOutTabs},
    };
    return rows;
}

const ShopTabs::Row& ShopTabs::Of(EButtonConfig key) {
    for (const Row& row : Table())
        if (row.key == key) return row;
    static const Row none{key, P::Yes, "", Pl::None, C::Phrase, "", F::None};
    return none;
}

ShopTabs::Switches ShopTabs::Switches::InForce() {
    Switches s;
    const ::GameConfig* config = GameManager::GameConfig();
    s.buttons = config && config->ButtonConfig ? *config->ButtonConfig : ButtonConfig::GetDefault();
    const ::DomainConfig* domain = GameManager::DomainInfo();
    s.pathSet = domain && !domain->AssetPrefabsNapPath.empty();
    return s;
}

bool ShopTabs::Switches::TabOn(EButtonConfig key) const {
    return KeyOn(key) && (Of(key).path == P::No || pathSet);
}

bool ShopTabs::Switches::FormOn(EButtonConfig key) const {
    return KeyOn(key) && (Of(key).path != P::Yes || pathSet);
}

std::string ShopTabs::CaptionOf(EButtonConfig key) {
    const Row& row = Of(key);
    switch (row.captionKind) {
    case C::Phrase: return VerrinLocalization::GetTranslationText(row.caption);
    case C::Base64Phrase: {
        const std::string encoded = VerrinLocalization::GetTranslationText(row.caption);
        return Utils::Base64Decode(encoded).value_or(encoded);
    }
    case C::Fixed:
        if (key == K::TranferZulToP) return Utils::Base64Decode(row.caption).value_or("");
        return row.caption;
    }
    return {};
}

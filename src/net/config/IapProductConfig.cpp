#include "net/config/IapProductConfig.h"

std::vector<IapProductConfig> IapProductConfig::GetDefault() {
    IapProductConfig zul;
    zul.name = "100 Zul";
    zul.description = "100 Zul";
    zul.itemId = "com.kelvor.iap.pack100zul";
    zul.payValue = 1;
    zul.goldValue = 100;
    zul.isEnable = true;

    IapProductConfig coin;
    coin.name = "1000 Xu";
    coin.description = "1000 Xu";
    coin.itemId = "com.kelvor.iap.pack100coin";
    coin.payValue = 1;
    coin.coinValue = 1000;
    coin.isEnable = true;
    return {zul, coin};
}

#pragma once
// ShopTabs: the shop's switch table, one row per EButtonConfig key the shop window reads: whether
// the entry also needs the shop path (DomainConfig.AssetPrefabsNapPath), which shop template it
// loads, where the copy goes, how its tab or method button is captioned, and what happens when
// the template fails to load. The panels build their tabs and forms from it; Switches answers
// "is this entry offered" for the configuration in force. A key the switch map lacks counts as off.

#include <string>
#include <vector>

#include "net/config/ButtonConfig.h"

class ShopTabs {
public:
    // Whether an entry needs the shop path: not at all, for tab and form, or for the tab only
    // (the form is loaded on the key alone).
    enum class PathRule { No, Yes, Tab };
    enum class Place { None, TopUpLast, GoldFirst, GoldLast, CoinFirst, CashOut };
    // The caption: a phrase key, a phrase whose text is Base64, or a fixed text.
    enum class Caption { Phrase, Base64Phrase, Fixed };
    enum class Fallback {
        None,
        DropForm,           // the form is dropped
        DropFormAndTabs,    // ... and the cash-out and transfer tabs are destroyed
        DropMethodButton,   // the form's method button is not made
        DropCashOutTabs,    // the cash-out panel's tabs of keys 5, 6, 8, 9 and 16 are destroyed
    };

    struct Row {
        EButtonConfig key;
        PathRule path;
        const char* templateName;  // "" when the entry loads none
        Place place;
        Caption captionKind;
        const char* caption;
        Fallback fallback;
    };

    static const std::vector<Row>& Table();
    static const Row& Of(EButtonConfig key);

    // The switches and the path as one configuration gives them.
    struct Switches {
        ButtonConfig buttons;
        bool pathSet = false;

        // The configuration in force (the built-in switch set when it has none).
        static Switches InForce();
        bool KeyOn(EButtonConfig key) const { return buttons.IsEnabled(key); }
        // The entry's tab or method button exists.
        bool TabOn(EButtonConfig key) const;
        // The entry's template is loaded.
        bool FormOn(EButtonConfig key) const;
    };

    // The caption text of an entry in the current language.
    static std::string CaptionOf(EButtonConfig key);
};

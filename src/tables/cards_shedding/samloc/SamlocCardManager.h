#pragma once
// SamlocCardManager: the hand view of one Sam Loc seat: the shedding hand view on the scene's 10
// slots (another seat's cards at the end fill slot 9-i, at seat index 3 slot i).

#include "tables/cards_shedding/common/TLMNCardManager.h"

class SamlocCardManager : public TLMNCardManager {
public:
    std::string TypeName() const override { return "SamlocCardManager"; }
};

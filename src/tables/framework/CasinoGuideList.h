#pragma once
// CasinoGuideList: the account ids that have seen a casino table's first-time guide on this
// device, kept as a JSON array of integers under the table's stored setting. A missing, empty or
// unreadable value is an empty list.

#include <cstdint>
#include <string>
#include <vector>

namespace CasinoGuideList {
std::vector<int64_t> Load(const std::string& key);
// Writes the list and saves the settings at once.
void Store(const std::string& key, const std::vector<int64_t>& accounts);
// True when `accountId` had not seen the guide yet; it is added and stored then.
bool FirstTime(const std::string& key, int64_t accountId);
}  // namespace CasinoGuideList

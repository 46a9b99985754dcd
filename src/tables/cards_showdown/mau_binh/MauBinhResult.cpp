/*
 * Orders row results through the struct's own comparison, which reads ResultFamily alone.
 */
#include "tables/cards_showdown/mau_binh/MauBinhResult.h"

#include <algorithm>

void MauBinh::SortResults(std::vector<MauBinhResult>& results) { std::stable_sort(results.begin(), results.end()); }

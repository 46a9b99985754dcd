/*
 * Holds the path table from which the shared drawer draws this theme's pay lines.
 */
#include "slots/themes_a/dizuzad/OLPDrawLine.h"

namespace Dizuzad {

const std::array<std::vector<int>, OLPDrawLine::LineCount>& OLPDrawLine::Paths() {
    static const std::array<std::vector<int>, LineCount> paths = {{
        {1, 6, 10},           {2, 1, 5},             {3, 11, 15},          {4, 15, 3, 11},       {5, 5, 13, 1},
        {6, 10, 4, 2, 6},     {7, 6, 12, 14, 10},    {8, 1, 2, 14, 15},    {9, 11, 12, 4, 5},    {10, 6, 12, 4, 10},
        {11, 10, 14, 2, 6},   {12, 5, 9, 7, 1},      {13, 15, 9, 7, 11},   {14, 1, 7, 3, 9, 5},  {15, 11, 7, 13, 9, 15},
        {16, 9, 3, 7, 6},     {17, 6, 7, 13, 9, 10}, {18, 5, 4, 13, 2, 1}, {19, 15, 14, 3, 12, 11},
        {20, 1, 12, 14, 5},   {21, 11, 2, 4, 15},    {22, 10, 4, 13, 2, 6}, {23, 6, 12, 3, 14, 10},
        {24, 5, 14, 3, 12, 1}, {25, 15, 4, 13, 2, 11},
    }};
    return paths;
}

}  // namespace Dizuzad

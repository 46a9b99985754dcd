#pragma once
// A parameter table with one value of every wire type, at the edges of their ranges.

#include <cmath>
#include <limits>

#include "platform/realtime/ParameterTable.h"

namespace Platform::Realtime::Testing {

inline ParameterTable AllTypes() {
    ParameterTable nested{{1, int64_t{-1}}, {2, ParameterTable{{3, "deep"}}}};
    return ParameterTable{
        {1, true},
        {2, false},
        {3, uint8_t{255}},
        {4, int16_t{-32768}},
        {5, std::numeric_limits<int32_t>::min()},
        {6, std::numeric_limits<int64_t>::max()},
        {7, int64_t{9007199254740993}},  // not representable as a double
        {8, -0.0f},
        {9, std::numeric_limits<float>::denorm_min()},
        {10, 0.1},
        {11, "Bắn cá, 魚"},
        {12, ""},
        {13, ByteArray{0, 1, 254, 255}},
        {14, BoolArray{true, false, true}},
        {15, Int32Array{0, -1, std::numeric_limits<int32_t>::max()}},
        {16, Int64Array{std::numeric_limits<int64_t>::min(), 5}},
        {17, FloatArray{1.5f, -2.25f, std::numeric_limits<float>::infinity()}},
        {18, StringArray{"a", "", "ô"}},
        {19, nested},
        {20, Int32Array{}},
        {200, int32_t{100}},
    };
}

}  // namespace Platform::Realtime::Testing

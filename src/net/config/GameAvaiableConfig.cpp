#include "net/config/GameAvaiableConfig.h"

std::vector<GameAvaiableConfig> GameAvaiableConfig::GetAvaiableGame() {
    return {
        {1, true},    {7, true},    {15, true},   {33, true},   {35, true},   {9, true},    {17, false},
        {5, false},   {37, false},  {3, false},   {39, false},  {13, true},   {57, true},   {301, true},
        {302, true},  {991, false}, {25, false},  {403, false}, {405, false}, {401, true},  {43, true},
        {45, true},   {53, true},   {47, true},   {49, true},   {55, false},  {51, true},   {230, false},
        {231, false}, {101, true},  {103, true},  {105, true},  {107, true},  {109, true},  {113, true},
        {121, true},  {201, true},  {207, true},  {203, true},  {205, true},  {990, true},  {999, true},
    };
}

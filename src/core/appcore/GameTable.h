#pragma once
// GameTable: what the app core's game table (GameManager::SetCurGame) tells the rest of the
// program: the scene names it opens, each once, so that the program can check at start that every
// one has its builder.

#include <string>
#include <vector>

namespace GameTable {
std::vector<std::string> SceneNames();
}  // namespace GameTable

#pragma once
// CasinoRoad: the big-road placement rule the Baccarat road (24 columns) and the Sedie road (10
// columns) share. A board is a list of columns of `rows` cells. A streak starts at the top of the
// first column whose top cell is free and runs down to the depth of that column (its first taken
// cell, or the bottom); once deeper, it turns right into a tail along the row above the obstacle.
// A tail that reaches the last column moves the start one column right and goes on at its top.
// With no column left, the whole board is emptied and the streak goes on from the first column.

#include <algorithm>
#include <cstddef>
#include <vector>

class CasinoRoad {
public:
    template <class Cell>
    using Board = std::vector<std::vector<Cell>>;

    template <class Cell>
    static Board<Cell> EmptyBoard(int columns, int rows, const Cell& empty) {
        return Board<Cell>(static_cast<size_t>(std::max(columns, 1)), std::vector<Cell>(static_cast<size_t>(rows), empty));
    }

    // Places `streak` on `board`; `empty` is the free cell's value (compared with ==).
    template <class Cell>
    static void Place(Board<Cell>& board, const std::vector<Cell>& streak, const Cell& empty) {
        const int columns = static_cast<int>(board.size());
        const int rows = board.empty() ? 0 : static_cast<int>(board.front().size());
        auto at = [&](int c, int r) -> Cell& { return board[static_cast<size_t>(c)][static_cast<size_t>(r)]; };
        auto firstTaken = [&](int column) {
            for (int row = 0; row < rows; ++row)
                if (!(at(column, row) == empty)) return row;
            return rows;
        };
        int start = 0;
        while (start < columns && !(at(start, 0) == empty)) ++start;
        if (start == columns) start = 0;
        int depth = firstTaken(start);
        int col = start, row = 0;
        for (const Cell& entry : streak) {
            for (;;) {
                if (start > columns - 1 || depth == 0) {
                    board = EmptyBoard(columns, rows, empty);
                    start = col = row = 0;
                    depth = rows;
                }
                if (row < depth) {
                    at(col, row++) = entry;
                    break;
                }
                if (col < columns - 1) {
                    at(++col, depth - 1) = entry;
                    break;
                }
                // The tail stands in the last column: go on at the top of the column right of the start.
                ++start;
                if (start <= columns - 2) {
                    if (const int taken = firstTaken(start); taken < rows) depth = taken;
                    col = start;
                    row = 0;
                }
            }
        }
    }
};

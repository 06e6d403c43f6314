#pragma once
// The design of an entry screen's line grid: one heading row of the captions, no fixed column,
// two rows, edited by keyboard and mouse; the columns' widths, the hidden ones, the part number
// and description aligned left. `back` colours it when given; `resizable` lets the user size the
// columns.

#include <cstdint>
#include <optional>
#include <vector>

namespace grid {
class FlexGrid;
}

struct LineGridDesign {
    int columns = 0;
    const char *const *captions = nullptr;
    const double *widths = nullptr;
    std::vector<int> hidden = {};
    int partNo = 0, description = 0;
    std::optional<std::uint32_t> back = std::nullopt;
    bool resizable = true;
};
void DesignLineGrid(grid::FlexGrid &grid, const LineGridDesign &design);

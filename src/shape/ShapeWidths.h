#pragma once
// The shape window's clear-width inputs B(0) and B(1) as the frame drawing reads them: two shapes
// take a column position from what the inputs hold, not from the mark. The shape window hands them
// over as it opens the drawing window, which draws the frame while it loads.
#include <array>
#include <optional>

struct ShapeWidths {
    std::array<double, 2> B{}; // an empty input reads as 0
};

// One read: B(index) plus `sum`, rounded halves to even; nullopt without widths, for a value that
// is no number, or when the result does not fit 16 bits. An input beyond B(1) reads as 0.
std::optional<int> readWidthInput(const std::optional<ShapeWidths> &widths, int index, int sum = 0);

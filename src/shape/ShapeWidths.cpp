/*
 * Computes the int that one clear-width input plus `sum` yields; with B = {12.5, 0} and sum 0,
 * index 0 gives 12 and index 5 gives 0.
 */
#include "ShapeWidths.h"

#include "model/Records.h"
#include "platform/Rounding.h"

std::optional<int> readWidthInput(const std::optional<ShapeWidths> &widths, int index, int sum)
{
    if (!widths) return std::nullopt;
    const double input = index >= 0 && index < int(widths->B.size()) ? widths->B[index] : 0;
    const auto v = roundHalfEven(input + sum);
    if (!v || !fitsInt16(*v)) return std::nullopt;
    return int(*v);
}

#pragma once
// The maximum of a row of clear-size inputs (ClearSizeMax) as the shape table writes it: W or H,
// then terms "-" [one digit] "F", "Mu" or "Tr" for the frame, mullion and transom thickness
// ("W-2F-Mu", "H-3F", "H-2F-2Tr"); "" for a row without inputs. Read when the table compiles.
#include "model/Records.h"

#include <string_view>

namespace ClearSizeLayout {
struct MaxFormula {
    char base = 0; // 'W', 'H' or 0 for a row without inputs
    int frames = 0, mullions = 0, transoms = 0;
    bool refused = false; // the text was no formula: its row reads as leaving no room
    int value(const FrameRecord &mark) const
    {
        if (base == 0 || refused) return 0;
        const int outer = base == 'W' ? mark.Width : mark.Height;
        return outer - frames * mark.FrameThickness - mullions * mark.MullionThickness
               - transoms * mark.TransomThickness;
    }
};

// Any text but a formula or "" is refused, so that a mistyped term never reads as a smaller one.
constexpr MaxFormula parseMaxFormula(std::string_view text)
{
    MaxFormula f;
    if (text.empty()) return f;
    MaxFormula refused;
    refused.refused = true;
    if (text[0] != 'W' && text[0] != 'H') return refused;
    f.base = text[0];
    if (text.size() == 1) return f;
    if (text[1] != '-') return refused;
    std::string_view rest = text.substr(2);
    for (;;) {
        const std::size_t dash = rest.find('-');
        const std::string_view term = rest.substr(0, dash);
        const bool counted = !term.empty() && term[0] >= '0' && term[0] <= '9';
        const int n = counted ? term[0] - '0' : 1;
        const std::string_view member = term.substr(counted ? 1 : 0);
        if (member == "F") f.frames += n;
        else if (member == "Mu") f.mullions += n;
        else if (member == "Tr") f.transoms += n;
        else return refused;
        if (dash == std::string_view::npos) return f;
        rest = rest.substr(dash + 1);
    }
}
}

#pragma once
// Where the shape window puts its 17 clear-size inputs for each shape code, which of them it shows,
// where it prints the overall sizes, and how much room each input row has (ClearSizeMax), read from
// each code's row of ShapeTable.h. Positions are pixels of the shape picture, from the bitmap's
// top-left corner.
#include "MaxFormula.h"
#include "model/ProjectState.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <array>

namespace ClearSizeLayout {
constexpr int RowCount = ClearSizeSet::RowCount;
// Inputs per row (ClearSizeRow): as many as ClearSizeSet's rows hold.
constexpr std::array<int, RowCount> RowLength = {
    int(ClearSizeSet{}.L.size()), int(ClearSizeSet{}.B.size()), int(ClearSizeSet{}.R.size()), int(ClearSizeSet{}.M.size())};
constexpr int PictureWidth = 450, PictureHeight = 325;
constexpr int InputWidth = 35, InputHeight = 24;

// L, R, M: `common` is the left edge and `along` the top edges, top to bottom.
// B: `common` is the top edge and `along` the left edges, left to right.
struct RowPlacement {
    int common = 0;
    QList<int> along;
};

struct ShapeLayout {
    QString code;
    std::array<RowPlacement, RowCount> rows;
    std::array<MaxFormula, RowCount> maxima;
    QPoint widthText, heightText; // where the overall width (upright) and height (sideways) start
    QList<int> lGivesUpR;             // R inputs taken off row L's maximum at "Vakvulling"
    bool upperSectionWhenNew = false; // a new shape starts with UpperSectionHeight 1

    int shown(int row) const { return int(rows[row].along.size()); }
    std::array<int, RowCount> shownCounts() const;
    QPoint inputPosition(int row, int i) const; // top-left corner of input i of the row
    int variantButton() const;                  // the variant button to highlight; -1 for none
};

const QList<ShapeLayout> &all(); // the 43 codes, in the order of ShapeCodes::all()
const ShapeLayout *find(const QString &code); // nullptr for a code outside the 43

// Where the sizes go for a code outside the 43: no inputs, both texts at (0, 0).
inline QPoint unknownTextPosition() { return {0, 0}; }

// The row maxima of the mark's code; all 0 for an unknown code. A maximum that leaves the 16-bit
// range is kept as 0: its row then reads as leaving no room.
std::array<int16, RowCount> maxima(const FrameRecord &mark);

// The text printed for an overall size: a blank before a number that is not negative.
QString sizeLabel(int value);

// The message for a code whose picture is missing or unreadable: "IMG\K;;1;S.BMP niet gevonden !".
QString missingPictureMessage(const QString &code);
}

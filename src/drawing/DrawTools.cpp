/*
 * Converts millimetre coordinates to canvas positions at a scale and offset set by SetDrawScale,
 * and draws lines, boxes, circles and labels through the canvas state. Every shape passes through
 * map, which gives no point when no scale is set or when a coordinate does not fit in 16 bits.
 * Such a shape is then not drawn, and no error is given. Helpers that change the canvas's font,
 * style or colours put them back afterwards, except ClearBoxMm, which leaves a solid background
 * fill. Hit tests and marker placement use the same mapping, so they match what was drawn.
 */
#include "DrawTools.h"

#include "platform/Rounding.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <limits>

// The fields are reset first, so a scale that cannot be set leaves every later drawing call doing
// nothing. For a 6000×4000 canvas and a 2000×1000 frame: a=30 and b=40, so tenths=30 and
// scale=3.0. The offsets are (6000−6000)/2=0 and (4000−3000)/2=500, which centres the frame.
void DrawTools::SetDrawScale(int width, int height)
{
    scaleTenths_ = 0;
    scale_ = 0;
    offsetX_ = 0;
    offsetY_ = 0;
    const double wc = canvas_.Width();
    const double hc = canvas_.Height();
    if (width <= 0 || height <= 0 || wc <= 0 || hc <= 0) return;
    const double a = wc / width * 10;
    const double b = hc / height * 10;
    const double tenths = std::floor(a < b ? a : b);
    if (tenths <= 0 || tenths > std::numeric_limits<int>::max()) return;
    const double scale = tenths / 10;
    const auto ox = roundHalfEven((wc - width * scale) / 2);
    const auto oy = roundHalfEven((hc - height * scale) / 2);
    if (!ox || !oy || !fitsInt16(*ox) || !fitsInt16(*oy)) return;
    scaleTenths_ = int(tenths);
    scale_ = scale;
    offsetX_ = int(*ox);
    offsetY_ = int(*oy);
}

// No value until a positive scale has been set.
std::optional<long long> DrawTools::mapAxis(double v, int offset) const
{
    if (scaleTenths_ <= 0) return std::nullopt;
    return roundHalfEven(v * scale_ + offset);
}

// Both the millimetre input and the mapped result must fit in 16 bits.
std::optional<QPoint> DrawTools::map(int x, int y) const
{
    if (!fitsInt16(x) || !fitsInt16(y)) return std::nullopt;
    const auto mx = mapAxis(x, offsetX_);
    const auto my = mapAxis(y, offsetY_);
    if (!mx || !my || !fitsInt16(*mx) || !fitsInt16(*my)) return std::nullopt;
    return QPoint(int(*mx), int(*my));
}

// On failure p1 and p2 are left as they were.
bool DrawTools::mapBox(int x1, int y1, int x2, int y2, QPoint &p1, QPoint &p2) const
{
    const auto a = map(x1, y1);
    const auto b = map(x2, y2);
    if (!a || !b) return false;
    p1 = *a;
    p2 = *b;
    return true;
}

// Only flag 1 gives dotted lines; any other value gives solid lines.
void DrawTools::SetDashed(int flag) { canvas_.state().DrawStyle = flag == 1 ? DrawStyles::Dot : DrawStyles::Solid; }

// The label is always set in 8-point Comic Sans, and the previous font is restored even when the
// point cannot be mapped. With `right`, the width available is the mapped distance divided by
// TwipsPerPixel. If `right` cannot be mapped, that width is 0.
void DrawTools::PrintLabel(int x, int y, const QString &text, std::optional<int> right)
{
    CanvasState &s = canvas_.state();
    const QString name = s.FontName;
    const double size = s.FontSize;
    s.FontName = QStringLiteral("Comic Sans MS");
    s.FontSize = 8;
    if (const auto p = map(x, y)) {
        QString shown = text;
        if (right) {
            const auto end = map(*right, y);
            const int room = end ? (end->x() - p->x()) / TwipsPerPixel : 0;
            shown = QFontMetrics(canvas_.font()).elidedText(text, Qt::ElideRight, std::max(0, room));
        }
        s.CurrentX = p->x();
        s.CurrentY = p->y();
        canvas_.print(shown);
    }
    s.FontName = name;
    s.FontSize = size;
}

// Returns the label line height in millimetres, rounded up: twips×10 divided by scaleTenths_. At
// scaleTenths_=30, a height of 230 twips gives (2300+29)/30=77. Without a scale it returns 0.
int DrawTools::LabelHeightMm()
{
    if (scaleTenths_ <= 0) return 0;
    CanvasState &s = canvas_.state();
    const QString name = s.FontName;
    const double size = s.FontSize;
    s.FontName = QStringLiteral("Comic Sans MS");
    s.FontSize = 8;
    const int twips = canvas_.lineHeight();
    s.FontName = name;
    s.FontSize = size;
    return (twips * 10 + scaleTenths_ - 1) / scaleTenths_;
}

void DrawTools::DrawLineMm(int x1, int y1, int x2, int y2)
{
    QPoint p1, p2;
    if (mapBox(x1, y1, x2, y2, p1, p2)) canvas_.line(p1, p2);
}

// Only the centre is mapped; the radius is passed to the canvas unscaled.
void DrawTools::DrawCircleMm(int x, int y, int r)
{
    if (const auto c = map(x, y)) canvas_.circle(*c, r);
}

void DrawTools::DrawBoxMm(int x1, int y1, int x2, int y2)
{
    QPoint p1, p2;
    if (mapBox(x1, y1, x2, y2, p1, p2)) canvas_.box(p1, p2);
}

// The outline is drawn invisible, so only the fill shows. The draw style, fill style and fill
// colour are restored afterwards.
void DrawTools::FillBoxMm(int x1, int y1, int x2, int y2, int fillStyle, const QColor &colour)
{
    CanvasState &s = canvas_.state();
    const CanvasState before = s;
    s.DrawStyle = DrawStyles::Invisible;
    s.FillStyle = fillStyle;
    s.FillColor = colour;
    DrawBoxMm(x1, y1, x2, y2);
    s.DrawStyle = before.DrawStyle;
    s.FillStyle = before.FillStyle;
    s.FillColor = before.FillColor;
}

void DrawTools::ClearBoxMm(int x1, int y1, int x2, int y2)
{
    // The fill is left solid background: later boxes and circles cover what lies inside them.
    CanvasState &s = canvas_.state();
    s.FillStyle = FillStyles::Solid;
    s.FillColor = s.BackColor;
    DrawBoxMm(x1, y1, x2, y2);
}

// Draws only the outline, in the background colour, with the fill style as it currently stands.
// The fore colour is restored afterwards.
void DrawTools::EraseBoxMm(int x1, int y1, int x2, int y2)
{
    CanvasState &s = canvas_.state();
    const QColor fore = s.ForeColor;
    s.ForeColor = s.BackColor;
    DrawBoxMm(x1, y1, x2, y2);
    s.ForeColor = fore;
}

// The marker's corner sits one pixel in from the mapped corner, and its size is the clear size
// times the scale. The result is empty when the mark, index or mapping fails, and not visible when
// it has no width or no height.
MarkerGeometry DrawTools::PlaceVakMarker(const FrameRecord *mark, int i) const
{
    if (!mark || i < 0 || i >= mark->Compartments.size()) return {};
    const CompartmentRecord &c = mark->Compartments[i];
    const auto p = map(c.PosX, c.PosY);
    if (!p) return {};
    MarkerGeometry m;
    m.Left = p->x() + TwipsPerPixel;
    m.Top = p->y() + TwipsPerPixel;
    m.Width = std::max(0.0, c.ClearWidth * scale_);
    m.Height = std::max(0.0, c.ClearHeight * scale_);
    m.visible = m.Width > 0 && m.Height > 0;
    return m;
}

// Returns the lowest-index compartment whose mapped box contains the point, with left and top
// edges inclusive and right and bottom edges exclusive. At most 32767 compartments are checked, so
// the index fits the int16 result. -1 means no mark, no scale or no hit.
int16 DrawTools::VakAtPoint(const FrameRecord *mark, float px, float py) const
{
    if (!mark || scaleTenths_ <= 0) return -1;
    const auto x = roundHalfEven(px);
    const auto y = roundHalfEven(py);
    if (!x || !y) return -1;
    const qsizetype n = std::min<qsizetype>(mark->Compartments.size(), 32767);
    for (qsizetype i = 0; i < n; ++i) {
        const CompartmentRecord &c = mark->Compartments[i];
        const auto left = mapAxis(c.PosX, offsetX_);
        const auto top = mapAxis(c.PosY, offsetY_);
        const auto right = mapAxis(c.PosX + c.ClearWidth, offsetX_);
        const auto bottom = mapAxis(c.PosY + c.ClearHeight, offsetY_);
        if (!left || !top || !right || !bottom) continue;
        if (*x >= *left && *x < *right && *y >= *top && *y < *bottom) return int16(i);
    }
    return -1;
}

/*
 * Draws into a QImage with one pixel per TwipsPerPixel twips, using the pen, fill and text
 * settings of state(). Each drawing call opens its own Painter on the image, draws, ends it and
 * only then calls notify(), so the image is complete whenever notify() runs.
 */
#include "ImageCanvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace {
class Painter : public QPainter {
public:
    // Antialiasing off so lines and fills land on whole pixels; transparent background so dash
    // gaps and the space around text keep what was there.
    explicit Painter(QImage *image) : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
        setBackgroundMode(Qt::TransparentMode);
    }
};
}

// The image is at least 1 by 1 pixel, even for a canvas narrower than one pixel.
ImageCanvas::ImageCanvas(int width, int height)
    : Canvas(width, height),
      image_(std::max(1, width / TwipsPerPixel), std::max(1, height / TwipsPerPixel), QImage::Format_RGB32)
{
    image_.setDotsPerMeterX(3780); // 96 dpi
    image_.setDotsPerMeterY(3780);
    image_.fill(state().BackColor);
}

// Example, T being TwipsPerPixel: 1 gives 0, -1 gives -1, -T gives -1, -T-1 gives -2; plain
// division would put -1 at 0.
int ImageCanvas::toPixel(int twips)
{
    // Floor division, so that negative positions stay left of the picture.
    return twips >= 0 ? twips / TwipsPerPixel : -((-twips + TwipsPerPixel - 1) / TwipsPerPixel);
}

QPen ImageCanvas::pen() const
{
    const CanvasState &s = state();
    Qt::PenStyle style = Qt::SolidLine;
    switch (s.DrawStyle) {
    case DrawStyles::Dash: style = Qt::DashLine; break;
    case DrawStyles::Dot: style = Qt::DotLine; break;
    case DrawStyles::DashDot: style = Qt::DashDotLine; break;
    case DrawStyles::DashDotDot: style = Qt::DashDotDotLine; break;
    case DrawStyles::Invisible: style = Qt::NoPen; break;
    default: break;
    }
    // Width at least 1; a cosmetic pen keeps that width in pixels whatever the painter's
    // transform.
    QPen p(s.ForeColor, std::max(1, s.DrawWidth), style, Qt::SquareCap, Qt::MiterJoin);
    p.setCosmetic(true);
    return p;
}

QBrush ImageCanvas::brush() const
{
    const CanvasState &s = state();
    switch (s.FillStyle) {
    case FillStyles::Solid: return QBrush(s.FillColor, Qt::SolidPattern);
    case FillStyles::HorizontalLine: return QBrush(s.FillColor, Qt::HorPattern);
    case FillStyles::VerticalLine: return QBrush(s.FillColor, Qt::VerPattern);
    case FillStyles::UpwardDiagonal: return QBrush(s.FillColor, Qt::BDiagPattern);
    case FillStyles::DownwardDiagonal: return QBrush(s.FillColor, Qt::FDiagPattern);
    case FillStyles::Cross: return QBrush(s.FillColor, Qt::CrossPattern);
    case FillStyles::DiagonalCross: return QBrush(s.FillColor, Qt::DiagCrossPattern);
    default: return QBrush(Qt::NoBrush);
    }
}

void ImageCanvas::clearPicture()
{
    image_.fill(state().BackColor);
    notify();
}

void ImageCanvas::line(QPoint p1, QPoint p2)
{
    Painter p(&image_);
    p.setPen(pen());
    p.drawLine(toPixel(p1.x()), toPixel(p1.y()), toPixel(p2.x()), toPixel(p2.y()));
    p.end();
    notify();
}

void ImageCanvas::box(QPoint p1, QPoint p2)
{
    const QPoint from(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()));
    const QPoint to(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y()));
    const int left = toPixel(from.x()), right = toPixel(to.x());
    const int top = toPixel(from.y()), bottom = toPixel(to.y());
    Painter p(&image_);
    const QBrush b = brush();
    const QPen outline = pen();
    if (b.style() != Qt::NoBrush) {
        if (outline.style() != Qt::NoPen) {
            // The inside first, corner pixels included; then the outline over its edge pixels.
            p.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), b);
        } else {
            // Without an outline only the pixels wholly inside the box: one drawn a little within
            // lines that are there already (a panel's hatch in its opening) leaves them whole.
            const auto firstInside = [](int twips) { return toPixel(twips + TwipsPerPixel - 1); };
            // Example, T being TwipsPerPixel: a box from T+1 starts at pixel 2, one from exactly T
            // at pixel 1; the pixels at right and bottom are left out.
            p.fillRect(QRect(QPoint(firstInside(from.x()), firstInside(from.y())), QPoint(right - 1, bottom - 1)), b);
        }
    }
    if (outline.style() != Qt::NoPen) {
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        // Without antialiasing, a width of right - left outlines the pixel columns left through
        // right, the same edge pixels the fill above touched.
        p.drawRect(left, top, right - left, bottom - top);
    }
    p.end();
    notify();
}

void ImageCanvas::circle(QPoint c, int r)
{
    // A negative radius counts as 0; the division truncates, so a radius under one pixel's twips
    // gives 0.
    const int radius = std::max(0, r) / TwipsPerPixel;
    Painter p(&image_);
    p.setPen(pen());
    p.setBrush(brush());
    p.drawEllipse(QPoint(toPixel(c.x()), toPixel(c.y())), radius, radius);
    p.end();
    notify();
}

void ImageCanvas::drawText(const QString &text)
{
    const CanvasState &s = state();
    Painter p(&image_);
    const QFont f = font();
    p.setFont(f);
    p.setPen(s.ForeColor);
    // drawText places the baseline at y; the ascent is added so the text's top stands at CurrentY.
    p.drawText(toPixel(s.CurrentX), toPixel(s.CurrentY) + QFontMetrics(f).ascent(), text);
    p.end();
    notify();
}

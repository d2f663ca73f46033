/*
 * Builds the factory's drawing file as one UTF-16 string, then hands it out as text, as a list of
 * lines, or as Windows-1252 bytes written to disk. TextWriter appends everything into a single
 * growing buffer. compartmentLine writes one compartment's fields through it, with PartView
 * treating a compartment without parts as one empty part, and grille and placement folding two
 * parts into one field each. drawingExportText writes the header, then each mark in use with its
 * compartments in SetExportOrder's order. drawingExportLines and ExportDrawings both start from
 * that text.
 */
#include "DrawingExport.h"

#include "model/FillCodes.h"
#include "model/ProjectFile.h"
#include "shape/ShapeCodes.h"
#include "platform/TextFile.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <numeric>

namespace {
// Writes the file's text into one string, character by character, without a string of its own
// per field: a large project has some twenty thousand lines.
class TextWriter {
public:
    // `expected`: the room to start with, in characters.
    explicit TextWriter(qsizetype expected) { out_.resize(expected); }
    // Cuts the buffer back to the characters written and moves it out, so call it once, after the
    // last write.
    QString take()
    {
        out_.resize(n_);
        return std::move(out_);
    }

    // A text as it stands, on one line: a line break inside it would start a new line for the
    // factory's reader, so CR LF, CR and LF each become one blank.
    void text(QStringView t) { put(t, false); }
    // A text inside a ";"-separated line: a ";" of its own would split the field, so it is written ",".
    void field(QStringView t) { put(t, true); }
    // A 32-bit int needs at most 11 characters ("-2147483648"), so 12 always hold to_chars's
    // output.
    void number(int value)
    {
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        *this << QLatin1StringView(digits, end - digits);
    }
    // Widens each Latin-1 byte to the UTF-16 unit of the same value; the uchar cast keeps bytes
    // above 127 from going negative.
    TextWriter &operator<<(QLatin1StringView fixed)
    {
        char16_t *d = room(fixed.size());
        for (const char ch : fixed) *d++ = char16_t(uchar(ch));
        n_ += fixed.size();
        return *this;
    }
    TextWriter &operator<<(const QString &fixed)
    {
        std::copy(fixed.utf16(), fixed.utf16() + fixed.size(), room(fixed.size()));
        n_ += fixed.size();
        return *this;
    }
    void endLine() { *this << QLatin1StringView("\r\n"); }

private:
    // Grows the string to twice its size, or to the need plus 4096 if that is more. Example: size
    // 100 with 95 written and 10 more wanted gives max(200, 4201) = 4201.
    char16_t *room(qsizetype count)
    {
        if (n_ + count > out_.size()) out_.resize(std::max(2 * out_.size(), n_ + count + 4096));
        return reinterpret_cast<char16_t *>(out_.data()) + n_;
    }

    void put(QStringView t, bool inField)
    {
        char16_t *const start = room(t.size()), *d = start;
        for (qsizetype i = 0; i < t.size(); ++i) {
            char16_t c = t[i].unicode();
            // For CR followed by LF the LF is skipped and the CR becomes the single blank, so
            // "a\r\nb", "a\rb" and "a\nb" all write "a b".
            if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') ++i;
            if (c == u'\r' || c == u'\n') c = u' ';
            else if (c == u';' && inField) c = u',';
            *d++ = c;
        }
        // Room was taken for t.size(), the most this can write; n_ advances only by what was
        // written, which is less when a CR LF pair became one blank.
        n_ += d - start;
    }

    QString out_;
    qsizetype n_ = 0; // characters written; the string beyond them is room
};

// Parts 0 and 1 as the export sees them: a compartment without parts counts as one empty part.
struct PartView {
    // Parts past index 1 are not read. Both pointers always point at a real part or at the shared
    // default one.
    bool two = false;
    const CompartmentPartRecord *first, *second;
    explicit PartView(const CompartmentRecord &c)
    {
        static const CompartmentPartRecord none;
        first = c.Parts.isEmpty() ? &none : &c.Parts[0];
        two = c.Parts.size() > 1;
        second = two ? &c.Parts[1] : &none;
    }
};

// With one part the field is its grille code as it stands, empty or not. With two parts, the code
// of the only filled side gets that side's tag; when both are filled only the first's code is
// written, tagged _VakLR; when neither is, the field stays empty. Example: first empty, second "X"
// gives "X_VakR".
void grille(TextWriter &w, const PartView &p)
{
    const QString &g0 = p.first->GrilleCode;
    if (!p.two) return w.field(g0);
    const QString &g1 = p.second->GrilleCode;
    if (g0.isEmpty() && g1.isEmpty()) return;
    if (g1.isEmpty()) {
        w.field(g0);
        w << QLatin1StringView("_VakL");
    } else if (g0.isEmpty()) {
        w.field(g1);
        w << QLatin1StringView("_VakR");
    } else {
        w.field(g0);
        w << QLatin1StringView("_VakLR");
    }
}

// A single part always gives "Boven". With two, each pane's horizontal and vertical bars are
// summed: upper 0, lower 3 gives "Onder"; upper 1, lower 3 gives "Boven+Onder"; upper 2, lower 0
// gives "Boven".
QLatin1StringView placement(const PartView &p)
{
    if (!p.two) return QLatin1StringView("Boven");
    const int upper = p.first->BarsHorizontal + p.first->BarsVertical;
    const int lower = p.second->BarsHorizontal + p.second->BarsVertical;
    if (upper > 0 && lower > 0) return QLatin1StringView("Boven+Onder");
    if (upper <= 0 && lower > 0) return QLatin1StringView("Onder");
    return QLatin1StringView("Boven"); // bars in the upper pane only, or none at all
}

// Thirteen fields and no line end: number, fill code (plus H for toughened glass), grille, breast
// wall height, opening, applied bars, horizontal bars, vertical bars, placement, clear width,
// clear height, extra text, screen name. For two parts each bar count is the larger one:
// horizontal 2 and 3 give 3.
void compartmentLine(TextWriter &w, const CompartmentRecord &c, int number)
{
    const PartView parts(c);
    const CompartmentPartRecord &p0 = *parts.first, &p1 = *parts.second;
    const int barsH = parts.two ? std::max(p0.BarsHorizontal, p1.BarsHorizontal) : p0.BarsHorizontal;
    const int barsV = parts.two ? std::max(p0.BarsVertical, p1.BarsVertical) : p0.BarsVertical;
    const QLatin1StringView sep(";");
    w.number(number);
    w << sep;
    w.field(c.FillCode);
    if (c.ToughenedGlass) w << QLatin1StringView("H");
    w << sep;
    grille(w, parts);
    w << sep;
    w.number(c.BreastWallHeight);
    w << sep << exportOpening(c) << sep << (c.AppliedBars ? QLatin1StringView("opplak") : QLatin1StringView()) << sep;
    w.number(barsH);
    w << sep;
    w.number(barsV);
    w << sep << placement(parts) << sep;
    w.number(c.ClearWidth);
    w << sep;
    w.number(c.ClearHeight);
    w << sep;
    w.field(c.ExtraText);
    w << sep;
    w.field(c.ScreenName);
}
}

// The shape's own order is used only when it has exactly one entry per compartment. Otherwise, and
// for a code not in the table, the order is 0 to count − 1; no compartments give an empty list.
QList<int> SetExportOrder(const FrameRecord &mark)
{
    const qsizetype count = mark.Compartments.size();
    const ShapeVariant *shape = ShapeCodes::find(mark.ShapeCode);
    if (shape && shape->exportOrder.size() == count) return shape->exportOrder;
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// An unknown code, or a row with an empty factory code, falls back to the code as stored in the
// mark.
QString ExportShapeCode(const FrameRecord &mark)
{
    const ShapeVariant *shape = ShapeCodes::find(mark.ShapeCode);
    return shape && !shape->factoryCode.isEmpty() ? shape->factoryCode : mark.ShapeCode;
}

// Direction 0 gives "0" for any fill. A fill code not in the table is handled as hinged.
// Left/right and tilting fills give their first letter for direction 1 and the other for any other
// value. Hinged fills give 2 inward or 3 outward for direction 1, and 1 or 4 otherwise.
QString exportOpening(const CompartmentRecord &c)
{
    const int d = c.Direction;
    if (d == 0) return QStringLiteral("0");
    const FillCodeInfo *info = FillCodes::find(c.FillCode);
    switch (info ? info->opening : OpeningField::Hinged) {
    case OpeningField::LeftRight: return d == 1 ? QStringLiteral("L") : QStringLiteral("R");
    case OpeningField::Sliding:
        switch (d) {
        case 1: return QStringLiteral("SDL");
        case 2: return QStringLiteral("SDR");
        case 3: return QStringLiteral("SDA");
        default: return QString(); // only an edited project file holds another direction here
        }
    case OpeningField::Tilting: return d == 1 ? QStringLiteral("KL") : QStringLiteral("KR");
    case OpeningField::Hinged: break;
    }
    if (c.OpensInward) return d == 1 ? QStringLiteral("2") : QStringLiteral("1");
    return d == 1 ? QStringLiteral("3") : QStringLiteral("4");
}

QString exportCompartmentLine(const CompartmentRecord &c, int number)
{
    TextWriter w(100);
    compartmentLine(w, c, number);
    return w.take();
}

// Only the first marksInUse records are written. The starting room of 1000 plus 600 per mark is an
// estimate that room() grows past. Header fields go through text, not field, so a ";" in them is
// kept.
QString drawingExportText(const ProjectDocument &document)
{
    const PersonalData &personal = document.Personal;
    const int marks = document.marksInUse();
    TextWriter w(1000 + qsizetype(marks) * 600);
    const QLatin1StringView sep(";");
    w << DrawingFileTag;
    w.endLine();
    for (const PersonalField &f : PersonalFields) {
        if (!f.goesTo.drawingHeader) continue;
        w.text(personal.*f.member);
        w.endLine();
    }
    w.endLine();

    for (int i = 0; i < marks; ++i) {
        const FrameRecord &m = document.FrameRecords[i];
        // Each mark is a block: a ":" line with mark, resistance flag and sill; then ";"-led lines
        // for shape, width and height, counts, timber with four sizes, colour, cavity batten, and
        // the upper-section line; then the compartments, a blank line, the remark and ";END".
        w << QLatin1StringView(":");
        w.field(m.Mark);
        w << sep << (m.ResistanceClass2 ? QLatin1StringView("1") : QLatin1StringView("0")) << sep;
        w.field(m.Sill);
        w.endLine();
        w << sep;
        w.text(ExportShapeCode(m)); // its own ";" are the factory's too
        w.endLine();
        w << sep;
        w.number(m.Width);
        w << sep;
        w.number(m.Height);
        w.endLine();
        w << sep;
        w.number(m.CountDrawn);
        w << sep;
        w.number(m.CountMirrored);
        w.endLine();
        w << sep;
        w.field(m.TimberType);
        for (const int size : {m.FrameThickness, m.FrameWidth, m.TransomThickness, m.MullionThickness}) {
            w << sep;
            w.number(size);
        }
        w.endLine();
        w << sep;
        w.field(m.Colour);
        w.endLine();
        w << sep;
        w.field(m.CavityBatten);
        w.endLine();
        // Both forms leave the compartment count as the fourth field: ";Boven;1200;" and ";;;"
        // each put three fields before it.
        if (m.UpperSectionHeight > 0) {
            w << QLatin1StringView(";Boven;");
            w.number(m.UpperSectionHeight);
            w << sep;
        } else {
            w << QLatin1StringView(";;;");
        }
        w.number(int(m.Compartments.size()));
        w << sep;
        w.number(m.StepWidthLeft);
        w << sep;
        w.number(m.StepWidthRight);
        w.endLine();
        // Lines go in export order but carry the stored index plus one, so the order {2, 0, 1}
        // writes lines numbered 3, 1, 2.
        for (int k : SetExportOrder(m)) {
            compartmentLine(w, m.Compartments[k], k + 1);
            w.endLine();
        }
        w.endLine();
        w.text(m.Remark);
        w.endLine();
        w << QLatin1StringView(";END");
        w.endLine();
    }
    return w.take();
}

QStringList drawingExportLines(const ProjectDocument &document)
{
    // No text of the file holds a line break of its own, so the line ends split it exactly.
    QStringList lines = drawingExportText(document).split(QStringLiteral("\r\n"));
    // The text always ends with CR LF, so split leaves one empty string at the end; removing it
    // leaves exactly the file's lines.
    lines.removeLast();
    return lines;
}

Expected<QByteArray> ExportDrawings(FiledDocument &document)
{
    const QString name = dateStampedName(".TEK");
    QByteArray bytes = toCp1252(drawingExportText(document));
    if (const Expected<void> written = writeBytes(name, bytes); !written)
        return Unexpected("Het tekeningenbestand kan niet worden geschreven !\r\n\r\n" + QFileInfo(name).absoluteFilePath()
                          + "\r\n" + written.error());
    // Reached only after writeBytes succeeded; the bytes returned are the same bytes that were
    // written.
    document.ProjectFileName = name;
    return bytes;
}

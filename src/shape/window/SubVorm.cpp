/*
 * Runs the shape window: a row of variant buttons above a picture of the current mark's shape,
 * rows L, B, R and M of numeric clear-size inputs placed on that picture, and a "Vakvulling"
 * button. Form_Load settles the shape flags and lays out the shape. When settleShapeFlags returns
 * true it also loads the stored clear sizes, and unloads the window if they are refused. Picking
 * another variant lays the shape out again, which empties every input. "Vakvulling" checks the
 * typed sizes and writes the completed values back; unless they are refused, it opens the drawing
 * window with B(0) and B(1).
 */
#include "SubVorm.h"

#include "platform/Colours.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/TextFile.h"
#include "platform/widgets/NumericField.h"
#include "platform/widgets/Twips.h"
#include "shape/ClearSizeEntry.h"
#include "shape/ClearSizeLayout.h"
#include "shape/Compartments.h"
#include "shape/ShapeCodes.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {
// These sizes are in twips; px turns them into pixels when the window is sized and placed.
constexpr int WindowWidth = 8400, WindowHeight = 6780;
constexpr int WindowTop = 575;

// A frame of four panes: the picture of "Vakvulling".
QPixmap fillPicture()
{
    // The picture is 28 by 28 to match the icon size Command2 sets, and the transparent fill
    // leaves the edge pixels outside the frame clear.
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(60, 40, 20));
    p.setBrush(QColor(196, 146, 86));
    p.drawRect(1, 1, 25, 25);
    p.setBrush(QColor(178, 218, 242));
    for (const QRect r : {QRect(4, 4, 9, 9), QRect(15, 4, 8, 9), QRect(4, 15, 9, 8), QRect(15, 15, 8, 8)}) p.drawRect(r);
    return pm;
}
}

// The source is kept rather than read once, because basicShape calls it on every refresh.
SubVorm::SubVorm(ShapeButtonSource shapeButton, QWidget *parent) : Form(parent), shapeButton(std::move(shapeButton))
{
    setObjectName("SubVorm");
    buildControls();
}

SubVorm::~SubVorm() = default;

void SubVorm::buildControls()
{
    setFixedSize(px(WindowWidth), px(WindowHeight));
    // The variant buttons sit 900 twips apart from x = 150, so button 2 starts at 1950. All of
    // them start hidden until ShowSubShapeButtons decides how many the basic shape has.
    for (int i = 0; i < int(Command1.size()); ++i) {
        auto *b = Command1[i] = new QPushButton(this);
        b->setObjectName(QString("Command1_%1").arg(i));
        b->setToolTip("Selecteer hier een andere vorm");
        b->setGeometry(twipsRect(150 + 900 * i, 75, 900, 855));
        b->setIconSize(QSize(48, 48));
        b->setAutoFillBackground(true);
        b->hide();
        // i is captured by value, so each button reports its own index.
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    Pic1 = new ShapePicture(this);
    Pic1->move(px(150), px(1005));

    Command2 = new QPushButton("Vakvulling", this);
    Command2->setObjectName("Command2");
    Command2->setToolTip("Klik hier om de vakvulling op te geven van de tekening");
    Command2->setIcon(fillPicture());
    Command2->setIconSize(QSize(28, 28));
    Command2->setGeometry(twipsRect(5400, 6000, 1500, 630));
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Row r picks both the name prefix, as in L_0 or B_1, and the member array the field is stored
    // in.
    const char *names[ClearSizeSet::RowCount] = {"L", "B", "R", "M"};
    for (int r = 0; r < ClearSizeSet::RowCount; ++r) {
        for (int i = 0; i < ClearSizeLayout::RowLength[r]; ++i) {
            // The inputs are children of Pic1, so the positions a layout gives them are measured
            // from the picture, not the window.
            auto *f = new NumericField(Pic1);
            f->setObjectName(QString("%1_%2").arg(names[r]).arg(i));
            f->resize(ClearSizeLayout::InputWidth, ClearSizeLayout::InputHeight);
            f->hide();
            switch (r) {
            case 0: L[i] = f; break;
            case 1: B[i] = f; break;
            case 2: R[i] = f; break;
            case 3: M[i] = f; break;
            }
        }
    }
    // Tab from the last input the code shows goes on to "Vakvulling", the variant buttons after it.
    setTabOrder(M.back(), Command2);
}

NumericField *SubVorm::input(int row, int index) const
{
    // A negative index, an index past its row or a row outside 0 to 3 gives nullptr instead of
    // reading outside the arrays.
    if (index < 0) return nullptr;
    switch (row) {
    case 0: return index < int(L.size()) ? L[index] : nullptr;
    case 1: return index < int(B.size()) ? B[index] : nullptr;
    case 2: return index < int(R.size()) ? R[index] : nullptr;
    case 3: return index < int(M.size()) ? M[index] : nullptr;
    }
    return nullptr;
}

// ---- Load, activation, unload ----

void SubVorm::Form_Load()
{
    // The window's own screen is preferred. With a 1920-pixel screen and a 560-pixel window, x
    // comes out as 680.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    move((screenWidth - width()) / 2, px(WindowTop));
    fonts.CreateLabelFonts(TwipsPerPixel);
    // Settled before the layout, so that the layout never reads the flag of an earlier opening.
    const bool keepsCompartments = settleShapeFlags(Project());
    LayoutShape();
    RegisterFormLevel();
    // If the stored sizes are refused, the window unloads before any variant button is shown.
    if (keepsCompartments && !LoadClearSizeInputs()) {
        unload();
        return;
    }
    ShowSubShapeButtons();
}

// Each activation rebuilds the buttons from the basic shape, which is read anew every time.
void SubVorm::Form_Activate() { ShowSubShapeButtons(); }

void SubVorm::Form_Unload(bool &)
{
    // The cancel flag is never set, so unloading always goes ahead.
    fonts.DeleteLabelFonts();
    ReleaseFormLevel();
}

// ---- Variant buttons ----

int SubVorm::basicShape() const
{
    // With no shapeButton source the pressed value is -1, and without a current mark that value is
    // returned unchanged.
    const int pressed = shapeButton ? shapeButton() : -1;
    const FrameRecord *mark = Project().currentMark();
    return mark ? variantBasicShape(*mark, pressed) : pressed;
}

void SubVorm::ShowSubShapeButtons()
{
    const int k = basicShape();
    // Buttons 0 to n-1 are shown and the rest hidden; with n = 3, buttons 3 and on are hidden.
    const int n = ShapeCodes::variantCount(k);
    for (int i = 0; i < int(Command1.size()); ++i) {
        QPushButton *b = Command1[i];
        if (i < n) {
            // A missing icon leaves the button without one.
            const QString path = findFile(ShapeCodes::variantIcon(k, i));
            b->setIcon(path.isEmpty() ? QIcon() : readIcon(path));
            b->show();
        } else {
            b->hide();
        }
    }
}

void SubVorm::Command1_Click(int index)
{
    // The chosen variant again (a Space on its button while tabbing through) keeps what was typed.
    if (isChosenVariant(Project(), basicShape(), index)) return;
    // chooseVariant changes the project and LayoutShape then empties every input, so typed sizes
    // are lost only when a different variant is picked.
    chooseVariant(Project(), basicShape(), index);
    LayoutShape();
}

// ---- Layout ----

void SubVorm::ShowClearSizeInputs(int nL, int nB, int nR, int nM)
{
    // Each row shows its first count inputs; a count at or above the row length shows the whole
    // row.
    const int counts[ClearSizeSet::RowCount] = {nL, nB, nR, nM};
    for (int r = 0; r < ClearSizeSet::RowCount; ++r)
        for (int i = 0; i < ClearSizeLayout::RowLength[r]; ++i) input(r, i)->setVisible(i < counts[r]);
}

void SubVorm::LayoutShape()
{
    // Everything is hidden and emptied first, so a mark without a known layout, or no mark at all,
    // leaves nothing over from the previous shape.
    ShowClearSizeInputs(0, 0, 0, 0);
    ProjectState &state = Project();
    applyShapeLayout(state);
    for (int r = 0; r < ClearSizeSet::RowCount; ++r)
        for (int i = 0; i < ClearSizeLayout::RowLength[r]; ++i) input(r, i)->clearValue();
    // Every variant button goes back to the window's button colour before the chosen one, if any,
    // is painted HighlightBlue.
    for (QPushButton *b : Command1) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, palette().color(QPalette::Button));
        b->setPalette(pal);
    }
    const FrameRecord *mark = state.currentMark();
    if (!mark) return;

    // Both size labels stay at the unknown-text position unless a layout is found for the shape
    // code.
    QPoint widthText = ClearSizeLayout::unknownTextPosition(), heightText = widthText;
    if (const ClearSizeLayout::ShapeLayout *layout = ClearSizeLayout::find(mark->ShapeCode)) {
        const int button = layout->variantButton();
        // A button index outside Command1 highlights no button.
        if (button >= 0 && button < int(Command1.size())) {
            QPalette pal = Command1[button]->palette();
            pal.setColor(QPalette::Button, HighlightBlue);
            Command1[button]->setPalette(pal);
        }
        for (int r = 0; r < ClearSizeSet::RowCount; ++r)
            for (int i = 0; i < layout->shown(r); ++i) input(r, i)->move(layout->inputPosition(r, i));
        widthText = layout->widthText;
        heightText = layout->heightText;
        const auto n = layout->shownCounts();
        ShowClearSizeInputs(n[0], n[1], n[2], n[3]);
    }
    showPicture(mark->ShapeCode);
    // Both labels are printed on the picture, and the last argument is true only for the height
    // label.
    fonts.PrintSizeLabel(*Pic1, widthText.x(), widthText.y(), ClearSizeLayout::sizeLabel(mark->Width), false);
    fonts.PrintSizeLabel(*Pic1, heightText.x(), heightText.y(), ClearSizeLayout::sizeLabel(mark->Height), true);
    setWindowTitle(mark->ShapeCode);
}

void SubVorm::showPicture(const QString &code)
{
    // Only the 43 codes are ever turned into a file name.
    bitmapPath_ = ShapeCodes::shapeBitmap(code);
    // A code with no bitmap clears the picture and warns, but LayoutShape still prints the size
    // labels and sets the title.
    if (bitmapPath_.isEmpty()) {
        Pic1->setPicture({});
        MsgBox(unknownShapeMessage(code), MsgStyle::Exclamation | MsgStyle::OK, ErrorTitle);
        return;
    }
    const QString path = findFile(bitmapPath_);
    QImage picture;
    // An empty path leaves the image null, which leads to the message below.
    if (!path.isEmpty()) picture = readPicture(path);
    Pic1->setPicture(picture);
    // A missing or unreadable picture is told; the window goes on without it.
    if (picture.isNull()) MsgBox(ClearSizeLayout::missingPictureMessage(code), MsgStyle::Critical | MsgStyle::OK, ErrorTitle);
}

// ---- Clear sizes ----

ClearSizeSet SubVorm::clearSizeInputs() const
{
    ClearSizeSet shown;
    for (int r = 0; r < ClearSizeSet::RowCount; ++r) {
        std::span<int16> row = shown.row(r);
        for (int i = 0; i < int(row.size()); ++i) row[i] = int16(input(r, i)->value()); // 0 to 9999
    }
    // clearSizesOfInputs is given both the set written last by setClearSizeInputs and what the
    // inputs show now.
    return clearSizesOfInputs(setByProgram_, shown);
}

void SubVorm::setClearSizeInputs(const ClearSizeSet &sizes)
{
    // The set is stored before the fields change, so that clearSizeInputs can pass it on later.
    setByProgram_ = sizes;
    for (int r = 0; r < ClearSizeSet::RowCount; ++r) {
        const std::span<const int16> row = sizes.row(r);
        for (int i = 0; i < int(row.size()); ++i) {
            NumericField *f = input(r, i);
            // A field that already holds the value is left alone, but for 0 it must also be empty.
            // A stored 0 over a typed 0 clears the field, while a stored 7 over a shown 7 is
            // skipped.
            if (f->value() == row[i] && (row[i] != 0 || f->isEmpty())) continue;
            if (row[i] == 0)
                f->clearValue();
            else
                f->setValue(row[i]);
        }
    }
}

bool SubVorm::LoadClearSizeInputs()
{
    const FrameRecord *mark = Project().currentMark();
    // Without a current mark there is nothing to load, and the window stays open.
    if (!mark) return true;
    const ClearSizeSet stored = storedClearSizes(Project(), *mark);
    // Shown brought within the limits they would change at the next "Vakvulling": refused whole.
    if (const Refusal refusal = checkInputsHold(mark->ShapeCode, stored); refusal.refused()) {
        MsgBox(refusal.message(), MsgStyle::Exclamation, ErrorTitle);
        // Returning false makes Form_Load unload the window, and the inputs stay as LayoutShape
        // emptied them.
        return false;
    }
    setClearSizeInputs(stored);
    return true;
}

void SubVorm::Command2_Click()
{
    ClearSizeSet sizes = clearSizeInputs();
    const Refusal refusal = acceptClearSizes(Project(), sizes);
    // The message is shown whenever it is not empty, even if the sizes were accepted.
    if (!refusal.message().isEmpty()) MsgBox(refusal.message(), MsgStyle::Exclamation, ErrorTitle);
    // The rows checked before a refused one keep their completed values.
    setClearSizeInputs(sizes);
    if (refusal.refused()) return;
    // Taken after the rows are completed: the drawing window draws the frame as it loads, within this call.
    WindowNeeds needs;
    // Only B(0) and B(1) are passed on, as a const shared copy taken after the completed values
    // were written back.
    needs.widths = std::make_shared<const ShapeWidths>(widthInputs());
    windowOpener().open(WindowKind::Drawing, this, needs);
}

ShapeWidths SubVorm::widthInputs() const
{
    // Only the first two B inputs are read, whether they are shown or hidden.
    return {{double(B[0]->value()), double(B[1]->value())}};
}

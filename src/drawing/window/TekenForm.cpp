/*
 * Shows the drawing window in which each compartment of the current mark gets a fill: the frame is
 * drawn on a canvas, and a compartment is chosen by its number, by the spin buttons or by a click
 * on the picture. Type buttons set the compartment's fill type, and the boxes of code buttons set
 * its fill code. Layout is in twips; a column to the right of the picture holds the lists for
 * three frame properties, the number field, the type buttons and the code boxes. The column is
 * widened to fit the lists once the window system's border is known. Choosing glass, or a code
 * that is not a panel, opens the options window on this selection, while a panel code moves on to
 * the next compartment. "O.K." marks the mark complete only when no compartment is left empty, and
 * then closes this window and the one beneath.
 */
#include "TekenForm.h"

#include "FillCodePictures.h"
#include "drawing/CompartmentFilling.h"
#include "model/Checks.h"
#include "model/FillCodes.h"
#include "platform/Dialogs.h"
#include "platform/Screen.h"
#include "platform/widgets/ChoiceList.h"
#include "platform/widgets/NumericField.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QAbstractItemView>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {
// Layout, in twips.
constexpr int WindowTop = 1000;
constexpr int Margin = 120;
constexpr int Border = 15; // the line around the picture
constexpr int ColumnWidth = 4350;
constexpr int LabelWidth = 1260;
constexpr int RowHeight = 360;
constexpr int RowStep = 450;
constexpr int NumberWidth = 720, SpinWidth = 270;
constexpr int Gap = 60;
constexpr int TypeButtonHeight = 420;
constexpr int CodeButton = 660;
constexpr int CodesPerRow = 5;
constexpr int CodeBoxCaption = 300, CodesTop = 390;
// The border line lies on both sides of the canvas, so it adds twice Border to each size.
constexpr int BorderWidth = TekenForm::CanvasWidth + 2 * Border, BorderHeight = TekenForm::CanvasHeight + 2 * Border;
constexpr int BelowPicture = Margin + BorderHeight + Margin;
constexpr int ColumnLeft = Margin + BorderWidth + 2 * Margin; // the controls right of the picture
constexpr int NumberRow = Margin + 3 * RowStep;
// Worked through, NumberRow = 120 + 3 × 450 = 1470 and TypesTop = 1470 + 450 + 120 = 2040.
constexpr int TypesTop = NumberRow + RowStep + Margin;

QLabel *label(const QString &text, QWidget *parent, int left, int top, int width, int height)
{
    auto *l = new QLabel(text, parent);
    placeTwips(l, left, top, width, height);
    return l;
}
}

TekenForm::TekenForm(std::optional<ShapeWidths> widths, Form *beneath, QWidget *parent)
    : Form(parent), canvas_(CanvasWidth, CanvasHeight), tools_(canvas_), widths_(widths), beneath_(beneath)
{
    setObjectName(QStringLiteral("TekenForm"));
    buildControls();
}

TekenForm::~TekenForm() { canvas_.setChanged({}); }

TekenForm *TekenForm::Show(std::optional<ShapeWidths> widths, Form *beneath, QWidget *parent)
{
    return openForm<TekenForm>(widths, beneath, parent);
}

// The picture box sits inside a framed border, offset by Border so that the line stays visible;
// the lists, type buttons, code boxes and "O.K." get their places from placeColumn at the end.
void TekenForm::buildControls()
{
    auto *border = new QFrame(this);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setLineWidth(1);
    Pic1 = new PictureBox(canvas_, border);
    Pic1->move(px(Border), px(Border));
    placeTwips(border, Margin, Margin, BorderWidth, BorderHeight);
    Shape1 = new CompartmentMarker(Pic1);
    connect(Pic1, &PictureBox::MouseDown, this, &TekenForm::Pic1_MouseDown);

    label(QStringLiteral("Opmerking:"), this, Margin, BelowPicture, LabelWidth, RowHeight);
    Text1 = new TextField(this);
    placeTwips(Text1, Margin + LabelWidth, BelowPicture, BorderWidth - LabelWidth, RowHeight);

    const int x0 = ColumnLeft;
    const QStringList listLabels = {QStringLiteral("Kleur:"), QStringLiteral("Spouwlatten:"),
                                    QStringLiteral("Onderdorpel:")};
    for (int k = 0; k < 3; ++k) {
        label(listLabels[k], this, x0, Margin + k * RowStep, LabelWidth, RowHeight);
        Combo1[k] = new ChoiceList(this);
        // Each list reports its own index, and Combo1_Click uses that index to choose the mark
        // field it writes.
        connect(Combo1[k], &ChoiceList::Click, this, [this, k] { Combo1_Click(k); });
    }

    label(QStringLiteral("Vaknummer:"), this, x0, NumberRow, LabelWidth, RowHeight);
    Num1 = new NumericField(this);
    placeTwips(Num1, x0 + LabelWidth, NumberRow, NumberWidth, RowHeight);
    connect(Num1, &NumericField::Change, this, &TekenForm::Num1_Change);
    // A number beyond the last compartment must not select another compartment than the marked one.
    Num1->setOutOfRange(NumericField::OutOfRange::PutBack);
    // The two spin buttons are stacked beside the number field, each half a row high.
    const int spinX = x0 + LabelWidth + NumberWidth;
    auto *up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    placeTwips(up, spinX, NumberRow, SpinWidth, RowHeight / 2);
    auto *down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    placeTwips(down, spinX, NumberRow + RowHeight / 2, SpinWidth, RowHeight / 2);
    connect(up, &QToolButton::clicked, this, [this] { spin(1); });
    connect(down, &QToolButton::clicked, this, [this] { spin(-1); });

    const QStringList captions = {QStringLiteral("Deur"),   QStringLiteral("Raam"),   QStringLiteral("Glasvak"),
                                  QStringLiteral("Paneel"), QStringLiteral("Wissen"), QStringLiteral("Terug")};
    for (int k = 0; k < 6; ++k) {
        Command1[k] = new QPushButton(captions[k], this);
        connect(Command1[k], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
    }
    Command1[EraseButton]->setIcon(QIcon(FillCodePictures::erase()));
    Command1[EraseButton]->setIconSize(QSize(20, 20));

    // Command2 is sized for every code button first, because buildCodeBox stores each button at
    // its global button index.
    Command2.resize(FillCodes::buttonCount());
    PicDeur = buildCodeBox(QStringLiteral("Kies een deurtype:"), FillTypes::Door);
    PicRaam = buildCodeBox(QStringLiteral("Kies een raamtype:"), FillTypes::Window);
    PicPaneel = buildCodeBox(QStringLiteral("Kies een paneeltype:"), FillTypes::Panel);
    // The three code boxes share one place below the three rows of type buttons: 2040 + 3 × (420 +
    // 60) + 120 = 3600 twips; only the box on top is seen.
    const int boxTop = TypesTop + 3 * (TypeButtonHeight + Gap) + Margin;
    for (QFrame *box : {PicDeur, PicRaam, PicPaneel}) box->move(px(x0), px(boxTop));

    Command3 = new QPushButton(QStringLiteral("O.K."), this);
    connect(Command3, &QPushButton::clicked, this, &TekenForm::Command3_Click);

    placeColumn(ColumnWidth);
}

// The lists, type buttons, code boxes and "O.K." depend on the column width, so this is run again
// whenever the column is widened.
void TekenForm::placeColumn(int columnWidth)
{
    // The lists reach the column's right edge, the type buttons stand in two halves of it, and
    // "O.K." is aligned on its right.
    column_ = columnWidth;
    const int x0 = ColumnLeft;
    for (int k = 0; k < 3; ++k)
        placeTwips(Combo1[k], x0 + LabelWidth, Margin + k * RowStep, columnWidth - LabelWidth, RowHeight);
    // Whole pixels wide, so that the right ones end where the column does.
    const int typeWidth = (columnWidth - 90) / (2 * TwipsPerPixel) * TwipsPerPixel;
    for (int k = 0; k < 6; ++k)
        placeTwips(Command1[k], x0 + (k % 2) * (columnWidth - typeWidth), TypesTop + (k / 2) * (TypeButtonHeight + Gap),
                   typeWidth, TypeButtonHeight);
    // Only the width changes; each box keeps the height that buildCodeBox gave it for its number
    // of rows.
    for (QFrame *box : {PicDeur, PicRaam, PicPaneel}) box->resize(px(columnWidth), box->height());
    placeTwips(Command3, x0 + columnWidth - typeWidth, BelowPicture, typeWidth, TypeButtonHeight);
    setFixedSize(px(x0 + columnWidth + Margin), px(BelowPicture + TypeButtonHeight + Margin));
}

void TekenForm::fitColumnToLists()
{
    // The column was made for the old system font and short catalogue names: it grows until every
    // list shows its longest entry whole, as far as the window with its border stays on the screen.
    // A list then shows a longer entry cut short, whole in its tooltip.
    placeColumn(ColumnWidth);
    int extra = 0;
    for (const ChoiceList *c : Combo1) extra = std::max(extra, c->widthShort());
    // The widening is capped by the screen width left over beside the framed window; if no list
    // needs more room, or no room is left, the base width stays.
    extra = std::min(extra, screenSize().width() - frameGeometry().width());
    if (extra > 0) placeColumn(ColumnWidth + extra * TwipsPerPixel);
}

void TekenForm::placeWindow()
{
    // Centred with its border: the window system's frame, once the window is shown.
    move((screenSize().width() - frameGeometry().width()) / 2, (WindowTop + TwipsPerPixel / 2) / TwipsPerPixel);
}

void TekenForm::moveEvent(QMoveEvent *event)
{
    Form::moveEvent(event);
    // The window system puts its border around the window only once it is shown: the window is
    // fitted and placed again with it, once for each border it gets.
    const QSize border = frameGeometry().size() - size();
    // The form is refitted only after it has loaded, and only when the border size differs from
    // the one last seen, so a move by itself does nothing.
    if (!isLoaded() || border == border_) return;
    border_ = border;
    fitColumnToLists();
    placeWindow();
}

// Builds one box per fill type, covering that type's range of global button indexes with
// CodesPerRow buttons to a row.
QFrame *TekenForm::buildCodeBox(const QString &caption, const QString &fillType)
{
    const FillCodes::ButtonRange range = FillCodes::buttonRange(fillType);
    const int first = range.first, last = range.back;
    auto *box = new QFrame(this);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    box->setAutoFillBackground(true); // the boxes lie on top of each other: the one on top hides the others
    label(caption, box, Margin, Gap, ColumnWidth - 2 * Margin, CodeBoxCaption);
    for (int k = first; k <= last; ++k) {
        const int n = k - first;
        auto *b = new QToolButton(box);
        b->setIcon(QIcon(FillCodePictures::forButton(k)));
        b->setIconSize(QSize(FillCodePictures::Size, FillCodePictures::Size));
        const FillCodeInfo *info = FillCodes::forButton(k);
        // A button without a FillCodeInfo is the back button, which forButton draws as an arrow.
        b->setToolTip(info ? info->tooltip : QStringLiteral("Terug"));
        placeTwips(b, Margin + (n % CodesPerRow) * CodeButton, CodesTop + (n / CodesPerRow) * CodeButton,
                   CodeButton - 2 * Border, CodeButton - 2 * Border);
        connect(b, &QToolButton::clicked, this, [this, k] { Command2_Click(k); });
        Command2[k] = b;
    }
    // For a range of 0 to 6, that is 6 / 5 + 1 = 2 rows.
    const int rows = (last - first) / CodesPerRow + 1;
    box->resize(px(ColumnWidth), px(CodesTop + rows * CodeButton + Gap));
    // A box stays hidden until a type button shows it.
    box->hide();
    return box;
}

void TekenForm::showCodeBox(QFrame *box)
{
    box->show();
    // raise puts the box above the other boxes, which lie in the same place.
    box->raise();
}

void TekenForm::spin(int step)
{
    // An empty field starts at the minimum; otherwise the value is stepped and then clamped, so
    // with a range of 1 to 4, stepping up from 4 stays at 4.
    const int v = Num1->isEmpty() ? Num1->minimum() : Num1->value() + step;
    Num1->setValue(qBound(Num1->minimum(), v, Num1->maximum()));
}

// Turns the 1-based number into an index into Compartments, or gives −1 when there is no mark, the
// field is empty or the number is out of range; with 3 compartments, 3 gives 2 and 4 gives −1.
int TekenForm::selectedCompartment() const
{
    const FrameRecord *mark = Project().currentMark();
    if (!mark || Num1->isEmpty()) return -1;
    const int v = Num1->value();
    if (v < 1 || v > mark->Compartments.size()) return -1;
    return v - 1;
}

// Opening.

void TekenForm::Form_Load()
{
    placeWindow();
    // While FormLoading is set, Combo1_Click ignores list clicks, so filling and restoring the
    // lists writes nothing into the mark through that handler.
    FormLoading = true;

    FrameRecord *mark = Project().currentMark();
    const MarkListChoices lists = markListChoices(mark);
    LoadColours(lists.colour);
    LoadBattens(lists.batten);
    LoadSills(lists.sill);

    const int count = mark ? int(mark->Compartments.size()) : 0;
    // Without a mark the range becomes 1 to 0.
    Num1->setRange(1, count);

    canvas_.cls();
    const FrameDrawn drawn = DrawFrame(tools_, Project(), frame_, widths_);
    setWindowTitle(frame_.Caption);
    // A frame that is too large only triggers a warning, and loading goes on.
    if (drawn == FrameDrawn::TooLarge) MsgBox(frameTooLargeMessage(), MsgStyle::Exclamation, ErrorTitle);

    // For a mark being reopened rather than a new shape, the saved choices and remark come back.
    // ReDrawVak takes no index, so the loop sets each compartment number in turn before calling
    // it.
    if (!Project().NewShapePending && mark) {
        restoreChoice(ColourList, lists.colour, &FrameRecord::Colour);
        restoreChoice(BattenList, lists.batten, &FrameRecord::CavityBatten);
        restoreChoice(SillList, lists.sill, &FrameRecord::Sill);
        Text1->setText(mark->Remark);
        for (int n = Num1->minimum(); n <= Num1->maximum(); ++n) {
            Num1->setValue(n);
            ReDrawVak();
        }
    }
    // Wider lists widen the window: it is placed again, as above.
    fitColumnToLists();
    placeWindow();
    // The window always opens with compartment 1 selected.
    Num1->setValue(1);
    RegisterFormLevel();
    FormLoading = false;
}

void TekenForm::LoadColours(const ListChoice &choice) { loadList(ColourList, choice, &FrameRecord::Colour); }

void TekenForm::LoadBattens(const ListChoice &choice) { loadList(BattenList, choice, &FrameRecord::CavityBatten); }

void TekenForm::LoadSills(const ListChoice &choice) { loadList(SillList, choice, &FrameRecord::Sill); }

// Fills one list, selects its first entry and writes choice.first() into the mark's field, so a
// mark that is not restored later keeps the first choice.
void TekenForm::loadList(int list, const ListChoice &choice, QString FrameRecord::*field)
{
    ChoiceList *c = Combo1[list];
    c->clearEntries();
    for (const QString &e : choice.entries) c->addEntry(e);
    if (!choice.entries.isEmpty()) c->setListIndex(0);
    // Long catalogue names are read in full in the opened list, as far as the screen is wide.
    c->view()->setMinimumWidth(std::min(c->view()->sizeHintForColumn(0) + px(2 * Margin), screenSize().width()));
    if (FrameRecord *mark = Project().currentMark()) mark->*field = choice.first();
}

// Form_Load calls this only when a mark exists, because the mark is used here without a check. A
// dropped entry is added back so that the kept value can be selected.
void TekenForm::restoreChoice(int list, const ListChoice &choice, QString FrameRecord::*field)
{
    ChoiceList *c = Combo1[list];
    if (const auto dropped = choice.dropped()) c->addEntry(*dropped);
    c->setListIndex(choice.keptIndex);
    Project().currentMark()->*field = choice.kept;
}

// Choice lists.

void TekenForm::Combo1_Click(int index)
{
    if (FormLoading) return;
    FrameRecord *mark = Project().currentMark();
    if (!mark) return;
    switch (index) {
    case ColourList: mark->Colour = Combo1[ColourList]->text(); break;
    case BattenList: mark->CavityBatten = Combo1[BattenList]->text(); break;
    // Besides being stored, a new sill choice is drawn at once.
    case SillList:
        mark->Sill = Combo1[SillList]->text();
        drawSill(tools_, frame_.Sill, mark->Sill);
        break;
    default: break;
    }
}

// Fill types and fill codes.

void TekenForm::openOptionsWindow()
{
    WindowNeeds needs;
    // This window goes to the options window as its CompartmentSelection.
    needs.selection = this;
    windowOpener().open(WindowKind::Options, this, needs);
}

void TekenForm::Command1_Click(int index)
{
    // The back button closes the window before any compartment is touched.
    if (index == BackButton) {
        unload();
        return;
    }
    // Any out-of-range number is settled first, so that the index read next follows the field's
    // put-back rule.
    Num1->settleOutOfRange();
    const int i = selectedCompartment();
    if (i < 0) return;
    // The old fill is cleared before the new type is set; the erase button only clears.
    ClearVak(i);
    CompartmentRecord &c = Project().currentMark()->Compartments[i];
    switch (index) {
    case DoorButton:
        CompartmentFilling::setFillType(c, FillTypes::Door);
        showCodeBox(PicDeur);
        break;
    case WindowButton:
        CompartmentFilling::setFillType(c, FillTypes::Window);
        showCodeBox(PicRaam);
        break;
    // Glass has no code box: the marker is hidden and the options window opens at once.
    case GlassButton:
        CompartmentFilling::setFillType(c, FillTypes::Glass);
        Shape1->setShown(false);
        openOptionsWindow();
        break;
    case PanelButton:
        CompartmentFilling::setFillType(c, FillTypes::Panel);
        showCodeBox(PicPaneel);
        break;
    default: break; // "Wissen": the compartment is empty now
    }
}

void TekenForm::Command2_Click(int index)
{
    const FillCodeInfo *info = FillCodes::forButton(index);
    if (!info) {
        // A button without a code is a back button; an index outside Command2 or without a button
        // is ignored.
        if (index < 0 || index >= Command2.size() || !Command2[index]) return;
        Shape1->setShown(false);
        Command2[index]->parentWidget()->hide(); // "Terug" closes the box it sits in
        return;
    }
    Num1->settleOutOfRange(); // the code buttons take no focus, so the number box may not have been left
    const int i = selectedCompartment();
    if (i < 0) return;
    Shape1->setShown(false);
    // A code always lands on a compartment of its own type: another type's drawing goes first.
    if (CompartmentFilling::changesFillType(Project().currentMark()->Compartments[i], *info)) ClearVak(i);
    CompartmentRecord &c = Project().currentMark()->Compartments[i];
    CompartmentFilling::setFillCode(c, *info);
    // The fill type is read after setFillCode has run; a panel moves on to the next compartment,
    // while any other type opens the options window.
    const bool panel = c.FillType == FillTypes::Panel;

    ReDrawVak();
    PicDeur->hide();
    PicRaam->hide();
    if (!panel) {
        openOptionsWindow();
    } else {
        selectNextCompartment();
    }
    // All three code boxes end up hidden, whichever one was used.
    PicPaneel->hide();
}

// Selection.

void TekenForm::Num1_Change()
{
    // The marker moves only when the number names a compartment of the current mark.
    const int i = selectedCompartment();
    if (i < 0) return;
    Shape1->setShown(true);
    Shape1->place(tools_.PlaceVakMarker(Project().currentMark(), i));
}

void TekenForm::Pic1_MouseDown(int button, int, float x, float y)
{
    // Any mouse button shows the marker, but only button 1 selects. A point outside every
    // compartment gives a negative index, and the number stays as it was.
    Shape1->setShown(true);
    if (button != 1) return;
    const int i = tools_.VakAtPoint(Project().currentMark(), x, y);
    if (i >= 0) Num1->setValue(i + 1);
}

// Ready check.

void TekenForm::Command3_Click()
{
    const int i = FirstEmptyCompartment(Project());
    if (i < 0) {
        if (FrameRecord *mark = Project().currentMark()) mark->IsComplete = true;
        // beneath_ is held in a QPointer, so if the form beneath is deleted while this one
        // unloads, the check sees null and the form is not used.
        const QPointer<Form> beneath = beneath_;
        unload();
        if (beneath) beneath->unload();
        return;
    }
    // The message gives the 1-based number of the first empty compartment, which is then selected.
    MsgBox(QStringLiteral("U heeft geen vakvulling opgegeven voor vak ") + QString::number(i + 1),
           MsgStyle::Exclamation, ErrorTitle);
    Pic1->update();
    Num1->setValue(i + 1);
}

// Closing.

void TekenForm::Form_Unload(bool &)
{
    // The remark is saved on every unload, whichever way the window is closed.
    if (FrameRecord *mark = Project().currentMark()) mark->Remark = Text1->text();
    ReleaseFormLevel();
}

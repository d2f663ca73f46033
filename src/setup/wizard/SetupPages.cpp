// The wizard's window and its pages, as built: the six pages in order, one builder each, and the row
// of buttons beneath them. What the pages do is SetupFrm.cpp's.
#include "SetupFrm.h"

#include "setup/Installed.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Auto-fill is needed for the palette's white Window colour to be painted at all; without it the
// widget stays see-through and shows the grey behind it.
void paintWhite(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
}

// A sunken horizontal rule, set under each page head and between the pages and the row of buttons.
QFrame *line()
{
    auto *l = new QFrame;
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// Word wrap lets the long texts break within the fixed 600-pixel window instead of widening the
// label.
QLabel *wrapped(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}
}

// The builders run in page order, so Frame1[i] is step i + 1 for showStep(). Each pageLabel() call
// takes the next Label1 slot from 2, so this order also numbers the labels: the target page takes
// 2 to 6, the menu page 7 to 10, the ready page 11 to 13 and the progress page 14 to 16.
SetupFrm::SetupFrm(const QString &commandLine, QWidget *parent) : Form(parent), commandLine_(commandLine)
{
    setWindowTitle(SetupFrmText::Caption);
    setFixedSize(600, 400);
    Frame1[0] = welcomePage();
    Frame1[1] = targetPage();
    Frame1[2] = menuPage();
    Frame1[3] = readyPage();
    Frame1[4] = progressPage();
    Frame1[5] = finishPage();
    auto *pages = new QGridLayout;
    // All six pages share the grid's one cell, stacked on each other; showStep() keeps just the
    // current one visible.
    for (QFrame *page : Frame1) pages->addWidget(page, 0, 0);
    QHBoxLayout *buttons = buttonRow();

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // The stretch factor 1 gives all spare height to the pages, so the rule and the buttons keep
    // their natural height.
    root->addLayout(pages, 1);
    root->addWidget(line());
    root->addLayout(buttons);
}

// Slots 0 and 1 are the welcome page's and 19 the finish page's, so nextLabel_ starts at 2; calls
// made in another order would move every later label to another index.
QLabel *SetupFrm::pageLabel(const QString &text)
{
    QLabel *l = wrapped(text);
    Label1[nextLabel_++] = l;
    return l;
}

// Welcome and finish: a coloured band on the left, the text on white.
QFrame *SetupFrm::bandPage(QLabel *title, QLabel *text)
{
    auto *page = new QFrame;
    paintWhite(page);
    auto *h = new QHBoxLayout(page);
    h->setContentsMargins(0, 0, 0, 0);
    auto *band = new QFrame;
    // A fixed 140 pixels of band, whatever the text beside it.
    band->setFixedWidth(140);
    band->setStyleSheet("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1d4f91, stop:1 #6fa0d8);");
    h->addWidget(band);
    auto *v = new QVBoxLayout;
    v->setContentsMargins(20, 20, 20, 20);
    v->setSpacing(16);
    // The finish page passes no title, so its text alone sits next to the band.
    if (title) {
        QFont f = title->font();
        // Scales the title's own size, so 9 points becomes 12.15; it is also made bold.
        f.setPointSizeF(f.pointSizeF() * 1.35);
        f.setBold(true);
        title->setFont(f);
        v->addWidget(title);
    }
    v->addWidget(text);
    // The stretch keeps the texts at the top of the page.
    v->addStretch();
    h->addLayout(v);
    return page;
}

// The middle pages: a white head with title and subtitle, then the page's own controls in `body`.
QFrame *SetupFrm::headPage(const QString &title, const QString &subtitle, QVBoxLayout *&body)
{
    auto *page = new QFrame;
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *head = new QWidget;
    paintWhite(head);
    auto *hv = new QVBoxLayout(head);
    hv->setContentsMargins(20, 12, 20, 12);
    // Title and subtitle go through pageLabel(), so every head page takes two Label1 slots before
    // its own labels.
    QLabel *t = pageLabel(title);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    hv->addWidget(t);
    QLabel *s = pageLabel(subtitle);
    s->setContentsMargins(15, 0, 0, 0);
    hv->addWidget(s);
    v->addWidget(head);
    v->addWidget(line());
    // `body` is set here for the caller, which declares it null and adds its controls to it after
    // this returns.
    body = new QVBoxLayout;
    body->setContentsMargins(40, 16, 40, 12);
    body->setSpacing(10);
    v->addLayout(body);
    return page;
}

void SetupFrm::folderRow(int index, QVBoxLayout *body)
{
    // Index 0 is the target folder's field and button, 1 the Start-menu folder's; the lambda
    // captures the index so CmdBrowse_Click() knows which field to fill.
    Text1[index] = new QLineEdit;
    CmdBrowse[index] = new QPushButton("Bladeren...");
    connect(CmdBrowse[index], &QPushButton::clicked, this, [this, index] { CmdBrowse_Click(index); });
    auto *row = new QHBoxLayout;
    row->addWidget(Text1[index]);
    row->addWidget(CmdBrowse[index]);
    body->addLayout(row);
}

// Its texts come with the load, once the archive has passed.
QFrame *SetupFrm::welcomePage()
{
    // Left empty here; Form_Load() fills them only after the start check has passed.
    Label1[0] = new QLabel;
    Label1[0]->setWordWrap(true);
    Label1[1] = new QLabel;
    Label1[1]->setWordWrap(true);
    return bandPage(Label1[0], Label1[1]);
}

QFrame *SetupFrm::targetPage()
{
    QVBoxLayout *body = nullptr;
    QFrame *page = headPage("Kies de doelmap", "Waar moet Zandrel Tofmaar geïnstalleerd worden ?", body);
    body->addWidget(pageLabel("Setup zal Zandrel Tofmaar in de volgende map installeren."));
    body->addWidget(pageLabel("Klik op volgende om door te gaan. Klik op Bladeren om een andere map te kiezen."));
    folderRow(0, body);
    body->addStretch();
    body->addWidget(pageLabel("Er is tenminste 20 MB vrije schijfruimte vereist."));
    // The default target is the product's folder in the user's home; ValidateStep() still runs the
    // typed text through withHomeFolder() before checking it.
    Text1[0]->setText(QDir::homePath() + "/" + Installed::ProductName);
    return page;
}

QFrame *SetupFrm::menuPage()
{
    QVBoxLayout *body = nullptr;
    QFrame *page = headPage("Selecteer de menu Start map", "Waar moeten de snelkoppelingen van het programma geplaatst worden ?", body);
    body->addWidget(pageLabel("Setup plaatst de snelkoppelingen van het programma in volgende menu Start map."));
    body->addWidget(pageLabel("Klik op volgende om door te gaan. Klik op Bladeren om een andere map te kiezen."));
    folderRow(1, body);
    body->addStretch();
    Text1[1]->setText(Installed::ProductName);
    return page;
}

QFrame *SetupFrm::readyPage()
{
    QVBoxLayout *body = nullptr;
    QFrame *page = headPage("Het voorbereiden van de installatie is gereed",
                            "Setup is nu gereed om te beginnen met installeren van Zandrel Tofmaar op deze computer.", body);
    Summary = new QPlainTextEdit;
    // Read-only; ValidateStep() writes the summary when page 3 is left.
    Summary->setReadOnly(true);
    body->addWidget(Summary);
    body->addWidget(pageLabel("Klik op Installeren om verder te gaan met installeren, of klik op vorige als instellingen wilt "
                              "terugzien of veranderen."));
    return page;
}

QFrame *SetupFrm::progressPage()
{
    QVBoxLayout *body = nullptr;
    QFrame *page = headPage("Bezig met installeren", "Setup installeert Zandrel Tofmaar op uw computer. Een ogenblik geduld...",
                            body);
    body->addWidget(pageLabel("Bestanden uitpakken..."));
    ProgressBar1 = new QProgressBar;
    // The range 0 to 100 matches the percent that Zip1_Progress() sets.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    body->addWidget(ProgressBar1);
    body->addStretch();
    return page;
}

// Its text comes with the load.
QFrame *SetupFrm::finishPage()
{
    // Form_Load() sets the finish text; Zip1_Completed() shows this page.
    Label1[19] = new QLabel;
    Label1[19]->setWordWrap(true);
    return bandPage(nullptr, Label1[19]);
}

QHBoxLayout *SetupFrm::buttonRow()
{
    Command1[0] = new QPushButton("< Vorige");
    Command1[1] = new QPushButton("Volgende >");
    Command1[2] = new QPushButton("Annuleren");
    CmdInstall = new QPushButton("Installeren");
    CmdFinish = new QPushButton("Voltooien");
    // The captured i is the index Command1_Click() acts on: 0 goes back, 1 validates and goes on,
    // and any other index unloads.
    for (int i = 0; i < 3; ++i) connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(CmdInstall, &QPushButton::clicked, this, &SetupFrm::CmdInstall_Click);
    connect(CmdFinish, &QPushButton::clicked, this, &SetupFrm::CmdFinish_Click);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->setSpacing(6);
    buttons->addStretch();
    // The three default buttons sit in one place between "< Vorige" and "Annuleren", which is kept
    // apart at the right end.
    for (QPushButton *b : {Command1[0], Command1[1], CmdInstall, CmdFinish}) buttons->addWidget(b);
    buttons->addSpacing(10);
    buttons->addWidget(Command1[2]);
    // Hidden until showStep() brings up the ready page, or Zip1_Completed() the finish page.
    CmdInstall->hide();
    CmdFinish->hide();
    // Enter on a button presses that button; elsewhere it presses the page's default one, and
    // only one of the three default buttons shows at a time.
    for (QPushButton *b : {Command1[0], Command1[1], Command1[2], CmdBrowse[0], CmdBrowse[1], CmdInstall, CmdFinish})
        b->setAutoDefault(true);
    for (QPushButton *b : {Command1[1], CmdInstall, CmdFinish}) b->setDefault(true);
    // The pages' buttons share places: the second click of a double click would press the button that
    // has just taken the first one's place ("Installeren" after "Volgende >"). It counts for nothing.
    for (QPushButton *b : {Command1[0], Command1[1], Command1[2], CmdInstall, CmdFinish}) b->installEventFilter(this);
    // Not yet in any layout; the constructor adds it under the pages' rule.
    return buttons;
}

/*
 * Builds the frame window: a menu bar over a grey workspace that holds the main screen, with each
 * menu command passed on to that screen. setMainScreen attaches the screen; until then the
 * commands that act on `main` do nothing. Save, save-as and send first have the screen take its
 * edits (takeScreenEdits) and stop when it refuses. Send also asks the user and runs checkSend
 * before it opens the send window. The screen's markCountChanged signal enables the save, save-as
 * and send items, and its sendRequested signal runs the same send command as the menu.
 */
#include "ZanTof.h"

#include "MainScreen.h"
#include "model/Checks.h"
#include "model/ProjectCommands.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

ZanTof::ZanTof(QWidget *parent) : Form(parent, Kind::Frame)
{
    setObjectName("ZanTof");
    setWindowTitle("Zandrel Tofmaar");
    const QString icon = findFile("ICO/ZanTof.ico");
    // findFile gives an empty path when the icon is not found; the window then keeps its default
    // icon.
    if (!icon.isEmpty()) setWindowIcon(readIcon(icon));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    // The frame's client area, in the dark grey of a document frame; the main screen sits in its corner.
    workspace = new QWidget(this);
    workspace->setObjectName("Workspace");
    workspace->setAutoFillBackground(true);
    QPalette pal = workspace->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    workspace->setPalette(pal);
    layout->addWidget(workspace);

    // Adds one menu action and writes it back into the member passed by reference. An empty
    // shortcut leaves the action with none, and `triggered` calls the given member function on
    // this frame.
    auto item = [this](QMenu *menu, QAction *&action, const char *name, const QString &caption,
                       const QKeySequence &shortcut, void (ZanTof::*handler)()) {
        action = menu->addAction(caption);
        action->setObjectName(name);
        if (!shortcut.isEmpty()) action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
    };
    Menu = menuBar->addMenu("&Menu");
    Menu->setObjectName("Menu");
    item(Menu, Nieuw, "Nieuw", "Nieuw...", QKeySequence("Ctrl+N"), &ZanTof::Nieuw_Click);
    item(Menu, Openen, "Openen", "Openen...", QKeySequence("Ctrl+O"), &ZanTof::Openen_Click);
    Sep1 = Menu->addSeparator();
    Sep1->setObjectName("Sep1");
    item(Menu, Save, "Save", "Opslaan", QKeySequence("Ctrl+S"), &ZanTof::Save_Click);
    item(Menu, SaveAs, "SaveAs", "Opslaan als...", QKeySequence(), &ZanTof::SaveAs_Click);
    Sep2 = Menu->addSeparator();
    Sep2->setObjectName("Sep2");
    item(Menu, Send, "Send", "Verzend tekeningen", QKeySequence(), &ZanTof::Send_Click);
    item(Menu, Afsluiten, "Afsluiten", "Afsluiten", QKeySequence(), &ZanTof::Afsluiten_Click);
    Info = menuBar->addMenu("&Info");
    Info->setObjectName("Info");
    item(Info, QVHelp, "QVHelp", "Help", QKeySequence(), &ZanTof::QVHelp_Click);
    item(Info, About, "About", "Over...", QKeySequence(), &ZanTof::About_Click);}

void ZanTof::setMainScreen(MainScreen *screen)
{
    main = screen;
    // The screen becomes a child of the workspace, so it is placed in the workspace's coordinates.
    screen->setParent(workspace);
    // Not the frame's dark client area: the role is set on the screen itself, or it would inherit it.
    QPalette own = screen->palette();
    own.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    screen->setPalette(own);
    screen->move(0, 0);
    // Never smaller than the screen it holds: its shape and send buttons stay within reach.
    workspace->setMinimumSize(screen->size());
    // The layout has no margins or spacing, so the frame is the screen plus the menu bar: a
    // 600x400 screen under a 20-pixel bar gives 600x420.
    resize(screen->width(), screen->height() + menuBar->sizeHint().height());
    connect(screen, &MainScreen::markCountChanged, this, &ZanTof::markCountChanged);
    connect(screen, &MainScreen::sendRequested, this, &ZanTof::Send_Click);
}

void ZanTof::markCountChanged(int marks)
{
    // Zero marks disable all three items; one mark or more enables them.
    for (QAction *item : {Save, SaveAs, Send}) item->setEnabled(marks >= 1);
}

void ZanTof::Nieuw_Click()
{
    // Exactly as if the user pressed Enter in the focused control; nothing more.
    QWidget *target = QApplication::focusWidget();
    if (!target) return;
    // A synthetic press and release of Return, with its "\r" text, go straight to the focused
    // widget, so it reacts as its own key handling does.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

void ZanTof::Openen_Click()
{
    if (main) main->OpenFile();
}

void ZanTof::saveFromMenu(bool saveAs)
{
    // The typed edits go into the project before the save; without this step the file would miss
    // what is still in the fields.
    if (!main || !main->takeScreenEdits()) return;
    SaveProject(Project(), saveAs);
}

void ZanTof::Save_Click() { saveFromMenu(false); }

void ZanTof::SaveAs_Click() { saveFromMenu(true); }

void ZanTof::Afsluiten_Click()
{
    // Quitting goes through the main screen's unload; with no screen attached the command does
    // nothing.
    if (main) main->unload();
}

void ZanTof::QVHelp_Click()
{
    if (main) main->MenuHelp();
}

void ZanTof::About_Click() { windowOpener().open(WindowKind::About, this); }

void ZanTof::Send_Click()
{
    if (!main) return;
    // Only a Yes goes on, and the screen edits are taken only after it, so a No leaves the project
    // untouched.
    if (MsgBox("Wilt u de tekening(en) nu verzenden naar de timmerfabiek ?", MsgStyle::YesNo + MsgStyle::Information,
               "Verzenden")
        != MsgAnswer::Yes)
        return;
    if (!main->takeScreenEdits()) return;
    // The check runs after the edits went in, so it sees the values the user just typed.
    if (const Refusal refusal = checkSend(Project()); refusal.refused()) {
        MsgBox(refusal.message(), MsgStyle::Exclamation, ErrorTitle);
        return;
    }
    windowOpener().open(WindowKind::Send, this);
}

void ZanTof::Form_Unload(bool &cancel)
{
    // The main screen's shut-down ends the program; when the user cancels it, both stay open.
    if (main && main->isLoaded() && !main->unload()) cancel = true;
}

/*
 * Answers each dialog call from a first-in, first-out queue that the answer methods fill in the
 * order a test calls them. Every dialog method builds a ShownBox and passes it to take, which
 * records it in shown, runs any pending onNext action, then pops the next Answer and checks its
 * kind, prompt and title. Mismatches are gathered in problems instead of stopping the test, and
 * verify reports them along with any queued answers never used.
 */
#include "ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs() { previous = setDialogService(this); }
ScriptedDialogs::~ScriptedDialogs() { setDialogService(previous); }

// A null expectedPrompt or expectedTitle (the default) skips that check in take; an empty but
// non-null string still requires the box's text to be empty.
ScriptedDialogs &ScriptedDialogs::answer(int button, const QString &expectedPrompt, const QString &expectedTitle)
{
    queue.append({ShownBox::Message, button, {}, {}, expectedPrompt, expectedTitle});
    return *this;
}
ScriptedDialogs &ScriptedDialogs::answerInput(const QString &text)
{
    queue.append({ShownBox::Input, 0, text, {}, {}, {}});
    return *this;
}
ScriptedDialogs &ScriptedDialogs::answerOpen(const QStringList &paths)
{
    queue.append({ShownBox::OpenFile, 0, {}, paths, {}, {}});
    return *this;
}
ScriptedDialogs &ScriptedDialogs::answerSave(const QString &path)
{
    queue.append({ShownBox::SaveFile, 0, path, {}, {}, {}});
    return *this;
}
ScriptedDialogs &ScriptedDialogs::answerFolder(const QString &path)
{
    queue.append({ShownBox::BrowseFolder, 0, path, {}, {}, {}});
    return *this;
}
// Only one action is held, so a second call before the next box replaces the first.
ScriptedDialogs &ScriptedDialogs::onNext(std::function<void()> action)
{
    nextAction = std::move(action);
    return *this;
}

// The action runs before the queue is looked at, so it runs even for an unexpected box.
bool ScriptedDialogs::take(ShownBox::Kind kind, const ShownBox &box, Answer &out)
{
    shown.append(box);
    if (nextAction) {
        // The action is moved out and the member cleared before it runs, so it fires once, and an
        // action that calls onNext arms it for the following box.
        auto action = std::move(nextAction);
        nextAction = nullptr;
        action();
    }
    static const char *names[] = {"message box", "input box", "open dialog", "save dialog", "folder browser"};
    // An unexpected box leaves the queue untouched, and the caller returns its cancel value.
    if (queue.isEmpty()) {
        problems << QString("unexpected %1: \"%2\" (%3)").arg(names[kind], box.prompt, box.title);
        return false;
    }
    // The answer is consumed even when its kind does not match, and the caller then treats the box
    // as cancelled.
    out = queue.takeFirst();
    if (out.kind != kind) {
        problems << QString("expected a %1 but a %2 was shown: \"%3\"").arg(names[out.kind], names[kind], box.prompt);
        return false;
    }
    // A wrong prompt or title is only recorded; the queued answer is still returned.
    if (!out.expectedPrompt.isNull() && out.expectedPrompt != box.prompt)
        problems << QString("prompt \"%1\", expected \"%2\"").arg(box.prompt, out.expectedPrompt);
    if (!out.expectedTitle.isNull() && out.expectedTitle != box.title)
        problems << QString("title \"%1\", expected \"%2\"").arg(box.title, out.expectedTitle);
    return true;
}

int ScriptedDialogs::msgBox(const QString &prompt, int style, const QString &title)
{
    Answer a;
    // MsgAnswer::Cancel stands for the box being dismissed when no fitting answer is queued.
    if (!take(ShownBox::Message, {ShownBox::Message, prompt, style, title, {}, {}}, a)) return MsgAnswer::Cancel;
    return a.button;
}

QString ScriptedDialogs::inputBox(const QString &prompt, const QString &title, const QString &)
{
    Answer a;
    // The default text is ignored, and a missing answer gives an empty string.
    if (!take(ShownBox::Input, {ShownBox::Input, prompt, 0, title, {}, {}}, a)) return {};
    return a.text;
}

QStringList ScriptedDialogs::openFile(const FileDialogRequest &request)
{
    Answer a;
    if (!take(ShownBox::OpenFile, {ShownBox::OpenFile, {}, 0, request.title, request, {}}, a)) return {};
    return a.paths;
}

QString ScriptedDialogs::saveFile(const FileDialogRequest &request)
{
    Answer a;
    if (!take(ShownBox::SaveFile, {ShownBox::SaveFile, {}, 0, request.title, request, {}}, a)) return {};
    return a.text;
}

QString ScriptedDialogs::browseFolder(const FolderBrowseRequest &request)
{
    Answer a;
    ShownBox box{ShownBox::BrowseFolder, {}, 0, request.title, {}, request};
    if (!take(ShownBox::BrowseFolder, box, a)) return {};
    return a.text;
}

QString ScriptedDialogs::verify() const
{
    QStringList all = problems;
    // Answers left in the queue count as a problem, so a test that queues too much fails too.
    if (!queue.isEmpty()) all << QString("%1 scripted answer(s) never used").arg(queue.size());
    return all.join("\n");
}

QStringList ScriptedDialogs::prompts() const
{
    QStringList out;
    // File dialogs and the folder browser carry no prompt, so their entries are empty strings.
    for (const ShownBox &b : shown) out << b.prompt;
    return out;
}

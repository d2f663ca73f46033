/*
 * Writes and reads shortcuts as desktop entries: CreateShellLink builds an entry's lines, escaping
 * every value with escapeValue and building its Exec value with desktopExec, and puts the file in
 * place through writeSetupFile. GetShellLinkInfo reads the file back as a regular file, undoes
 * those escapes with unescapeValue and splits Exec with desktopExecArguments. It also unwraps the
 * shell start that CreateShellLink puts before a program whose path holds a "%". The reader undoes
 * each step the writer takes, so a program and its arguments come back as they were given.
 */
#include "ShellLink.h"

#include "Installed.h"
#include "SetupFiles.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QStringList>

namespace {
// Together these wrap a program as /bin/sh -c 'exec "$0" "$@"' program: the shell takes the
// program as $0, and GetShellLinkInfo recognises exactly these two strings to unwrap it.
const QString ShellProgram = QStringLiteral("/bin/sh");
const QString ShellStart = QStringLiteral("exec \"$0\" \"$@\"");

// The escapes of a string value: \s \n \t \r \\.
QString escapeValue(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    // Only a leading space gets \s; for example " a<TAB>b" becomes "\sa\tb".
    if (out.startsWith(' ')) out.replace(0, 1, "\\s");
    return out;
}

QString unescapeValue(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash as the last character has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar c = text[++i];
        // An unknown escape gives its character alone, so "\\" gives "\" and "\x" gives "x".
        out += c == 's' ? QChar(' ') : c == 'n' ? QChar('\n') : c == 't' ? QChar('\t') : c == 'r' ? QChar('\r') : c;
    }
    return out;
}

// An argument in double quotes, with the four characters the quotes do not protect escaped;
// a literal "%" is doubled, since the launcher expands field codes first.
QString quoteArgument(const QString &argument)
{
    QString out = "\"";
    for (const QChar c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        out += c;
        // For example 50%$x becomes "50%%\$x".
        if (c == '%') out += '%';
    }
    return out + "\"";
}

QString entryName(const QString &lnkFile)
{
    QString name = QFileInfo(lnkFile).fileName();
    // 8 is the length of ".desktop".
    if (name.endsWith(".desktop")) name.chop(8);
    return name;
}
}

QString desktopExec(const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &a : arguments) quoted << quoteArgument(a);
    return quoted.join(' ');
}

QStringList desktopExecArguments(const QString &exec)
{
    QStringList out;
    QString current;
    bool inArgument = false, quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // "%%" gives one "%" inside quotes and out, and starts an argument even where none was
        // open, so `"a b" c%%d` gives "a b" and "c%d".
        if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            current += '%';
            inArgument = true;
            ++i;
        } else if (quoted) {
            // Inside quotes a backslash takes the next character literally, which undoes
            // quoteArgument's escapes.
            if (c == '\\' && i + 1 < exec.size()) current += exec[++i];
            else if (c == '"') quoted = false;
            else current += c;
        } else if (c == '"') {
            // An opening quote starts an argument, so "" gives an empty argument instead of none.
            quoted = inArgument = true;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inArgument) out << current;
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) out << current;
    return out;
}

bool cShellLink::CreateShellLink(const QString &LnkFile, const QString &ExeFile, const QString &WorkDir,
                                const QString &ExeArgs, const QString &IconFile, int IconIdx,
                                const QString &ToolTipText, int ShowCmd)
{
    // The icon index and show command are accepted but written nowhere.
    Q_UNUSED(IconIdx);
    Q_UNUSED(ShowCmd);
    if (LnkFile.isEmpty() || ExeFile.isEmpty()) return false;
    QStringList exec{ExeFile};
    // GLib's launchers look the program up before they undo the "%%" escape, and so find no program
    // whose path holds a "%": such a program is started through the shell, which they do find.
    if (ExeFile.contains('%')) exec = QStringList{ShellProgram, "-c", ShellStart, ExeFile};
    // ExeArgs is added as a single argument and quoted whole, not split.
    if (!ExeArgs.isEmpty()) exec << ExeArgs;
    QStringList lines{"[Desktop Entry]", "Type=Application", "Version=1.0", "Name=" + escapeValue(entryName(LnkFile))};
    if (!ToolTipText.isEmpty()) lines << "Comment=" + escapeValue(ToolTipText);
    lines << "Exec=" + escapeValue(desktopExec(exec));
    if (!WorkDir.isEmpty()) lines << "Path=" + escapeValue(WorkDir);
    // Without an icon file a link shows its program's own icon: here the installation's, beside it.
    QString icon = IconFile;
    if (icon.isEmpty()) icon = QFileInfo(ExeFile).absolutePath() + "/" + Installed::ProgramIcon;
    // The fallback icon is named only when that file exists beside the program; an icon the caller
    // gave is always written.
    if (!IconFile.isEmpty() || QFileInfo(icon).isFile()) lines << "Icon=" + escapeValue(icon);
    lines << "Categories=" + Installed::MenuCategories << "Terminal=false";
    return bool(writeSetupFile(LnkFile, (lines.join('\n') + '\n').toUtf8()));
}

bool cShellLink::GetShellLinkInfo(const QString &LnkFile, QString &ExeFile, QString &WorkDir, QString &ExeArgs,
                                 QString &IconFile, int &IconIdx, int &ShowCmd)
{
    if (LnkFile.isEmpty()) return false;
    const Expected<QByteArray> bytes = readRegularFile(LnkFile);
    if (!bytes) return false;
    bool inEntry = false, found = false;
    for (const QString &line : QString::fromUtf8(*bytes).split('\n')) {
        // Only keys in the [Desktop Entry] group count; any other group turns reading off until
        // that header appears again.
        if (line.startsWith('[')) {
            inEntry = line.trimmed() == "[Desktop Entry]";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inEntry || eq < 0) continue;
        const QString key = line.left(eq).trimmed();
        // trimmed() also drops a CR before the LF, so CR LF files read the same.
        const QString value = unescapeValue(line.mid(eq + 1).trimmed());
        if (key == "Exec") {
            QStringList args = desktopExecArguments(value);
            // A later Exec line replaces what an earlier one set.
            if (args.size() >= 4 && args[0] == ShellProgram && args[1] == "-c" && args[2] == ShellStart) args = args.mid(3);
            ExeFile = args.value(0);
            ExeArgs = args.mid(1).join(' ');
            found = !ExeFile.isEmpty(); // an entry without a program is none
        } else if (key == "Path") {
            WorkDir = value;
        } else if (key == "Icon") {
            IconFile = value;
        }
    }
    // These are fixed values, the same for every entry read.
    IconIdx = 0;
    ShowCmd = 5;
    return found;
}

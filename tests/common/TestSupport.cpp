/*
 * Implements the shared test helpers: a scratch folder that is the current folder while it lives,
 * file-system tricks that make writes fail or give readers files they must refuse, and font and
 * widget probes for layout tests. TestFolder, ScopedAppFont and WriteFault each change process or
 * file-system state in their constructor and undo it in their destructor, so each object must live
 * exactly as long as the condition is wanted.
 */
#include "TestSupport.h"

#include "platform/FontFaces.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <QWidget>

// Windows in tests see the same faces as in the program.
Q_COREAPP_STARTUP_FUNCTION(mapFontFaces)

namespace {
void copyTree(const QString &from, const QString &to)
{
    // Made first so the target root exists even when `from` holds nothing.
    QDir().mkpath(to);
    // Hidden brings dot-files along. QFile::copy does not overwrite an existing target, and its
    // result is ignored.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Keeps the layout: from "/cat" and source "/cat/a/b.txt", the target is to + "/a/b.txt".
        const QString target = to + "/" + QDir(from).relativeFilePath(source);
        if (QFileInfo(source).isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}
}

// An empty parent means QDir::tempPath(); the six X are replaced to give a unique name. The
// previous current folder is saved in the initializer, before setCurrent changes it.
TestFolder::TestFolder(bool withCatalogue, const QString &parent)
    : dir((parent.isEmpty() ? QDir::tempPath() : parent) + "/" + QCoreApplication::applicationName() + "-XXXXXX"),
      previous(QDir::currentPath())
{
    // The catalogue is copied before the folder becomes current, so code run from here finds it in
    // place.
    if (withCatalogue) copyTree(ZANTOF_CATALOGUE_DIR, dir.path());
    QDir::setCurrent(dir.path());
}

// This runs before the member QTemporaryDir removes the folder, so the process is never left in a
// deleted current folder.
TestFolder::~TestFolder() { QDir::setCurrent(previous); }

QByteArray TestFolder::read(const QString &name) const
{
    QFile f(file(name));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void TestFolder::write(const QString &name, const QByteArray &bytes) const
{
    // Parent folders are made so names such as "sub/x.txt" work; a failed open writes nothing and
    // reports nothing.
    QDir().mkpath(QFileInfo(file(name)).absolutePath());
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

void TestFolder::remove(const QString &name) const
{
    if (QFileInfo(file(name)).isDir())
        QDir(file(name)).removeRecursively();
    else
        QFile::remove(file(name));
}

void saveShot(QWidget *widget, const QString &name)
{
    // Without ZANTOF_SHOTS this does nothing.
    const QString folder = qEnvironmentVariable("ZANTOF_SHOTS");
    if (folder.isEmpty() || !widget) return;
    QDir().mkpath(folder);
    widget->grab().save(folder + "/" + name + ".png");
}

QByteArray scrambled(const QByteArray &plain)
{
    QByteArray out = plain;
    // Complements each byte, so applying it twice gives the plain bytes back; 'A' (0x41) becomes
    // 0xBE.
    for (char &c : out) c = char(~static_cast<unsigned char>(c));
    return out;
}

#include "platform/WriteHooks.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

bool setFolderWritable(const QString &path, bool writable)
{
    // Root ignores permission bits, so the immutable attribute is tried first.
    const QByteArray native = QFile::encodeName(path);
    // O_DIRECTORY makes the open fail unless the path is a directory; the code then goes straight
    // to the mode bits.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        int flags = 0;
        bool done = false;
        // Read-modify-write keeps the folder's other attribute flags. Setting the immutable flag
        // needs CAP_LINUX_IMMUTABLE, so usually only root gets past the SETFLAGS call.
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = writable ? (flags & ~FS_IMMUTABLE_FL) : (flags | FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        if (done) return true;
    }
    // As root the mode bits would not stop the writes, so only the attribute counts.
    if (::geteuid() == 0) return false;
    // 0555 takes the write bits from everyone; 0755 gives the owner write again.
    return ::chmod(native.constData(), writable ? 0755 : 0555) == 0;
}

WriteFault::WriteFault(const QString &kind, const QString &folder) : kind(kind), folder(folder)
{
    // SIGXFSZ is ignored so that a write over the limit returns EFBIG rather than killing the
    // test. Only the soft limit drops to 1024 bytes, and its old value is kept for the destructor.
    if (kind == "limit") {
        previousSignal = ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        previousLimit = (long long)limit.rlim_cur;
        limit.rlim_cur = 1024;
        made = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    } else if (kind == "read-only") {
        made = setFolderWritable(folder, false);
    } else if (kind == "write") {
        // These kinds are injected through the write hooks, and `made` stays true for them.
        failWriteStep(WriteStep::Write, EIO);
    } else if (kind == "write nothing") {
        failWriteStep(WriteStep::Write, 0);
    } else if (kind == "sync") {
        failWriteStep(WriteStep::Sync, ENOSPC);
    }
}

WriteFault::~WriteFault()
{
    // Every kind but "limit" and "read-only", unknown kinds included, resets the hook to
    // WriteStep::None.
    if (kind == "limit") {
        struct rlimit limit;
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Read again so that the current hard limit is kept and only the soft limit goes back.
        limit.rlim_cur = rlim_t(previousLimit);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, previousSignal);
    } else if (kind == "read-only") {
        setFolderWritable(folder, true);
    } else {
        failWriteStep(WriteStep::None);
    }
}

bool makeOddFile(const QString &path, const QString &kind)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo") return ::mkfifo(name.constData(), 0644) == 0;
    if (kind == "zero") return ::symlink("/dev/zero", name.constData()) == 0;
    if (kind == "folder") return QDir().mkpath(path);
    // "fifo", "zero" and "folder" are handled above; any other kind gives false.
    if (kind != "oversize") return false;
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // A sparse file of 64 MiB + 1 = 67108865 bytes, one over the bound, made without writing any
    // data blocks.
    const bool made = ::ftruncate(fd, (qint64(64) << 20) + 1) == 0;
    ::close(fd);
    return made;
}

void addOddFileReasonRows()
{
    QTest::newRow("a FIFO") << "fifo" << "Dit is geen gewoon bestand";
    QTest::newRow("a link to /dev/zero") << "zero" << "Dit is geen gewoon bestand";
    QTest::newRow("over 64 MB") << "oversize" << "Het bestand is groter dan 64 MB";
}

void verifyOddFileKept(const QString &path, const QString &kind)
{
    struct stat st;
    // lstat does not follow the link, so a "zero" link must still be a link.
    QVERIFY(::lstat(QFile::encodeName(path).constData(), &st) == 0);
    QCOMPARE(S_ISFIFO(st.st_mode), kind == "fifo");
    QCOMPARE(S_ISLNK(st.st_mode), kind == "zero");
    // A FIFO or a link to /dev/zero has no size over 67108864, so only "oversize" may pass this
    // bound.
    QCOMPARE(qint64(st.st_size) > (qint64(64) << 20), kind == "oversize");
}

bool isMapped(const QByteArray &name)
{
    // Each line of /proc/self/maps ends with the mapped file's path. Lines without '/' give
    // lastIndexOf -1, so the whole line is tested.
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.mid(line.lastIndexOf('/') + 1).startsWith(name)) return true;
    return false;
}

ScopedAppFont::ScopedAppFont(const QString &family, qreal points)
    : savedFamily(QApplication::font().family()), savedPoints(QApplication::font().pointSizeF())
{
    QFont font = QApplication::font();
    // An empty family or a size of 0 or less keeps the current value.
    if (!family.isEmpty()) font.setFamily(family);
    if (points > 0) font.setPointSizeF(points);
    QApplication::setFont(font);
}

ScopedAppFont::~ScopedAppFont()
{
    QFont font = QApplication::font();
    font.setFamily(savedFamily);
    font.setPointSizeF(savedPoints);
    QApplication::setFont(font);
}

void addFontRows()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    // The empty string stands for the system font. Duplicates are skipped, so a face listed as a
    // substitute of two faces gives one pair of rows.
    QStringList families{QString()};
    for (const auto &[face, substitutes] : fontFaceSubstitutes())
        for (const QString &f : substitutes)
            if (!families.contains(f)) families << f;
    for (const QString &f : families) {
        const QByteArray name = f.isEmpty() ? QByteArray("system font") : f.toUtf8();
        // Two rows for each family: size 0 (the system's) and 12 pt.
        QTest::addRow("%s", name.constData()) << f << qreal(0);
        QTest::addRow("%s, 12 pt", name.constData()) << f << qreal(12);
    }
}

QStringList entriesCut(const QComboBox *list)
{
    // The option is built as the combo box paints itself, so the style returns the same edit-field
    // rectangle.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = list->rect();
    option.frame = list->hasFrame();
    // Minus 2 for the pixel left free on each side of the text.
    const int room =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width() - 2;
    QStringList cut;
    for (int i = 0; i < list->count(); ++i)
        if (list->fontMetrics().horizontalAdvance(list->itemText(i)) > room) cut << list->itemText(i);
    return cut;
}

QString toolTipShown(QWidget *widget)
{
    // A synthetic tooltip request at (5, 5), sent synchronously; the result is whatever tooltip is
    // visible once it returns.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

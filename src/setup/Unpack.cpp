#include "Unpack.h"

#include "FolderPaths.h"
#include "Installed.h"
#include "SetupFiles.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <utility>
#include <zip.h>

namespace {
struct Entry {
    zip_uint64_t index;
    QString name;
    bool folder;
    mode_t mode; // 0 when the archive keeps none
};

// The entry's Unix mode, when the archive was made on a Unix system.
mode_t unixMode(zip_t *zip, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return 0;
    return system == ZIP_OPSYS_UNIX ? mode_t(attributes >> 16) : 0;
}

QByteArray native(const QString &path) { return QFile::encodeName(path); }

// lstat: a link is seen as itself, never followed. 0 when nothing is there.
mode_t typeAt(const QString &path, int *error = nullptr)
{
    struct stat st;
    if (::lstat(native(path).constData(), &st) == 0) return st.st_mode & S_IFMT;
    if (error) *error = errno == ENOENT ? 0 : errno;
    return 0;
}

struct ZipCloser {
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

struct Opened {
    Zip zip;
    QList<Entry> entries;
};

UnpackOutcome failed(UnpackProblem problem, const QString &entry = QString(), int error = 0)
{
    UnpackOutcome out;
    out.problem = problem;
    out.entry = entry;
    out.error = error;
    return out;
}

// Reads an entry to its end; Damaged when it does not come out whole (a CRC that does not match among
// others). `sink` takes each block and may refuse it; `control` may stop the reading between blocks.
enum class Read { Whole, Damaged, SinkFailed, Stopped };
Read readEntry(zip_t *zip, zip_uint64_t index, const WriteSink &sink, UnpackControl *control)
{
    zip_file_t *file = zip_fopen_index(zip, index, 0);
    if (!file) return Read::Damaged;
    Read result = Read::Whole;
    static thread_local char buffer[65536];
    for (;;) {
        if (control && control->stopRequested()) {
            result = Read::Stopped;
            break;
        }
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) result = Read::Damaged;
        if (got <= 0) break;
        if (sink && !sink(buffer, got)) {
            result = Read::SinkFailed;
            break;
        }
    }
    zip_fclose(file);
    return result;
}

// Opens and checks the archive; with `readBack` every file is read once to find damage.
UnpackOutcome open(const QString &archive, bool readBack, Opened &opened)
{
    int error = 0;
    // zip_open would wait on a pipe and read a device without end: only a regular file is an archive.
    struct stat st;
    if (::stat(native(archive).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return failed(UnpackProblem::NoArchive);
    opened.zip.reset(zip_open(native(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    // libzip's check refuses two entries of one name without naming it ("exists"): the archive is read
    // again without that check, so that the names below find the entry.
    const bool twice = !opened.zip && error == ZIP_ER_EXISTS;
    if (twice) opened.zip.reset(zip_open(native(archive).constData(), ZIP_RDONLY, &error));
    if (!opened.zip) return failed(UnpackProblem::NoArchive);
    zip_t *zip = opened.zip.get();
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    QSet<QString> seen;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        const mode_t mode = unixMode(zip, zip_uint64_t(i));
        const bool folder = name.endsWith('/');
        const mode_t type = mode & S_IFMT;
        if (!staysInsideFolder(name)) return failed(UnpackProblem::OutsidePath, name);
        if (type == S_IFLNK) return failed(UnpackProblem::LinkEntry, name);
        if (type != 0 && type != (folder ? S_IFDIR : S_IFREG))
            return failed(UnpackProblem::SpecialEntry, name);
        if (holdsControlCharacter(name)) return failed(UnpackProblem::ControlInName, name);
        // A folder entry and a file of one name are one name too.
        const QString plain = folder ? name.chopped(1) : name;
        if (seen.contains(plain)) return failed(UnpackProblem::DuplicateEntry, name);
        seen.insert(plain);
        if (isSetupsOwnName(name)) return failed(UnpackProblem::SetupsName, name);
        if (!folder && isUsersName(name)) return failed(UnpackProblem::UsersName, name);
        opened.entries.append({zip_uint64_t(i), name, folder, mode});
    }
    if (twice) return failed(UnpackProblem::NoArchive);
    if (readBack)
        for (const Entry &e : opened.entries)
            if (!e.folder && readEntry(zip, e.index, {}, nullptr) != Read::Whole)
                return failed(UnpackProblem::DamagedEntry, e.name);
    return {};
}

// Refused when what stands where the entry goes, in the held target, is no place of its own: a link
// at any level, the entry's own name included, or anything but a file or folder there. A file
// where a folder belongs and the other way round is found at the entry itself.
UnpackOutcome refusedPlace(const HeldFolder &target, const QString &name, bool folder)
{
    const QStringList parts = name.split('/', Qt::SkipEmptyParts);
    HeldFolder at = target.below(QString());
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const unsigned type = at.typeOf(parts[i]);
        const bool last = i + 1 == parts.size();
        if (type == 0) return {};
        if (type == S_IFLNK) return failed(UnpackProblem::LinkInTarget, name);
        if (type != S_IFDIR && type != S_IFREG) return failed(UnpackProblem::OtherInTarget, name);
        if (type == S_IFREG || (last && !folder)) return {};
        if (!last) at = at.below(parts[i]);
    }
    return {};
}

// The entry's folder in the held target, made where missing, each level held without following a link.
UnpackOutcome heldFolderOf(const HeldFolder &target, const QString &folder, const QString &entry, QStringList &created,
                           HeldFolder &held)
{
    held = target.below(folder, true, &created, 0755);
    if (held.isOpen()) return {};
    switch (held.error()) {
    case ELOOP: return failed(UnpackProblem::LinkInTarget, entry);
    case ENOTDIR:
    case EEXIST: return failed(UnpackProblem::FileWhereFolder, entry);
    default: return failed(UnpackProblem::WriteFailed, entry, held.error());
    }
}

// The target folder itself, and the folders above it, where missing.
UnpackOutcome makeTarget(const QString &target, QStringList &created)
{
    QStringList paths;
    for (QString at = target; at.size() > 1 && typeAt(at) == 0; at = at.left(qMax(qsizetype(1), at.lastIndexOf('/'))))
        paths.prepend(at);
    for (const QString &at : paths) {
        if (::mkdir(native(at).constData(), 0755) != 0 && errno != EEXIST)
            return failed(UnpackProblem::WriteFailed, QString(), errno);
        created << at;
    }
    struct stat st;
    if (::stat(native(target).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return failed(UnpackProblem::WriteFailed, QString(), ENOTDIR);
    return {};
}
}

void UnpackControl::pause()
{
    std::lock_guard lock(mutex_);
    paused_ = true;
}

void UnpackControl::resume()
{
    {
        std::lock_guard lock(mutex_);
        paused_ = false;
    }
    changed_.notify_all();
}

void UnpackControl::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
}

namespace {
std::function<void()> heldHook;
}

std::function<void()> setUnpackHeldHook(std::function<void()> hook) { return std::exchange(heldHook, std::move(hook)); }

bool UnpackControl::stopRequested()
{
    std::unique_lock lock(mutex_);
    if (paused_ && !stopped_ && heldHook) heldHook();
    changed_.wait(lock, [this] { return !paused_ || stopped_; });
    return stopped_;
}

bool UnpackControl::stopped()
{
    std::lock_guard lock(mutex_);
    return stopped_;
}

UnpackOutcome checkArchive(const QString &archive)
{
    Opened opened;
    UnpackOutcome outcome = open(archive, true, opened);
    if (outcome.done())
        for (const Entry &e : opened.entries)
            if (!e.folder) outcome.files << e.name;
    return outcome;
}

UnpackOutcome unpackArchive(const QString &archive, const QString &target, const std::function<void(int)> &progress,
                            UnpackControl *control, const std::function<void(const QString &)> &written)
{
    if (!target.startsWith('/')) return failed(UnpackProblem::WriteFailed, QString(), ENOENT);
    const QString root = target.size() > 1 && target.endsWith('/') ? target.chopped(1) : target;
    {
        Opened opened;
        if (const UnpackOutcome checked = open(archive, false, opened); !checked.done()) return checked;
    }
    QStringList made;
    if (const UnpackOutcome madeTarget = makeTarget(root, made); !madeTarget.done()) return madeTarget;
    UnpackOutcome outcome = unpackArchive(archive, HeldFolder::open(QFileInfo(root).path(), QFileInfo(root).fileName()), progress,
                                          control, written);
    outcome.createdFolders = made + outcome.createdFolders;
    return outcome;
}

UnpackOutcome unpackArchive(const QString &archive, const HeldFolder &target, const std::function<void(int)> &progress,
                            UnpackControl *control, const std::function<void(const QString &)> &written)
{
    Opened opened;
    UnpackOutcome outcome = open(archive, false, opened);
    if (!outcome.done()) return outcome;
    if (!target.isOpen()) return failed(target.error() == ELOOP ? UnpackProblem::LinkInTarget : UnpackProblem::WriteFailed, QString(),
                                        target.error());

    // A link anywhere an entry goes, or what is no file or folder where it lands, refuses the archive
    // before anything is written.
    for (const Entry &e : opened.entries)
        if (const UnpackOutcome refused = refusedPlace(target, e.name, e.folder); !refused.done()) return refused;

    auto fail = [&outcome](const UnpackOutcome &why) {
        outcome.problem = why.problem;
        outcome.entry = why.entry;
        outcome.error = why.error;
        return outcome;
    };
    QStringList names;
    for (const Entry &e : opened.entries) names << e.name;
    removeSetupTemporaries(target, names);

    zip_t *zip = opened.zip.get();
    for (qsizetype n = 0; n < opened.entries.size(); ++n) {
        const Entry &e = opened.entries[n];
        if (control && control->stopRequested()) return fail(failed(UnpackProblem::Stopped));
        // The target renamed away, or another folder or a link put in its place, since the last entry:
        // nothing more goes in, neither there nor in what stands at its name now.
        if (!target.stillAtItsName()) return fail(failed(UnpackProblem::WriteFailed, e.name, ENOENT));
        const QString name = e.folder ? e.name.chopped(1) : e.name;
        const qsizetype slash = name.lastIndexOf('/');
        HeldFolder folder;
        const QString folderName = e.folder ? name : slash < 0 ? QString() : name.left(slash);
        if (const UnpackOutcome made = heldFolderOf(target, folderName, e.name, outcome.createdFolders, folder); !made.done())
            return fail(made);
        if (!e.folder) {
            const QString leaf = name.mid(slash + 1);
            const unsigned existing = folder.typeOf(leaf);
            if (existing == S_IFDIR) return fail(failed(UnpackProblem::FolderWhereFile, e.name));
            if (existing == S_IFLNK) return fail(failed(UnpackProblem::LinkInTarget, e.name));
            // Written beside the old file and renamed over it, so a program in use is replaced whole
            // and an existing name is never written through.
            Read read = Read::Whole;
            const int writeError = stageSetupFile(folder, leaf, (e.mode & S_IXUSR) ? 0755 : 0644, [&](const WriteSink &sink) {
                read = readEntry(zip, e.index, sink, control);
                return read == Read::Whole;
            });
            if (read == Read::Stopped) return fail(failed(UnpackProblem::Stopped));
            if (read == Read::Damaged) return fail(failed(UnpackProblem::DamagedEntry, e.name));
            if (writeError) return fail(failed(UnpackProblem::WriteFailed, e.name, writeError));
            outcome.files << e.name;
            if (existing == 0) outcome.created << e.name;
            if (written) written(e.name);
        }
        if (progress) progress(int((n + 1) * 100 / opened.entries.size()));
    }
    return outcome;
}
QString unpackProblemText(const UnpackOutcome &outcome)
{
    QString named = outcome.entry;
    for (QChar &c : named)
        if (holdsControlCharacter(QString(c))) c = '?';
    const QString entry = "het onderdeel \"" + named + "\" ";
    switch (outcome.problem) {
    case UnpackProblem::None:
    case UnpackProblem::Stopped: return QString();
    case UnpackProblem::NoArchive: return "het is geen zip-archief of het kan niet worden gelezen";
    case UnpackProblem::OutsidePath: return entry + "zou buiten de doelmap terechtkomen";
    case UnpackProblem::ControlInName: return entry + "heeft een stuurteken (zoals een regeleinde) in zijn naam";
    case UnpackProblem::LinkEntry: return entry + "is een symbolische koppeling";
    case UnpackProblem::SpecialEntry: return entry + "is geen gewoon bestand of map";
    case UnpackProblem::DuplicateEntry: return entry + "staat meer dan eens in het archief";
    case UnpackProblem::SetupsName: return entry + "heeft een naam die Setup zelf gebruikt";
    case UnpackProblem::UsersName: return entry + "heeft de naam van een bestand dat het programma voor de gebruiker schrijft";
    case UnpackProblem::LinkInTarget: return entry + "zou via een symbolische koppeling in de doelmap worden geschreven";
    case UnpackProblem::DamagedEntry: return entry + "kan niet worden gelezen";
    case UnpackProblem::FileWhereFolder: return entry + "kan niet worden geschreven: op de plaats van een map staat een bestand";
    case UnpackProblem::OtherInTarget: return entry + "kan niet worden geschreven: op zijn plaats staat iets anders dan een bestand of map";
    case UnpackProblem::FolderWhereFile: return entry + "kan niet worden geschreven: op de plaats van het bestand staat een map";
    case UnpackProblem::WriteFailed: {
        const QString name = outcome.entry.isEmpty() ? QString("de doelmap ") : entry;
        return name + "kan niet worden geschreven: " + writeFailureText(outcome.error).replace("\r\n", " ");
    }
    }
    return QString();
}

#include "RegistryStore.h"

#include "FolderPaths.h"
#include "SetupFiles.h"
#include "SystemInfo.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cerrno>
#include <unistd.h>

// The file is a JSON array of keys, each {"root", "key", "values": [{"name", "type", "size", "data"}]}:
// arrays keep the order in which keys and values were written.
namespace {
QString rootName(RegRoot) { return QStringLiteral("HKEY_CURRENT_USER"); }

// The keys stored; none when there is no file (or an empty one), the reason when the file is there
// but cannot be read or is no store: writing over it would lose the other keys in it.
Expected<QJsonArray> load()
{
    const QFileInfo info(registryFile());
    if (!info.exists() && !info.isSymLink()) return QJsonArray();
    // What a link to the store leads to is read (a regular file only), but never written: see save().
    const Expected<QByteArray> read = readRegularFile(registryFile());
    if (!read) return Unexpected(read.error());
    const QByteArray &bytes = *read;
    if (bytes.trimmed().isEmpty()) return QJsonArray();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return Unexpected("Het bestand " + registryFile() + " is beschadigd en wordt niet overschreven."
                          + (error.error != QJsonParseError::NoError ? " (" + error.errorString() + ")" : QString()));
    return document.array();
}

Expected<void> save(const QJsonArray &keys)
{
    QStringList made;
    Expected<void> saved = CreateFolderPath(QFileInfo(registryFile()).absolutePath(), false, made);
    if (saved) saved = writeSetupFile(registryFile(), QJsonDocument(keys).toJson());
    // A store that could not be written leaves no empty folders of its own behind.
    if (!saved) removeEmptyFolders(made);
    return saved;
}

// Key names compare without regard to case, as registry keys do.
qsizetype findKey(const QJsonArray &keys, RegRoot root, const QString &key)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QJsonObject k = keys[i].toObject();
        if (k["root"].toString() == rootName(root) && k["key"].toString().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
}

QString registryFile() { return configHome() + "/ZanTof/registry.json"; }

Expected<void> RegWriteValue(RegRoot root, const QString &key, const QString &valueName, int type, const QString &value)
{
    const Expected<QJsonArray> stored = load();
    if (!stored) return Unexpected(stored.error());
    QJsonArray keys = *stored;
    qsizetype index = findKey(keys, root, key);
    if (index < 0) {
        keys.append(QJsonObject{{"root", rootName(root)}, {"key", key}, {"values", QJsonArray()}});
        index = keys.size() - 1;
    }
    QJsonObject k = keys[index].toObject();
    QJsonArray values = k["values"].toArray();
    const QJsonObject entry{{"name", valueName}, {"type", type}, {"size", int(value.size()) + 1}, {"data", value}};
    bool replaced = false;
    for (qsizetype i = 0; i < values.size() && !replaced; ++i) {
        if (values[i].toObject()["name"].toString().compare(valueName, Qt::CaseInsensitive) == 0) {
            values[i] = entry;
            replaced = true;
        }
    }
    if (!replaced) values.append(entry);
    k["values"] = values;
    keys[index] = k;
    return save(keys);
}

QList<RegValue> regKeyValues(RegRoot root, const QString &key)
{
    const Expected<QJsonArray> stored = load();
    const QJsonArray keys = stored ? *stored : QJsonArray();
    const qsizetype index = findKey(keys, root, key);
    QList<RegValue> out;
    if (index < 0) return out;
    for (const QJsonValue &v : keys[index].toObject()["values"].toArray()) {
        const QJsonObject o = v.toObject();
        out.append({o["name"].toString(), o["type"].toInt(), o["size"].toInt(), o["data"].toString()});
    }
    return out;
}

bool regKeyExists(RegRoot root, const QString &key)
{
    const Expected<QJsonArray> stored = load();
    return stored && findKey(*stored, root, key) >= 0;
}

QString RegReadString(RegRoot root, const QString &key, const QString &valueName)
{
    for (const RegValue &v : regKeyValues(root, key)) {
        if (v.name.compare(valueName, Qt::CaseInsensitive) != 0) continue;
        // The stored size counts the terminating NUL.
        if (v.type != RegType::String || v.size <= 0) return {};
        return v.data.left(v.size - 1);
    }
    return {};
}

Expected<void> RegRemoveKey(RegRoot root, const QString &key)
{
    const Expected<QJsonArray> stored = load();
    if (!stored) return Unexpected(stored.error());
    QJsonArray keys = *stored;
    const qsizetype index = findKey(keys, root, key);
    if (index < 0) return {};
    keys.removeAt(index);
    if (!keys.isEmpty()) return save(keys);
    // Without keys the store leaves nothing behind: its file, and its folder when that is empty now;
    // a store that is no place of setup's own (a link of the user's) stays, and so does the key.
    if (const PlaceRefusal refused = notOwnPlace(registryFile()); refused.refused()) return Unexpected(refused.message());
    if (::unlink(QFile::encodeName(registryFile()).constData()) != 0) return Unexpected(writeFailureText(errno));
    QDir().rmdir(QFileInfo(registryFile()).absolutePath());
    return {};
}

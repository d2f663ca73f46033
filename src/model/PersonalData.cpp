/*
 * Reads and writes the personal fields by row through PersonalFields, whose member pointers tie a
 * screen number to a PersonalData member, and loads and saves PersGeg.Txt. Reading a present file
 * takes its first eleven lines as fields, flags the first one too long for the screen, and reads
 * the twelfth line as the mail method. Writing puts out the same layout.
 */
#include "PersonalData.h"

#include "WholeNumber.h"
#include "platform/TextFile.h"

#include <QFileInfo>

QString PersonalData::field(int index) const
{
    if (index < FirstPersonalField || index > LastPersonalField) return QString();
    // Index 2 reaches row 0, CustomerNumber; 12 reaches row 10, MailServer.
    return this->*PersonalFields[index - FirstPersonalField].member;
}

void PersonalData::setField(int index, const QString &text)
{
    if (index >= FirstPersonalField && index <= LastPersonalField)
        this->*PersonalFields[index - FirstPersonalField].member = text;
}

const QStringList &mailMethodNames()
{
    static const QStringList names{"Standaard", "WinSock", "Outlook"};
    return names;
}

MailMethodKind mailMethodAt(int index)
{
    // 1 gives WinSock; 3 or -2 give None.
    return index >= 0 && index < mailMethodNames().size() ? MailMethodKind(index) : MailMethodKind::None;
}

PersonalDataFile readPersonalDataFile(int longestField)
{
    const QString path = findFile("PersGeg.Txt");
    PersonalDataFile file;
    if (path.isEmpty()) {
        file.mailMethod = MailMethodKind::Standard;
        return file;
    }
    const int count = int(std::size(PersonalFields));
    const Expected<QStringList> read = readTextLines(path);
    const QString keeping = "\r\n\r\nHet bestand wordt bij het afsluiten niet overschreven.";
    if (!read) {
        file.keep = true;
        file.problem = "PersGeg.Txt kan niet worden gelezen.\r\n(" + read.error() + ")" + keeping;
        return file;
    }
    const QStringList &lines = *read;
    // mid takes at most eleven lines; a five-line file gives five fields and no mail method.
    file.fields = lines.mid(0, count);
    for (int i = 0; i < file.fields.size(); ++i)
        if (file.fields[i].size() > longestField) {
            // The field would cut it, and the shut-down would write the cut text back.
            file.keep = true;
            file.problem = "Regel " + QString::number(i + 1) + " van PersGeg.Txt is langer dan het invoerveld toelaat ("
                           + QString::number(longestField) + " tekens)." + keeping;
            break;
        }
    if (lines.size() > count) {
        // A non-number or a value outside -1 to 2 leaves mailMethod unset.
        const std::optional<int> method = wholeNumber(lines[count]);
        // -1, as an unselected method is written, comes back as the first.
        if (method && *method >= -1 && *method < mailMethodNames().size()) file.mailMethod = mailMethodAt(qMax(0, *method));
    }
    return file;
}

Expected<void> writePersonalDataFile(const PersonalData &personal, MailMethodKind method)
{
    QStringList lines;
    for (const PersonalField &f : PersonalFields) {
        QString text = personal.*f.member;
        // "\r\n" is replaced first so it becomes one blank: "a\r\nb" is written as "a b".
        text.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
        lines << text;
    }
    const int mailMethod = int(method);
    // Standard is written " 0" with a leading blank, and None as "-1".
    lines << (mailMethod >= 0 ? " " : "") + QString::number(mailMethod);
    QString name = findFile("PersGeg.Txt");
    // Without a found file, a new one is made under the plain name.
    if (name.isEmpty()) name = "PersGeg.Txt";
    const Expected<void> written = writeTextLines(name, lines);
    if (written) return {};
    return Unexpected("De persoonlijke gegevens zijn niet opgeslagen !\r\n\r\n" + QFileInfo(name).absoluteFilePath() + "\r\n\r\n"
                      + written.error());
}

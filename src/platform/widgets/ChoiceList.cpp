#include "ChoiceList.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

ChoiceList::ChoiceList(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this](int index) {
        loose.clear();
        setPlaceholderText(QString());
        emit Click(index);
    });
}

void ChoiceList::addEntry(const QString &text)
{
    const int keep = currentIndex();
    const QSignalBlocker block(this);
    addItem(text);
    setCurrentIndex(keep); // a first entry is not selected by being added
}

void ChoiceList::clearEntries()
{
    const QSignalBlocker block(this);
    clear();
    showLoose(QString());
}

bool ChoiceList::setListIndex(int index)
{
    if (index < -1 || index >= count()) return false;
    loose.clear();
    setPlaceholderText(QString());
    setCurrentIndex(index);
    if (index >= 0) emit Click(index);
    return true;
}

QString ChoiceList::text() const { return currentIndex() >= 0 ? currentText() : loose; }

void ChoiceList::setText(const QString &text)
{
    const int found = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        loose.clear();
        setPlaceholderText(QString());
        setCurrentIndex(found);
    } else {
        showLoose(text);
    }
}

void ChoiceList::showLoose(const QString &text)
{
    loose = text;
    setCurrentIndex(-1);
    setPlaceholderText(text);
}

int ChoiceList::widthShort() const
{
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.rect = rect();
    option.frame = hasFrame();
    // The text stands a pixel inside the field on either side.
    const int field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
    return std::max(0, widest - field);
}

/*
 * Keeps a combo box's text either as the selected entry or, with no index selected, as a `loose`
 * text that no entry holds, painted as the placeholder. Selecting an entry, by the user or through
 * setListIndex, drops the loose text and emits Click, while addEntry and setText select without
 * it. Texts wider than the field are cut short in painting, shown whole in a tooltip, and cut
 * again on resize.
 */
#include "ChoiceList.h"

#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <algorithm>

ChoiceList::ChoiceList(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    // activated comes only from the user's choice; without clearing `loose`, a later index of -1
    // would bring back the old loose text.
    connect(this, &QComboBox::activated, this, [this](int index) {
        loose.clear();
        setPlaceholderText(QString());
        emit Click(index);
    });
}

void ChoiceList::addEntry(const QString &text)
{
    const int keep = currentIndex();
    // Adding to an empty list can move the index to 0; blocking hides that passing change from
    // listeners.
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
    // -1 selects nothing; with three entries, 3 is refused.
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
    // Index -1 is what makes text() return `loose`.
    setCurrentIndex(-1);
    setPlaceholderText(shortened(text)); // the list paints it as it stands
}

int ChoiceList::textRoom() const
{
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.rect = rect();
    option.frame = hasFrame();
    // The text stands a pixel inside the field on either side.
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
}

QString ChoiceList::shortened(const QString &text) const
{
    return fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, textRoom()));
}

int ChoiceList::widthShort() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
    // Widest entry 150 pixels with 120 of room gives 30; an entry that fits gives 0.
    return std::max(0, widest - textRoom());
}

void ChoiceList::initStyleOption(QStyleOptionComboBox *option) const
{
    QComboBox::initStyleOption(option);
    option->currentText = shortened(option->currentText);
}

bool ChoiceList::event(QEvent *event)
{
    // An explicitly set tooltip is left to Qt.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString whole = text();
        if (shortened(whole) != whole) QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), whole, this);
        else QToolTip::hideText();
        return true;
    }
    return QComboBox::event(event);
}

void ChoiceList::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    // The placeholder was shortened for the old width.
    if (currentIndex() < 0 && !loose.isEmpty()) setPlaceholderText(shortened(loose));
}

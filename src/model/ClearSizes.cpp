/*
 * Builds the clear-size messages, checks one row and fills it so it adds up to the maximum, and
 * copies the four project clear-size arrays into a set and back.
 */
#include "ClearSizes.h"

namespace {
const QString Invalid = QStringLiteral("Ongeldige dagmaten opgegeven !\r\n\r\n");
}

QString clearSizeSumMessage(int sum, int maximum)
{
    return Invalid + QString("De totale opgegeven dagmaat (%1) is groter dan de maximale dagmaat (%2)").arg(sum).arg(maximum);
}

QString clearSizeNoRoomMessage(int maximum)
{
    return Invalid
           + QString("De maten van het kozijn laten geen ruimte over voor de dagmaten (maximale dagmaat %1)").arg(maximum);
}

Refusal CheckClearSizes(QList<int> &values, int maximum)
{
    if (values.isEmpty()) return Refusal::silent();
    // A maximum of 0 or less is refused before anything is summed.
    if (maximum <= 0) return Refusal(clearSizeNoRoomMessage(maximum));
    // In int: five inputs of 9999 must still read as a sum above any maximum.
    int sum = 0;
    int zeros = 0;
    for (int v : values) {
        sum += v;
        if (v == 0) ++zeros;
    }
    if (sum > maximum) return Refusal(clearSizeSumMessage(sum, maximum));
    // With no empty size, the last one is cleared to take the rest: maximum 1000 and row 300, 400
    // becomes 300, 700.
    if (sum < maximum && zeros == 0) {
        sum -= values.last();
        values.last() = 0;
        zeros = 1;
    }
    int rest = maximum - sum;
    for (int &v : values) {
        if (v != 0) continue;
        if (zeros <= 1) {
            v = rest;
        } else {
            // A rest of 100 over three empty sizes gives 33 and 33, and then the last one takes
            // 34.
            v = rest / zeros; // rest and zeros are positive: this rounds down
            rest -= v;
            --zeros;
        }
    }
    return {};
}

ClearSizeSet projectClearSizes(const ProjectDocument &document)
{
    return ClearSizeSet{document.ClearHeightsLeft, document.ClearWidths, document.ClearHeightsRight,
                        document.ClearHeightsMiddle};
}

void setProjectClearSizes(ProjectDocument &document, const ClearSizeSet &sizes)
{
    document.ClearHeightsLeft = sizes.L;
    document.ClearWidths = sizes.B;
    document.ClearHeightsRight = sizes.R;
    document.ClearHeightsMiddle = sizes.M;
}

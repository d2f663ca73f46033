#pragma once
// What a mark starts with: the defaults Basis.TXT gives at the start (its frame thickness is the
// mullion's and the transom's too), which the project keeps and the main screen shows, the project
// as the program starts it, and the new mark made of the project's defaults.
#include "Catalogue.h"

#include <optional>

// The mark's defaults that a Basis.TXT gives: each only where the file held its line.
struct MarkDefaults {
    std::optional<QString> timberType;
    std::optional<int16> frameThickness;
    std::optional<int16> frameWidth;
    std::optional<int16> mullionThickness;
    std::optional<int16> transomThickness;
    std::optional<bool> resistanceClass2;
};
MarkDefaults markDefaults(const Catalogue::FactoryDefaults &factory);

// What the main screen shows at the start: the timber types of its list and the mark's defaults.
struct StartDefaults {
    QStringList timberTypes;
    MarkDefaults mark;
};
// The project as the program starts it: the factory's defaults and data of Basis.TXT taken, no
// marks, nothing changed. Reads the catalogue's timber types, then Basis.TXT.
StartDefaults startProject(ProjectState &state);

// A new mark labelled `label`: drawn once, of the project's default timber type, frame sizes and
// mullion and transom thickness; everything else empty.
FrameRecord newMark(const CatalogueDefaults &defaults, const QString &label);

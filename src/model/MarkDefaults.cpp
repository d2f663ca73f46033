/*
 * Carries Basis.TXT's values into a mark's defaults, starts a project from the catalogue, and
 * builds a new mark from the project's stored defaults. startProject reads the timber types first
 * because factoryDefaults takes them, applies the factory values to the state, then clears the
 * counters and change flags.
 */
#include "MarkDefaults.h"

MarkDefaults markDefaults(const Catalogue::FactoryDefaults &d)
{
    MarkDefaults out;
    // Each value is set only when d.holds accepts its number, 2 to 5; the rest stay nullopt.
    if (d.holds(2)) out.timberType = d.timberType;
    if (d.holds(3)) {
        // One line for the three thicknesses.
        out.frameThickness = int16(d.frameThickness);
        out.mullionThickness = int16(d.frameThickness);
        out.transomThickness = int16(d.frameThickness);
    }
    if (d.holds(4)) out.frameWidth = int16(d.frameWidth);
    if (d.holds(5)) out.resistanceClass2 = d.resistanceClass2;
    return out;
}

StartDefaults startProject(ProjectState &s)
{
    StartDefaults out;
    out.timberTypes = Catalogue::timberTypes();
    const Catalogue::FactoryDefaults factory = Catalogue::factoryDefaults(out.timberTypes);
    Catalogue::applyFactoryDefaults(s, factory);
    out.mark = markDefaults(factory);
    s.ProjectDirty = false;
    s.CurrentMarkIndex = 0;
    s.MarkCount = 0;
    s.ShapeChanged = false;
    return out;
}

FrameRecord newMark(const CatalogueDefaults &s, const QString &label)
{
    FrameRecord m;
    m.Mark = label;
    m.CountDrawn = 1;
    m.TimberType = s.DefaultTimberType;
    m.FrameThickness = s.DefaultFrameThickness;
    m.FrameWidth = s.DefaultFrameWidth;
    m.MullionThickness = s.DefaultMullionThickness;
    m.TransomThickness = s.DefaultTransomThickness;
    return m;
}

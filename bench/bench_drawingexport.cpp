// The drawing file of a large project against a plain write of the same bytes.
#include "BenchSupport.h"

#include "drawing/DrawingExport.h"

#include <QFile>
#include <benchmark/benchmark.h>

// The same personal data is put on every benchmark's project, so each one formats the same fields.
static PersonalData someone()
{
    PersonalData d;
    d.CustomerNumber = "K123";
    d.Company = "Bouwbedrijf De Vries";
    d.Address = "Dorpsstraat 1";
    d.Town = "Zwolle";
    d.EMail = "info@devries.example";
    return d;
}

static void ExportDrawings1000(benchmark::State &st)
{
    Folder folder;
    ProjectState s = largeProject();
    s.Personal = someone();
    qint64 bytes = 0;
    // Each pass runs the full export. A failed export marks the benchmark as an error but the loop
    // keeps timing.
    for (auto _ : st) {
        if (!ExportDrawings(s)) st.SkipWithError("export failed");
        bytes = QFile(s.ProjectFileName).size();
    }
    // The size of the file left by the last pass. It stays 0 when the loop ran no pass.
    st.counters["bytes"] = double(bytes);
}
BENCHMARK(ExportDrawings1000)->Unit(benchmark::kMillisecond);

// The text alone, without encoding or writing: what the formatting costs.
static void DrawingExportText1000(benchmark::State &st)
{
    ProjectState s = largeProject();
    s.Personal = someone();
    // DoNotOptimize keeps the returned text alive, so the formatting call cannot be dropped from
    // the timed loop.
    for (auto _ : st) benchmark::DoNotOptimize(drawingExportText(s));
}
BENCHMARK(DrawingExportText1000)->Unit(benchmark::kMillisecond);

static void PlainWriteSameBytes(benchmark::State &st)
{
    Folder folder;
    ProjectState s = largeProject();
    s.Personal = someone();
    // The export runs once, outside the timing, only to obtain the exact bytes that the timed loop
    // writes again.
    if (!ExportDrawings(s)) {
        st.SkipWithError("export failed");
        return;
    }
    QFile written(s.ProjectFileName);
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    // Open, write and close are all inside the timed loop, so each pass costs a whole file write.
    for (auto _ : st) {
        QFile f("plain.bin");
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
    }
    // Same counter name as ExportDrawings1000, so the two results can be compared side by side.
    st.counters["bytes"] = double(bytes.size());
}
BENCHMARK(PlainWriteSameBytes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// Reading and writing rule lines: the effective-rules view and the effective configuration read every
// line of a profile. The lines come from a generated profile with 50,000 rules of the common types.
#include "models/parsed_rule.h"
#include "qt_benchmark_main.h"

#include <QProcess>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <stdexcept>

using namespace nelmo;

namespace {

// Runs the generator script and keeps the rule texts of the profile it prints, without their YAML
// list markers.
QStringList generatedRuleLines(int count) {
    QProcess generator;
    generator.start(QStringLiteral("python3"),
                    {QStringLiteral(NELMO_SOURCE_DIR "/tools/fixtures/gen_profile.py"),
                     QStringLiteral("--rules"), QString::number(count)});
    // The wait also returns false when the process could not start or is still running after two
    // minutes.
    if (!generator.waitForFinished(120000) || generator.exitCode() != 0) {
        throw std::runtime_error("gen_profile.py failed: " + generator.readAllStandardError().toStdString());
    }
    const QString profile = QString::fromUtf8(generator.readAllStandardOutput());
    QStringList lines;
    const auto rules = profile.indexOf(QStringLiteral("\nrules:\n"));
    // The marker is 8 characters long with its two line breaks, so the scan begins at the first
    // rule. The leading break ties the match to a key at the start of a line.
    for (const auto& line : QStringView(profile).mid(rules + 8).split(u'\n')) {
        if (line.startsWith(u"  - ")) {
            // Drops the four characters of indent and dash: "  - MATCH,DIRECT" gives
            // "MATCH,DIRECT". The copy is needed because `line` only points into `profile`, which
            // ends with this function.
            lines.append(line.mid(4).toString());
        }
    }
    return lines;
}

const QStringList& ruleLines() {
    // Generated on the first call and then shared by both benchmarks, which ask for it before
    // their timed loops.
    static const QStringList lines = generatedRuleLines(50000);
    return lines;
}

void BM_ParseRuleLines(benchmark::State& state) {
    const QStringList& lines = ruleLines();
    for (auto _ : state) {
        for (const auto& line : lines) {
            benchmark::DoNotOptimize(ParsedRule::parseString(line));
        }
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_ParseRuleLines)->Unit(benchmark::kMillisecond);

void BM_WriteRuleLines(benchmark::State& state) {
    QList<ParsedRule> parsed;
    for (const auto& line : ruleLines()) {
        // Parsed ahead of the loop, so that only the writing is timed.
        parsed.append(ParsedRule::parseString(line));
    }
    for (auto _ : state) {
        for (const auto& rule : parsed) {
            benchmark::DoNotOptimize(rule.value());
        }
    }
    state.SetItemsProcessed(state.iterations() * parsed.size());
}
BENCHMARK(BM_WriteRuleLines)->Unit(benchmark::kMillisecond);

} // namespace

NELMO_QT_BENCHMARK_MAIN()

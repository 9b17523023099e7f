#pragma once

// Profiles of any size for benchmarks: the shared generator writes YAML, and a reader turns it into the
// JSON text the core would answer with.

#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace nelmo::bench {

// The YAML text of a generated profile, as a subscription would send it.
inline QByteArray generatedProfileYaml(const QStringList& generatorArguments) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral(NELMO_SOURCE_DIR "/tools/fixtures/gen_profile.py")} +
                     generatorArguments);
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        std::fprintf(stderr, "generating the profile failed: %s\n",
                     python.readAllStandardError().constData());
        std::exit(1);
    }
    return python.readAllStandardOutput();
}

inline std::string generatedProfileJson(const QStringList& generatorArguments) {
    static constexpr char toJsonScript[] = R"(import io, json, runpy, sys, contextlib, yaml
out = io.StringIO()
sys.argv = sys.argv[1:]
with contextlib.redirect_stdout(out):
    runpy.run_path(sys.argv[0], run_name='__main__')
print(json.dumps(yaml.load(out.getvalue(), Loader=yaml.CSafeLoader), ensure_ascii=False))
)";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral("-c"), QString::fromLatin1(toJsonScript),
                             QStringLiteral(NELMO_SOURCE_DIR "/tools/fixtures/gen_profile.py")} +
                     generatorArguments);
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        std::fprintf(stderr, "generating the profile failed: %s\n",
                     python.readAllStandardError().constData());
        std::exit(1);
    }
    return python.readAllStandardOutput().toStdString();
}

} // namespace nelmo::bench

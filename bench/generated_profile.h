#pragma once

// Profiles of any size for benchmarks: the shared generator writes YAML, and a reader turns it into the
// JSON text the core would answer with.

#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace nelmo::bench {

namespace detail {

inline std::string pythonOutput(const QStringList& arguments) {
    QProcess python;
    python.start(QStringLiteral("python3"), arguments);
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        std::fprintf(stderr, "generating the profile failed: %s\n",
                     python.readAllStandardError().constData());
        std::exit(1);
    }
    return python.readAllStandardOutput().toStdString();
}

inline QString generatorPath() {
    return QStringLiteral(NELMO_SOURCE_DIR "/tools/fixtures/gen_profile.py");
}

} // namespace detail

inline std::string generatedProfileYaml(const QStringList& generatorArguments) {
    return detail::pythonOutput(QStringList{detail::generatorPath()} + generatorArguments);
}

inline std::string generatedProfileJson(const QStringList& generatorArguments) {
    static constexpr char toJsonScript[] = R"(import io, json, runpy, sys, contextlib, yaml
out = io.StringIO()
sys.argv = sys.argv[1:]
with contextlib.redirect_stdout(out):
    runpy.run_path(sys.argv[0], run_name='__main__')
print(json.dumps(yaml.load(out.getvalue(), Loader=yaml.CSafeLoader), ensure_ascii=False))
)";
    return detail::pythonOutput(
        QStringList{QStringLiteral("-c"), QString::fromLatin1(toJsonScript), detail::generatorPath()} +
        generatorArguments);
}

} // namespace nelmo::bench

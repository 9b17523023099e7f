#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace nelmo::test {

// A sudo first on PATH for the lifetime of the object. It reads the password from standard input,
// records its arguments one per line, exits 1 when the password differs from the one given here, and
// else really runs the command (the tests run as root). Beside it, a core to change in a folder whose
// name has a space.
class FakeSudo {
public:
    explicit FakeSudo(const QByteArray& password)
        : m_savedPath(qgetenv("PATH")) {
        const QDir dir(m_dir.path());
        dir.mkpath("bin");
        dir.mkpath("my core");
        write("bin/sudo", R"sh(#!/bin/sh
[ "$1" = "-S" ] || exit 2
shift
IFS= read -r password
for argument in "$@"; do printf '%s\n' "$argument"; done >> "$FAKE_SUDO_DIR/argv"
[ "$password" = "$(cat "$FAKE_SUDO_DIR/password")" ] || exit 1
exec "$@"
)sh",
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write("password", password + '\n', QFile::ReadOwner);
        write("my core/NelmoCore", "#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_dir.filePath("bin").toUtf8() + ':' + m_savedPath);
        qputenv("FAKE_SUDO_DIR", m_dir.path().toUtf8());
    }
    ~FakeSudo() {
        qputenv("PATH", m_savedPath);
        qunsetenv("FAKE_SUDO_DIR");
    }
    FakeSudo(const FakeSudo&) = delete;
    FakeSudo& operator=(const FakeSudo&) = delete;

    QString corePath() const { return m_dir.filePath("my core/NelmoCore"); }
    // The arguments of every call so far, one per line.
    QByteArray argv() const {
        QFile file(m_dir.filePath("argv"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    void write(const QString& relative, const QByteArray& data, QFile::Permissions permissions) const {
        QFile file(m_dir.filePath(relative));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(data);
            file.setPermissions(permissions);
        }
    }

    QTemporaryDir m_dir;
    QByteArray m_savedPath;
};

} // namespace nelmo::test

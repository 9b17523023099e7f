/*
 * Round-trips scripts through a temporary home folder and checks how they are looked up and
 * written as JSON. A created script yields a path under scripts/, named after its id; save puts
 * text there and hands back a copy with a newer time, and content reads the text back. The test
 * functions share the folder, but each works on scripts of its own.
 */
#include "profile/script_file.h"
#include "storage/file_ext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;

class TestScript : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Has to stay below m_home: members are initialised in declaration order, and this initialiser
    // reads the folder's path.
    AppPath m_paths{AppDirs{.home = m_home.path()}};

private Q_SLOTS:
    void saveAndRead() {
        const Script script = Script::create(QStringLiteral("Rewrite"));
        QCOMPARE(ScriptExt::path(script, m_paths),
                 m_home.path() + QStringLiteral("/scripts/%1.js").arg(script.id));
        // A script that was never saved has no content, which is an empty result and not an
        // exception.
        QVERIFY(!ScriptExt::content(script, m_paths));
        const Script saved = ScriptExt::save(script, QStringLiteral("const main = (c) => c; // ü"), m_paths);
        QCOMPARE(saved.id, script.id);
        QCOMPARE(saved.label, script.label);
        QVERIFY(saved.lastUpdateTime > script.lastUpdateTime);
        QCOMPARE(ScriptExt::content(saved, m_paths), QStringLiteral("const main = (c) => c; // ü"));
        // Saving under the same id replaces the old text entirely; nothing of the longer first
        // version may remain after the "x".
        ScriptExt::save(saved, QStringLiteral("x"), m_paths);
        QCOMPARE(ScriptExt::content(saved, m_paths), QStringLiteral("x"));
    }

    void invalidUtf8Fails() {
        const Script script = Script::create(QStringLiteral("Broken"));
        // Writes the bytes directly, because a QString passed through save could not put 0xFF and
        // 0xFE on disk; neither byte ever occurs in UTF-8.
        FileExt::safeWriteAsBytes(ScriptExt::path(script, m_paths), QByteArray("ok \xff\xfe"));
        QVERIFY_THROWS_EXCEPTION(FileError, ScriptExt::content(script, m_paths));
    }

    void getById() {
        const QList<Script> scripts{Script::create(QStringLiteral("a")), Script::create(QStringLiteral("b"))};
        QCOMPARE(ScriptsExt::get(scripts, scripts[1].id)->label, QStringLiteral("b"));
        QVERIFY(!ScriptsExt::get(scripts, std::nullopt));
        // Neither script was given the id 1, so this covers an id without a match, while nullopt
        // above covers having no id.
        QVERIFY(!ScriptsExt::get(scripts, 1));
    }

    void jsonForm() {
        const Script script{.id = 3,
                            .label = QStringLiteral("s"),
                            .lastUpdateTime = DateTime::fromMicrosecondsSinceEpoch(1'735'000'000'000'000)};
        const QString text = serializeJsonText(toJson(script));
        // Compares the exact text, so key order and the absence of spaces count as well as the
        // values.
        QCOMPARE(text, QStringLiteral(R"({"id":3,"label":"s","lastUpdateTime":"%1"})")
                           .arg(script.lastUpdateTime.toIso8601()));
    }
};

QTEST_GUILESS_MAIN(TestScript)
#include "tst_script.moc"

/*
 * Checks how ProfileFiles downloads a profile, has the core check a staged copy, and only then
 * replaces the stored file. Before every test, init builds fresh objects around two emptied
 * folders and a local HTTP stub. The check callback stands in for the core: it records what it
 * sees of the staged file and answers with m_answer. Tests therefore set m_headers and m_answer
 * first, run the update or save, and then compare the stored file. On the failing paths that file
 * must still hold its old content.
 */
#include "core/core_errors.h"
#include "l10n/app_localizations.h"
#include "net/content_disposition.h"
#include "net/request.h"
#include "profile/profile_files.h"
#include "storage/app_path.h"
#include "support/file_contents.h"
#include "support/http_stub.h"
#include "support/raw_http_server.h"
#include "support/standin_panel.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;
using nelmo::test::readFile;

namespace {

// Parent folders are made first, since init removes the home folder and doesn't create it again.
// The file is closed on return, so the caller can read it back at once.
void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The id is fixed at 7, which is why the tests look for the stored file under getProfilePath("7").
// An empty url stands for a profile that can't be downloaded.
Profile subscription(const QString& url, const QString& label = {}) {
    Profile profile;
    profile.id = 7;
    profile.label = label;
    profile.url = url;
    return profile;
}

// The headers one test response carries, by name.
using Headers = QList<QPair<QByteArray, QByteArray>>;

} // namespace

// One object serves all the tests, so a member keeps its value from one test to the next unless
// init sets it again.
class TestProfileFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // This and m_request are passed to m_files, so they are declared before it: members are
    // destroyed in reverse order, which takes m_files down first.
    std::unique_ptr<AppPath> m_paths;
    std::unique_ptr<Request> m_request;
    std::unique_ptr<ProfileFiles> m_files;
    std::unique_ptr<test::HttpStub> m_stub;
    // What the fake core answers, or throws when unset.
    std::optional<QString> m_answer;
    // What the fake core saw of the staged file.
    QString m_checkedPath;
    // Copied during the check, because the staged file no longer exists when the test gets to look
    // at it.
    QByteArray m_checkedContent;
    QFileDevice::Permissions m_checkedPermissions;
    int m_downloads = 0;
    // The stub reads the headers and the body when a request arrives, so a test can set them after
    // init has registered the route.
    Headers m_headers;
    QByteArray m_body = "proxies: []\n";

    QString tempDir() const { return m_dir.filePath(QStringLiteral("tmp")); }

    // A QCoro::Task starts at once and this one never suspends before its end, so the path
    // reference is used while the caller's string still exists.
    QCoro::Task<QString> check(const QString& path) {
        m_checkedPath = path;
        m_checkedContent = readFile(path);
        m_checkedPermissions = QFileInfo(path).permissions();
        // Thrown inside a coroutine, the error is kept in the task and reaches the caller when it
        // awaits the result.
        if (!m_answer) {
            throw CoreNoAnswerError();
        }
        // An empty answer means the core accepts the file; other text is its complaint.
        co_return QString(*m_answer);
    }

private Q_SLOTS:
    // Runs once before the first test. Some tests compare whole error messages, so the language
    // has to be fixed.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    // Qt Test calls this before each test and before each data row. m_dir lives as long as the
    // test object, so leftovers have to be removed by hand.
    void init() {
        const QString home = m_dir.filePath(QStringLiteral("home"));
        QDir(home).removeRecursively();
        QDir(tempDir()).removeRecursively();
        // The temporary folder must exist before a file can be staged in it.
        QVERIFY(QDir().mkpath(tempDir()));
        m_paths = std::make_unique<AppPath>(AppDirs{.home = home, .temp = tempDir()});
        m_request = std::make_unique<Request>();
        m_files = std::make_unique<ProfileFiles>(*m_paths, *m_request,
                                                 [this](const QString& path) { return check(path); });
        m_stub = std::make_unique<test::HttpStub>();
        // An empty, non-null optional: by default the core accepts. Only
        // rejectedContentChangesNothing changes it.
        m_answer = QString();
        m_downloads = 0;
        m_headers.clear();
        m_stub->route("/sub", [this] {
            ++m_downloads;
            QHttpServerResponse response(m_body);
            for (const auto& [name, value] : m_headers) {
                response.addHeader(name, value);
            }
            return response;
        });
        m_stub->route("/missing",
                      [] { return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound); });
    }

    // An existing file wins over the url: the result is empty, no request is made and the content
    // stays.
    void existingFileIsNotDownloaded() {
        const Profile profile = subscription(m_stub->url("/sub").toString());
        writeFile(m_paths->getProfilePath(QStringLiteral("7")), "mine");
        QVERIFY(!test::await(m_files->checkAndUpdateAndCopy(profile)));
        QCOMPARE(m_downloads, 0);
        QCOMPARE(readFile(m_paths->getProfilePath(QStringLiteral("7"))), QByteArray("mine"));
    }

    // With nothing to download the call gives no profile, and it must not leave an empty file
    // behind either.
    void noUrlAndNoFileGivesNothing() {
        QVERIFY(!test::await(m_files->checkAndUpdateAndCopy(subscription({}))));
        QVERIFY(!QFileInfo::exists(m_paths->getProfilePath(QStringLiteral("7"))));
    }

    void missingFileIsDownloaded() {
        const auto updated =
            test::await(m_files->checkAndUpdateAndCopy(subscription(m_stub->url("/sub").toString())));
        QVERIFY(updated);
        QCOMPARE(m_downloads, 1);
        QCOMPARE(readFile(m_paths->getProfilePath(QStringLiteral("7"))), m_body);
    }

    // The order is the profile's own label if it isn't blank, then the file name from the header,
    // then the id.
    void labelFromHeaders_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file name for a blank label")
            << QStringLiteral(" ") << Headers{{"Content-Disposition", "attachment; filename=a.yaml"}}
            << QStringLiteral("a.yaml");
        // The filename* form beats the plain one and is decoded as percent-encoded UTF-8:
        // %E4%B8%AD is the one character 中.
        QTest::newRow("extended file name wins")
            << QString()
            << Headers{{"content-disposition",
                        "attachment; filename=a.yaml; filename*=UTF-8''%E4%B8%AD.yaml"}}
            << QStringLiteral("中.yaml");
        QTest::newRow("no header gives the id") << QString() << Headers{} << QStringLiteral("7");
        // A comma also joins repeated headers, so one inside quotes must not be taken for the
        // start of a second value.
        QTest::newRow("comma inside a quoted file name")
            << QString() << Headers{{"content-disposition", "attachment; filename=\"a, b.yaml\""}}
            << QStringLiteral("a, b.yaml");
        QTest::newRow("own label stays, trimmed")
            << QStringLiteral("  Mine ") << Headers{{"content-disposition", "attachment; filename=a.yaml"}}
            << QStringLiteral("Mine");
    }
    void labelFromHeaders() {
        QFETCH(QString, label);
        QFETCH(Headers, headers);
        QFETCH(QString, expected);
        m_headers = headers;
        const Profile updated =
            test::await(m_files->update(subscription(m_stub->url("/sub").toString(), label))).profile;
        QCOMPARE(updated.label, expected);
    }

    // An absent header must clear the old quota, not keep it.
    void quotaFromHeader_data() {
        QTest::addColumn<Headers>("headers");
        QTest::addColumn<SubscriptionInfo>("expected");
        QTest::newRow("reported")
            << Headers{{"subscription-userinfo", "upload=10; download=20; total=300; expire=1700000000"}}
            << SubscriptionInfo{.upload = 10, .download = 20, .total = 300, .expire = 1700000000};
        QTest::newRow("absent gives zero") << Headers{} << SubscriptionInfo{};
    }
    void quotaFromHeader() {
        QFETCH(Headers, headers);
        QFETCH(SubscriptionInfo, expected);
        m_headers = headers;
        Profile profile = subscription(m_stub->url("/sub").toString());
        // Starts with numbers that differ from both rows, so a quota that was merely left alone
        // would be noticed.
        profile.subscriptionInfo = SubscriptionInfo{.upload = 1, .total = 5};
        const Profile updated = test::await(m_files->update(profile)).profile;
        QVERIFY(updated.subscriptionInfo == expected);
    }

    // The rows fail at different points: the status, an unterminated file name, and a quota field
    // without a value.
    void unreadableResponseLeavesTheFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Headers>("headers");
        QTest::newRow("404") << QStringLiteral("/missing") << Headers{};
        QTest::newRow("unterminated quote")
            << QStringLiteral("/sub") << Headers{{"content-disposition", "attachment; filename=\"a.yaml"}};
        QTest::newRow("malformed quota")
            << QStringLiteral("/sub") << Headers{{"subscription-userinfo", "upload"}};
    }
    void unreadableResponseLeavesTheFile() {
        QFETCH(QString, path);
        QFETCH(Headers, headers);
        m_headers = headers;
        const QString file = m_paths->getProfilePath(QStringLiteral("7"));
        writeFile(file, "old");
        // The failures differ in type, so only the common base is asked for.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 test::await(m_files->update(subscription(m_stub->url(path).toString()))));
        QCOMPARE(readFile(file), QByteArray("old"));
        // A failed update must not leave a staged file behind.
        QVERIFY(QDir(tempDir()).isEmpty());
    }

    // A stock panel answers the subscription of an expired or traffic-less account with 200 and nothing:
    // the update fails before the core is asked, and the profile's file stays.
    void emptySubscriptionKeepsTheFile_data() {
        QTest::addColumn<QString>("token");
        QTest::newRow("expired") << QStringLiteral("expired-subscription-token");
        QTest::newRow("no traffic") << QStringLiteral("noplan-subscription-token");
    }
    void emptySubscriptionKeepsTheFile() {
        QFETCH(QString, token);
        test::StandinPanelFixture panel;
        const QString file = m_paths->getProfilePath(QStringLiteral("7"));
        writeFile(file, "old");
        // init doesn't clear this, so a path from an earlier test would make the last check fail.
        m_checkedPath.clear();
        try {
            test::await(
                m_files->update(subscription(panel.origin() + QStringLiteral("/sub?token=") + token)));
            QFAIL("an empty subscription must fail the update");
        } catch (const EmptySubscriptionError& failure) {
            QCOMPARE(failure.message(), QStringLiteral("The panel returned an empty subscription"));
        }
        // Exactly one request: the empty answer is neither retried nor asked for in another way.
        QCOMPARE(panel.journal().count("GET", QStringLiteral("/sub")), 1);
        QCOMPARE(readFile(file), QByteArray("old"));
        QVERIFY(m_checkedPath.isEmpty());
    }

    // Qt joins a repeated header into one value; the update still sees that it was given twice.
    void repeatedHeaderFailsTheUpdate_data() {
        QTest::addColumn<QByteArray>("headerLines");
        QTest::addColumn<QString>("error");
        QTest::newRow("subscription-userinfo")
            << QByteArray("Subscription-Userinfo: upload=1; download=2; total=30\r\n"
                          "Subscription-Userinfo: upload=3; download=4; total=30\r\n")
            << QStringLiteral("The response has more than one \"subscription-userinfo\" header");
        QTest::newRow("content-disposition")
            << QByteArray("Content-Disposition: attachment; filename=a.yaml\r\n"
                          "Content-Disposition: attachment; filename=b.yaml\r\n")
            << QStringLiteral("The response has more than one \"content-disposition\" header");
        // The first value ends in a quoted text, so the joining comma comes right after a closing
        // quote. It has to be told apart from a comma inside quotes, which labelFromHeaders
        // allows.
        QTest::newRow("content-disposition, the first quoted")
            << QByteArray("Content-Disposition: attachment; filename=\"a.yaml\"\r\n"
                          "Content-Disposition: inline\r\n")
            << QStringLiteral("The response has more than one \"content-disposition\" header");
    }
    void repeatedHeaderFailsTheUpdate() {
        QFETCH(QByteArray, headerLines);
        QFETCH(QString, error);
        // The reply is written as raw bytes so that the header really goes out on two lines.
        // headerLines ends with its own line break, and the extra one after it closes the header
        // block.
        const test::RawHttpServer server(
            "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_body.size()) +
            "\r\nConnection: close\r\n" + headerLines + "\r\n" + m_body);
        const QString file = m_paths->getProfilePath(QStringLiteral("7"));
        writeFile(file, "old");
        try {
            test::await(
                m_files->update(subscription(QStringLiteral("http://127.0.0.1:%1/sub").arg(server.port()))));
            QFAIL("a repeated header must fail the update");
        } catch (const ProfileResponseError& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()), error);
        }
        QCOMPARE(readFile(file), QByteArray("old"));
    }

    void acceptedContentIsCommitted() {
        const QString file = m_paths->getProfilePath(QStringLiteral("7"));
        writeFile(file, "old");
        // Stamped in whole seconds, as the database keeps the date.
        const DateTime before = DateTime::now().truncatedToSeconds();
        const Profile saved = test::await(m_files->saveFile(subscription({}), "new: content\n"));
        // An equal time passes. Without cutting "before" to seconds, a save at 10.7 s stamped as
        // 10 would seem to lie before its own start.
        QVERIFY(saved.lastUpdateDate && !(*saved.lastUpdateDate < before));
        QCOMPARE(*saved.lastUpdateDate, saved.lastUpdateDate->truncatedToSeconds());
        QCOMPARE(readFile(file), QByteArray("new: content\n"));
        // The core checked a private staged copy, which is gone afterwards.
        QCOMPARE(m_checkedContent, QByteArray("new: content\n"));
        // Staged directly in the temporary folder, not next to the stored file.
        QCOMPARE(QFileInfo(m_checkedPath).absolutePath(), QFileInfo(tempDir()).absoluteFilePath());
        // The mask covers the group and other bits of QFileDevice::Permissions, so nobody but the
        // owner may read, write or run the staged copy.
        QCOMPARE(m_checkedPermissions & QFileDevice::Permissions(0x0077), QFileDevice::Permissions());
        QVERIFY(!QFileInfo::exists(m_checkedPath));
    }

    void rejectedContentChangesNothing_data() {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("complaint") << std::optional<QString>(QStringLiteral("proxy 'a' has no server"))
                                   << QStringLiteral("proxy 'a' has no server");
        // An unset answer makes the fake core throw, which must stop the save just as a complaint
        // does.
        QTest::newRow("no answer") << std::optional<QString>() << QStringLiteral("The core did not answer");
    }
    void rejectedContentChangesNothing() {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, error);
        m_answer = answer;
        const QString file = m_paths->getProfilePath(QStringLiteral("7"));
        writeFile(file, "old");
        try {
            test::await(m_files->saveFile(subscription({}), "new"));
            QFAIL("a rejected check must fail the save");
        } catch (const std::exception& failure) {
            // The core's complaint becomes the error text word for word.
            QCOMPARE(QString::fromStdString(failure.what()), error);
        }
        QCOMPARE(readFile(file), QByteArray("old"));
        // The staged copy is removed on failure too, not only after a commit.
        QVERIFY(!QFileInfo::exists(m_checkedPath));
    }

    // With false, getFile just names the path; file creates an empty file there. The order
    // matters, as the missing file can only be seen before the second call.
    void fileIsCreatedOnlyWhenAsked() {
        const Profile profile = subscription({});
        const QString path = m_files->getFile(profile, false);
        QCOMPARE(path, m_paths->getProfilePath(QStringLiteral("7")));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(m_files->file(profile), path);
        QCOMPARE(readFile(path), QByteArray());
    }
};

// Runs with a QCoreApplication, whose event loop the downloads and the local servers need, and
// without a GUI.
QTEST_GUILESS_MAIN(TestProfileFiles)
#include "tst_profile_files.moc"

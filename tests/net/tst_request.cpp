/*
 * Exercises the downloads of Request against local servers that answer, redirect, refuse, stay
 * silent, trickle or flood. Each test awaits one download and checks either the response or the
 * exception, whose message is what the user gets to see. Failure tests often send an address
 * carrying secrets and check that the message or the log names only scheme and host. The servers
 * are declared before the Request, so they are still there when it is destroyed.
 */
#include "common/app_errors.h"
#include "common/common_print.h"
#include "l10n/app_localizations.h"
#include "models/log.h"
#include "net/request.h"
#include "support/flood_server.h"
#include "support/free_port.h"
#include "support/http_stub.h"
#include "support/log_capture.h"
#include "support/peak_memory.h"
#include "support/raw_http_server.h"
#include "support/wait.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;

namespace {

// The secrets a subscription address carries; they must never reach a log line or a message.
const QString kSecret = QStringLiteral("s3cr3t-token");

// Puts the secret in both the password and the query, replacing any query the address had; scheme,
// host, port and path stay. toString keeps the password, which toDisplayString would drop.
QString withSecrets(const QUrl& base) {
    QUrl url = base;
    url.setUserInfo(QStringLiteral("user:") + kSecret);
    url.setQuery(QStringLiteral("token=") + kSecret);
    return url.toString();
}

} // namespace

class TestRequest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Messages are compared with their English wording, so the texts must be loaded before the
    // first test runs.
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void downloadGivesStatusHeadersBodyAndSendsUserAgent() {
        test::HttpStub stub;
        QByteArray seenAgent;
        // Stores the header through a reference; seenAgent is filled by the time await returns,
        // because the answer is sent after the handler has run.
        stub.route("/sub", [&](const QHttpServerRequest& request) {
            seenAgent = request.value("User-Agent");
            QHttpServerResponse response(QByteArray("proxies: []\n"));
            response.addHeader("Subscription-Userinfo", "upload=1; download=2");
            return response;
        });
        Request request([] { return QStringLiteral("NELMO/v1.2.3 clash-verge Platform/linux"); });
        const HttpResponse response = test::await(request.getFileResponseForUrl(stub.url("/sub").toString()));
        QCOMPARE(response.statusCode, 200);
        QCOMPARE(response.body, QByteArray("proxies: []\n"));
        // The header was sent as "Subscription-Userinfo" and is asked for in lower case, so names
        // match in any case. An absent header gives an empty list.
        QCOMPARE(response.headerValues("subscription-userinfo"), QList<QByteArray>{"upload=1; download=2"});
        QVERIFY(response.headerValues("content-disposition").isEmpty());
        QCOMPARE(seenAgent, QByteArray("NELMO/v1.2.3 clash-verge Platform/linux"));
    }

    void redirectIsFollowed() {
        test::HttpStub stub;
        stub.route("/old", [&] {
            QHttpServerResponse response(QHttpServerResponder::StatusCode::Found);
            // Sends the new location as an absolute address, since it is built from the stub's own
            // URL.
            response.addHeader("Location", stub.url("/new").toEncoded());
            return response;
        });
        stub.route("/new", [] { return QHttpServerResponse(QByteArray("moved")); });
        Request request;
        QCOMPARE(test::await(request.getFileResponseForUrl(stub.url("/old").toString())).body,
                 QByteArray("moved"));
    }

    void failureStatusIsNetworkException_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("404") << 404;
        QTest::newRow("500") << 500;
    }
    void failureStatusIsNetworkException() {
        QFETCH(int, status);
        test::HttpStub stub;
        stub.route("/sub", [status] {
            return QHttpServerResponse(QByteArray("no"), QHttpServerResponder::StatusCode(status));
        });
        // The user gets a general message here, so the status must be found in the log instead.
        test::LogCapture log;
        Request request;
        try {
            test::await(request.getFileResponseForUrl(withSecrets(stub.url("/sub"))));
            // Reached only if await did not throw; without it a download that wrongly succeeds
            // would pass the test.
            QFAIL("a failure status must fail the download");
        } catch (const MessageError& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("Network exception, please check your connection and try again"));
        }
        QCOMPARE(log.lines().size(), 1);
        QCOMPARE(log.lines().first(),
                 QStringLiteral("[APP] getFileResponseForUrl error HTTP status %1 from http://127.0.0.1")
                     .arg(status));
    }

    void unreachableHostKeepsTheConnectionError() {
        test::LogCapture log;
        Request request;
        // Nothing is started on this port, so the connection is refused at once.
        const QUrl closed(QStringLiteral("http://127.0.0.1:%1/sub").arg(test::freePort()));
        try {
            test::await(request.getFileResponseForUrl(withSecrets(closed)));
            QFAIL("a refused connection must fail the download");
        } catch (const NetworkError& error) {
            // Unlike a failure status, a failed connection keeps its own kind and message instead
            // of the general one.
            QCOMPARE(error.kind(), NetworkError::Kind::connection);
            QCOMPARE(error.message(), QStringLiteral("Cannot reach http://127.0.0.1: connection refused"));
        }
        QVERIFY(!log.lines().join(u'\n').contains(kSecret));
    }

    void silentServerTimesOut() {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        QList<QTcpSocket*> held; // accepted and never answered
        // Takes each connection and sends nothing back, so the client is connected and waits for
        // an answer.
        connect(&silent, &QTcpServer::newConnection, this,
                [&] { held.append(silent.nextPendingConnection()); });
        test::LogCapture log;
        // Shortens the wait for silence to 300 ms; the other limits keep their defaults.
        Request request({}, DownloadLimits{.transferTimeout = 300ms});
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/sub").arg(silent.serverPort()));
        try {
            test::await(request.getFileResponseForUrl(withSecrets(url)));
            QFAIL("a silent server must time out");
        } catch (const NetworkError& error) {
            QCOMPARE(error.kind(), NetworkError::Kind::timeout);
            QCOMPARE(error.message(), QStringLiteral("The request to http://127.0.0.1 timed out"));
        }
        // Proves that the server was reached, so the time-out came from its silence and not from a
        // failure to connect.
        QVERIFY(!held.isEmpty());
        QVERIFY(!log.lines().join(u'\n').contains(kSecret));
    }

    void bodyOverTheSizeLimitIsRefused_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        // Must equal the maxBodyBytes set in the test function below, 1,048,576 bytes, or the rows
        // no longer sit on the boundary.
        constexpr qint64 limit = 1024 * 1024;
        // Only a few bytes of body are given, so the refusal must rest on the announced length.
        QTest::newRow("length announced over the limit")
            << test::RawHttpServer::announcing(limit + 1, "proxies:") << false;
        // A chunked answer announces no total, so the limit can only be noticed by counting what
        // arrives. One byte too many, 1,048,577, is refused, while the next row shows that exactly
        // 1,048,576 is accepted.
        QTest::newRow("chunked body over the limit")
            << test::RawHttpServer::chunked(QByteArray(limit + 1, 'x')) << false;
        QTest::newRow("chunked body at the limit")
            << test::RawHttpServer::chunked(QByteArray(limit, 'x')) << true;
    }
    void bodyOverTheSizeLimitIsRefused() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        const test::RawHttpServer server(answer);
        Request request({}, DownloadLimits{.maxBodyBytes = 1024 * 1024});
        const QString url = QStringLiteral("http://127.0.0.1:%1/sub").arg(server.port());
        try {
            QCOMPARE(test::await(request.getFileResponseForUrl(url)).body.size(), 1024 * 1024);
            // Each outcome checks the flag: a finished download must be the accepted row, and an
            // exception must be one of the refused rows.
            QVERIFY(accepted);
        } catch (const NetworkError& error) {
            QVERIFY(!accepted);
            QCOMPARE(error.kind(), NetworkError::Kind::tooLarge);
            QCOMPARE(error.message(),
                     QStringLiteral("The download from http://127.0.0.1 is larger than the limit of 1 MiB"));
        }
    }

    // A body that never ends and announces no length is stopped at the limit, holding little more than
    // the limit meanwhile: Qt's network thread reads no further ahead than a bounded buffer.
    void endlessBodyHoldsLittleMoreThanTheLimit() {
        const test::FloodServer server(test::FloodServer::Flood::endlessChunks);
        Request request;
        // Stays empty if the download does not throw, which makes the comparison below fail.
        std::optional<NetworkError::Kind> failure;
        // The exception is caught inside the measured function, so the measurement can finish and
        // return its peak.
        const double peak = test::peakGrowthMiB([&] {
            try {
                test::await(request.getFileResponseForUrl(server.base() + QStringLiteral("/sub")), 60'000);
            } catch (const NetworkError& error) {
                failure = error.kind();
            }
        });
        QCOMPARE(failure, NetworkError::Kind::tooLarge);
        const double limit = double(DownloadLimits::defaultMaxBodyBytes) / (1024 * 1024);
        // Allows a quarter above the limit for buffers: a limit of 100 MiB, for example, would
        // permit growth of 125 MiB.
        QVERIFY2(peak <= 1.25 * limit, qPrintable(QStringLiteral("peak +%1 MiB").arg(peak)));
    }

    void tricklingServerFailsAtTheDeadline() {
        // A byte every 200 ms keeps the transfer from ever falling silent: only the deadline ends it.
        const test::RawHttpServer trickling(test::RawHttpServer::response(200, QByteArray(100, 'x')), 0, 200);
        Request request({}, DownloadLimits{.deadline = 1s});
        try {
            test::await(request.getFileResponseForUrl(
                QStringLiteral("http://127.0.0.1:%1/sub").arg(trickling.port())));
            QFAIL("a trickling server must fail at the deadline");
        } catch (const NetworkError& error) {
            QCOMPARE(error.kind(), NetworkError::Kind::timeout);
            QCOMPARE(error.message(), QStringLiteral("The request to http://127.0.0.1 timed out"));
        }
    }

    void notAnAddressIsUnknownNetworkError_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << QString();
        // Parses as a relative URL, a path without scheme or host, so there is nothing to connect
        // to.
        QTest::newRow("no host") << QStringLiteral("profile.yaml");
    }
    void notAnAddressIsUnknownNetworkError() {
        QFETCH(QString, url);
        Request request;
        try {
            test::await(request.getFileResponseForUrl(url));
            QFAIL("no address must fail");
        } catch (const MessageError& error) {
            QCOMPARE(error.message(), QStringLiteral("Unknown network error"));
        }
    }

    void onlyWebAddressesAreDownloaded_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("failure");
        // FILE and SERVER are placeholders: the temporary file's path and the stub's port are
        // known only at run time, so the test function fills them in.
        QTest::newRow("local file") << "file://localhost/FILE"
                                    << "Unknown network error";
        QTest::newRow("redirect to a local file")
            << "SERVER/to-file"
            << "Network exception, please check your connection and try again";
    }
    void onlyWebAddressesAreDownloaded() {
        QFETCH(QString, url);
        QFETCH(QString, failure);
        QTemporaryFile local;
        QVERIFY(local.open());
        local.write("proxies: [local secrets]\n");
        // Gets the text out of the write buffer. If the file were read after all, its content
        // would then appear in the failure message.
        local.flush();
        const QString localUrl = QStringLiteral("file://localhost") + QFileInfo(local).absoluteFilePath();
        test::HttpStub stub;
        stub.route("/to-file", [&] {
            QHttpServerResponse response(QHttpServerResponder::StatusCode::Found);
            response.addHeader("Location", localUrl.toUtf8());
            return response;
        });
        // Works on the fetched copy of the cell. Each row contains just one of the two
        // placeholders, so the other replacement changes nothing.
        url.replace(QStringLiteral("file://localhost/FILE"), localUrl)
            .replace(QStringLiteral("SERVER/"), stub.url().toString());
        Request request;
        try {
            const HttpResponse response = test::await(request.getFileResponseForUrl(url));
            QFAIL(qPrintable("read: " + response.text()));
        } catch (const MessageError& error) {
            // The two rows differ in wording: a file address given directly is an unknown error,
            // while a redirect to it counts as a network failure, because the first request was a
            // proper web address.
            QCOMPARE(error.message(), failure);
        }
    }

    void textDownloadGivesTheTextAndPassesErrorsOn() {
        test::HttpStub stub;
        // The é takes two bytes in UTF-8, so comparing the text shows that the body is decoded and
        // not taken byte by byte.
        stub.route("/text", [] { return QHttpServerResponse(QStringLiteral("rules: [\u00e9]").toUtf8()); });
        stub.route("/missing", [] {
            return QHttpServerResponse(QByteArray("no"), QHttpServerResponder::StatusCode::NotFound);
        });
        Request request;
        QCOMPARE(test::await(request.getTextResponseForUrl(stub.url("/text").toString())).text(),
                 QStringLiteral("rules: [\u00e9]"));
        try {
            test::await(request.getTextResponseForUrl(withSecrets(stub.url("/missing"))));
            QFAIL("a failure status must fail the download");
        } catch (const NetworkError& error) {
            // getTextResponseForUrl lets the NetworkError through with the status in its message,
            // whereas getFileResponseForUrl replaces it with the general text.
            QCOMPARE(error.kind(), NetworkError::Kind::badResponse);
            QCOMPARE(error.message(), QStringLiteral("HTTP status 404 from http://127.0.0.1"));
        }
    }

    void loggableOriginDropsCredentialsPathAndQuery() {
        // The port 8443 is dropped too, leaving scheme and host. withSecrets has already replaced
        // x=1 with the token, so the query that must vanish is the secret one.
        QCOMPARE(loggableOrigin(
                     QUrl(withSecrets(QUrl(QStringLiteral("https://sub.example.com:8443/api/v1?x=1"))))),
                 QStringLiteral("https://sub.example.com"));
    }
};

QTEST_GUILESS_MAIN(TestRequest)
#include "tst_request.moc"

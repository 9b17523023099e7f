/*
 * Pins down the sentence describeErrorForUser returns for each sort of thrown object, and what it
 * logs on the way. A test row carries a Thrower, a callable that throws when invoked, and caught
 * turns that into the exception_ptr the function takes, so type and payload both reach the
 * classification. The wording rows build their exceptions directly, while the download rows
 * provoke failures by running Request against a loopback server, a dead port or a malformed
 * address. Expected texts are English, so the localizations are loaded before the first test. The
 * redaction rows call redactUrls on its own.
 */
#include "common/app_errors.h"
#include "common/json.h"
#include "controller/error_wording.h"
#include "l10n/app_localizations.h"
#include "net/request.h"
#include "net/url_redaction.h"
#include "support/free_port.h"
#include "support/json_quotes.h"
#include "support/log_capture.h"
#include "support/raw_http_server.h"
#include "support/wait.h"

#include <QTest>
#include <functional>

using namespace nelmo;

namespace {

using Thrower = std::function<void()>;

// E is named by the caller and Args are deduced by value, so the lambda owns copies and can
// outlive the row that made it. A string literal is held as a pointer, which stays valid for the
// whole run.
template <class E, class... Args>
Thrower throwing(Args... args) {
    return [=] { throw E(args...); };
}

// A thrower that does not throw yields a null pointer. describeErrorForUser answers that with its
// "Operation failed" sentence, which no row expects, so a download that unexpectedly succeeds
// fails its row.
std::exception_ptr caught(const Thrower& thrower) {
    try {
        thrower();
    } catch (...) {
        // The exception_ptr shares ownership of the exception, which therefore survives the end of
        // this handler.
        return std::current_exception();
    }
    return {};
}

// These must match the English localization letter for letter; networkException is the one without
// a closing full stop.
const QString generic = QStringLiteral("Something went wrong, please try again later.");
const QString serverBusy = QStringLiteral("Server is busy, please try again later.");
const QString unavailable = QStringLiteral("Network unavailable, please check your connection.");
const QString timedOut = QStringLiteral("Request timed out, please try again later.");
const QString networkException =
    QStringLiteral("Network exception, please check your connection and try again");

// A profile download of `url` through a client with these limits.
void download(const QString& url, DownloadLimits limits = {}) {
    Request request({}, limits);
    // The failure of the task surfaces here as an exception, which is what makes download usable
    // as a Thrower.
    test::await(request.getFileResponseForUrl(url));
}

// A profile download from a local server that answers with `reply`, or never.
Thrower downloadFrom(std::optional<QByteArray> reply, DownloadLimits limits = {}) {
    return [=] {
        // Created inside the lambda, the server starts when the row runs, not when the table is
        // built, and stays up until download has ended.
        const test::RawHttpServer server(reply);
        download(QStringLiteral("http://127.0.0.1:%1/sub").arg(server.port()), limits);
    };
}

} // namespace

// Test data columns store their values by metatype, so this has to come before the first
// addColumn<Thrower>, and the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Thrower)

class TestErrorWording : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }

    void wording_data() {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<QString>("expected");
        using Kind = NetworkError::Kind;
        QTest::newRow("plain text, trimmed")
            << Thrower([] { throw QStringLiteral("  Readable sentence.  "); }) << "Readable sentence.";
        QTest::newRow("exception prefix removed")
            << throwing<std::runtime_error>("Exception: Disk full") << "Disk full";
        // Once the prefix and the spaces are gone nothing is left, and the generic sentence
        // replaces the empty text.
        QTest::newRow("exception prefix and spaces only")
            << throwing<std::runtime_error>("Exception:    ") << generic;
        // Here only the text mentions a socket, which marks it as technical and gives the generic
        // sentence. The SocketError object below is judged by its type and gives the network
        // sentence.
        QTest::newRow("socket exception text")
            << throwing<std::runtime_error>("Failed: SocketException: refused") << generic;
        // A line feed followed by "at" looks like a stack trace, so the text is not shown.
        QTest::newRow("line feed then at") << throwing<std::runtime_error>("x\nat y") << generic;
        QTest::newRow("at <anonymous>") << throwing<std::runtime_error>("boom at <anonymous>") << generic;
        QTest::newRow("socket error object")
            << throwing<SocketError>(QStringLiteral("Readable")) << unavailable;
        // Type wins over text: "Readable" would pass as a sentence, yet it is not shown for these
        // error classes.
        QTest::newRow("http error object") << throwing<HttpError>(QStringLiteral("Readable")) << serverBusy;
        QTest::newRow("format error object") << throwing<FormatError>(QStringLiteral("Readable")) << generic;
        QTest::newRow("json error") << throwing<JsonError>("Readable") << generic;
        // The message in the JSON body is preferred to the exception's own "x" and, unlike a
        // thrown plain string, keeps its outer spaces.
        QTest::newRow("panel message as sent")
            << throwing<NetworkError>(Kind::badResponse, QStringLiteral("x"),
                                      test::q("{'message':'  Email taken '}"))
            << "  Email taken ";
        // Escape, bell and the direction override U+202E vanish, the tab becomes a space and the
        // line feed stays. Of the sequence ESC[2J only the harmless-looking "[2J" is left as text.
        QTest::newRow("panel message with control characters")
            << throwing<NetworkError>(
                   Kind::badResponse, QStringLiteral("x"),
                   test::q("{'message':'Plan\\u001b[2J\\u0007 sold\\tout\\u202e!\\nSorry'}"))
            << "Plan[2J sold out!\nSorry";
        // There is no scheme here, so the path is not cut as a URL; only the token's value is
        // masked.
        QTest::newRow("panel message echoing a token")
            << throwing<NetworkError>(Kind::badResponse, QStringLiteral("x"),
                                      test::q("{'message':'No route client/app/getVersion?token=SECRET'}"))
            << "No route client/app/getVersion?token=(redacted)";
        // Cleaning empties this message, so it counts as no message and the sentence for a
        // rejected request is used.
        QTest::newRow("panel message of control characters only")
            << throwing<NetworkError>(Kind::badResponse, QStringLiteral("x"),
                                      test::q("{'message':'\\u0000\\u001b'}"))
            << serverBusy;
        QTest::newRow("panel's refusal text with control characters and a token")
            << throwing<MessageError>(QStringLiteral("Ticket\u001b closed for sub.example/s?token=SECRET"))
            << "Ticket closed for sub.example/s?token=(redacted)";
        // Blank text is rejected even though the spaces around a real message are kept.
        QTest::newRow("panel message of spaces")
            << throwing<NetworkError>(Kind::badResponse, QStringLiteral("x"), test::q("{'message':'  '}"))
            << serverBusy;
        QTest::newRow("panel message of noise")
            << throwing<NetworkError>(Kind::badResponse, QStringLiteral("x"),
                                      test::q("{'message':'TypeError: x is null'}"))
            << serverBusy;
        QTest::newRow("rejected without body")
            << throwing<NetworkError>(Kind::badResponse, QStringLiteral("x"), QByteArray()) << serverBusy;
        QTest::newRow("time-out") << throwing<NetworkError>(Kind::timeout, QStringLiteral("x"), QByteArray())
                                  << timedOut;
        // Cancelling is the one kind here that falls back to the generic sentence; the
        // certificate, connection and unknown kinds all read as a network problem.
        QTest::newRow("cancelled") << throwing<NetworkError>(Kind::cancelled, QStringLiteral("x"),
                                                             QByteArray())
                                   << generic;
        QTest::newRow("bad certificate")
            << throwing<NetworkError>(Kind::badCertificate, QStringLiteral("x"), QByteArray()) << unavailable;
        QTest::newRow("connection") << throwing<NetworkError>(Kind::connection, QStringLiteral("x"),
                                                              QByteArray())
                                    << unavailable;
        QTest::newRow("unknown") << throwing<NetworkError>(Kind::unknown, QStringLiteral("x"), QByteArray())
                                 << unavailable;
        // A local path makes the whole text unfit for display, not just the path within it.
        QTest::newRow("a path of this machine")
            << throwing<std::runtime_error>("open /home/me/.local/share/nelmo/profiles/7.yaml: no such file")
            << generic;
        QTest::newRow("a path under the home's short form")
            << throwing<std::runtime_error>("cannot write ~/.config/nelmo/x") << generic;
        QTest::newRow("URL in a readable text is cut to its origin")
            << throwing<std::runtime_error>(
                   "Could not load https://user:pw@sub.example/api/SECRETPATH?token=SECRET")
            << "Could not load https://sub.example";
    }
    void wording() {
        QFETCH(Thrower, thrower);
        QFETCH(QString, expected);
        // The capture has to exist before describeErrorForUser runs, or the line would be missed.
        test::LogCapture log;
        QCOMPARE(describeErrorForUser(caught(thrower)), expected);
        // One described error makes exactly one warning, whichever sentence was chosen.
        QCOMPARE(log.logs.size(), 1);
        QCOMPARE(log.logs.first().logLevel, LogLevel::warning);
        QVERIFY(log.logs.first().payload.startsWith(QStringLiteral("[APP] friendly error: ")));
    }

    // What the user reads when a subscription download fails, by the way it failed.
    void downloadFailureWording_data() {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<QString>("expected");
        // An HTTP status failure of a download reads as networkException, not as the serverBusy
        // that a bare badResponse gets in the table above.
        QTest::newRow("404") << downloadFrom(test::RawHttpServer::response(404, "{}")) << networkException;
        QTest::newRow("500") << downloadFrom(test::RawHttpServer::response(500, "{}")) << networkException;
        // The address has neither scheme nor host, so there is no server to reach.
        QTest::newRow("bad address") << Thrower([] { download(QStringLiteral("profile.yaml")); })
                                     << QStringLiteral("Unknown network error");
        // The port is picked inside the lambda, just before connecting, which leaves little time
        // for another process to take it.
        QTest::newRow("connection refused")
            << Thrower([] { download(QStringLiteral("http://127.0.0.1:%1/sub").arg(test::freePort())); })
            << unavailable;
        // With no reply the server stays silent, so the 300 ms transfer limit is what ends the
        // download.
        QTest::newRow("time-out") << downloadFrom(
                                         std::nullopt,
                                         DownloadLimits{.transferTimeout = std::chrono::milliseconds(300)})
                                  << timedOut;
        // The server announces 2 MiB against a limit of 1 MiB (1024 * 1024 bytes). The sentence
        // names the origin only, without port or path.
        QTest::newRow("larger than the limit")
            << downloadFrom(test::RawHttpServer::announcing(2 * 1024 * 1024, "proxies:"),
                            DownloadLimits{.maxBodyBytes = 1024 * 1024})
            << QStringLiteral("The download from http://127.0.0.1 is larger than the limit of 1 MiB");
    }
    void downloadFailureWording() {
        QFETCH(Thrower, thrower);
        QFETCH(QString, expected);
        QCOMPARE(describeErrorForUser(caught(thrower)), expected);
    }

    void logLineNamesTypeTextAndStackWithoutSecrets() {
        test::LogCapture log;
        describeErrorForUser(
            caught(throwing<std::runtime_error>("Error transferring https://sub.example/s/abc?token=SECRET - "
                                                "server replied: Not Found")),
            QStringLiteral("#0 main"));
        // The line is the type name, the text with its URL cut to the origin, then the given stack
        // after a line feed. The words following the URL survive.
        QCOMPARE(log.lines(), QStringList{QStringLiteral("[APP] friendly error: std::runtime_error Error "
                                                         "transferring https://sub.example - server replied: "
                                                         "Not Found\n#0 main")});
    }

    // An expired session produces neither a sentence nor a log line, unlike the errors in the
    // wording table.
    void sessionExpiredIsSilent() {
        test::LogCapture log;
        QCOMPARE(describeErrorForUser(caught(throwing<AirportSessionExpiredError>())), QString());
        QVERIFY(log.logs.isEmpty());
    }

    void failingClassificationGivesTheFixedSentence() {
        // A null pointer holds no exception to classify, so the answer is a sentence distinct from
        // the generic one.
        QCOMPARE(describeErrorForUser(std::exception_ptr()),
                 QStringLiteral("Operation failed, please try again later."));
    }

    void redactionKeepsOnlyOrigins_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("query") << "GET http://127.0.0.1:8080/sub?token=SECRET failed"
                               << "GET http://127.0.0.1 failed";
        QTest::newRow("two addresses, quoted")
            << QString::fromLatin1(test::q("'https://a.example/x?token=SECRET' and ftp://b.example/SECRET"))
            << QString::fromLatin1(test::q("'https://a.example' and ftp://b.example"));
        // The colon after SECRET belongs to the sentence, not to the address, so ": refused." has
        // to remain.
        QTest::newRow("sentence punctuation stays")
            << "Cannot reach https://a.example/x?token=SECRET: refused."
            << "Cannot reach https://a.example: refused.";
        QTest::newRow("no address") << "plain text"
                                    << "plain text";
    }
    void redactionKeepsOnlyOrigins() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(redactUrls(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestErrorWording)
#include "tst_error_wording.moc"

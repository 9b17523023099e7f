#include "controller/error_wording.h"

#include "common/app_errors.h"
#include "common/common_print.h"
#include "common/json.h"
#include "common/token_redaction.h"
#include "l10n/app_localizations.h"
#include "net/request.h"
#include "net/url_redaction.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace nelmo {

namespace {

// Markers of texts written for developers, compared as written. Some name exceptions of other
// platforms: such texts still arrive relayed by the core or by a panel.
constexpr std::array<const char16_t*, 22> noiseMarkers = {u"Invalid argument",
                                                          u"FormatException",
                                                          u"SocketException",
                                                          u"HandshakeException",
                                                          u"TlsException",
                                                          u"ClientException",
                                                          u"TimeoutException",
                                                          u"No host specified",
                                                          u"Connection closed",
                                                          u"Connection refused",
                                                          u"Failed host lookup",
                                                          u"OS Error",
                                                          u"errno =",
                                                          u"DioException",
                                                          u"XMLHttpRequest",
                                                          u"Stack trace",
                                                          u"Null check operator",
                                                          u"NoSuchMethodError",
                                                          u"RangeError",
                                                          u"TypeError",
                                                          u"\nat ",
                                                          u"at <anonymous>"};

// What a thrown value is and says.
struct Described {
    QString typeName;
    QString text;
};

QString demangled(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}

Described describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return {demangled(typeid(e)), QString::fromUtf8(e.what())};
    } catch (const QString& text) {
        return {QStringLiteral("QString"), text};
    } catch (const char* text) {
        return {QStringLiteral("const char*"), QString::fromUtf8(text)};
    } catch (...) {
        return {QStringLiteral("unknown"), QStringLiteral("unknown error")};
    }
}

// A panel's or a server's text reaches the user only in this form: line breaks stay, while other
// control characters (terminal escapes, NUL) and the marks that reorder text (which could make an
// address read as another) go, and so does any token value; and no more than a message's worth of it.
QString shownText(const QString& text) {
    constexpr qsizetype maxLength = 1000;
    QString shown;
    shown.reserve(std::min(text.size(), maxLength + 1));
    for (const QChar c : text) {
        if (shown.size() > maxLength) {
            break;
        }
        const bool reorders = (c >= u'\u202A' && c <= u'\u202E') || (c >= u'\u2066' && c <= u'\u2069');
        if (c == u'\t') {
            shown += u' ';
        } else if (c == u'\n' || (c.category() != QChar::Other_Control && !reorders)) {
            shown += c;
        }
    }
    if (shown.size() > maxLength) {
        shown.truncate(maxLength);
        shown += u'\u2026';
    }
    return redactTokens(shown);
}

// The first field's first text of a form refusal ("errors": field to texts, in the form's order): the
// panel's "message" then only says that the form was invalid.
QString firstFieldError(const json::object& refusal) {
    const json::value* errors = refusal.if_contains("errors");
    if (!errors || !errors->is_object() || errors->as_object().empty()) {
        return {};
    }
    const json::value& texts = errors->as_object().begin()->value();
    const json::value* first =
        texts.is_array() && !texts.as_array().empty() ? &texts.as_array().front() : &texts;
    return first->is_string() ? toQString(first->get_string()) : QString();
}

// The panel's own explanation of a refusal, when its body is a JSON object with a readable "message"
// (or, for a form, the text of its first failing field).
QString panelMessage(const QByteArray& body) {
    json::value document;
    try {
        document = parseJson(body);
    } catch (const std::exception&) {
        return {};
    }
    if (!document.is_object()) {
        return {};
    }
    const json::object& refusal = document.as_object();
    QString text = firstFieldError(refusal);
    if (text.trimmed().isEmpty()) {
        const json::value* message = refusal.if_contains("message");
        text = message && message->is_string() ? toQString(message->get_string()) : QString();
    }
    const QString shown = shownText(text);
    return looksLikeTechnicalNoise(shown.trimmed()) ? QString() : shown;
}

QString fromNetworkError(const NetworkError& error, const AppLocalizations& l10n) {
    if (const QString message = panelMessage(error.responseBody()); !message.isEmpty()) {
        return message;
    }
    switch (error.kind()) {
    case NetworkError::Kind::timeout:
        return l10n.errorTimeout();
    case NetworkError::Kind::badResponse:
        return l10n.errorServerBusy();
    case NetworkError::Kind::cancelled:
        return l10n.errorGeneric();
    case NetworkError::Kind::tooLarge:
        // Written for the user: it names the limit, and of the address only its origin.
        return error.message();
    case NetworkError::Kind::badCertificate:
    case NetworkError::Kind::connection:
    case NetworkError::Kind::unknown:
        break;
    }
    return l10n.errorNetworkUnavailable();
}

QString fromText(QString text, const AppLocalizations& l10n) {
    if (text.startsWith(QStringLiteral("Exception: "))) {
        text.remove(0, 11);
    }
    text = shownText(redactUrls(text.trimmed()));
    return looksLikeTechnicalNoise(text) ? l10n.errorGeneric() : text;
}

} // namespace

bool looksLikeTechnicalNoise(const QString& text) {
    if (text.isEmpty()) {
        return true;
    }
    // A file of this machine ("open /home/me/.local/...: no such file or directory") is the system's
    // message, and the user's folders are nobody else's business.
    static const QRegularExpression localPath(QStringLiteral(R"((^|[\s'"(=])~?/[^\s/]+/)"));
    if (text.contains(localPath)) {
        return true;
    }
    for (const char16_t* marker : noiseMarkers) {
        if (text.contains(QStringView(marker))) {
            return true;
        }
    }
    return false;
}

QString friendlyErrorMessage(std::exception_ptr error, const QString& stackTrace) {
    if (!error) {
        throw std::invalid_argument("No error to describe");
    }
    try {
        std::rethrow_exception(error);
    } catch (const AirportSessionExpiredError&) {
        return {};
    } catch (...) {
    }
    const Described described = describe(error);
    QString line =
        QStringLiteral("friendly error: ") + described.typeName + u' ' + redactUrls(described.text);
    if (!stackTrace.isEmpty()) {
        line += u'\n' + stackTrace;
    }
    commonPrint().log(line, LogLevel::warning);

    const AppLocalizations& l10n = AppLocalizations::current();
    try {
        std::rethrow_exception(error);
    } catch (const NetworkError& e) {
        return fromNetworkError(e, l10n);
    } catch (const SocketError&) {
        return l10n.errorNetworkUnavailable();
    } catch (const HttpError&) {
        return l10n.errorServerBusy();
    } catch (const FormatError&) {
        return l10n.errorGeneric();
    } catch (const JsonError&) {
        return l10n.errorGeneric();
    } catch (...) {
    }
    return fromText(described.text, l10n);
}

QString describeErrorForUser(std::exception_ptr error, const QString& stackTrace) {
    try {
        return friendlyErrorMessage(std::move(error), stackTrace);
    } catch (...) {
        return QStringLiteral("Operation failed, please try again later.");
    }
}

} // namespace nelmo

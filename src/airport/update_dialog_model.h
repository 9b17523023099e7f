#pragma once

// What the new-version dialog shows and does: the version line "v<version>" (a version published with its
// "v" keeps it as it is), the grey
// "Go to download" hint only when the panel gave a download address and the check ran by itself (the one
// the user started has none), and the button that opens that address (a web address only, see
// openWebLink).

#include "airport/v2_account_records.h"

#include <QObject>
#include <QString>

namespace nelmo {

class UpdateDialogModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(bool showsDownloadHint READ showsDownloadHint CONSTANT)

public:
    // Who asked for the version.
    enum class Check { Automatic, Manual };

    explicit UpdateDialogModel(V2AppVersionInfo info, QObject* parent = nullptr,
                               Check check = Check::Automatic);

    QString versionLine() const;
    bool showsDownloadHint() const { return m_check == Check::Automatic && hasDownload(); }

    // "Go to download": opens the download address when there is one; true when it was opened.
    Q_INVOKABLE bool goDownload() const;

private:
    bool hasDownload() const { return m_info.downloadUrl && !m_info.downloadUrl->isEmpty(); }

    V2AppVersionInfo m_info;
    Check m_check;
};

} // namespace nelmo

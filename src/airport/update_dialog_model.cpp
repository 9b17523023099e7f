/*
 * Builds the version line and opens the download address for the new-version dialog.
 */
#include "airport/update_dialog_model.h"

#include "airport/web_link.h"

namespace nelmo {

UpdateDialogModel::UpdateDialogModel(V2AppVersionInfo info, QObject* parent, Check check)
    : QObject(parent)
    , m_info(std::move(info))
    , m_check(check) {}

QString UpdateDialogModel::versionLine() const {
    // "V2.1" stays as it is, while "2.1" becomes "v2.1".
    const bool marked = m_info.version.startsWith(u'v', Qt::CaseInsensitive);
    return marked ? m_info.version : QStringLiteral("v") + m_info.version;
}

bool UpdateDialogModel::goDownload() const {
    // hasDownload() comes first because it guards the dereference.
    return hasDownload() && openWebLink(*m_info.downloadUrl);
}

} // namespace nelmo

#include "airport/update_dialog_model.h"

#include "airport/web_link.h"

namespace nelmo {

UpdateDialogModel::UpdateDialogModel(V2AppVersionInfo info, QObject* parent)
    : QObject(parent)
    , m_info(std::move(info)) {}

bool UpdateDialogModel::goDownload() const {
    return showsDownloadHint() && openWebLink(*m_info.downloadUrl);
}

} // namespace nelmo

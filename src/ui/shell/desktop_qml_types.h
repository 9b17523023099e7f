#pragma once

// The QML types the window takes from the desktop and the panel client, whose classes live below the
// screens: the status messages, the file picker's requests and the update dialog's model.

#include "airport/update_dialog_model.h"
#include "desktop/quick_picker.h"
#include "desktop/status_queue.h"

#include <QtQml/qqmlregistration.h>

namespace nelmo {

struct StatusQueueForeign {
    Q_GADGET
    QML_FOREIGN(nelmo::StatusQueue)
    QML_NAMED_ELEMENT(StatusQueue)
    QML_UNCREATABLE("The window's status messages come from the application")
};

struct QuickPickerForeign {
    Q_GADGET
    QML_FOREIGN(nelmo::QuickPicker)
    QML_NAMED_ELEMENT(QuickPicker)
};

struct UpdateDialogModelForeign {
    Q_GADGET
    QML_FOREIGN(nelmo::UpdateDialogModel)
    QML_NAMED_ELEMENT(UpdateDialogModel)
    QML_UNCREATABLE("Made by the update check")
};

} // namespace nelmo

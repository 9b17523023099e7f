import QtQuick
import Nelmo

// The kit's dialogs the feedback host shows: a message with its question, the failed updates, a text
// to enter.
Item {
    readonly property Component message: Component {
        MessageDialog {}
    }
    readonly property Component updatingMessages: Component {
        UpdatingMessagesDialog {}
    }
    readonly property Component input: Component {
        InputDialog {}
    }
}

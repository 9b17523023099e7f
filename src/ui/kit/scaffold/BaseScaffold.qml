import QtQuick
import Nelmo

// A plain page: title, actions and body on the dimmed surface colour, without search or loading bar.
CommonScaffold {
    backgroundColor: Theme.scheme.surfaceDim
}

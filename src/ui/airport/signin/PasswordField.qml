import QtQuick
import Nelmo

// A password field of the sign-in forms: its text hidden until the eye button in it shows the text, and
// hidden again by the next press. The eye is made by the field's own Loader, outside this file's
// context, so the file's components are not bound to it.
AuthTextField {
    id: root

    property bool hidden: true

    obscured: root.hidden
    trailing: PasswordEye {
        hidden: root.hidden
        onClicked: root.hidden = !root.hidden
    }
}

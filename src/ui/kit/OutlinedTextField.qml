pragma ComponentBehavior: Bound
import QtQuick
import Nelmo

// A text field in a rounded outline with a label that rises onto the outline once there is text or
// focus, a hint, a suffix and the validator's error under it. Several lines wrap (at most
// `maximumLines` shown, then it scrolls); Enter submits instead of breaking the line, Tab moves on. An
// obscured field keeps to one line.
FocusScope {
    id: root

    property string labelText
    // The field's name for screen readers: its label unless given.
    property string accessibleName: root.labelText
    property string hintText
    property string suffixText
    property bool obscureText: false
    property int maximumLines: 5
    // Gives the error text for a text, or an empty text (or nothing) when it is valid.
    property var validator: null
    // Validates after every edit by the user; otherwise only when asked.
    property bool autovalidate: true
    // The colour behind the field, under the risen label.
    property color backgroundColor: Theme.palette.white

    readonly property string text: root.obscureText ? lineEditor.text : areaEditor.text
    readonly property string errorText: root.validated ? root.errorFor(root.text) : ""
    // Whether the field shows its errors: after the first edit when autovalidating, or once validated.
    property bool validated: false
    // The text the field starts with.
    property string initialText

    readonly property real horizontalPadding: Theme.space.xLarge
    readonly property real verticalPadding: Theme.space.xLarge
    readonly property real outlineRadius: Theme.radius.extraSmall
    readonly property font editorFont: Theme.textTheme.bodyLarge.font
    readonly property color activeColor: root.errorText !== "" ? Theme.scheme.error : Theme.scheme.primary
    // How far the risen label reaches above the field's top: what a clipping parent keeps free above it.
    readonly property real labelOverhang: root.labelText !== "" ? Math.ceil(risenLabelMetrics.height / 2) : 0

    signal submitted

    // Validates now and gives whether the text is valid.
    function validate(): bool {
        root.validated = true
        return root.errorFor(root.text) === ""
    }
    function errorFor(candidate: string): string {
        return root.validator ? (root.validator(candidate) || "") : ""
    }
    // Replaces the text; the cursor goes to its end.
    function setText(value: string) {
        lineEditor.text = value
        areaEditor.text = value
        lineEditor.cursorPosition = lineEditor.length
        areaEditor.cursorPosition = areaEditor.length
    }
    function edited() {
        if (root.autovalidate) {
            root.validated = true
        }
    }

    Component.onCompleted: root.setText(root.initialText)

    implicitWidth: 280
    implicitHeight: outline.height + (errorLabel.visible ? errorLabel.height : 0)

    FontMetrics {
        id: risenLabelMetrics

        font.family: root.editorFont.family
        font.pixelSize: Theme.textTheme.bodySmall.fontSize
    }
    Rectangle {
        id: outline

        readonly property bool focused: lineEditor.activeFocus || areaEditor.activeFocus

        width: root.width
        height: editors.height + 2 * root.verticalPadding
        radius: root.outlineRadius
        color: "transparent"
        border.width: outline.focused ? 2 : 1
        border.color: outline.focused || root.errorText !== "" ? root.activeColor : Theme.scheme.outline

        // A press on the padding around the text focuses the text.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            onPressed: root.obscureText ? lineEditor.forceActiveFocus() : areaEditor.focusText()
        }
        Item {
            id: editors

            x: root.horizontalPadding
            y: root.verticalPadding
            width: parent.width - 2 * root.horizontalPadding - (suffix.visible ? suffix.width + 8 : 0)
            height: root.obscureText ? lineEditor.height : areaEditor.height

            TextInput {
                id: lineEditor

                visible: root.obscureText
                focus: root.obscureText
                width: parent.width
                font: root.editorFont
                color: Theme.scheme.onSurface
                selectionColor: Theme.scheme.primary
                echoMode: TextInput.Password
                passwordMaskDelay: 0
                Accessible.role: Accessible.EditableText
                Accessible.name: root.accessibleName
                Accessible.description: root.errorText
                onTextEdited: root.edited()
                onAccepted: root.submitted()
            }
            GrowingTextArea {
                id: areaEditor

                visible: !root.obscureText
                focus: !root.obscureText
                width: parent.width
                height: areaEditor.implicitHeight
                maximumLines: root.maximumLines
                returnSubmits: true
                font: root.editorFont
                color: Theme.scheme.onSurface
                selectionColor: Theme.scheme.primary
                wrapMode: TextEdit.WrapAnywhere
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                accessibleName: root.accessibleName
                accessibleDescription: root.errorText
                onSubmitRequested: root.submitted()
                onTextChanged: {
                    if (areaEditor.activeFocus) {
                        root.edited()
                    }
                }
            }
            FontMetrics {
                id: fontMetrics

                font: root.editorFont
            }
            Text {
                visible: root.text === "" && outline.focused
                text: root.hintText
                font: root.editorFont
                color: Theme.scheme.onSurfaceVariant
                elide: Text.ElideRight
                width: parent.width
                Accessible.ignored: true
            }
        }
        Text {
            id: suffix

            visible: root.suffixText !== ""
            anchors.right: parent.right
            anchors.rightMargin: root.horizontalPadding
            y: root.verticalPadding
            text: root.suffixText
            font: root.editorFont
            color: Theme.scheme.onSurfaceVariant
            Accessible.ignored: true
        }
        Rectangle {
            id: label

            readonly property bool risen: outline.focused || root.text !== ""

            visible: root.labelText !== ""
            x: root.horizontalPadding - 4
            y: label.risen ? -label.height / 2 : root.verticalPadding + (fontMetrics.height - label.height) / 2
            width: labelText.width + 8
            height: labelText.height
            color: label.risen ? root.backgroundColor : "transparent"

            Text {
                id: labelText

                x: 4
                text: root.labelText
                font.family: root.editorFont.family
                font.pixelSize: label.risen ? Theme.textTheme.bodySmall.fontSize : root.editorFont.pixelSize
                color: label.risen && (outline.focused || root.errorText !== "") ? root.activeColor
                                                                                 : Theme.scheme.onSurfaceVariant
                Accessible.ignored: true
            }

            Behavior on y {
                NumberAnimation {
                    duration: Theme.motion.short3
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
    Text {
        id: errorLabel

        visible: root.errorText !== ""
        anchors.top: outline.bottom
        x: root.horizontalPadding
        width: root.width - 2 * root.horizontalPadding
        topPadding: Theme.space.xSmall
        text: root.errorText
        wrapMode: Text.Wrap
        font: Theme.textTheme.bodySmall.font
        color: Theme.scheme.error
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Nelmo
import KitGallery

// Every colour role of the scheme, the derived colours and the log level colours.
GalleryPage {
    id: root

    readonly property list<string> roles: ["primary", "onPrimary", "primaryContainer", "onPrimaryContainer",
        "secondary", "secondaryContainer", "onSecondaryContainer", "tertiary", "tertiaryContainer",
        "error", "onError", "errorContainer", "onErrorContainer", "surface", "surfaceDim", "surfaceBright",
        "surfaceContainerLowest", "surfaceContainerLow", "surfaceContainer", "surfaceContainerHigh",
        "surfaceContainerHighest", "onSurface", "onSurfaceVariant", "outline", "outlineVariant", "shadow",
        "inverseSurface", "inverseOnSurface", "inversePrimary", "surfaceTint", "primaryFixed",
        "primaryFixedDim", "onPrimaryFixed", "scrim"]
    readonly property list<string> logLevels: ["debug", "info", "warning", "error", "silent"]

    flowSpacing: 8

    Repeater {
        model: root.roles
        Swatch {
            required property string modelData
            name: modelData
            color: Theme.scheme[modelData]
        }
    }
    Swatch {
        name: "darken3PrimaryContainer"
        color: Theme.darken3PrimaryContainer
    }
    Swatch {
        name: "darken2SecondaryContainer"
        color: Theme.darken2SecondaryContainer
    }
    Repeater {
        model: root.logLevels
        Swatch {
            required property string modelData
            name: "log " + modelData
            color: Theme.logLevelColor(modelData) ?? Theme.scheme.onSurface
        }
    }
}

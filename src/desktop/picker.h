#pragma once

// Files the user picks. The dialog itself belongs to the interface, which installs its picker at
// start-up; tests install one that answers for the user.

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <optional>

namespace nelmo {

// A file the user picked: its name, its path and, when asked for, what it holds.
struct PickedFile {
    QString name;
    QString path;
    std::optional<QByteArray> bytes;
};

class Picker {
public:
    virtual ~Picker() = default;

    // A save dialog in `folder` suggesting `fileName`; the chosen path, or none when the user cancelled.
    virtual QCoro::Task<std::optional<QString>> chooseSavePath(QString fileName, QString folder) = 0;
    // An open dialog for one file of any type in `folder`; the chosen path, or none when cancelled.
    virtual QCoro::Task<std::optional<QString>> chooseOpenPath(QString folder) = 0;

    // Lets the user pick one file, starting in the downloads folder, and reads it when `withData`; none
    // when the user cancelled. A file that cannot be read fails with FileError.
    QCoro::Task<std::optional<PickedFile>> pickerFile(bool withData = true);

    // Lets the user choose where to save `bytes` (the dialog opens in the downloads folder, suggesting
    // `fileName`) and writes them there, readable by the user only. The chosen path, or none when the
    // user cancelled.
    QCoro::Task<std::optional<QString>> saveFile(QString fileName, QByteArray bytes);
    // Lets the user choose where to save the file at `path` (the dialog opens in the downloads folder)
    // and copies it there, readable by the user only; a missing file is offered as an empty one. The file
    // at `path` is deleted in either case. True when a destination was chosen.
    QCoro::Task<bool> saveFileWithPath(QString fileName, QString path);
};

// The installed picker; throws when none is installed.
Picker& picker();
// Installs a picker (nullptr uninstalls); the caller keeps ownership.
void installPicker(Picker* picker);

} // namespace nelmo

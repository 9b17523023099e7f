#pragma once

// `QuickPicker`: the process's file picker over the file dialogs of Qt Quick Dialogs. Each request is
// announced (`saveRequested`, `openRequested`) to the QML that holds the dialog, which answers with the
// chosen file or cancels. One dialog at a time: a request while one is open is cancelled at once.

#include "core/service/one_shot.h"
#include "desktop/picker.h"

#include <QObject>
#include <QUrl>

namespace nelmo {

class QuickPicker : public QObject, public Picker {
    Q_OBJECT
    // Whether this is the process's picker (installPicker).
    Q_PROPERTY(bool installed READ installed WRITE setInstalled NOTIFY installedChanged)

public:
    explicit QuickPicker(QObject* parent = nullptr);
    ~QuickPicker() override;

    QCoro::Task<std::optional<QString>> chooseSavePath(QString fileName, QString folder) override;
    QCoro::Task<std::optional<QString>> chooseOpenPath(QString folder) override;

    bool installed() const { return m_installed; }
    void setInstalled(bool installed);

    // The user chose `file` in the dialog: a local file URL, or the bare absolute path the dialog gives for
    // a typed name; anything else counts as no choice.
    Q_INVOKABLE void answer(const QUrl& file);
    // The user closed the dialog without a choice.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void installedChanged();
    // A save dialog is to open in `folder` suggesting `fileName`.
    void saveRequested(const QString& fileName, const QUrl& folder);
    // An open dialog for one file is to open in `folder`.
    void openRequested(const QUrl& folder);

private:
    QCoro::Task<std::optional<QString>> ask(std::function<void()> request);
    void settle(std::optional<QString> path);

    bool m_installed = false;
    std::optional<OneShot<std::optional<QString>>> m_pending;
};

} // namespace nelmo

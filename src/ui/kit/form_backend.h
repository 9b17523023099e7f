#pragma once

// The one contract of a screen's form: the page writes the fields into its backend, calls `submit()`,
// shows `busy` while an attempt runs and `errorText` for the last one's failure, and goes on at `done`.
// A backend says how its fields are checked and what sending them does; the base keeps to one attempt at
// a time and sends nothing that fails its check. It reads neither store nor controller, so the forms of
// every screen area derive from it.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class FormBackend : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }

    // Checks every field and sends them when all pass; nothing while an attempt runs.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void busyChanged();
    void errorTextChanged();
    // The form has reached its end (signed in, password set...): the screen moves on.
    void done();

protected:
    explicit FormBackend(QObject* parent);

    // Publishes each field's message; whether every field passed.
    virtual bool validate() = 0;
    // Starts the attempt with the checked fields.
    virtual void send() = 0;

    void setBusy(bool busy);
    void setErrorText(const QString& text);

private:
    QString m_errorText;
    bool m_busy = false;
};

} // namespace nelmo

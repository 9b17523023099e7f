#pragma once

// The one contract of a screen's form: the page writes the fields into its backend, calls `submit()`,
// shows `busy` while an attempt runs and `errorText` for the last one's failure, and goes on at `done`.
// A backend says how its fields are checked and what sending them does; the base keeps to one attempt at
// a time and sends nothing that fails its check. It reads neither store nor controller, so the forms of
// every screen area derive from it. After a change of language the shown messages read in the new one:
// a failed check is made again and an attempt's failure worded again.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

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
    // Shows `wording`'s text now and again after each change of language.
    void showError(std::function<QString()> wording);

private:
    QString m_errorText;
    std::function<QString()> m_errorWording;
    bool m_busy = false;
    // The last check found a field at fault, so its messages are shown.
    bool m_checkFailed = false;
};

} // namespace nelmo

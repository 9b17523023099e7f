#pragma once

// A picker that answers for the user: the path a test chose, or none for a cancelled dialog; it
// remembers what the dialog was asked to show.

#include "desktop/picker.h"

#include <optional>

namespace nelmo::test {

class FakePicker : public Picker {
public:
    std::optional<QString> answer;
    // What the open dialog gives.
    std::optional<QString> openAnswer;
    QString askedName;
    QString askedFolder;

    QCoro::Task<std::optional<QString>> chooseSavePath(QString fileName, QString folder) override {
        askedName = fileName;
        askedFolder = folder;
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> chooseOpenPath(QString folder) override {
        askedFolder = folder;
        co_return openAnswer;
    }
};

} // namespace nelmo::test

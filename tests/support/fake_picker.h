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
        // A copy: the answer holds for every later dialog too.
        co_return std::optional<QString>(answer);
    }
    QCoro::Task<std::optional<QString>> chooseOpenPath(QString folder) override {
        askedFolder = folder;
        co_return std::optional<QString>(openAnswer);
    }
};

} // namespace nelmo::test

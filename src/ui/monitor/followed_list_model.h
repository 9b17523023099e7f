#pragma once

// The part of a followed list page that does not depend on what the rows are: beside the keyword chips
// and the search text, whether the view keeps to the newest entry, and the throttled hand-over of the newest
// snapshot (one per period and tag, shared by the whole application).

#include "enum/enums.h"
#include "ui/monitor/filtered_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <chrono>

namespace nelmo {

class FollowedListModel : public FilteredListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(
        bool autoScrollToEnd READ autoScrollToEnd WRITE setAutoScrollToEnd NOTIFY autoScrollToEndChanged)

public:
    static constexpr std::chrono::milliseconds updatePeriod{300};

    bool autoScrollToEnd() const { return m_autoScrollToEnd; }
    void setAutoScrollToEnd(bool on);

Q_SIGNALS:
    void autoScrollToEndChanged();
    // The shown rows changed; a view that keeps to the newest entry moves there.
    void rowsFollowed();

protected:
    FollowedListModel(FunctionTag tag, QObject* parent);

    // Asks for `follow()` at the end of the tag's period; calls while one is pending are dropped.
    void scheduleFollow();
    // Takes the newest snapshot received, when it differs from the shown one.
    virtual void follow() = 0;

private:
    FunctionTag m_tag;
    bool m_autoScrollToEnd = true;
};

} // namespace nelmo

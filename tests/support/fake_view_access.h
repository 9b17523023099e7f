#pragma once

// The window's state as the controller writes it, held in plain fields a test sets and reads.

#include "controller/view_access.h"

#include <QList>
#include <optional>
#include <utility>

namespace nelmo::test {

class FakeViewAccess : public ViewAccess {
public:
    std::optional<PageLabel> pageLabel;
    std::optional<Size> viewSize;
    std::optional<Brightness> brightness;
    // Every start and stop of a busy indicator, in order: true for a start.
    QList<std::pair<LoadingTag, bool>> loadings;
    bool blocked = false;

    void setCurrentPageLabel(PageLabel label) override { pageLabel = label; }
    void setViewSize(const Size& size) override { viewSize = size; }
    void setBrightness(Brightness value) override { brightness = value; }
    void startLoading(LoadingTag tag) override { loadings.append({tag, true}); }
    void stopLoading(LoadingTag tag) override { loadings.append({tag, false}); }
    bool backBlock() const override { return blocked; }
    void setBackBlock(bool block) override { blocked = block; }
};

} // namespace nelmo::test

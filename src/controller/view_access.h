#pragma once

// The controller's writes of the window's state: the page, the view's size and brightness, the busy
// indicators, and the block on back and close.

#include "enum/enums.h"
#include "models/app_state.h"

namespace nelmo {

class ViewAccess {
public:
    virtual ~ViewAccess() = default;

    virtual void setCurrentPageLabel(PageLabel label) = 0;
    virtual void setViewSize(const Size& size) = 0;
    virtual void setBrightness(Brightness brightness) = 0;
    // The busy indicator of an area (shown for at least a second once started).
    virtual void startLoading(LoadingTag tag) = 0;
    virtual void stopLoading(LoadingTag tag) = 0;
    // While set, a back or close request does nothing.
    virtual bool backBlock() const = 0;
    virtual void setBackBlock(bool block) = 0;
};

} // namespace nelmo

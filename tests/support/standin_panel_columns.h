#pragma once

// The stand-in panel's fault knobs as column types of data-driven tests.

#include "standin-panel/fault.h"

#include <QMetaType>

Q_DECLARE_METATYPE(nelmo::standin_panel::Fault)
Q_DECLARE_METATYPE(nelmo::standin_panel::Delivery)

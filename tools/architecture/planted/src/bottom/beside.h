#pragma once

#include "bottom.h"

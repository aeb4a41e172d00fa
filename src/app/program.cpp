// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "platform/cpdialog.h"
#include "platform/cpkeyboard.h"
#include "platform/cpmenu.h"
#include "platform/cpmouse.h"
#include "platform/cpwindow.h"

// Defaulted here rather than in the header, where the platform classes' headers are included.
MainObjects::MainObjects() = default;
MainObjects::~MainObjects() = default;

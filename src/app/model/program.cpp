// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/model/program.h"

#include "platform/kit/cpdialog.h"
#include "platform/kit/cpkeyboard.h"
#include "platform/kit/cpmenu.h"
#include "platform/kit/cpmouse.h"
#include "platform/kit/cpwindow.h"

// Defaulted here, where the handlers' headers are included, because unique_ptr needs the complete
// types to delete them.
MainObjects::MainObjects() = default;
MainObjects::~MainObjects() = default;

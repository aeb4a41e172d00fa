// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: shown for three seconds at start and by Help > About.
#pragma once

class CPDialog;

// Fills in what the template leaves open: the version and the month of release.
void fillAbout(CPDialog& about);

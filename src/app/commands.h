// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands and the key handler.
#pragma once

#include "platform/cpkeyboard.h"

class CPWindow;

// Image > Show Field: a grid of gridWidth x gridWidth probe vectors over the world.
void doShowField(CPWindow& window);
void doFieldLines(CPWindow& window);
void doEquipotentials(CPWindow& window);
void doExport(CPWindow& window);
// File > Open Lesson and Save Lesson As.
void doOpenLesson(CPWindow& window);
void doSaveLessonAs(CPWindow& window);

// Help.
void doIndex(CPWindow& window);
void doAbout(CPWindow& window);
int evKey(CPKeyboard::Event event, unsigned key, unsigned flag, CPWindow& window);

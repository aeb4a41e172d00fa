// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands and the key handler. Each command receives the program's state.
#pragma once

#include "platform/kit/cpkeyboard.h"

struct Program;

// Image > Show Field: a grid of gridWidth x gridWidth probe vectors over the world.
void doShowField(Program& program);
void doFieldLines(Program& program);
void doEquipotentials(Program& program);
void doExport(Program& program);
// File > Open Lesson and Save Lesson As.
void doOpenLesson(Program& program);
void doSaveLessonAs(Program& program);
// File > Save Lesson: to the lesson's file; without one, as Save Lesson As.
void doSaveLesson(Program& program);
// File > Export Probe Values: the readout's values at every probe as a CSV file.
void doExportProbeValues(Program& program);

// Edit > Undo and Redo. Either ends a hover or a drag of the mouse: the charge under the pointer
// may have gone or moved.
void doUndo(Program& program);
void doRedo(Program& program);

// File > Exit, and the window closed: the main loop ends, once unsaved changes are settled
// (document.h).
void doExit(Program& program);

// Help.
void doHelpContents(Program& program);
void doAbout(Program& program);
// Help > Switch Application Language.
void doSwitchLanguage(Program& program);
int evKey(Program& program, CPKeyboard::Event event, unsigned key, unsigned flag);

// SPDX-License-Identifier: GPL-3.0-or-later
// The ids of the menu commands, as the menu resource gives them.
#pragma once

enum class MenuId {
    exitCommand = 101,
    fieldAsVectors = 102,
    showField = 103,
    fieldAsGrains = 104,
    clearFieldAndCharges = 105,
    showFieldLines = 106,
    helpContents = 107,
    about = 108,
    clearField = 109,
    whiteBackground = 110,
    useColors = 111,
    showEquipotentials = 112,
    exportToMathematica = 113,
    openLesson = 114,
    saveLessonAs = 115,
    thickFieldLines = 116,
    undoCommand = 120,
    redoCommand = 121,
    showReadout = 130,
    switchLanguage = 131,
    potentialBackground = 132,
    linesInProportion = 133,
    arrowsOnFieldLines = 134,
    showNullPoints = 135,
    printPicture = 117,
    savePicture = 118,
    copyPicture = 119,
    openRecent = 140,  // a submenu
    openExample = 141, // a submenu
    saveLesson = 142,
    exportProbeValues = 143,
    fullScreen = 150,
    liveLines = 160,
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dialogs: each template's name and the object names, as its .ui file gives them,
// of the controls the program asks it for. A test finds every one in its template.
#pragma once

#include <QLatin1String>

// New Charge: the amount of the charge.
struct ChargesDialog {
    static constexpr QLatin1String templateName{"Charges"};
    static constexpr QLatin1String amount{"value"};
};

// Show Field: the number of horizontal grid points.
struct FieldDialog {
    static constexpr QLatin1String templateName{"Field"};
    static constexpr QLatin1String gridWidth{"value"};
};

// Show Field Lines: the number of lines per charge.
struct FieldLinesDialog {
    static constexpr QLatin1String templateName{"Fieldlines"};
    static constexpr QLatin1String count{"value"};
};

// Show Equipotentials: the highest potential, the difference between two lines, the preview.
struct EquipotentialsDialog {
    static constexpr QLatin1String templateName{"Equipotentials"};
    static constexpr QLatin1String highest{"highest"};
    static constexpr QLatin1String difference{"difference"};
    static constexpr QLatin1String preview{"preview"};
};

// Switch Application Language: one radio button a choice.
struct LanguageDialog {
    static constexpr QLatin1String templateName{"Language"};
    static constexpr QLatin1String system{"system"};
    static constexpr QLatin1String english{"english"};
    static constexpr QLatin1String german{"german"};
};

// The progress dialog of the long commands: its line of text and its percentage bar.
struct StatusDialog {
    static constexpr QLatin1String templateName{"Status"};
    static constexpr QLatin1String text{"text"};
    static constexpr QLatin1String gauge{"percent"};
};

// About: the version and the month of release.
struct AboutDialog {
    static constexpr QLatin1String templateName{"About"};
    static constexpr QLatin1String version{"version"};
};

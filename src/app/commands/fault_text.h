// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where what went wrong in the core becomes a sentence for the user, each through
// Qt's translation: a lesson that could not be read, settings or a file that could not be saved,
// the most charges and probes a scene holds, and a long command stopped at the memory of what it
// keeps.
#pragma once

#include "core/ini_file.h"
#include "core/lesson.h"
#include "core/safe_save.h"
#include "core/small_file.h"

#include <QString>

#include <cstddef>

QString faultText(const core::FileFault& fault);
QString faultText(const core::SaveFault& fault);
QString faultText(const core::IniFault& fault);
// A sentence of its own, or two.
QString faultText(const core::LessonFault& fault);

QString chargeLimitText();
QString probeLimitText();
// A long command stopped where its drawing would have passed core::maxKeptBytes: how far it got.
QString fieldLinesStoppedText(std::size_t drawn, std::size_t total);
QString equipotentialsStoppedText(int columns, int total);

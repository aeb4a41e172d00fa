// SPDX-License-Identifier: GPL-3.0-or-later
// View > Label Equipotentials: a scan's lines carry their potential ("+10", "−25" with a real
// minus sign, "0") in the interface's number form, one label per closed curve or open piece
// (core/level_labels.h), in the lines' colour on a box of the background colour that hides the
// line beneath; and the level phi = 0, which no band edge marks, is traced as marks of the same
// kind and colour. With the option off a scan's layer stays as the scan drew it.
#pragma once

#include "app/model/kept_drawing.h"
#include "core/equipotential_scan.h"
#include "core/field.h"
#include "core/world_mapping.h"

#include <QRect>
#include <QString>
#include <cstddef>

class CPCanvas;
class QPainter;
struct Options;

// The step in device pixels of the grid the lines of a full scan are traced over for the labels
// (bench/README.md, "Labelled equipotentials"); a preview's lines are its own cells'.
inline constexpr int labelGridStep = 2;

// What a scan over `grid` (a step of `step` pixels) with H and D adds to its layer `kept`, whose
// marks are drawn (every drawing of a scan's layer calls it then, before the charges go on top):
// with the option on, the zero level's marks and the labels, into the picture and into the layer,
// within `roomBytes` more of the kept drawing's room (the zero level is left out, and the labels,
// when they do not fit).
void labelEquipotentials(CPCanvas& canvas, const Options& options, const core::ChargeArray& charges,
                         const core::ScanGrid& grid, double highest, double difference, int step,
                         std::size_t roomBytes, KeptMarks& kept);

// The labels of a kept layer for the vector picture, as text on its page.
void paintLevelLabels(QPainter& painter, const core::WorldMapping& map, const KeptMarks& kept);

// A level as its label writes it.
QString levelText(double level);
// A label's box in device pixels.
QRect labelPixels(const core::WorldMapping& map, const core::LevelLabel& label);

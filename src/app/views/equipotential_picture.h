// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a scan of Show Equipotentials as paths, for a picture file: the equipotentials at
// the levels the scan marked (core/equipotential_lines.h), one device pixel wide as the marks are,
// in their colour. They stay sharp at any zoom, where an image of the marks would not.
#pragma once

#include "app/model/kept_drawing.h"
#include "core/world_mapping.h"
#include "platform/raster/cpcolor.h"

class QPainter;

// Paints the lines onto a page of platform::pageOf the map; false, painting nothing, when they
// would be more than a picture holds (core::maxEquipotentialSegments).
bool paintEquipotentialLines(QPainter& painter, const core::WorldMapping& map,
                             const KeptLevels& levels, CPColor color);

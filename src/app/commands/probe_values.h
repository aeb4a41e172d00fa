// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export Probe Values: one row per probe with its position, the field and its strength
// and the potential there, the readout's values (app/views/readout.h), for a spreadsheet.
#pragma once

#include <QByteArray>

struct Program;

// The CSV text (RFC 4180: CRLF line ends; numbers in the C form, exact as the shortest form that
// reads back the same): the header "x,y,Ex,Ey,|E|,φ", then the probes oldest first.
QByteArray probeValuesCsv(Program& program);

// For tests: fieldAtAll with a choice of vector instructions.
#pragma once

#include "core/field.h"

namespace core::detail {

// The widest instructions the processor has, or the baseline of its architecture: both give the
// same bits.
enum class Instructions { Best, Baseline };

void fieldAtAll(const ChargeArray& c, const FieldProbes& probes, Instructions use);

} // namespace core::detail

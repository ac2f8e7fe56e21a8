// The sizes of a duration, smallest first: the unit a countdown field shows or formats by
// (DurationFormat, TimeFields).
//
//   field->SetFormat(widget::TimeType::Day, "d\\天hh\\时", "{0}");
#pragma once

#include <cstdint>

namespace widget {

enum class TimeType : std::int32_t { Sec = 0, Min = 1, Hour = 2, Day = 3 };

}  // namespace widget

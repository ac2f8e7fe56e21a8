// Copies public fields by name between records of different classes (an
// activity's own unlock row filled from the shared one, for instance).
//
//   data::DataExtensionMethods::CopyPropertiesFrom(activityUnlock, systemUnlock);
//
// For each public field of `parent`'s class, the first public field of
// `self`'s class with the same name and type receives its value; a same-named
// field of another type is logged at level Error and skipped.
#pragma once

#include "data/Record.h"

namespace data {

class DataExtensionMethods {
 public:
  static void CopyPropertiesFrom(Record& self, const Record& parent);
};

}  // namespace data

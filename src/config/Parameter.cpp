/*
 * Describes a row's two text columns once, on first use, so that loading can fill its fields.
 */
#include "config/Parameter.h"

namespace config {

const data::ClassDesc& Parameter::StaticClass() {
  static const data::ClassDesc desc = data::ClassDesc::Of<Parameter>("Parameter", {
      data::Field<&Parameter::Name>("Name"),
      data::Field<&Parameter::Value>("Value"),
  });
  return desc;
}

}  // namespace config

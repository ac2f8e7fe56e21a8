/*
 * Describes the row's two columns in a function-local static, which C++ initialises once, at the
 * first call.
 */
#include "config/ClientParameter.h"

namespace config {

const data::ClassDesc& ClientParameter::StaticClass() {
  static const data::ClassDesc desc = data::ClassDesc::Of<ClientParameter>("ClientParameter", {
      data::Field<&ClientParameter::Name>("Name"),
      data::Field<&ClientParameter::Value>("Value"),
  });
  return desc;
}

}  // namespace config

/*
 * Supplies the table's descriptor, a function-local static built at the first call and then
 * shared.
 */
#include "config/ClientParameterRows.h"

#include "data/ClassDesc.h"

namespace config {

const data::ClassDesc& ClientParameterRows::GetTableClass() const {
  static const data::ClassDesc desc("ClientParameterTable", {}, nullptr, nullptr, false);
  return desc;
}

}  // namespace config

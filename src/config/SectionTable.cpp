/*
 * Supplies the one explicit instantiation that the header's extern template declaration relies on.
 */
#include "config/SectionTable.h"

namespace config {

template class SectionQueryTable<SectionTableGen, Section>;

}  // namespace config

/*
 * Pairs the fields of two records by name through their class descriptors and copies each value
 * with its type's assign operation.
 */
#include "data/DataExtensionMethods.h"

#include "core/Log.h"

namespace data {

void DataExtensionMethods::CopyPropertiesFrom(Record& self, const Record& parent) {
  const ClassDesc& from = parent.GetClass();
  const ClassDesc& to = self.GetClass();
  void* selfRoot = static_cast<void*>(&self);
  const void* parentRoot = static_cast<const void*>(&parent);
  for (const MemberInfoEx* source : from.Members()) {
    if (!source->IsField() || !source->IsPublic() || source->IsStatic()) continue;
    for (const MemberInfoEx* target : to.Members()) {
      if (!target->IsField() || !target->IsPublic() || target->IsStatic() || target->Name() != source->Name()) continue;
      // Types are compared by descriptor address, not by name.
      if (&target->memberType() != &source->memberType()) {
        core::Log::Error("SystemUnlock 与 ActivitySystemUnlockTable 字段类型不匹配" + target->Name());
        // The search goes on, so a later field of the same name and the right type can still
        // match.
        continue;
      }
      // Without an assign operation the target keeps its value, and the search still ends.
      if (target->memberType().Ops().assign != nullptr) {
        target->memberType().Ops().assign(target->Address(selfRoot), source->Address(parentRoot));
      }
      break;
    }
  }
}

}  // namespace data

/*
 * Flattens a class's own members and the visible ones of its base descriptors into one ordered
 * list, then filters out those that are serialised. Both lists point into the declared_ vectors of
 * this descriptor and its bases, so the bases must outlive it and no declared_ may change. The
 * encoded size is summed on the first request and cached.
 */
#include "data/ClassDesc.h"

#include <algorithm>

#include "data/Record.h"

namespace data {

ClassDesc::ClassDesc(std::string name, std::vector<MemberInfoEx> members, const ClassDesc* base, Factory factory, bool isNest,
                     const CompiledRowReader* rowReader)
    : name_(std::move(name)),
      declared_(std::move(members)),
      base_(base),
      factory_(factory),
      isNest_(isNest),
      rowReader_(rowReader) {
  // Own members in declaration order, then the non-private members of each
  // base, nearest base first; then properties before fields.
  std::vector<const MemberInfoEx*> chain;
  for (const MemberInfoEx& m : declared_) chain.push_back(&m);
  for (const ClassDesc* b = base_; b != nullptr; b = b->base_) {
    for (const MemberInfoEx& m : b->declared_) {
      if (m.GetAccess() != Access::Private) chain.push_back(&m);
    }
  }
  std::stable_partition(chain.begin(), chain.end(), [](const MemberInfoEx* m) { return m->IsProperty(); });
  members_ = std::move(chain);
  for (const MemberInfoEx* m : members_) {
    if (m->IsSerialized() && !m->IsStatic()) serialized_.push_back(m);
  }
}

std::size_t ClassDesc::MinEncodedSize() const {
  const std::int64_t cached = minSize_.load(std::memory_order_relaxed);
  // Since -1 means not yet computed, a class with no serialised members still caches its 0.
  if (cached >= 0) return static_cast<std::size_t>(cached);
  std::size_t size = 0;
  for (const MemberInfoEx* m : serialized_) size += m->memberType().MinEncodedSize();
  minSize_.store(static_cast<std::int64_t>(size), std::memory_order_relaxed);
  return size;
}

std::unique_ptr<Record> ClassDesc::CreateRecord() const { return factory_ ? factory_() : nullptr; }

}  // namespace data

// Describes a class whose members the record serialiser and the CSV loader
// work with: a record, a table (its own serialised members) or a settings
// class (name/value parameters). The table generator emits one per record and
// table class; hand-written classes declare theirs the same way:
//
//   const data::ClassDesc& Item::StaticClass() {
//     static const data::ClassDesc desc = data::ClassDesc::Of<Item>("Item", {
//         data::Field<&Item::ID>("ID"),
//         data::Field<&Item::Name>("Name"),
//     });
//     return desc;
//   }
//
// Members are given in declaration order, the class's own ones; a base class
// descriptor contributes its non-private members. Member order (what the
// binary form follows) is then: properties before fields, within each the
// class's own members first, then inherited ones, nearest base first.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/MemberInfoEx.h"

namespace data {

class ClassDesc;
class Record;
class INest;
class RowCursor;
class TableCore;

// A record class's rows read by code compiled for that class (data/CompiledRows.h makes one from
// the class's member list), which a plain table load uses instead of going member by member
// through the descriptors. `readRows` reads `count` records one after the other from the
// cursor's place, each into the record `append` adds to `table`, which then goes to `afterRead`
// when that is set: the load's whole loop, with no call per row into the reader. `fits` says
// whether it reads exactly the serialised members of `type` with the codecs registered now
// (measured on `sample`, a record of the class); a load asks it once and reads the general way
// when it does not.
struct CompiledRowReader {
  void (*readRows)(RowCursor& cursor, std::int32_t count, TableCore& table, Record& (*append)(TableCore& table),
                   void (*afterRead)(Record& record));
  bool (*fits)(const ClassDesc& type, Record& sample);
};

class ClassDesc {
 public:
  using Factory = std::unique_ptr<Record> (*)();

  ClassDesc(std::string name, std::vector<MemberInfoEx> members, const ClassDesc* base, Factory factory, bool isNest,
            const CompiledRowReader* rowReader = nullptr);
  ClassDesc(const ClassDesc&) = delete;
  ClassDesc& operator=(const ClassDesc&) = delete;

  // The descriptor of class C; records get a factory of default instances.
  template <class C>
  static ClassDesc Of(std::string name, std::initializer_list<MemberInfoEx> members, const ClassDesc* base = nullptr,
                      const CompiledRowReader* rowReader = nullptr) {
    Factory factory = nullptr;
    if constexpr (std::is_base_of_v<Record, C> && std::is_default_constructible_v<C>) {
      factory = [] { return std::unique_ptr<Record>(new C()); };
    }
    return ClassDesc(std::move(name), std::vector<MemberInfoEx>(members), base, factory, std::is_base_of_v<INest, C>, rowReader);
  }

  // The simple class name ("Item").
  const std::string& Name() const { return name_; }
  const ClassDesc* Base() const { return base_; }
  // The class's own members, in declaration order.
  const std::vector<MemberInfoEx>& DeclaredMembers() const { return declared_; }
  // Own and inherited (non-private) members, in member order; statics included.
  const std::vector<const MemberInfoEx*>& Members() const { return members_; }
  // The serialised instance members, in member order.
  const std::vector<const MemberInfoEx*>& SerializeFields() const { return serialized_; }

  bool IsRecord() const { return factory_ != nullptr; }
  // A default instance of a record class (null for other classes).
  // Out of line: Record is incomplete here (its header includes this one), and an inline body
  // would need it complete in every file that includes this header.
  std::unique_ptr<Record> CreateRecord() const;
  // Whether the record class owns nested tables (implements INest).
  bool IsNest() const { return isNest_; }
  // The reader compiled for the record class, if it has one.
  const CompiledRowReader* RowReader() const { return rowReader_; }

  // The fewest bytes one object takes in the record serialisation.
  std::size_t MinEncodedSize() const;

 private:
  std::string name_;
  std::vector<MemberInfoEx> declared_;
  const ClassDesc* base_;
  Factory factory_;
  bool isNest_;
  const CompiledRowReader* rowReader_;
  std::vector<const MemberInfoEx*> members_;
  std::vector<const MemberInfoEx*> serialized_;
  mutable std::atomic<std::int64_t> minSize_{-1};
};

}  // namespace data

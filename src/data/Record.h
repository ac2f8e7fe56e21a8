// The base of every data-table row. A record class declares its members as
// plain fields and describes them in a ClassDesc (generated for the game's
// tables), which the record serialiser and the CSV loader work from.
//
//   class Item : public data::Record {
//    public:
//     std::int32_t ID = 0;
//     std::string Name;
//     static const data::ClassDesc& StaticClass();
//     const data::ClassDesc& GetClass() const override { return StaticClass(); }
//   };
#pragma once

#include "data/ClassDesc.h"

namespace data {

class Record {
 public:
  // Prefixes a CSV header cell may carry; dropped before the name is matched.
  static constexpr char PrefixComment = '#';
  static constexpr char PrefixL10n = '@';
  static constexpr char PrefixDataSlot = '$';

  Record() = default;
  Record(const Record&) = default;
  Record& operator=(const Record&) = default;
  Record(Record&&) = default;
  Record& operator=(Record&&) = default;
  virtual ~Record() = default;

  // The descriptor of the record's concrete class.
  virtual const ClassDesc& GetClass() const = 0;
};

// Records told after a plain, CSV or lazy block read has filled them.
class ISerializeCallback {
 public:
  virtual ~ISerializeCallback() = default;
  virtual void OnAfterDeserialize() = 0;
};

}  // namespace data

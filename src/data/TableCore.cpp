#include "data/Table.h"

#include <bit>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/Log.h"
#include "data/BlockRows.h"
#include "data/CompiledRows.h"
#include "data/MemberInfoEx.h"
#include "data/RetiredRows.h"
#include "data/TypeDesc.h"

namespace data {

namespace detail_TableCore {

// A map from boxed keys: numbers or texts, as the table's key kind says.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
struct KeyMap {
  std::unordered_map<std::int64_t, V> numbers;
  std::unordered_map<std::string, V, TextHash, std::equal_to<>> texts;

  V* Find(std::int64_t key) {
    auto it = numbers.find(key);
    return it == numbers.end() ? nullptr : &it->second;
  }
  V* Find(std::string_view key) {
    auto it = texts.find(key);
    return it == texts.end() ? nullptr : &it->second;
  }
  V* Find(const TableKey& key, bool text) { return text ? Find(std::string_view(key.text)) : Find(key.number); }
  // Adds the key's value made from `args`; false (nothing added, `key` left as it was)
  // when the key is there already.
  template <class... Args>
  std::pair<V*, bool> Add(TableKey&& key, bool text, Args&&... args) {
    if (text) {
      auto [it, added] = texts.try_emplace(std::move(key.text), std::forward<Args>(args)...);
      return {&it->second, added};
    }
    auto [it, added] = numbers.try_emplace(key.number, std::forward<Args>(args)...);
    return {&it->second, added};
  }
  void Clear() {
    numbers.clear();
    texts.clear();
  }
  std::size_t Size() const { return numbers.size() + texts.size(); }
};

// A std::vector<const T*> of the table's record class, made and filled through KeyOps.
class RecordListSlot {
 public:
  explicit RecordListSlot(const KeyOps& ops) : ops_(&ops) { ops_->listMake(bytes_); }
  ~RecordListSlot() { ops_->listFree(bytes_); }
  RecordListSlot(const RecordListSlot&) = delete;
  RecordListSlot& operator=(const RecordListSlot&) = delete;

  void Push(const Record& record) { ops_->listPush(bytes_, record); }
  const void* List() const { return bytes_; }

 private:
  const KeyOps* ops_;
  alignas(kRecordListAlign) unsigned char bytes_[kRecordListBytes];
};

std::string KeyText(const TableKey& key, bool text) { return text ? key.text : std::to_string(key.number); }

// Reads L and moves past the rows area; returns L. Throws on a length that
// does not fit the file.
std::int32_t SkipRowsArea(core::BinaryReader& reader) {
  const std::int32_t length = reader.ReadInt32();
  if (length < 0 || static_cast<std::uint64_t>(length) > reader.Remaining()) {
    throw std::runtime_error("rows area of " + std::to_string(length) + " bytes does not fit the " +
                             std::to_string(reader.Remaining()) + " bytes left");
  }
  reader.SetPosition(reader.Position() + static_cast<std::size_t>(length));
  return length;
}

// Reads M, checked against the bytes left for entries of at least `entryMin` bytes.
std::int32_t ReadKeyCount(core::BinaryReader& reader, std::size_t entryMin) {
  const std::int32_t count = reader.ReadInt32();
  if (count < 0 || static_cast<std::uint64_t>(count) * entryMin > reader.Remaining()) {
    throw std::runtime_error("key count " + std::to_string(count) + " does not fit the " + std::to_string(reader.Remaining()) +
                             " bytes left");
  }
  return count;
}

// Throws unless `pos` lies in the rows area [4, 4 + L).
void CheckRowPosition(std::int32_t pos, std::int32_t rowsLength, const std::string& table) {
  if (pos < 4 || static_cast<std::int64_t>(pos) >= 4 + static_cast<std::int64_t>(rowsLength)) {
    throw std::runtime_error(table + ": row position " + std::to_string(pos) + " lies outside the rows area [4, " +
                             std::to_string(4 + static_cast<std::int64_t>(rowsLength)) + ")");
  }
}

[[noreturn]] void ThrowDuplicateKey(const std::string& table, const std::string& key) {
  throw std::runtime_error(table + ": An item with the same key has already been added. Key: " + key);
}

// Reads CSV header rows; false when the text ends first.
struct CsvHeader {
  std::vector<const MemberInfoEx*> members;
  std::vector<std::string> names;  // the row-1 cells, as written
  std::ptrdiff_t defineColumn = -1;
};

bool ReadCsvHeader(CsvReader& csv, const ClassDesc& recordType, CsvHeader& header) {
  std::vector<std::string> cells;
  if (!csv.ReadRow(cells)) return false;
  header.members.clear();
  header.names = cells;
  header.defineColumn = -1;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    header.members.push_back(MemberInfoEx::GetMember(&recordType, cells[i]));
    if (header.defineColumn < 0 && cells[i] == TableConfig::CsvDefineField) {
      header.defineColumn = static_cast<std::ptrdiff_t>(i);
    }
  }
  for (std::int32_t i = 1; i < TableConfig::CsvHeaderCount; ++i) {
    if (!csv.ReadRow(cells)) return false;
  }
  return true;
}

// A data row whose cell count is not the header's would put its cells under the wrong
// columns or leave some unread: it is logged with its file, row and first unfitting column
// (1-based, as a spreadsheet counts them) and left out of the table.
void RefuseRow(const std::string& file, std::int64_t row, const std::vector<std::string>& cells, const CsvHeader& header) {
  const std::size_t columns = header.names.size();
  const std::size_t column = std::min(cells.size(), columns) + 1;
  std::string what;
  if (cells.size() > columns) {
    what = "has " + std::to_string(cells.size()) + " cells where the header names " + std::to_string(columns) +
           " columns; column " + std::to_string(column) + " has no header";
  } else {
    what = "has " + std::to_string(cells.size()) + " cells where the header names " + std::to_string(columns) +
           " columns; column " + std::to_string(column) + " (" + header.names[column - 1] + ") is missing";
  }
  core::Log::Error("[TableManager] " + file + " row " + std::to_string(row) + " " + what + ": the row is refused");
}

bool IsDefinedOut(const std::vector<std::string>& cells, std::ptrdiff_t defineColumn) {
  if (defineColumn < 0 || static_cast<std::size_t>(defineColumn) >= cells.size()) return false;
  const std::string& cell = cells[static_cast<std::size_t>(defineColumn)];
  return !cell.empty() && cell.front() == '#';
}

}  // namespace detail_TableCore

using detail_TableCore::KeyMap;
using detail_TableCore::RecordListSlot;

// The key state of a keyed table.
struct TableCore::Keys {
  explicit Keys(const KeyOps& o) : ops(&o), text(o.textKey) {
    if (o.repeatable) emptyList.emplace(o);
  }

  const KeyOps* ops;
  bool text;
  // One row per key: the record of each key looked up or loaded.
  KeyMap<const Record*> records;
  // Several rows per key: the list of each key.
  KeyMap<RecordListSlot> lists;
  std::optional<RecordListSlot> emptyList;
  // The block file's key index: one row position per key, or several.
  KeyMap<std::int32_t> positions;
  KeyMap<std::vector<std::int32_t>> positionLists;

  // The open block file and the rows read from it so far.
  ReadStream stream;
  std::optional<core::BinaryReader> reader;
  std::vector<std::unique_ptr<Record>> blockRows;

  std::size_t BlockKeys() const { return ops->repeatable ? positionLists.Size() : positions.Size(); }
};

TableCore::TableCore(const ClassDesc& recordType, const RowOps& rows) : Table<>(recordType), rows_(&rows) {}

TableCore::~TableCore() = default;

void TableCore::BindKeys(const KeyOps& keys) { keys_ = std::make_unique<Keys>(keys); }

std::int32_t TableCore::Count() const { return static_cast<std::int32_t>(rows_->count(*this)); }

const Record& TableCore::GetRecordAt(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= rows_->count(*this)) {
    throw std::out_of_range("Table " + GetName() + ": index " + std::to_string(index) + " out of range");
  }
  return rows_->at(*this, static_cast<std::size_t>(index));
}

bool TableCore::IsBlock() const {
  if (!keys_) return false;
  if (isBlock_ < 0) isBlock_ = dynamic_cast<const BlockKeyCodec*>(this) != nullptr ? 1 : 0;
  return isBlock_ == 1;
}

void TableCore::CheckRawData() const {
  if (IsBlock()) {
    throw std::logic_error("[" + GetTableClassName() + "]  按行加载的表，不能直接访问RawData!,请在OnLoad处理数据！");
  }
}

void TableCore::Unload() {
  // The rows, lists and block rows of a complete load may still be held by screens and nodes in
  // this frame and the next: they are kept (RetiredRows, within its bound), not freed. Those of a
  // load that failed were never handed out.
  const bool handedOut = _loaded;
  ++generation_;
  if (keys_) {
    keys_->records.Clear();
    RetireLists();
    if (!keys_->ops->repeatable) keys_->positions.Clear();
    if (handedOut && !keys_->blockRows.empty()) {
      RetiredRows::Keep(std::make_shared<std::vector<std::unique_ptr<Record>>>(std::move(keys_->blockRows)));
    }
    keys_->blockRows.clear();
  }
  if (handedOut) {
    RetiredRows::Keep(rows_->retire(*this));
  } else {
    rows_->clear(*this);
  }
  _loaded = false;
}

void TableCore::RetireLists() {
  KeyMap<RecordListSlot>& lists = keys_->lists;
  if (lists.Size() != 0) RetiredRows::Keep(std::make_shared<KeyMap<RecordListSlot>>(std::move(lists)));
  lists.Clear();
}

void TableCore::OnLoaded() {
  Table<>::OnLoaded();
  if (!keys_) return;
  Keys& k = *keys_;
  const std::size_t n = rows_->count(*this);
  if (k.ops->repeatable) {
    RetireLists();
    for (std::size_t i = 0; i < n; ++i) {
      const Record& record = rows_->at(*this, i);
      k.lists.Add(k.ops->keyOf(record), k.text, *k.ops).first->Push(record);
    }
    return;
  }
  k.records.Clear();
  for (std::size_t i = 0; i < n; ++i) {
    const Record& record = rows_->at(*this, i);
    TableKey key = k.ops->keyOf(record);
    if (!k.records.Add(std::move(key), k.text, &record).second) {
      detail_TableCore::ThrowDuplicateKey(GetTableClassName(), detail_TableCore::KeyText(key, k.text));
    }
  }
}

void TableCore::OnBlockLoaded() {
  if (!keys_) return;
  keys_->records.Clear();
  RetireLists();
}

void TableCore::LoadBinary(ReadStream stream) {
  if (!IsBlock()) {
    LoadPlainBinary(stream);
    return;
  }
  LoadBlock(std::move(stream));
}

void TableCore::SaveBinary(core::BinaryWriter& writer) const {
  if (!IsBlock()) {
    SavePlainBinary(writer);
    return;
  }
  SaveBlock(writer);
}

namespace detail_TableCore {
// A plain or CSV load: `unload`, then `fill` the rows (false: none, the table stays unloaded)
// and `finish`; any failure unloads again.
template <class Unload, class Fill, class Finish>
void LoadRows(Unload&& unload, Fill&& fill, Finish&& finish) {
  unload();
  try {
    if (fill()) finish();
  } catch (...) {
    unload();
    throw;
  }
}
}  // namespace detail_TableCore

namespace detail_TableCore {

// How a plain load reads the serialised members of a record class without a
// compiled reader (CompiledRows.h) that fits, worked out once per load: each
// member's place as an offset from the record's root and, for the commonest
// column types while they keep the built-in codec (numbers, texts, lists of
// numbers), its read done in place by the same cursor; every other
// member is read the general way (BinarySerialization::ReadObject / ReadList),
// which is what the built-in codec does too, so the bytes read, the values and
// every error stay those of BinarySerialization::ReadMembers.
class PlainRowReader {
 public:
  // `make` makes a record of the rows' own class: the offsets are measured on
  // two of them, and a member whose place is not the same in both (a static
  // member, an accessor that does not give a place in the record) keeps its
  // accessor.
  PlainRowReader(const ClassDesc& type, std::unique_ptr<Record> (*make)()) {
    const std::unique_ptr<Record> a = make != nullptr ? make() : nullptr;
    const std::unique_ptr<Record> b = make != nullptr ? make() : nullptr;
    for (const MemberInfoEx* m : type.SerializeFields()) {
      Step step{Op::kGeneric, 0, m, 0};
      if (a && b && !m->IsStatic()) {
        const std::ptrdiff_t offA = Offset(*m, *a), offB = Offset(*m, *b);
        if (offA == offB && offA >= 0) {
          step.offset = static_cast<std::size_t>(offA);
          step.op = OpOf(m->memberType());
          if (step.op == Op::kInt32List) step.elementMinSize = m->memberType().Element()->MinEncodedSize();
        }
      }
      if (step.op == Op::kGeneric) step.offset = 0;
      steps_.push_back(step);
    }
  }

  // Compared op by op rather than through a jump table: the members' order
  // repeats row after row, which conditional branches follow better.
#if defined(__GNUC__) && !defined(__clang__)
  __attribute__((optimize("no-jump-tables")))
#endif
  void
  Read(core::BinaryReader& reader, Record& record) const {
    void* root = static_cast<void*>(&record);
    char* base = static_cast<char*>(root);
    RowCursor cursor(reader);
    for (const Step& s : steps_) {
      char* at = base + s.offset;
      switch (s.op) {
        case Op::kInt32:
          cursor.Int32(*reinterpret_cast<std::int32_t*>(at));
          break;
        case Op::kString:
          cursor.Text(*reinterpret_cast<std::string*>(at));
          break;
        case Op::kSingle:
          cursor.Single(*reinterpret_cast<float*>(at));
          break;
        case Op::kInt32List:
          cursor.Int32List(*reinterpret_cast<std::vector<std::int32_t>*>(at), s.elementMinSize);
          break;
        case Op::kGeneric:
          cursor.General(s.member->Address(root), s.member->memberType());
          break;
      }
    }
    cursor.Finish();
  }

 private:
  enum class Op : std::uint8_t { kGeneric, kInt32, kString, kSingle, kInt32List };
  struct Step {
    Op op;
    std::size_t offset;
    const MemberInfoEx* member;
    std::size_t elementMinSize;
  };

  static std::ptrdiff_t Offset(const MemberInfoEx& m, Record& record) {
    void* root = static_cast<void*>(&record);
    return static_cast<char*>(m.Address(root)) - static_cast<char*>(root);
  }

  static Op OpOf(const TypeDesc& type) {
    const ReadFunc reader = type.Reader();
    if (&type == &TypeOf<std::int32_t>() && reader == &detail_TypeDesc::Builtin<std::int32_t>::Read) return Op::kInt32;
    if (&type == &TypeOf<std::string>() && reader == &detail_TypeDesc::Builtin<std::string>::Read) return Op::kString;
    if (&type == &TypeOf<float>() && reader == &detail_TypeDesc::Builtin<float>::Read) return Op::kSingle;
    if (&type == &TypeOf<std::vector<std::int32_t>>() && detail_CompiledRows::ElementsBuiltin(type)) {
      return Op::kInt32List;  // ReadList's own shortcut: the elements' built-in codec, while it is theirs
    }
    return Op::kGeneric;
  }

  std::vector<Step> steps_;
};

// The record class's compiled reader when it reads the class's serialised members with the
// codecs in force (checked on a record of the rows' own class); null otherwise.
const CompiledRowReader* CompiledReaderOf(const ClassDesc& type, const RowOps& rows) {
  const CompiledRowReader* compiled = type.RowReader();
  if (compiled == nullptr || rows.make == nullptr) return nullptr;
  const std::unique_ptr<Record> sample = rows.make();
  return sample && compiled->fits(type, *sample) ? compiled : nullptr;
}

}  // namespace detail_TableCore

void TableCore::LoadPlainBinary(const ReadStream& stream) {
  detail_TableCore::LoadRows([this] { Unload(); },
                             [&] {
                               core::BinaryReader reader(stream.Bytes());
                               const ClassDesc& recordClass = GetRecordType();
                               const std::int32_t n = BinarySerialization::ReadCount(reader, recordClass.MinEncodedSize());
                               rows_->reserve(*this, static_cast<std::size_t>(n));
                               if (n == 0) return true;
                               if (const CompiledRowReader* compiled = detail_TableCore::CompiledReaderOf(recordClass, *rows_)) {
                                 RowCursor cursor(reader);
                                 compiled->readRows(cursor, n, *this, rows_->append, rows_->afterRead);
                                 cursor.Finish();
                                 return true;
                               }
                               const detail_TableCore::PlainRowReader rowReader(recordClass, rows_->make);
                               for (std::int32_t i = 0; i < n; ++i) {
                                 Record& record = rows_->append(*this);
                                 rowReader.Read(reader, record);
                                 if (rows_->afterRead != nullptr) rows_->afterRead(record);
                               }
                               return true;
                             },
                             [this] {
                               OnLoaded();
                               _loaded = true;
                             });
}

void TableCore::SavePlainBinary(core::BinaryWriter& writer) const {
  const std::size_t n = rows_->count(*this);
  core::BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(n));
  for (std::size_t i = 0; i < n; ++i) BinarySerialization::WriteRecord(writer, rows_->at(*this, i));
}

void TableCore::LoadCsv(ReadStream stream) {
  detail_TableCore::LoadRows([this] { Unload(); },
                             [&] {
                               CsvReader csv(CsvText(stream));
                               detail_TableCore::CsvHeader header;
                               if (!detail_TableCore::ReadCsvHeader(csv, GetRecordType(), header)) return false;
                               const bool pooling = IsStringPooling();
                               const std::string file = stream.Name().empty() ? GetName() + ".csv" : stream.Name();
                               std::vector<std::string> cells;
                               std::int64_t row = TableConfig::CsvHeaderCount;
                               while (csv.ReadRow(cells)) {
                                 ++row;
                                 if (cells.empty() || detail_TableCore::IsDefinedOut(cells, header.defineColumn)) continue;
                                 if (cells.size() != header.names.size()) {
                                   detail_TableCore::RefuseRow(file, row, cells, header);
                                   continue;
                                 }
                                 Record& record = rows_->append(*this);
                                 void* root = RootOf(record);
                                 for (std::size_t i = 0; i < cells.size(); ++i) {
                                   if (header.members[i] == nullptr) continue;
                                   try {
                                     header.members[i]->SetValue(root, cells[i], pooling);
                                   } catch (const UnreadEnumCell& e) {
                                     core::Log::Error("[TableManager] " + file + " row " + std::to_string(row) + " column " +
                                                      std::to_string(i + 1) + " (" + header.names[i] + "): " + e.what() +
                                                      ": the cell reads as 0");
                                   }
                                 }
                                 if (rows_->afterRead != nullptr) rows_->afterRead(record);
                               }
                               return true;
                             },
                             [this] {
                               OnLoaded();
                               _loaded = true;
                             });
}

void TableCore::LoadBlock(ReadStream stream) {
  Keys& k = *keys_;
  const bool repeatable = k.ops->repeatable;
  Unload();
  try {
    const auto& codec = dynamic_cast<const BlockKeyCodec&>(*this);
    k.stream = std::move(stream);
    k.reader.emplace(k.stream.Bytes());
    core::BinaryReader& reader = *k.reader;
    const std::int32_t rowsLength = detail_TableCore::SkipRowsArea(reader);
    if (repeatable) k.positionLists.Clear();
    const std::int32_t keys = detail_TableCore::ReadKeyCount(reader, repeatable ? 2 : 5);
    const std::string table = GetTableClassName();
    for (std::int32_t i = 0; i < keys; ++i) {
      TableKey key = codec.ReadTableKey(reader);
      bool added;
      if (repeatable) {
        auto positions = BinarySerialization::Read<std::vector<std::int32_t>>(reader);
        for (std::int32_t p : positions) detail_TableCore::CheckRowPosition(p, rowsLength, table);
        added = k.positionLists.Add(std::move(key), k.text, std::move(positions)).second;
      } else {
        const std::int32_t pos = reader.ReadInt32();
        detail_TableCore::CheckRowPosition(pos, rowsLength, table);
        added = k.positions.Add(std::move(key), k.text, pos).second;
      }
      if (!added) detail_TableCore::ThrowDuplicateKey(table, detail_TableCore::KeyText(key, k.text));
    }
    BinarySerialization::ReadTable(reader, *this);
    OnBlockLoaded();
    _loaded = true;
    if (repeatable) core::Log::Info("TableDictRepeatableBase LoadBinary IsBlock " + table + " ");
  } catch (...) {
    if (repeatable) k.positionLists.Clear();
    Unload();
    throw;
  }
}

void TableCore::SaveBlock(core::BinaryWriter& writer) const {
  const Keys& k = *keys_;
  const auto& codec = dynamic_cast<const BlockKeyCodec&>(*this);
  core::BinaryWriter rows;
  std::vector<TableKey> order;
  KeyMap<std::vector<std::int32_t>> positions;
  const std::size_t n = rows_->count(*this);
  for (std::size_t i = 0; i < n; ++i) {
    const Record& record = rows_->at(*this, i);
    const std::int32_t pos = static_cast<std::int32_t>(4 + rows.Position());
    BinarySerialization::WriteRecord(rows, record);
    TableKey key = k.ops->keyOf(record);
    auto [list, added] = positions.Add(TableKey(key), k.text);
    if (!added && !k.ops->repeatable) {
      detail_TableCore::ThrowDuplicateKey(GetTableClassName(), detail_TableCore::KeyText(key, k.text));
    }
    if (added) order.push_back(std::move(key));
    list->push_back(pos);
  }
  writer.WriteInt32(static_cast<std::int32_t>(rows.Position()));
  writer.WriteBytes(rows.Data());
  writer.WriteInt32(static_cast<std::int32_t>(order.size()));
  for (const TableKey& key : order) {
    codec.WriteTableKey(writer, key);
    const std::vector<std::int32_t>& list = *positions.Find(key, k.text);
    if (k.ops->repeatable) {
      BinarySerialization::Write(writer, list, 0);
    } else {
      writer.WriteInt32(list.front());
    }
  }
  BinarySerialization::WriteTable(writer, *this);
}

namespace detail_TableCore {
// Reads the row at `pos` of the open block file once; null (logged) when the
// bytes there do not make a record.
const Record* ReadBlockRow(std::optional<core::BinaryReader>& reader, std::vector<std::unique_ptr<Record>>& rows,
                           const RowOps& ops, std::int32_t pos, const std::string& table) {
  if (!reader) return nullptr;
  try {
    reader->SetPosition(static_cast<std::size_t>(pos));
    std::unique_ptr<Record> record = ops.make();
    BinarySerialization::ReadRecord(*reader, *record);
    if (ops.afterRead != nullptr) ops.afterRead(*record);
    rows.push_back(std::move(record));
    return rows.back().get();
  } catch (const std::exception& e) {
    core::Log::Error("[TableManager] " + table + ": row at " + std::to_string(pos) + " cannot be read: " + e.what());
    return nullptr;
  }
}
}  // namespace detail_TableCore

template <class Key>
const Record* TableCore::FindRecordOf(const Key& key) const {
  Keys& k = *keys_;
  if (const Record** found = k.records.Find(key)) return *found;
  const std::int32_t* pos = k.positions.Find(key);
  if (pos == nullptr) return nullptr;
  const Record* record = detail_TableCore::ReadBlockRow(k.reader, k.blockRows, *rows_, *pos, GetTableClassName());
  if (record != nullptr) {
    TableKey boxed;
    if constexpr (std::is_same_v<Key, std::string_view>) {
      boxed.text = std::string(key);
    } else {
      boxed.number = key;
    }
    k.records.Add(std::move(boxed), k.text, record);
  }
  return record;
}

template <class Key>
const void* TableCore::FindRecordsOf(const Key& key) const {
  Keys& k = *keys_;
  if (const RecordListSlot* found = k.lists.Find(key)) return found->List();
  if (IsBlock()) {
    if (const std::vector<std::int32_t>* positions = k.positionLists.Find(key)) {
      std::vector<const Record*> records;
      records.reserve(positions->size());
      for (std::int32_t p : *positions) {
        const Record* record = detail_TableCore::ReadBlockRow(k.reader, k.blockRows, *rows_, p, GetTableClassName());
        if (record == nullptr) return k.emptyList->List();
        records.push_back(record);
      }
      TableKey boxed;
      if constexpr (std::is_same_v<Key, std::string_view>) {
        boxed.text = std::string(key);
      } else {
        boxed.number = key;
      }
      RecordListSlot& list = *k.lists.Add(std::move(boxed), k.text, *k.ops).first;
      for (const Record* record : records) list.Push(*record);
      return list.List();
    }
  }
  return k.emptyList->List();
}

const Record* TableCore::FindRecord(std::int64_t key) const { return FindRecordOf(key); }
const Record* TableCore::FindRecord(std::string_view key) const { return FindRecordOf(key); }
const void* TableCore::FindRecords(std::int64_t key) const { return FindRecordsOf(key); }
const void* TableCore::FindRecords(std::string_view key) const { return FindRecordsOf(key); }

std::size_t TableCore::BlockKeyCount() const { return keys_ ? keys_->BlockKeys() : 0; }

std::size_t TableCore::BlockRowsRead() const { return keys_ ? keys_->blockRows.size() : 0; }

}  // namespace data

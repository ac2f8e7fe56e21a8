#include "data/Table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/BinaryRWUtils.h"
#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "core/Exceptions.h"
#include "core/testing/LogCapture.h"
#include "data/BinarySerialization.h"
#include "data/CompiledRows.h"
#include "data/DataExtensionMethods.h"
#include "data/testing/TestRecords.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using data::testing_records::IdRow;
using data::testing_records::Item;

class TblIdTable : public data::Table<IdRow> {
 public:
  int onLoaded = 0;

 protected:
  void OnLoaded() override {
    ++onLoaded;
    EXPECT_FALSE(IsLoaded());  // still false while OnLoaded runs
  }
};

class TblItemTable : public data::Table<Item> {};

// A row with a define column mapped to no member.
class TblDefineRow : public data::Record {
 public:
  std::int32_t ID = 0;
  std::string Note = "unset";
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d = data::ClassDesc::Of<TblDefineRow>(
        "TblDefineRow", {data::Field<&TblDefineRow::ID>("ID"), data::Field<&TblDefineRow::Note>("Note")});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};
class TblDefineTable : public data::Table<TblDefineRow> {};

// A record told after each read.
class TblCallbackRow : public data::Record, public data::ISerializeCallback {
 public:
  std::int32_t ID = 0;
  int told = 0;
  void OnAfterDeserialize() override { ++told; }
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d =
        data::ClassDesc::Of<TblCallbackRow>("TblCallbackRow", {data::Field<&TblCallbackRow::ID>("ID")});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};
class TblCallbackTable : public data::Table<TblCallbackRow> {};

data::ReadStream TblText(const std::string& text) { return data::ReadStream::FromBytes(Bytes(text.begin(), text.end())); }
data::ReadStream TblBytes(Bytes b) { return data::ReadStream::FromBytes(std::move(b)); }

const char* const kTblHeader = "ID,Name,Type,Tags\nint,string,int,int[]\nid,name,type,tags\n,,,\n";

TEST(TableTest, PlainFileOfCountZeroLoadsAnEmptyTable) {
  TblIdTable t;
  t.LoadBinary(TblBytes({0x00}));
  EXPECT_TRUE(t.IsLoaded());
  EXPECT_EQ(t.Count(), 0);
  EXPECT_EQ(t.onLoaded, 1);
  EXPECT_FALSE(t.IsBlock());
  EXPECT_EQ(t.GetName(), "IdRow");
  EXPECT_EQ(t.GetTableClassName(), "TblIdTable");
}

TEST(TableTest, PlainFileHoldsCountThenRows) {
  TblIdTable t;
  t.LoadBinary(TblBytes({0x02, 0x03, 0xAC, 0x02}));
  ASSERT_EQ(t.Count(), 2);
  EXPECT_EQ(t.GetRecordAt(0).ID, 3);
  EXPECT_EQ(t.GetRecordAt(1).ID, 300);
  EXPECT_THROW((void)t.GetRecordAt(2), std::out_of_range);
  EXPECT_THROW((void)t.GetRecordAt(-1), std::out_of_range);
  core::BinaryWriter w;
  t.SaveBinary(w);
  EXPECT_EQ(w.Data(), (Bytes{0x02, 0x03, 0xAC, 0x02}));
}

// A failed load leaves no rows behind (the rows read before the failure are dropped).
TEST(TableTest, FailedLoadLeavesTheTableUnloadedAndEmpty) {
  TblIdTable t;
  t.LoadBinary(TblBytes({0x01, 0x05}));
  ASSERT_TRUE(t.IsLoaded());
  struct Bad {
    const char* what;
    Bytes bytes;
  };
  const std::vector<Bad> bad = {
      {"count 2, one row", {0x02, 0x07}},
      {"negative count", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
      {"count beyond the bytes", {0x7F, 0x01}},
      {"truncated varint", {0x01, 0x80}},
      {"empty file", {}},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    EXPECT_ANY_THROW(t.LoadBinary(TblBytes(b.bytes)));
    EXPECT_EQ(t.Count(), 0);
    EXPECT_FALSE(t.IsLoaded());
  }
  EXPECT_EQ(t.onLoaded, 1);
}

TEST(TableTest, CsvRowsBecomeRecordsAndRoundTripThroughTheBinaryForm) {
  const std::string text = std::string("\xEF\xBB\xBF") + kTblHeader +
                           "1,Sword,2,\"1,2\"\n"
                           "2,\"Shield, round\",3,\n"
                           "3,Bow,2,7|8\n";
  TblItemTable csv;
  csv.LoadCsv(TblText(text));
  ASSERT_TRUE(csv.IsLoaded());
  ASSERT_EQ(csv.Count(), 3);
  EXPECT_EQ(csv.GetRecordAt(1).Name, "Shield, round");
  EXPECT_EQ(csv.GetRecordAt(0).Tags, (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(csv.GetRecordAt(1).Tags.empty());

  core::BinaryWriter w;
  csv.SaveBinary(w);
  TblItemTable bin;
  bin.LoadBinary(TblBytes(w.Release()));
  ASSERT_EQ(bin.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bin.GetRecordAt(i).ID, csv.GetRecordAt(i).ID);
    EXPECT_EQ(bin.GetRecordAt(i).Name, csv.GetRecordAt(i).Name);
    EXPECT_EQ(bin.GetRecordAt(i).Type, csv.GetRecordAt(i).Type);
    EXPECT_EQ(bin.GetRecordAt(i).Tags, csv.GetRecordAt(i).Tags);
  }
}

TEST(TableTest, CsvHeaderRowsDecideWhetherTheTableLoads) {
  TblItemTable t;
  t.LoadCsv(TblText("ID\nint\nid\n"));
  EXPECT_FALSE(t.IsLoaded());
  t.LoadCsv(TblText(""));
  EXPECT_FALSE(t.IsLoaded());
  t.LoadCsv(TblText(kTblHeader));
  EXPECT_TRUE(t.IsLoaded());
  EXPECT_EQ(t.Count(), 0);
}

TEST(TableTest, CsvRowsAreShapedByTheHeaderAndTheDefineColumn) {
  // The define column's header "#tmpl" names no member (tmpl), so it is only a row filter.
  const std::string text =
      "ID,#tmpl,Note\nint,,string\n,,\n,,\n"
      "1,#,skipped lone hash\n"
      "2,#old,skipped hash and text\n"
      "3,,kept empty define cell\n"
      "4, #,kept blank before hash\n"
      "5,,\n"                        // an empty Note cell sets an empty text
      "7,#,short,but,defined out\n"  // a defined-out row is skipped whatever its cells
      "\n";                          // a row without cells is skipped
  TblDefineTable t;
  t.LoadCsv(TblText(text));
  ASSERT_EQ(t.Count(), 3);
  EXPECT_EQ(t.GetRecordAt(0).ID, 3);
  EXPECT_EQ(t.GetRecordAt(0).Note, "kept empty define cell");
  EXPECT_EQ(t.GetRecordAt(1).ID, 4);
  EXPECT_EQ(t.GetRecordAt(2).ID, 5);
  EXPECT_EQ(t.GetRecordAt(2).Note, "");
}

// A data row whose cell count is not the header's is refused with an error line naming the
// file, the row (counted from the member-name row, as a spreadsheet numbers it) and the first
// column that does not fit; the rows around it load as written.
TEST(TableTest, CsvRowsWithMoreOrFewerCellsThanTheHeaderAreRefusedAndNamed) {
  struct Case {
    const char* row;
    const char* line;  // null: the row fits and loads
  };
  const Case cases[] = {
      {"9,Axe", "Tbl.csv row 6 has 2 cells where the header names 4 columns; column 3 (Type) is missing"},
      {"9", "Tbl.csv row 6 has 1 cells where the header names 4 columns; column 2 (Name) is missing"},
      {"9,Axe,2,", nullptr},
      {"9,Axe,2,1,lost", "Tbl.csv row 6 has 5 cells where the header names 4 columns; column 5 has no header"},
      {"9,\"Axe,\nlong\",2,1,x", "Tbl.csv row 6 has 5 cells where the header names 4 columns; column 5 has no header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const bool fits = c.line == nullptr;
    TblItemTable t;
    core::LogCapture log;
    t.LoadCsv(TblText(std::string(kTblHeader) + "1,Sword,2,\n" + c.row + "\n3,Bow,2,7\n").Named("Tbl.csv"));
    ASSERT_TRUE(t.IsLoaded());
    ASSERT_EQ(t.Count(), fits ? 3 : 2);
    EXPECT_EQ(t.GetRecordAt(0).ID, 1);
    EXPECT_EQ(t.GetRecordAt(t.Count() - 1).ID, 3);
    EXPECT_EQ(t.GetRecordAt(t.Count() - 1).Tags, (std::vector<std::int32_t>{7}));
    EXPECT_EQ(log.Count(core::LogLevel::Error, "[TableManager] "), fits ? 0u : 1u);
    if (!fits) {
      EXPECT_TRUE(log.Contains(std::string("[TableManager] ") + c.line + ": the row is refused"));
    }
  }
}

// The row number counts the rows the reader returns, the empty ones and the skipped ones too,
// and a stream made without a file name names the table's own file.
TEST(TableTest, ARefusedRowIsNumberedInItsFileAndTheTableFileNamesAnUnnamedStream) {
  TblItemTable t;
  core::LogCapture log;
  t.LoadCsv(TblText(std::string(kTblHeader) + "1,Sword,2,\n\n2,Bow\n"));
  ASSERT_EQ(t.Count(), 1);
  EXPECT_TRUE(log.Contains("[TableManager] " + t.GetName() +
                           ".csv row 7 has 2 cells where the header names 4 columns; column 3 (Type) is missing"));
}

TEST(TableTest, LoadingAgainReplacesTheRows) {
  TblIdTable t;
  t.LoadBinary(TblBytes({0x02, 0x01, 0x02}));
  t.LoadBinary(TblBytes({0x01, 0x09}));
  ASSERT_EQ(t.Count(), 1);
  EXPECT_EQ(t.GetRecordAt(0).ID, 9);
  EXPECT_EQ(t.onLoaded, 2);
  t.Unload();
  EXPECT_FALSE(t.IsLoaded());
  EXPECT_EQ(t.Count(), 0);
  EXPECT_EQ(t.onLoaded, 2);
}

// A row with a member of each kind a plain load reads in place (number, text,
// single, list of numbers) and of kinds it reads the general way.
class TblMixedRow : public data::Record {
 public:
  std::int32_t ID = 0;
  std::string Name;
  float Weight = 0;
  std::vector<std::int32_t> Tags;
  std::int64_t Big = 0;
  std::vector<std::string> Words;
  double Ratio = 0;
  std::uint8_t Small = 0;
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d = data::ClassDesc::Of<TblMixedRow>(
        "TblMixedRow", {data::Field<&TblMixedRow::ID>("ID"), data::Field<&TblMixedRow::Name>("Name"),
                        data::Field<&TblMixedRow::Weight>("Weight"), data::Field<&TblMixedRow::Tags>("Tags"),
                        data::Field<&TblMixedRow::Big>("Big"), data::Field<&TblMixedRow::Words>("Words"),
                        data::Field<&TblMixedRow::Ratio>("Ratio"), data::Field<&TblMixedRow::Small>("Small")});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};
class TblMixedTable : public data::Table<TblMixedRow> {};

Bytes TblMixedFile(const std::vector<TblMixedRow>& rows) {
  core::BinaryWriter w;
  core::BinaryRWUtils::WriteIntV(w, static_cast<std::int32_t>(rows.size()));
  for (const TblMixedRow& r : rows) data::BinarySerialization::WriteRecord(w, r);
  return w.Release();
}

// The record reader on its own over the same bytes: what a plain load must
// give, rows and error text alike.
std::string TblMixedReference(const Bytes& file, std::vector<TblMixedRow>& rows) {
  rows.clear();
  try {
    core::BinaryReader r(file);
    const std::int32_t n = data::BinarySerialization::ReadCount(r, TblMixedRow::StaticClass().MinEncodedSize());
    for (std::int32_t i = 0; i < n; ++i) data::BinarySerialization::ReadRecord(r, rows.emplace_back());
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

void TblExpectSameRow(const TblMixedRow& a, const TblMixedRow& b) {
  EXPECT_EQ(a.ID, b.ID);
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.Weight, b.Weight);
  EXPECT_EQ(a.Tags, b.Tags);
  EXPECT_EQ(a.Big, b.Big);
  EXPECT_EQ(a.Words, b.Words);
  EXPECT_EQ(a.Ratio, b.Ratio);
  EXPECT_EQ(a.Small, b.Small);
}

// A plain load of `Table` (rows of TblMixedRow's members) gives the record reader's rows, and its
// error for every cut or bad count.
template <class Table>
void TblExpectPlainLoadAsTheRecordReader() {
  std::vector<TblMixedRow> written(3);
  written[0].ID = 7;
  written[0].Name = "short";
  written[0].Weight = 1.5f;
  written[0].Tags = {1, -2, 300, 1 << 30};
  written[0].Big = -(std::int64_t{1} << 40);
  written[0].Words = {"a", "a text longer than any string keeps in itself"};
  written[0].Ratio = 0.25;
  written[0].Small = 200;
  written[1].ID = -1;
  written[1].Name = "a name longer than fifteen characters";
  written[2].ID = 123456789;
  written[2].Tags = {0};
  const Bytes file = TblMixedFile(written);

  std::vector<TblMixedRow> expected;
  ASSERT_EQ(TblMixedReference(file, expected), "");
  Table t;
  t.LoadBinary(TblBytes(file));
  ASSERT_EQ(t.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TblMixedRow& row = t.GetRecordAt(i);
    TblExpectSameRow(row, expected[static_cast<std::size_t>(i)]);
    TblExpectSameRow(row, written[static_cast<std::size_t>(i)]);
  }
  core::BinaryWriter again;
  t.SaveBinary(again);
  EXPECT_EQ(again.Data(), file);

  // Cut anywhere, or with a list count past the bytes left, the load fails
  // with the record reader's error and keeps no rows.
  std::vector<Bytes> broken;
  for (std::size_t n = 0; n < file.size(); ++n) broken.emplace_back(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
  Bytes longList = file;
  longList[1 + 1 + 1 + 5 + 4] = 0x7F;  // count, ID 7, name length and "short", weight: the tags' count
  broken.push_back(longList);
  Bytes negativeList = TblMixedFile({written[2]});
  const std::size_t tagsAt = 1 + 4 + 1 + 4;  // count, ID 123456789, empty name, weight
  ASSERT_EQ(negativeList[tagsAt], 0x01);
  negativeList[tagsAt] = 0xFF;
  negativeList.insert(negativeList.begin() + static_cast<std::ptrdiff_t>(tagsAt) + 1, {0xFF, 0xFF, 0xFF, 0x0F});
  broken.push_back(negativeList);
  for (const Bytes& b : broken) {
    SCOPED_TRACE(b.size());
    std::vector<TblMixedRow> rows;
    const std::string reference = TblMixedReference(b, rows);
    ASSERT_NE(reference, "");
    std::string error;
    try {
      t.LoadBinary(TblBytes(b));
    } catch (const std::exception& e) {
      error = e.what();
    }
    EXPECT_EQ(error, reference);
    EXPECT_EQ(t.Count(), 0);
    EXPECT_FALSE(t.IsLoaded());
  }
}

// The same row with its reader compiled for the class, as generated records have theirs.
class TblCompiledMixedRow : public TblMixedRow {
 public:
  using Self = TblCompiledMixedRow;
  using Reader = data::CompiledRows<Self, &Self::ID, &Self::Name, &Self::Weight, &Self::Tags, &Self::Big, &Self::Words,
                                    &Self::Ratio, &Self::Small>;
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d = data::ClassDesc::Of<Self>(
        "TblCompiledMixedRow",
        {data::Field<&Self::ID>("ID"), data::Field<&Self::Name>("Name"), data::Field<&Self::Weight>("Weight"),
         data::Field<&Self::Tags>("Tags"), data::Field<&Self::Big>("Big"), data::Field<&Self::Words>("Words"),
         data::Field<&Self::Ratio>("Ratio"), data::Field<&Self::Small>("Small")},
        nullptr, &Reader::kReader);
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};
class TblCompiledMixedTable : public data::Table<TblCompiledMixedRow> {};

TEST(TableTest, PlainLoadReadsEveryMemberKindAsTheRecordReaderDoes) {
  {
    SCOPED_TRACE("member by member");
    TblExpectPlainLoadAsTheRecordReader<TblMixedTable>();
  }
  {
    SCOPED_TRACE("compiled reader");
    TblCompiledMixedRow sample;
    ASSERT_TRUE(TblCompiledMixedRow::Reader::Fits(TblCompiledMixedRow::StaticClass(), sample));
    TblExpectPlainLoadAsTheRecordReader<TblCompiledMixedTable>();
  }
}

// A compiled reader whose members are not the descriptor's (here two of them swapped).
class TblMisfitRow : public data::Record {
 public:
  std::int32_t ID = 0;
  std::int32_t Type = 0;
  float Weight = 0;
  using Reader = data::CompiledRows<TblMisfitRow, &TblMisfitRow::Type, &TblMisfitRow::ID, &TblMisfitRow::Weight>;
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d =
        data::ClassDesc::Of<TblMisfitRow>("TblMisfitRow",
                                          {data::Field<&TblMisfitRow::ID>("ID"), data::Field<&TblMisfitRow::Type>("Type"),
                                           data::Field<&TblMisfitRow::Weight>("Weight")},
                                          nullptr, &Reader::kReader);
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};
class TblMisfitTable : public data::Table<TblMisfitRow> {};

// A float written as its hundredths in four bytes (the size of its own form, which bounds a
// table's row count), for the codec test below.
void TblWriteHundredths(core::BinaryWriter& w, const void* v) {
  w.WriteInt32(static_cast<std::int32_t>(*static_cast<const float*>(v) * 100));
}
void TblReadHundredths(core::BinaryReader& r, void* v) { *static_cast<float*>(v) = static_cast<float>(r.ReadInt32()) / 100; }

// A plain table file of the one row `row`.
Bytes TblOneRowFile(const data::Record& row) {
  core::BinaryWriter w;
  core::BinaryRWUtils::WriteIntV(w, 1);
  data::BinarySerialization::WriteRecord(w, row);
  return w.Release();
}

TEST(TableTest, ACompiledReaderThatDoesNotFitLeavesTheLoadToTheDescriptors) {
  TblMisfitRow written;
  written.ID = 5;
  written.Type = 300;
  written.Weight = 2.5f;

  TblMisfitRow sample;
  EXPECT_FALSE(TblMisfitRow::Reader::Fits(TblMisfitRow::StaticClass(), sample));
  TblMisfitTable t;
  t.LoadBinary(TblBytes(TblOneRowFile(written)));
  ASSERT_EQ(t.Count(), 1);
  EXPECT_EQ(t.GetRecordAt(0).ID, 5);
  EXPECT_EQ(t.GetRecordAt(0).Type, 300);
  EXPECT_EQ(t.GetRecordAt(0).Weight, 2.5f);

  // A codec registered for a member type the compiled reader reads itself: the load
  // follows the registered codec.
  const data::TypeDesc& single = data::TypeOf<float>();
  const data::WriteFunc builtinWrite = single.Writer();
  const data::ReadFunc builtinRead = single.Reader();
  data::BinarySerialization::Register<float>(&TblWriteHundredths, &TblReadHundredths);
  TblCompiledMixedRow row;
  row.ID = 1;
  row.Weight = 0.75f;
  const Bytes file = TblOneRowFile(row);
  const bool fitsWithItsCodec = TblCompiledMixedRow::Reader::Fits(TblCompiledMixedRow::StaticClass(), row);
  TblCompiledMixedTable ct;
  std::string error;
  try {
    ct.LoadBinary(TblBytes(file));
  } catch (const std::exception& e) {
    error = e.what();
  }
  data::BinarySerialization::Register<float>(builtinWrite, builtinRead);
  EXPECT_FALSE(fitsWithItsCodec);
  EXPECT_EQ(error, "");
  ASSERT_EQ(ct.Count(), 1);
  EXPECT_EQ(ct.GetRecordAt(0).Weight, 0.75f);
  EXPECT_EQ(ct.GetRecordAt(0).ID, 1);
}

TEST(TableTest, RecordsAreToldAfterPlainAndCsvReads) {
  TblCallbackTable t;
  t.LoadBinary(TblBytes({0x02, 0x01, 0x02}));
  EXPECT_EQ(t.GetRecordAt(0).told, 1);
  EXPECT_EQ(t.GetRecordAt(1).told, 1);
  t.LoadCsv(TblText("ID\n\n\n\n5\n"));
  ASSERT_EQ(t.Count(), 1);
  EXPECT_EQ(t.GetRecordAt(0).told, 1);
}

TEST(TableTest, CsvConversionFailureLeavesTheTableUnloaded) {
  // A failing OnLoaded (here: duplicate keys) fails the load like a damaged file.
  data::testing_records::IdRowTable t;
  EXPECT_ANY_THROW(t.LoadCsv(TblText("ID\n\n\n\n1\n1\n")));
  EXPECT_FALSE(t.IsLoaded());
  EXPECT_EQ(t.Count(), 0);
}

}  // namespace

namespace {

class TblUnlock : public data::Record {
 public:
  std::int32_t ID = 0;
  std::string Name;
  std::int32_t Kind = 0;
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d = data::ClassDesc::Of<TblUnlock>(
        "TblUnlock",
        {data::Field<&TblUnlock::ID>("ID"), data::Field<&TblUnlock::Name>("Name"), data::Field<&TblUnlock::Kind>("Kind")});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};

class TblActivityUnlock : public data::Record {
 public:
  std::string Name;
  std::int32_t ID = 0;
  std::string Kind;  // another type than the parent's
  std::int32_t Turn = 9;
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d = data::ClassDesc::Of<TblActivityUnlock>(
        "TblActivityUnlock", {data::Field<&TblActivityUnlock::Name>("Name"), data::Field<&TblActivityUnlock::ID>("ID"),
                              data::Field<&TblActivityUnlock::Kind>("Kind"), data::Field<&TblActivityUnlock::Turn>("Turn")});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};

TEST(DataExtensionMethodsTest, CopiesSameNamedFieldsOfTheSameType) {
  TblUnlock parent;
  parent.ID = 7;
  parent.Name = "Arena";
  parent.Kind = 3;
  TblActivityUnlock self;
  self.Kind = "keep";
  core::LogCapture log;
  data::DataExtensionMethods::CopyPropertiesFrom(self, parent);
  EXPECT_EQ(self.ID, 7);
  EXPECT_EQ(self.Name, "Arena");
  EXPECT_EQ(self.Kind, "keep");
  EXPECT_EQ(self.Turn, 9);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "SystemUnlock 与 ActivitySystemUnlockTable 字段类型不匹配Kind"), 1u);
}

class TblNestRow : public data::Record, public data::INest {
 public:
  std::string GetNestPath() const override { return "Nest/"; }
  std::vector<std::shared_ptr<data::Table<>>> GetNestTables() override { return {}; }
  void SetNestTables(const std::vector<std::shared_ptr<data::Table<>>>&) override {}
  void Finish() override {}
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d = data::ClassDesc::Of<TblNestRow>("TblNestRow", {});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};
class TblNestTable : public data::Table<TblNestRow> {};

TEST(TableTest, TablesKnowWhetherTheirRecordsOwnNestedTables) {
  EXPECT_TRUE(TblNestTable().HasNestRecord());
  EXPECT_FALSE(TblItemTable().HasNestRecord());
}

}  // namespace

/*
 * Builds grid files by hand from wire bytes, or from a sample grid made in code, loads them
 * through GridHelper::Deserialize and checks the resulting grid, log lines or exception text. The
 * builders nest from the inside out: cells go into a block grid, that into an entry, entries into
 * the grid part, and the grid part stands beside the root header. Load hands back the grid, while
 * LoadFailure turns a throw into its message so that tables of bad files can be compared. One log
 * tap is shared by the whole process, so tests count lines either from start-up or against a count
 * taken just before. The sample fixture on disk pins the byte format, and the disabled test at the
 * end rewrites it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "gridlib/GridFile.h"
#include "gridlib/testing/GridFileWriter.h"
#include "gridlib/testing/WireBytes.h"
#include "platform/engine/LogStream.h"

namespace {

using namespace gridlib::testing::wirebytes;
using gridlib::Grid;
using gridlib::GridHelper;
using gridlib::Point;

// Lines logged since start-up, so that the registry's one set-up line is seen
// whichever test runs first.
struct LogTap {
  std::vector<std::string> lines;
  // The callback holds this, so the tap must stay at one address while lines are logged. The
  // static object in Logs() gives it that.
  LogTap() {
    platform::LogStream::Instance().Subscribe(
        [this](const std::string& message, const std::string&, platform::LogType) { lines.push_back(message); });
  }
  // Searching backwards from position 0 can only match at the start of the line, so this counts
  // lines that begin with the prefix.
  std::size_t Count(const std::string& prefix) const {
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
};
LogTap& Logs() {
  static LogTap tap;
  return tap;
}
// Runs Logs() during static initialisation, before a test can start. Otherwise the tap would begin
// at the first test that asks for it, perhaps after an earlier load had already logged the set-up
// line.
[[maybe_unused]] const bool kTapInstalled = (Logs(), true);

// The root fields of a square grid of id 7, unit 0.5, 10 × 6 cells.
Bytes SquareHeader() { return Cat({Var(1, 7), Var(4, 1), F32(5, 0.5f), F32(7, 10), F32(8, 6)}); }

// A repeated field is one tagged record per element, so appending records builds the lists: field
// 1 for data grids, field 2 for extras. With both lists empty, field 11 is still written, with
// length 0.
Bytes GridPart(const std::vector<Bytes>& dataGrids, const std::vector<Bytes>& extras = {}) {
  Bytes part;
  for (const Bytes& d : dataGrids) part = Cat({part, Len(1, d)});
  for (const Bytes& e : extras) part = Cat({part, Len(2, e)});
  return Len(11, part);
}

// Data grids and extras share this entry form, the type number in field 1 and the packed payload
// in field 2.
Bytes Entry(std::int32_t type, const Bytes& payload) { return Cat({Var(1, type), Len(2, payload)}); }
// Field 1 is the address and field 2 the value. An empty value still writes field 2 with length 0,
// which reads as a cell with default data, not as a cell without data.
Bytes Cell(std::int32_t x, std::int32_t y, const Bytes& value) {
  return Cat({Len(1, Cat({Var(1, x), Var(2, y)})), Len(2, value)});
}
Bytes BlockGrid(std::initializer_list<Bytes> cells) {
  Bytes out;
  for (const Bytes& c : cells) out = Cat({out, Len(1, c)});
  return out;
}
// The text lands in field 2 of the element, which the reader gives back as EvilRoom's res.
Bytes Room(const std::string& res) { return Len(2, Bytes(res.begin(), res.end())); }
// The key comes once, then one field 2 per element, so the elements keep the order in which they
// are passed.
Bytes Group(std::int32_t key, std::initializer_list<Bytes> elements) {
  Bytes out = Var(1, key);
  for (const Bytes& e : elements) out = Cat({out, Len(2, e)});
  return out;
}

std::unique_ptr<Grid> Load(const Bytes& file) { return GridHelper::Deserialize<Grid>(file); }

// Gives the exception's text, or "(loaded)" when nothing was thrown. Exceptions not derived from
// std::exception pass through and fail the test.
std::string LoadFailure(const Bytes& file) {
  try {
    Load(file);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(loaded)";
}

TEST(GridFileTest, AGridBuiltInCodeReadsBackEqual) {
  auto grid = gridlib::testing::MakeSampleGrid();
  const Bytes file = gridlib::testing::WriteGridFile(*grid);
  const auto back = Load(file);
  EXPECT_EQ(gridlib::testing::DescribeDifference(*grid, *back), "");
  ASSERT_TRUE(back->IsOk());
  // The packed entries are only a way in: after a load both lists are empty and the grid's content
  // is in the unpacked containers.
  EXPECT_TRUE(back->mSerializerList.empty());
  EXPECT_TRUE(back->mExtraSerializerList.empty());
  // What the reader made of it.
  EXPECT_FALSE(back->IsWalkable({2, 3}, Grid::ANY_CAMP));  // blocked
  EXPECT_TRUE(back->IsWalkable({4, 1}, Grid::ANY_CAMP));
  EXPECT_FALSE(back->IsWalkable({5, 0}, Grid::ANY_CAMP));  // a wall cell
  auto blocks = back->GetDataGrid<gridlib::StaticBlockData>(gridlib::CellDataType::StaticBlock);
  EXPECT_FALSE(blocks->GetData({-1, 0})->IsBlock);  // an empty message reads as the defaults
  EXPECT_EQ(blocks->GetData({4, -2}), nullptr);     // an entry without value: an empty reference
  const auto flows = back->GetDataGrid<gridlib::SquareFlowCell>(gridlib::CellDataType::SquareFlow);
  EXPECT_EQ(flows->GetData({-3, -4})->neighbourCount, 0);
  EXPECT_EQ(back->GetExtraDataList<gridlib::EvilBirth>(gridlib::ExtraDataType::EvilBirth)[0]->agentPosList.size(), 3u);
}

// A round trip in memory would still pass if reader and writer changed in the same way. Comparing
// with stored bytes catches that.
TEST(GridFileTest, AWrittenFileReadsAndWritesToTheSameBytes) {
  const Bytes fixture = gridlib::testing::ReadFixture("sample.grid");
  ASSERT_FALSE(fixture.empty()) << gridlib::testing::FixturePath("sample.grid");
  auto made = gridlib::testing::MakeSampleGrid();
  EXPECT_EQ(gridlib::testing::WriteGridFile(*made), fixture);
  auto grid = Load(fixture);
  EXPECT_EQ(gridlib::testing::WriteGridFile(*grid), fixture);
  // Field 11 comes first in a written file.
  EXPECT_EQ(fixture[0], 0x5a);
}

// Protobuf fields may come in any order. The dimensions are needed only by the refresh, which runs
// after the whole root is read, so a grid part that precedes them must load as well.
TEST(GridFileTest, RootFieldsBeforeOrAfterTheGridPart) {
  const Bytes part = GridPart({Entry(2, BlockGrid({Cell(1, 1, Var(1, 1))}))});
  for (const Bytes& file : {Cat({part, SquareHeader()}), Cat({SquareHeader(), part})}) {
    const auto grid = Load(file);
    EXPECT_EQ(grid->id, 7);
    EXPECT_EQ(grid->MaxPoint(), Point(10, 6));
    EXPECT_TRUE(grid->IsBlock({1, 1}));
  }
}

TEST(GridFileTest, UnknownFieldsAndUnregisteredCellTypesAreSkipped) {
  // Unknown fields are placed at every level: 9 in the cell's value, 7 beside the cells, 5 in the
  // entry, and 40, 12 and 30 in the root. They cover varint, fixed 32-bit and length-delimited
  // values, each of which is skipped differently.
  const Bytes blocks = Cat({BlockGrid({Cell(1, 1, Cat({Var(1, 1), Var(9, 5)}))}), Var(7, 3)});
  const Bytes file =
      Cat({SquareHeader(), Var(40, 1), F32(12, 2),
           GridPart({Entry(7, BlockGrid({Cell(0, 0, {})})), Cat({Entry(2, blocks), Var(5, 9)})}), Len(30, Bytes{1, 2, 3})});
  const auto grid = Load(file);
  // The entry of type 7 is dropped whole, and the one of type 2 after it still loads.
  ASSERT_EQ(grid->mDataGrids.size(), 1u);
  EXPECT_EQ(grid->mDataGrids[0].first, gridlib::CellType(2));
  EXPECT_TRUE(grid->IsBlock({1, 1}));
}

TEST(GridFileTest, ARepeatedCellTypeKeepsTheFirstInFileOrder) {
  const Bytes first = BlockGrid({Cell(1, 1, Var(1, 1))});
  const Bytes second = BlockGrid({Cell(2, 2, Var(1, 1))});
  // The two grids block different cells, so a merge would show at (2, 2) and a replacement at (1,
  // 1).
  const auto grid = Load(Cat({SquareHeader(), GridPart({Entry(2, first), Entry(2, second)})}));
  EXPECT_EQ(grid->mDataGrids.size(), 1u);
  EXPECT_TRUE(grid->IsBlock({1, 1}));
  EXPECT_FALSE(grid->IsBlock({2, 2}));
}

TEST(GridFileTest, ANegativeAddressIsATenByteVarint) {
  const Bytes cell = Cell(-1, 2, {});
  // An int32 is sign-extended to 64 bits before it is written, and 64 bits at 7 per byte take ten
  // bytes: nine of 0xff and a last 0x01. The address is therefore 1 + 10 bytes for x and 2 for y,
  // which is the length 0x0d.
  const Bytes expected = {0x0a, 0x0d, 0x08, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01, 0x10, 0x02};
  // A match at begin() makes this a prefix check. The cell's empty value field follows the
  // expected bytes.
  EXPECT_TRUE(std::search(cell.begin(), cell.end(), expected.begin(), expected.end()) == cell.begin());
  const auto grid = Load(Cat({SquareHeader(), GridPart({Entry(2, BlockGrid({cell}))})}));
  EXPECT_TRUE(grid->GetDataGrid<gridlib::StaticBlockData>(2)->IsInside({-1, 2}));

  // The writer gives the same bytes.
  Grid written;
  written.GetDataGrid<gridlib::StaticBlockData>(2)->SetData({-1, 2}, std::make_shared<gridlib::StaticBlockData>());
  // The flag true packs this grid although nothing marked it as placed by hand; the engine-storage
  // test below passes false.
  gridlib::testing::DataGridsBeforeSerialize(written, true);
  ASSERT_EQ(written.mSerializerList.size(), 1u);
  EXPECT_EQ(written.mSerializerList[0].bytes, BlockGrid({cell}));
}

TEST(GridFileTest, RoomsKeepTheGroupsInFileOrder) {
  // Key 5 stands before key 3 on purpose: a container that sorted its groups by key would give c,
  // a, b.
  const Bytes rooms = Len(12, Cat({Len(1, Group(5, {Room("a"), Room("b")})), Len(1, Group(3, {Room("c")}))}));
  const auto grid = Load(Cat({SquareHeader(), GridPart({}, {Entry(20, rooms)})}));
  const auto list = grid->GetExtraDataList<gridlib::EvilRoom>(gridlib::ExtraDataType::EvilRoom);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->res, "a");
  EXPECT_EQ(list[1]->res, "b");
  EXPECT_EQ(list[2]->res, "c");
}

TEST(GridFileTest, AnEmptyGridPartLoadsAnOpenMap) {
  // A field 11 of length 0 is present and means a grid without data, whereas a root that lacks the
  // field is refused.
  const auto grid = Load(Cat({SquareHeader(), Len(11, {})}));
  EXPECT_TRUE(grid->mDataGrids.empty());
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 6; ++y) ASSERT_TRUE(grid->IsWalkable({x, y}, 1)) << x << ", " << y;
  }
  EXPECT_TRUE(grid->GetExtraDataList<gridlib::SceneObject>(gridlib::ExtraDataType::SceneObj).empty());
  EXPECT_TRUE(grid->GetExtraDataList<gridlib::EvilRoom>(gridlib::ExtraDataType::EvilRoom).empty());
}

TEST(GridFileTest, LostExtraEntriesAreLoggedAndTheLoadGoesOn) {
  const Bytes rooms = Len(12, Len(1, Group(1, {Room("first")})));
  const Bytes others = Len(12, Len(1, Group(1, {Room("second")})));
  // Other tests in the process may have logged such lines, so the check is against the count
  // before this load.
  const std::size_t before = Logs().Count("[GridSerializer] ExtraContainerAfterDeserialize error");
  const auto grid =
      Load(Cat({SquareHeader(), GridPart({}, {Entry(20, rooms), Entry(30, rooms), Entry(20, others), Entry(21, {})})}));
  // The second entry of type 20 is lost whole: its room is not added to the group with the same
  // key in the first.
  const auto list = grid->GetExtraDataList<gridlib::EvilRoom>(20);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->res, "first");
  EXPECT_TRUE(grid->GetExtraDataList<gridlib::EvilBirth>(21).empty());  // no sub-type field: empty
  EXPECT_EQ(Logs().Count("[GridSerializer] ExtraContainerAfterDeserialize error  GridID 7 Type:Grid "), before + 1);
}

TEST(GridFileTest, InitSetsUpOnceAndLogsOnce) {
  std::vector<std::thread> loads;
  // Four threads enter Init together. If an earlier test has loaded a grid, they find the set-up
  // done; the line count below still holds, because the tap has listened since start-up.
  for (int i = 0; i < 4; ++i) loads.emplace_back([] { gridlib::ReflectHelper::Init(); });
  for (auto& t : loads) t.join();
  gridlib::ReflectHelper::Init();
  EXPECT_TRUE(gridlib::ReflectHelper::IsInited());
  EXPECT_EQ(Logs().Count("[ReflectHelper]"), 1u);
  EXPECT_EQ(Logs().Count("[ReflectHelper]  1 4 "), 1u);
  EXPECT_EQ(gridlib::ReflectHelper::GetExtraType(20), std::type_index(typeid(gridlib::EvilRoom)));
  // The two lookups differ on unknown input: an unregistered number gives null, while an
  // unregistered C++ type gives a container of the base element type.
  EXPECT_EQ(gridlib::ReflectHelper::CreateDataGridType(7), nullptr);
  EXPECT_EQ(gridlib::ReflectHelper::CreateDataGridType(typeid(int))->GetDataTypeName(), "ICellData");
  EXPECT_EQ(gridlib::ReflectHelper::CreateExtraDataContainer(typeid(int))->GetElementTypeName(), "IExtraData");
  ASSERT_TRUE(gridlib::ReflectHelper::GetExtraConfig(21));
  EXPECT_TRUE(gridlib::ReflectHelper::GetExtraConfig(21)->isAutoClear);
  EXPECT_FALSE(gridlib::ReflectHelper::GetCellTypeOther(2));
}

TEST(GridFileTest, TheEngineStorageKeepsOnlyHandPlacedGrids) {
  auto grid = gridlib::testing::MakeSampleGrid();
  gridlib::testing::DataGridsBeforeSerialize(*grid, false);
  std::vector<std::int32_t> types;
  for (const auto& s : grid->mSerializerList) types.push_back(s.cellType);
  EXPECT_EQ(types, (std::vector<std::int32_t>{2, 1}));  // the square-flow grid is computed, not stored
  // Unpacks the two stored entries again. The size of 2 shows that the sample's three grids were
  // replaced, not added to, so the square-flow grid is gone.
  grid->OnAfterDeserialize();
  ASSERT_EQ(grid->mDataGrids.size(), 2u);
  EXPECT_TRUE(grid->IsBlock({2, 3}));
  EXPECT_THROW(Grid::ForEach<int>(types, nullptr), std::invalid_argument);
}

TEST(GridFileBadInputTest, EveryTruncationFailsOrLoadsAtAFieldBoundary) {
  const Bytes file = gridlib::testing::ReadFixture("sample.grid");
  ASSERT_GT(file.size(), 40u);
  ASSERT_EQ(file[0], 0x5a);  // field 11 first: a cut inside it breaks the message
  std::size_t at = 1;
  std::size_t length = 0;
  // Reads field 11's length, a varint with the low seven bits first and 0x80 set on all but its
  // last byte. After the loop, at - 1 bytes have been taken, which gives the last byte's shift.
  // For the bytes ac 02: 44 + (2 << 7) = 300 with at = 2, so the field ends at offset 2 + 1 + 300
  // = 303.
  for (int shift = 0; file[at] & 0x80; shift += 7) length |= static_cast<std::size_t>(file[at++] & 0x7f) << shift;
  length |= static_cast<std::size_t>(file[at]) << (7 * (at - 1));
  const std::size_t gridPartEnd = at + 1 + length;
  for (std::size_t n = 0; n < file.size(); ++n) {
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
    const std::string failure = LoadFailure(cut);
    // Up to here each cut must fail. No bytes means no field 11, a cut inside the field runs past
    // the end, and a cut exactly at its end leaves a root without dimensions, so unit is 0. Later
    // cuts may load when they fall between two fields.
    if (n <= gridPartEnd) {
      EXPECT_NE(failure, "(loaded)") << n;
    }
  }
}

TEST(GridFileBadInputTest, MalformedBytes) {
  // A varint has at most ten bytes. Here ten bytes ask for another one, and an eleventh follows.
  Bytes overlong = Tag(1, 0);
  for (int i = 0; i < 10; ++i) overlong.push_back(0xff);
  overlong.push_back(0x01);
  Bytes deep;
  // Opens 100 nested groups of an unknown field (wire type 3) and then closes each one (wire type
  // 4). The bytes are well formed apart from their depth, so only the limit of 64 can refuse them.
  for (int i = 0; i < 100; ++i) deep = Cat({deep, Tag(50, 3)});
  for (int i = 0; i < 100; ++i) deep = Cat({deep, Tag(50, 4)});
  Bytes longLength = Tag(11, 2);
  PutVarint(longLength, 1000);
  struct Case {
    const char* what;
    Bytes file;
    const char* expected;
  };
  // The expected texts are fragments. For the two payload cases they are the cell's class name,
  // since an error inside a payload has to say which data grid it came from.
  const Case cases[] = {
      {"overlong varint", Cat({overlong, GridPart({})}), "varint"},
      {"length past the end", Cat({SquareHeader(), longLength, Bytes{0, 0}}), "past the end"},
      {"deep nesting", Cat({SquareHeader(), GridPart({}), deep}), "too deep"},
      {"overlong varint in a payload", Cat({SquareHeader(), GridPart({Entry(2, Cat({Tag(1, 2), overlong}))})}),
       "data grid of StaticBlockData"},
      {"truncated payload", Cat({SquareHeader(), GridPart({Entry(3, Bytes{0x0a, 0x05, 0x0a})})}), "SquareFlowCell"},
  };
  for (const Case& c : cases) {
    const std::string failure = LoadFailure(c.file);
    EXPECT_NE(failure.find(c.expected), std::string::npos) << c.what << ": " << failure;
  }
}

TEST(GridFileBadInputTest, FilesThatDescribeNoUsableGrid) {
  // The second (1, 1) has other data than the first, so it is the repeated address alone that is
  // refused.
  const Bytes dupCells = BlockGrid({Cell(1, 1, Var(1, 1)), Cell(1, 1, {})});
  const Bytes dupGroups = Len(12, Cat({Len(1, Group(4, {Room("a")})), Len(1, Group(4, {Room("b")}))}));
  // EvilRoom's elements travel in sub-type field 12, so field 11 inside an entry of type 20
  // belongs to another class.
  const Bytes wrongSubType = Len(11, Len(1, Group(1, {Room("a")})));
  struct Case {
    const char* what;
    Bytes file;
    const char* message;
  };
  // Messages are compared in full. Leaving out field 5 gives unit 0, the default. A cell is twice
  // the unit wide, so in the last case 1000 / 2e-7 is about 5e9 cells, above the 4.29e9 that 32
  // bits can count.
  const Case cases[] = {
      {"no field 11", SquareHeader(), "[GridSerializer] grid file id:7 describes no Grid (field 11 is missing)"},
      {"a duplicate cell", Cat({SquareHeader(), GridPart({Entry(2, dupCells)})}),
       "[GridSerializer] data grid of StaticBlockData: cell (1, 1) twice"},
      {"a duplicate group key", Cat({SquareHeader(), GridPart({}, {Entry(20, dupGroups)})}),
       "[GridSerializer] container of EvilRoom: group 4 twice"},
      {"a cell type 0 entry", Cat({SquareHeader(), GridPart({Entry(0, {})})}),
       "[GridSerializer] a data grid of EmptyData has no message form"},
      {"a sub-type of another class", Cat({SquareHeader(), GridPart({}, {Entry(20, wrongSubType)})}),
       "[GridSerializer] container of EvilRoom carries sub-type field 11 of another element class"},
      {"a hex grid", Cat({Var(1, 7), Var(4, 0), F32(5, 0.5f), F32(7, 10), F32(8, 6), Len(11, {})}),
       "[GridBase] id:7 grid type Hex has no addressing scheme"},
      {"a rhombus grid", Cat({Var(1, 7), Var(4, 2), F32(5, 0.5f), F32(7, 10), F32(8, 6), Len(11, {})}),
       "[GridBase] id:7 grid type Rhombus has no addressing scheme"},
      {"unit 0", Cat({Var(1, 7), Var(4, 1), F32(7, 10), F32(8, 6), Len(11, {})}), "[GridBase] id:7 unit 0 is not above 0"},
      {"a negative size", Cat({Var(1, 7), Var(4, 1), F32(5, 0.5f), F32(7, -10), F32(8, 6), Len(11, {})}),
       "[GridBase] id:7 plane size -10 is not a finite size of 0 or more"},
      {"too many cells", Cat({Var(1, 7), Var(4, 1), F32(5, 1e-7f), F32(7, 1e3f), F32(8, 6), Len(11, {})}),
       "[GridBase] id:7 plane size 1000 holds more cells than 32 bits count"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadFailure(c.file), c.message) << c.what;
}

// Writes the fixture files from the code-built sample (run by hand after a format change:
// gridlib_tests --gtest_also_run_disabled_tests --gtest_filter=*WriteFixtures).
TEST(GridFileTest, DISABLED_WriteFixtures) {
  auto grid = gridlib::testing::MakeSampleGrid();
  const Bytes file = gridlib::testing::WriteGridFile(*grid);
  // Binary mode matters: 0x0a is a common tag byte here, and text mode on Windows would write it
  // as two bytes.
  std::ofstream(gridlib::testing::FixturePath("sample.grid"), std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // One blocked cell at (1, 1) on the 10 × 6 map, with field 11 first as in the sample file.
  const Bytes small = Cat({Len(11, Cat({Len(1, Entry(2, BlockGrid({Cell(1, 1, Var(1, 1))})))})), SquareHeader()});
  std::ofstream(gridlib::testing::FixturePath("small.grid"), std::ios::binary)
      .write(reinterpret_cast<const char*>(small.data()), static_cast<std::streamsize>(small.size()));
}

}  // namespace

/*
 * Turns an in-memory Grid into grid file bytes, builds a sample grid to feed that writer, and
 * finds the first difference between two grids. WriteGridFile has DataGridsBeforeSerialize encode
 * the data grids into mSerializerList, copies those payloads and the extra containers' payloads
 * into one message, and encodes the plain fields as a second message behind it. Fields at their
 * default are left out, so a reader must start from the same defaults. DescribeDifference walks
 * both grids in stored order and compares floats by bit pattern, so a round trip must keep order
 * as well as values.
 */
#include "gridlib/testing/GridFileWriter.h"

#include <bit>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "gridlib/GridFile.h"
#include "gridlib/wire/grid_file.pb.h"
#include "net/messages/Codec.h"

namespace gridlib::testing {

namespace {

// Streams print six significant digits by default, so two vectors that differ in their last bits
// can show the same text in a difference message.
std::string Text(platform::Vector3 v) {
  std::ostringstream s;
  s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return s.str();
}

// Compares bit patterns instead of using ==: 0 and -0 count as different, and a NaN equals a NaN
// of the same bits.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool Same(platform::Vector2 a, platform::Vector2 b) { return Same(a.x, b.x) && Same(a.y, b.y); }
bool Same(platform::Vector3 a, platform::Vector3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }

// Gives an empty string for equal cells, else the first difference. A class outside the three
// handled here falls through to the end and counts as equal once the classes match.
std::string CellDifference(const ICellData* a, const ICellData* b) {
  // Past the first test at least one pointer is null, so a == b holds just when both are: two
  // empty references match, while an empty reference and a default cell do not.
  if (!a || !b) return (a == b) ? "" : "one cell holds no data";
  // Must come before the branches below: equal dynamic classes are what make their static_cast of
  // b valid after only a has been probed.
  if (typeid(*a) != typeid(*b)) return "cell classes differ";
  if (const auto* x = dynamic_cast<const StaticBlockData*>(a)) {
    return x->IsBlock == static_cast<const StaticBlockData*>(b)->IsBlock ? "" : "IsBlock differs";
  }
  if (const auto* x = dynamic_cast<const SquareFlowCell*>(a)) {
    const auto* y = static_cast<const SquareFlowCell*>(b);
    if (!Same(x->dir, y->dir)) return "dir " + Text(x->dir) + " != " + Text(y->dir);
    if (!Same(x->rawDir, y->rawDir)) return "rawDir " + Text(x->rawDir) + " != " + Text(y->rawDir);
    return x->neighbourCount == y->neighbourCount ? "" : "neighbourCount differs";
  }
  if (const auto* x = dynamic_cast<const TemplateGrid*>(a)) {
    const auto* y = static_cast<const TemplateGrid*>(b);
    return x->Id == y->Id && x->Name == y->Name ? "" : "template cell differs";
  }
  return "";
}

std::string ElementDifference(const SceneObject& a, const SceneObject& b) {
  return a.res == b.res && Same(a.position, b.position) ? "" : "scene object " + a.res + " differs";
}
std::string ElementDifference(const EvilRoom& a, const EvilRoom& b) {
  return a.res == b.res && Same(a.position, b.position) && a.CampID == b.CampID && Same(a.bedPos, b.bedPos) &&
                 Same(a.doorPos, b.doorPos) && a.doorRes == b.doorRes
             ? ""
             : "room " + a.res + " differs";
}
std::string ElementDifference(const EvilBirth& a, const EvilBirth& b) {
  if (!Same(a.bossPos, b.bossPos) || a.agentPosList.size() != b.agentPosList.size()) return "birth differs";
  for (std::size_t i = 0; i < a.agentPosList.size(); ++i) {
    if (!Same(a.agentPosList[i], b.agentPosList[i])) return "birth agent " + std::to_string(i) + " differs";
  }
  return "";
}

template <class T>
std::string ContainerDifference(const IExtraDataContainer& a, const IExtraDataContainer& b) {
  // Handles one element class per call. When a holds another class the answer is empty, so the
  // caller can try the element classes one after another and get a result from the one that fits.
  const auto* x = dynamic_cast<const ExtraDataContainer<T>*>(&a);
  const auto* y = dynamic_cast<const ExtraDataContainer<T>*>(&b);
  if (!x) return "";
  if (!y) return "container classes differ";
  if (x->Groups().size() != y->Groups().size()) return "group counts differ";
  // Groups and elements are matched by position, not looked up by key, so the same groups in
  // another order are reported as a key difference.
  for (std::size_t g = 0; g < x->Groups().size(); ++g) {
    const auto& [keyA, listA] = x->Groups()[g];
    const auto& [keyB, listB] = y->Groups()[g];
    if (keyA != keyB) return "group " + std::to_string(g) + " keys " + std::to_string(keyA) + " != " + std::to_string(keyB);
    if (listA.size() != listB.size()) return "group " + std::to_string(keyA) + " sizes differ";
    for (std::size_t i = 0; i < listA.size(); ++i) {
      if (auto d = ElementDifference(*listA[i], *listB[i]); !d.empty()) return d;
    }
  }
  return "";
}

std::string Describe(Point p) { return p.ToString(); }

// --- the data grids' and the extra containers' writers: the client reads them only ----
// Components and scalars equal to their default are left out; every vector is written.

template <class Wire>
void PutXY(Wire& w, float x, float y) {
  // A zero component is simply not set, so (3, 0) carries x alone. Negative zero compares equal to
  // 0 and is left out too, while a NaN compares unequal and is written.
  if (x != 0) w.Setx(x);
  if (y != 0) w.Sety(y);
}
wire::Vector2 Vec(platform::Vector2 v) {
  wire::Vector2 w;
  PutXY(w, v.x, v.y);
  return w;
}
wire::Vector3 Vec(platform::Vector3 v) {
  wire::Vector3 w;
  PutXY(w, v.x, v.y);
  if (v.z != 0) w.Setz(v.z);
  return w;
}

wire::Point Vec(Point p) {
  wire::Point w;
  if (p.X != 0) w.SetX(p.X);
  if (p.Y != 0) w.SetY(p.Y);
  return w;
}

wire::StaticBlockData CellToWire(const StaticBlockData& d) {
  wire::StaticBlockData w;
  if (d.IsBlock) w.SetIsBlock(true);
  return w;
}
wire::SquareFlowCell CellToWire(const SquareFlowCell& d) {
  wire::SquareFlowCell w;
  // The vector is assigned even when its components are all zero, so it is present but empty; the
  // count beside it is dropped when zero.
  w.dir = Vec(d.dir);
  if (d.neighbourCount != 0) w.SetneighbourCount(d.neighbourCount);
  w.rawDir = Vec(d.rawDir);
  return w;
}
wire::TemplateGrid CellToWire(const TemplateGrid& d) {
  wire::TemplateGrid w;
  if (d.Id != 0) w.SetId(d.Id);
  if (!d.Name.empty()) w.SetName(d.Name);
  return w;
}

template <class Cell, class WireGrid>
bool EncodeCells(IDataGrid& grid, std::vector<std::uint8_t>& out) {
  // The cast doubles as the type test. On a mismatch the function returns false with out
  // untouched, which lets EncodeDataGridPayload try the next cell class.
  auto* source = dynamic_cast<DynamicDataGrid<Cell>*>(&grid);
  if (!source) return false;
  WireGrid msg;
  msg.mData.reserve(source->Entries().size());
  for (const auto& [p, value] : source->Entries()) {
    auto& entry = msg.mData.emplace_back();
    entry.key = Vec(p);
    // A null cell leaves the value unset, while a default cell sets an empty message. That keeps
    // the two apart on the wire, and the key alone still records the address of an empty
    // reference.
    if (value) entry.value = CellToWire(*value);
  }
  out = pbproto::Encode(msg);
  return true;
}

wire::SceneObject ElementToWire(const SceneObject& e) {
  wire::SceneObject w;
  if (!e.res.empty()) w.Setres(e.res);
  w.position = Vec(e.position);
  return w;
}
wire::EvilRoom ElementToWire(const EvilRoom& e) {
  wire::EvilRoom w;
  if (!e.res.empty()) w.Setres(e.res);
  w.position = Vec(e.position);
  if (e.CampID != 0) w.SetCampID(e.CampID);
  w.bedPos = Vec(e.bedPos);
  w.doorPos = Vec(e.doorPos);
  if (!e.doorRes.empty()) w.SetdoorRes(e.doorRes);
  return w;
}
wire::EvilBirth ElementToWire(const EvilBirth& e) {
  wire::EvilBirth w;
  w.bossPos = Vec(e.bossPos);
  for (const platform::Vector3& v : e.agentPosList) w.agentPosList.push_back(Vec(v));
  return w;
}

template <class T, class WireContainer>
void PackGroups(const ExtraDataContainer<T>& container, WireContainer& w) {
  for (const auto& [key, list] : container.Groups()) {
    auto& group = w.dict.emplace_back();
    if (key != 0) group.Setkey(key);
    for (const auto& element : list) {
      // A null element becomes a default message, so the elements after it keep their positions.
      // The expression inside decltype is not evaluated, so naming *element there does not
      // dereference the null pointer.
      group.value.push_back(element ? ElementToWire(*element) : decltype(ElementToWire(*element)){});
    }
  }
}

}  // namespace

// Tries the stored cell classes in turn; the first one whose cast succeeds fills out.
std::vector<std::uint8_t> EncodeDataGridPayload(IDataGrid& grid) {
  std::vector<std::uint8_t> out;
  if (EncodeCells<StaticBlockData, wire::StaticBlockGrid>(grid, out)) return out;
  if (EncodeCells<SquareFlowCell, wire::SquareFlowGrid>(grid, out)) return out;
  if (EncodeCells<TemplateGrid, wire::TemplateGridGrid>(grid, out)) return out;
  throw GridFileError("[GridSerializer] a data grid of " + std::string(grid.GetDataTypeName()) + " has no message form");
}

// Changes the grid it is given: besides filling mSerializerList it removes the type 0 entry from
// mDataGrids for good. If a grid cannot be encoded, the exception leaves the list holding the
// entries made before it.
void DataGridsBeforeSerialize(Grid& grid, bool isPb) {
  // Starting from an empty list keeps a second call from appending the same grids again.
  grid.mSerializerList.clear();
  std::erase_if(grid.mDataGrids, [](const auto& entry) { return entry.first == CellType(0); });
  for (const auto& [type, data] : grid.mDataGrids) {
    // With isPb true the condition stops at its first half, so hand-placed and other grids are
    // packed alike.
    if (!isPb && !IsManual(*data)) continue;
    grid.mSerializerList.emplace_back(type.mType, EncodeDataGridPayload(*data));
  }
}

std::vector<std::uint8_t> EncodeExtraPayload(const IExtraDataContainer& container) {
  wire::IExtraDataContainer msg;
  if (const auto* c = dynamic_cast<const ExtraDataContainer<SceneObject>*>(&container)) {
    // emplace makes the sub-message present even when the container has no groups, so the chosen
    // field still tells the element class.
    PackGroups(*c, msg.sceneObjects.emplace());
  } else if (const auto* r = dynamic_cast<const ExtraDataContainer<EvilRoom>*>(&container)) {
    PackGroups(*r, msg.evilRooms.emplace());
  } else if (const auto* b = dynamic_cast<const ExtraDataContainer<EvilBirth>*>(&container)) {
    PackGroups(*b, msg.evilBirths.emplace());
  } else {
    throw GridFileError("[GridSerializer] a container of " + std::string(container.GetElementTypeName()) +
                        " has no message form");
  }
  return pbproto::Encode(msg);
}

// Has side effects on the grid: it loses its type 0 data grid, and whatever mSerializerList held
// before is discarded.
std::vector<std::uint8_t> WriteGridFile(Grid& grid) {
  DataGridsBeforeSerialize(grid, true);
  // The fields are split over two messages to control their order in the file. Encoding head and
  // then rest puts the nested grid first, and a protocol-buffers reader merges the two runs of
  // fields into one root.
  wire::GridBase head;
  wire::Grid& part = head.grid.emplace();
  for (const DataGridSerializer& s : grid.mSerializerList) {
    auto& entry = part.mSerializerList.emplace_back();
    if (s.cellType != 0) entry.SetcellType(s.cellType);
    if (!s.bytes.empty()) entry.Setbytes(std::string(s.bytes.begin(), s.bytes.end()));
  }
  // The containers are encoded directly from extraDict in its order, so each entry must point to a
  // container.
  for (const auto& [type, container] : grid.extraDict) {
    auto& entry = part.mExtraSerializerList.emplace_back();
    if (type != 0) entry.SetcellType(type);
    const std::vector<std::uint8_t> bytes = EncodeExtraPayload(*container);
    if (!bytes.empty()) entry.Setbytes(std::string(bytes.begin(), bytes.end()));
  }
  // The payloads have been copied into the message by now, so the grid need not keep a second copy
  // of its cells.
  grid.mSerializerList.clear();

  wire::GridBase rest;
  if (grid.id != 0) rest.Setid(grid.id);
  if (!grid.gridName.empty()) rest.SetgridName(grid.gridName);
  if (!grid.flag.empty()) rest.Setflag(grid.flag);
  // The enum defaults are Hex, BottomLeftCell and Horizontal. The sample grid, which is Square,
  // BottomLeftCell and Vertical, therefore writes its grid type and alignment but no center type.
  if (grid.gridType != GridType::Hex) rest.SetgridType(static_cast<std::int32_t>(grid.gridType));
  if (grid.unit != 0) rest.Setunit(grid.unit);
  if (grid.unit2 != 0) rest.Setunit2(grid.unit2);
  if (grid.planeSizeX != 0) rest.SetplaneSizeX(grid.planeSizeX);
  if (grid.planeSizeY != 0) rest.SetplaneSizeY(grid.planeSizeY);
  if (grid.centerType != MapCenterType::BottomLeftCell) rest.SetcenterType(static_cast<std::int32_t>(grid.centerType));
  if (grid.alignment != CellAllignment::Horizontal) rest.Setalignment(static_cast<std::int32_t>(grid.alignment));

  std::vector<std::uint8_t> file = pbproto::Encode(head);
  pbproto::Encode(rest, file);
  return file;
}

// Mixes set values with defaults so that a round trip covers both the written and the left-out
// form of a field. Tests that rely on particular cells or keys depend on the values here.
std::unique_ptr<Grid> MakeSampleGrid() {
  auto grid = std::make_unique<Grid>();
  grid->id = 7;
  grid->gridName = "sample";
  grid->flag = "test";
  grid->gridType = GridType::Square;
  grid->unit = 0.5f;
  grid->planeSizeX = 10;
  grid->planeSizeY = 6;
  grid->centerType = MapCenterType::BottomLeftCell;
  grid->alignment = CellAllignment::Vertical;

  auto& blocks = *grid->GetDataGrid<StaticBlockData>(CellDataType::StaticBlock);
  auto block = std::make_shared<StaticBlockData>();
  block->IsBlock = true;
  blocks.SetData({2, 3}, block);
  blocks.SetData({-1, 0}, std::make_shared<StaticBlockData>());  // a default value
  blocks.SetData({4, -2}, nullptr);                              // an empty reference

  auto& flows = *grid->GetDataGrid<SquareFlowCell>(CellDataType::SquareFlow);
  auto wall = std::make_shared<SquareFlowCell>();
  wall->dir = {1, 0, 0};
  wall->rawDir = {0, 1, 0};
  wall->neighbourCount = 2;
  flows.SetData({5, 0}, wall);
  // dir and neighbourCount stay at their defaults, while rawDir takes a fraction that must come
  // back with the same bits.
  auto corner = std::make_shared<SquareFlowCell>();
  corner->rawDir = {-0.70710677f, -0.70710677f, 0};
  flows.SetData({-3, -4}, corner);

  auto& templates = *grid->GetDataGrid<TemplateGrid>(CellDataType::TemplateGrid);
  auto t = std::make_shared<TemplateGrid>();
  // A negative Id checks that the sign survives encoding.
  t->Id = -5;
  t->Name = "hall";
  templates.SetData({0, 0}, t);

  auto objects = grid->GetExtraDataContainer<SceneObject>(ExtraDataType::SceneObj);
  auto tree = std::make_shared<SceneObject>();
  tree->res = "tree_01";
  tree->position = {1.5f, -2.25f, 3};
  objects->Group(4).push_back(tree);
  // A default element after a filled one: it has no res, yet it must still count as the second
  // element of its group.
  objects->Group(4).push_back(std::make_shared<SceneObject>());

  auto rooms = grid->GetExtraDataContainer<EvilRoom>(ExtraDataType::EvilRoom);
  // The keys run downwards. Room 5 gets CampID 1, which is written, and room 3 gets CampID 0,
  // which is left out.
  for (const int key : {5, 3}) {
    auto room = std::make_shared<EvilRoom>();
    room->res = "room_" + std::to_string(key);
    room->position = {static_cast<float>(key), 1};
    room->CampID = key == 5 ? 1 : 0;
    room->bedPos = {2, 2};
    room->doorPos = {-1, 0.5f};
    room->doorRes = "door";
    rooms->Group(key).push_back(room);
  }

  auto births = grid->GetExtraDataContainer<EvilBirth>(ExtraDataType::EvilBirth);
  auto birth = std::make_shared<EvilBirth>();
  birth->bossPos = {9, 5, 0};
  // The middle position is a zero vector. ElementToWire still pushes an entry for it, so the list
  // keeps three positions and the third does not move up.
  birth->agentPosList = {{1, 1, 0}, {0, 0, 0}, {-2, 3, 1}};
  // Key 0 is not set on the wire, so this group relies on the reader taking a missing key as 0.
  births->Group(0).push_back(birth);
  return grid;
}

// Stops at the first difference, in the order stored fields, data grids, extra containers. The
// text names the place, such as a cell's address or a container's type.
std::string DescribeDifference(Grid& a, Grid& b) {
  if (a.id != b.id || a.gridName != b.gridName || a.flag != b.flag || a.gridType != b.gridType || !Same(a.unit, b.unit) ||
      !Same(a.unit2, b.unit2) || !Same(a.planeSizeX, b.planeSizeX) || !Same(a.planeSizeY, b.planeSizeY) ||
      a.centerType != b.centerType || a.alignment != b.alignment) {
    return "stored fields differ";
  }
  // A type 0 grid counts here like any other, so a grid that has one differs from a copy that
  // lacks it.
  if (a.mDataGrids.size() != b.mDataGrids.size()) return "data grid counts differ";
  for (std::size_t i = 0; i < a.mDataGrids.size(); ++i) {
    const auto& [typeA, gridA] = a.mDataGrids[i];
    const auto& [typeB, gridB] = b.mDataGrids[i];
    if (typeA != typeB) return "data grid " + std::to_string(i) + ": " + typeA.ToString() + " != " + typeB.ToString();
    if (gridA->GetDataType() != gridB->GetDataType()) return "data grid " + typeA.ToString() + " classes differ";
    PointEnumerator ea = gridA->GetAllEnumerator();
    PointEnumerator eb = gridB->GetAllEnumerator();
    for (;;) {
      // Both enumerators advance before either result is looked at, so they stay in step and a
      // grid that runs out first is noticed at once.
      const bool moreA = ea.MoveNext();
      const bool moreB = eb.MoveNext();
      if (moreA != moreB) return "data grid " + typeA.ToString() + " cell counts differ";
      if (!moreA) break;
      if (ea.Current() != eb.Current()) return "cells " + Describe(ea.Current()) + " != " + Describe(eb.Current());
      const auto da = gridA->GetDataObj(ea.Current());
      const auto db = gridB->GetDataObj(eb.Current());
      if (auto d = CellDifference(da.get(), db.get()); !d.empty()) return Describe(ea.Current()) + ": " + d;
    }
  }
  if (a.extraDict.size() != b.extraDict.size()) return "extra container counts differ";
  for (std::size_t i = 0; i < a.extraDict.size(); ++i) {
    const auto& [typeA, ca] = a.extraDict[i];
    const auto& [typeB, cb] = b.extraDict[i];
    if (typeA != typeB) return "extra " + std::to_string(i) + ": types differ";
    // Runs the comparison for each of the three element classes; those that do not fit the first
    // container answer with an empty string.
    for (const std::string& d : {ContainerDifference<SceneObject>(*ca, *cb), ContainerDifference<EvilRoom>(*ca, *cb),
                                 ContainerDifference<EvilBirth>(*ca, *cb)}) {
      if (!d.empty()) return "extra " + std::to_string(typeA) + ": " + d;
    }
  }
  return "";
}

std::string FixturePath(const std::string& name) {
  // Without the variable the path is relative: the name "a.bin" gives "./testdata/gridlib/a.bin".
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  return std::string(root ? root : ".") + "/testdata/gridlib/" + name;
}

std::vector<std::uint8_t> ReadFixture(const std::string& name) {
  // Binary mode keeps the bytes free of newline translation. A file that cannot be opened gives an
  // empty vector and no error, so a test should check that the result is not empty.
  std::ifstream in(FixturePath(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace gridlib::testing

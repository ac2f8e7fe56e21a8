/*
 * Loads a grid in two stages. ReadGridFile decodes the outer message and copies the dimensions and
 * the still packed payloads into the Grid; the after-read hook then makes a data grid or extra
 * container for each payload by its type number and decodes the bytes into it. The two serializer
 * lists carry the payloads between the stages, so the hook has to run after ReadGridFile.
 * Malformed bytes and repeated cells or groups throw GridFileError, while type numbers unknown to
 * the registry are skipped.
 */
#include "gridlib/GridFile.h"

#include <string>

#include "gridlib/wire/grid_file.pb.h"
#include "net/messages/Codec.h"
#include "platform/engine/Debug.h"

namespace gridlib {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Turns a failed decode into an exception naming the part being read, so callers go on only with a
// message that decoded.
template <class Message>
void DecodeOrFail(std::span<const std::uint8_t> bytes, Message& msg, const std::string& what) {
  if (const pbproto::DecodeResult r = pbproto::Decode(bytes, msg); !r) {
    throw GridFileError("[GridSerializer] " + what + ": " + r.Describe());
  }
}

// --- values --------------------------------------------------------------------
// An absent field reads as its default.

Point FromWire(const pbproto::Ref<wire::Point>& p) { return p ? Point(p->X(), p->Y()) : Point(); }
platform::Vector2 FromWire(const pbproto::Ref<wire::Vector2>& v) {
  return v ? platform::Vector2(v->x(), v->y()) : platform::Vector2();
}
platform::Vector3 FromWire(const pbproto::Ref<wire::Vector3>& v) {
  return v ? platform::Vector3(v->x(), v->y(), v->z()) : platform::Vector3();
}
// For elements of a repeated field, which are plain values and cannot be absent, unlike the Ref
// overload above.
platform::Vector3 FromWire(const wire::Vector3& v) { return {v.x(), v.y(), v.z()}; }

// --- cell data -----------------------------------------------------------------

std::shared_ptr<StaticBlockData> FromWire(const wire::StaticBlockData& w) {
  auto d = std::make_shared<StaticBlockData>();
  d->IsBlock = w.IsBlock();
  return d;
}
std::shared_ptr<SquareFlowCell> FromWire(const wire::SquareFlowCell& w) {
  auto d = std::make_shared<SquareFlowCell>();
  d->dir = FromWire(w.dir);
  d->neighbourCount = w.neighbourCount();
  d->rawDir = FromWire(w.rawDir);
  return d;
}
std::shared_ptr<TemplateGrid> FromWire(const wire::TemplateGrid& w) {
  auto d = std::make_shared<TemplateGrid>();
  d->Id = w.Id();
  d->Name = w.Name();
  return d;
}

// Returns false, with the bytes untouched, when the grid stores another cell class, so the caller
// can try the next one. Once the class matches, bad bytes throw instead. The FromWire for a cell
// class has to be declared above this template to be found by it.
template <class Cell, class WireGrid>
bool DecodeCells(std::span<const std::uint8_t> bytes, IDataGrid& grid) {
  auto* target = dynamic_cast<DynamicDataGrid<Cell>*>(&grid);
  if (!target) return false;
  WireGrid msg;
  DecodeOrFail(bytes, msg, "data grid of " + std::string(Cell::ClassName));
  for (const auto& entry : msg.mData) {
    const Point p = FromWire(entry.key);
    // Tests whether the cell was already set by an earlier entry; a repeat fails instead of
    // overwriting it. An absent key reads as Point(), so two entries without a key count as the
    // same cell.
    if (target->IsInside(p)) {
      throw GridFileError("[GridSerializer] data grid of " + std::string(Cell::ClassName) + ": cell " + p.ToString() + " twice");
    }
    // An entry without a value sets the cell to null, which is why Grid::IsBlock tests the pointer
    // before reading it.
    target->SetData(p, entry.value ? FromWire(*entry.value) : nullptr);
  }
  return true;
}

// --- extra elements ------------------------------------------------------------

std::shared_ptr<SceneObject> FromWire(const wire::SceneObject& w) {
  auto e = std::make_shared<SceneObject>();
  e->res = w.res();
  e->position = FromWire(w.position);
  return e;
}
std::shared_ptr<EvilRoom> FromWire(const wire::EvilRoom& w) {
  auto e = std::make_shared<EvilRoom>();
  e->res = w.res();
  e->position = FromWire(w.position);
  e->CampID = w.CampID();
  e->bedPos = FromWire(w.bedPos);
  e->doorPos = FromWire(w.doorPos);
  e->doorRes = w.doorRes();
  return e;
}
std::shared_ptr<EvilBirth> FromWire(const wire::EvilBirth& w) {
  auto e = std::make_shared<EvilBirth>();
  e->bossPos = FromWire(w.bossPos);
  for (const wire::Vector3& v : w.agentPosList) e->agentPosList.push_back(FromWire(v));
  return e;
}

// Appends each group's elements in file order. Group keys must be unique within a container: keys
// 1, 2, 1 fail at the third group. A new element class needs its FromWire above this template.
template <class T, class WireContainer>
void FillGroups(const WireContainer& w, ExtraDataContainer<T>& container) {
  for (const auto& group : w.dict) {
    const std::int32_t key = group.key();
    // Must come before Group(key), which hands out the list to fill.
    if (container.HasGroup(key)) {
      throw GridFileError("[GridSerializer] container of " + std::string(T::ClassName) + ": group " + std::to_string(key) +
                          " twice");
    }
    auto& list = container.Group(key);
    for (const auto& element : group.value) list.push_back(FromWire(element));
  }
}

}  // namespace

void ReadGridFile(std::span<const std::uint8_t> bytes, Grid& grid) {
  wire::GridBase root;
  DecodeOrFail(bytes, root, "grid file");
  // Both failures come before the first assignment, so they leave the grid as it was.
  if (!root.grid) {
    throw GridFileError("[GridSerializer] grid file id:" + std::to_string(root.id()) +
                        " describes no Grid (field 11 is missing)");
  }
  grid.id = root.id();
  grid.gridName = root.gridName();
  grid.flag = root.flag();
  // The number is not checked here; RefreshAll refuses whatever is not Square.
  grid.gridType = static_cast<GridType>(root.gridType());
  grid.unit = root.unit();
  grid.unit2 = root.unit2();
  grid.planeSizeX = root.planeSizeX();
  grid.planeSizeY = root.planeSizeY();
  // An unlisted number ends in the default branch of RefreshMapCenter, which puts the map's centre
  // at the anchor.
  grid.centerType = static_cast<MapCenterType>(root.centerType());
  grid.alignment = static_cast<CellAllignment>(root.alignment());
  for (const wire::DataGridSerializer& s : root.grid->mSerializerList) {
    // Copies the bytes, because root ends with this function and the hook unpacks them later.
    // Entries are appended, so a grid that still holds packed payloads would keep those as well.
    grid.mSerializerList.emplace_back(s.cellType(), Bytes(s.bytes().begin(), s.bytes().end()));
  }
  for (const wire::DataGridSerializer& s : root.grid->mExtraSerializerList) {
    grid.mExtraSerializerList.emplace_back(s.cellType(), Bytes(s.bytes().begin(), s.bytes().end()));
  }
}

// Tries the cell classes in turn until one matches the grid's storage. A new cell class needs a
// line here as well as its registration, or its payload ends in the exception.
void DecodeDataGridPayload(std::span<const std::uint8_t> bytes, IDataGrid& grid) {
  if (DecodeCells<StaticBlockData, wire::StaticBlockGrid>(bytes, grid)) return;
  if (DecodeCells<SquareFlowCell, wire::SquareFlowGrid>(bytes, grid)) return;
  if (DecodeCells<TemplateGrid, wire::TemplateGridGrid>(bytes, grid)) return;
  throw GridFileError("[GridSerializer] a data grid of " + std::string(grid.GetDataTypeName()) + " has no message form");
}

void DecodeExtraPayload(std::span<const std::uint8_t> bytes, IExtraDataContainer& container) {
  wire::IExtraDataContainer msg;
  DecodeOrFail(bytes, msg, "container of " + std::string(container.GetElementTypeName()));
  // Pairs each sub-message with its field number, the key by which the registry names its element
  // class.
  const std::pair<std::int32_t, bool> present[] = {
      {11, msg.sceneObjects.has_value()}, {12, msg.evilRooms.has_value()}, {13, msg.evilBirths.has_value()}};
  for (const auto& [field, has] : present) {
    if (!has) continue;
    const auto subType = ReflectHelper::GetExtraSubType(field);
    // A field that is present must map to the container's own element class. A container of
    // SceneObject carrying evilRooms (field 12) fails here instead of quietly staying empty.
    if (!subType || *subType != container.GetElementType()) {
      throw GridFileError("[GridSerializer] container of " + std::string(container.GetElementTypeName()) +
                          " carries sub-type field " + std::to_string(field) + " of another element class");
    }
  }
  // A payload with none of the three fields passes the loop and leaves the container without
  // groups.
  if (auto* c = dynamic_cast<ExtraDataContainer<SceneObject>*>(&container); c && msg.sceneObjects) {
    FillGroups(*msg.sceneObjects, *c);
  } else if (auto* r = dynamic_cast<ExtraDataContainer<EvilRoom>*>(&container); r && msg.evilRooms) {
    FillGroups(*msg.evilRooms, *r);
  } else if (auto* b = dynamic_cast<ExtraDataContainer<EvilBirth>*>(&container); b && msg.evilBirths) {
    FillGroups(*msg.evilBirths, *b);
  }
}

// --- the grid's after-read hook ------------------------------------------------

void Grid::OnPBAfterDeserialize() {
  // The data grids come first, and a payload that throws there leaves the extra containers unread.
  OnCommonAfterDeserialize(true);
  ExtraContainerAfterDeserialize();
}

void Grid::OnCommonAfterDeserialize(bool isPb) { DataGridsAfterDeserialize(isPb); }

bool IsManual(IDataGrid& grid) {
  // Judges the class by its default data, before any payload is decoded; a class without default
  // data counts as not manual.
  const std::shared_ptr<ICellData> data = grid.GetDefaultData();
  return data && data->BakeType() == CellBakeType::MANUAL;
}

// Entries are unpacked in file order on the loading thread, so the first grid
// of a repeated cell type is the one kept.
void Grid::DataGridsAfterDeserialize(bool isPb) {
  mDataGrids.clear();
  // Cached schemes and cursors still refer to the grids just removed, so they must go too.
  InterfaceReset();
  ForEach<DataGridSerializer>(mSerializerList, [&](DataGridSerializer& entry) {
    std::unique_ptr<IDataGrid> grid = ReflectHelper::CreateDataGridType(entry.cellType);
    // An unregistered cell type is passed over here, whereas GetDataGrid throws for one.
    if (!grid) return;
    if (!isPb && !IsManual(*grid)) return;
    // Decoding comes before the duplicate test, so a malformed payload fails the load even when
    // its grid would be dropped as a repeat.
    DecodeDataGridPayload(entry.bytes, *grid);
    if (!FindDataGrid(entry.cellType)) mDataGrids.emplace_back(entry.cellType, std::move(grid));
  });
  // Reached only when no payload threw; after an exception the packed entries are still in the
  // list.
  mSerializerList.clear();
}

void Grid::ExtraContainerAfterDeserialize() {
  // Without packed extras the containers already in extraDict stay, while the data grids above are
  // cleared in any case.
  if (mExtraSerializerList.empty()) return;
  extraDict.clear();
  ForEach<DataGridSerializer>(mExtraSerializerList, [&](DataGridSerializer& entry) {
    std::unique_ptr<IExtraDataContainer> container = ReflectHelper::CreateExtraDataContainer(entry.cellType);
    if (!container) return;
    DecodeExtraPayload(entry.bytes, *container);
    if (!FindExtra(entry.cellType)) extraDict.emplace_back(entry.cellType, std::move(container));
  });
  // The counts differ when an entry was unregistered or repeated a type: three entries, two of one
  // type, leave two containers. This is only logged, and the load goes on with the containers
  // kept.
  if (mExtraSerializerList.size() != extraDict.size()) {
    platform::Debug::Log("[GridSerializer] ExtraContainerAfterDeserialize error  GridID " + std::to_string(id) + " Type:Grid ");
  }
  mExtraSerializerList.clear();
}

}  // namespace gridlib

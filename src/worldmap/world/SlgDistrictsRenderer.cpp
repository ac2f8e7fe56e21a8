/*
 * Turns the rectangles of the district table into coloured quads and refills one mesh buffer when
 * the zoom or a faction calls for it. A cell works out its outlines and quads once, in its
 * constructor; after that only its faction and colour change. ShowOverview and ShowDetail refresh
 * each cell's faction first and then write its quads through BuildMesh, which copies the colour
 * into the vertices. The system needs OnEnterWorld to get a renderer. Its event handler only sets
 * a flag, and Update acts on that flag and on the detail level.
 */
#include "worldmap/world/SlgDistrictsRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/SlgDistrictsMap.h"
#include "config/SlgDistrictsMapTable.h"
#include "config/SlgVersion.h"
#include "core/EventManager.h"
#include "core/GameAgentBase.h"
#include "data/params/WorldmapWorld.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgWorldEvents.h"
#include "worldmap/world/LogHelper.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/TilePosHelper.h"

namespace worldmap {

namespace detail_SlgDistrictsRenderer {

// The tolerance is a millionth of the larger magnitude, about 0.0000025 at 2.5. The tiny floor is
// there for zeros: the comparison is strict, so without it 0 and 0 would not match.
bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

void RectToLines(const TileRect& r, std::vector<platform::Vector2>& out) {
  // An empty link rectangle must add no corners; it would otherwise put four copies of one point
  // into the list that DealPoints counts.
  if (r.width == 0 || r.height == 0) return;
  out.emplace_back(r.xMin(), r.yMin());
  out.emplace_back(r.xMax(), r.yMin());
  out.emplace_back(r.xMax(), r.yMax());
  out.emplace_back(r.xMin(), r.yMax());
}

// Points that occur more than once go, all their copies.
std::vector<platform::Vector2> DealPoints(const std::vector<platform::Vector2>& points) {
  std::vector<platform::Vector2> out;
  for (const platform::Vector2& p : points) {
    const auto n =
        std::count_if(points.begin(), points.end(), [&](const platform::Vector2& q) { return q.x == p.x && q.y == p.y; });
    // Corners where two rectangles meet occur twice and vanish, which leaves the outline of the
    // union. Tiles (0, 0) and (2, 0) with their link give 12 corners; the pairs at x = 0.5 and x =
    // 1.5 cancel and 4 remain. The comparison is exact, with no tolerance.
    if (n == 1) out.push_back(p);
  }
  return out;
}

std::vector<platform::Vector2> SortPolygon(std::int32_t districtId, const std::vector<platform::Vector2>& points,
                                           platform::Vector2 centroid) {
  if (points.size() <= 4) return points;
  std::vector<platform::Vector2> remaining = points;
  // The angle around the centroid only settles which candidate is tried first. The outline itself
  // comes from the search below, and the stable sort keeps points at equal angles in their given
  // order.
  std::stable_sort(remaining.begin(), remaining.end(), [&](const platform::Vector2& a, const platform::Vector2& b) {
    return std::atan2(a.y - centroid.y, a.x - centroid.x) < std::atan2(b.y - centroid.y, b.x - centroid.x);
  });
  std::vector<platform::Vector2> result;
  auto lowest = std::min_element(remaining.begin(), remaining.end(),
                                 [](const platform::Vector2& a, const platform::Vector2& b) { return a.y < b.y; });
  result.push_back(*lowest);
  remaining.erase(lowest);
  // Moves one remaining point that shares a y (or x) with a placed point to just before that
  // point. In an L with corners (-0.5, -0.5), (2.5, -0.5), (2.5, 0.5), (0.5, 0.5), (0.5, 2.5) and
  // (-0.5, 2.5), the first is the start, the second joins by y, the third by x, and so on, each
  // going in at the front. It returns at once because insert and erase invalidate the iterators.
  auto findShared = [&](bool byY) {
    for (std::size_t r = 0; r < result.size(); ++r) {
      for (auto it = remaining.begin(); it != remaining.end(); ++it) {
        if (byY ? Approximately(it->y, result[r].y) : Approximately(it->x, result[r].x)) {
          result.insert(result.begin() + static_cast<std::ptrdiff_t>(r), *it);
          remaining.erase(it);
          return true;
        }
      }
    }
    return false;
  };
  // A shared y is preferred over a shared x. Each success takes one point out of remaining, so the
  // loop ends; points that line up with nothing placed are left out, the mismatch is logged and
  // the partial outline is still returned.
  while (!remaining.empty()) {
    if (!findShared(true) && !findShared(false)) break;
  }
  if (result.size() != points.size()) LogHelper::Error("SortPolygon error. district:" + std::to_string(districtId));
  return result;
}

platform::Color ParseHtmlColor(const std::string& text, platform::Color fallback) {
  // Accepts only a hash sign and six digits, so "#FF8000" gives 1, 128 / 255 and 0 with alpha 1. A
  // pair such as "GG" makes stoi throw, which ends in the fallback too.
  if (text.size() != 7 || text[0] != '#') return fallback;
  auto channel = [&](std::size_t i) { return static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f; };
  try {
    return platform::Color(channel(1), channel(3), channel(5), 1.0f);
  } catch (...) {
    return fallback;
  }
}

}  // namespace detail_SlgDistrictsRenderer

// ---- DistrictCell ----

DistrictCell::DistrictCell(std::int32_t districtId, const std::vector<std::int32_t>& points) : DistrictId(districtId) {
  // The rectangles run from tile centre to tile centre, so half a tile is added on each side to
  // cover whole tiles: (0, 0) to (2, 1) is 2 by 1 here and 3 by 2 once expanded. A single tile has
  // zero size before that and would give no piece. If no rectangle comes back, all the geometry
  // stays empty.
  const std::vector<TileRect> rects = GetRects(districtId, points);
  for (const TileRect& r : rects) {
    RectVertex v;
    if (RectToVertex(ExpandRect(r, 0.5f), v)) Pieces.push_back(v);
  }
  _outerLines = BuildLines(rects, 0.5f, _outerCentroid);
  OuterBorder = LinesToVertices(_outerLines, 0.5f);
  // The inner outline lies 0.425 from the tile centres and its strip is 0.1 wide, so it reaches
  // from 0.375 to 0.475 and stays within the tile's edge at 0.5.
  _innerLines = BuildLines(rects, 0.425f, _innerCentroid);
  InnerBorder = LinesToVertices(_innerLines, 0.1f);
  UpdateColor();
}

std::vector<TileRect> DistrictCell::GetRects(std::int32_t districtId, const std::vector<std::int32_t>& points) {
  std::vector<TileRect> rects;
  if (points.empty()) return rects;
  if (points.size() < 4) {
    LogHelper::Error("District(" + std::to_string(districtId) + ") build rect error: points must contain exactly 4 points.");
    return rects;
  }
  // Each group of four values is one rectangle, of which only the first and third are read, as
  // opposite corners. The first must be the low corner, or the width and height turn negative. A
  // trailing incomplete group is ignored.
  for (std::size_t i = 0; i + 3 < points.size(); i += 4) {
    const SlgTilePos a = TilePosHelper::IndexToTile(points[i]);
    const SlgTilePos b = TilePosHelper::IndexToTile(points[i + 2]);
    rects.push_back(
        TileRect{static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x - a.x), static_cast<float>(b.y - a.y)});
  }
  return rects;
}

TileRect DistrictCell::ExpandRect(const TileRect& r, float e) {
  return TileRect{r.x - e, r.y - e, r.width + 2 * e, r.height + 2 * e};
}

platform::Vector2 DistrictCell::ToWorld(platform::Vector2 p) { return TilePosHelper::TileToWorld(p.x, p.y); }

bool DistrictCell::RectToVertex(const TileRect& r, RectVertex& v) {
  // On false v is left untouched, so the caller has to check the result before using it.
  if (r.width == 0 || r.height == 0) return false;
  v.point1 = ToWorld({r.xMin(), r.yMin()});
  v.point2 = ToWorld({r.xMax(), r.yMin()});
  v.point3 = ToWorld({r.xMax(), r.yMax()});
  v.point4 = ToWorld({r.xMin(), r.yMax()});
  return true;
}

// Takes the overlap on each axis; where the low end exceeds the high end, the swapped ends are the
// gap. For x from -0.5 to 0.5 and from 1.5 to 2.5 the overlap runs from 1.5 to 0.5, so the link
// spans 0.5 to 1.5, as high as the shared y range.
TileRect DistrictCell::GetLinkRect(const TileRect& a, const TileRect& b) {
  const float xMin = std::max(a.xMin(), b.xMin()), xMax = std::min(a.xMax(), b.xMax());
  const float yMin = std::max(a.yMin(), b.yMin()), yMax = std::min(a.yMax(), b.yMax());
  if (xMin <= xMax && yMin <= yMax) return TileRect{};
  const float x0 = std::min(xMin, xMax), x1 = std::max(xMin, xMax);
  const float y0 = std::min(yMin, yMax), y1 = std::max(yMin, yMax);
  return TileRect{x0, y0, x1 - x0, y1 - y0};
}

std::vector<platform::Vector2> DistrictCell::BuildLines(const std::vector<TileRect>& rects, float e,
                                                        platform::Vector2& centroid) {
  std::vector<platform::Vector2> corners;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const TileRect expanded = ExpandRect(rects[i], e);
    detail_SlgDistrictsRenderer::RectToLines(expanded, corners);
    // Only neighbours in the list are linked, so the order of the rectangles in a row matters. The
    // link depends on e: adjacent tiles touch at 0.5 but lie 0.15 apart at 0.425 and then need
    // one.
    if (i + 1 < rects.size()) {
      detail_SlgDistrictsRenderer::RectToLines(GetLinkRect(expanded, ExpandRect(rects[i + 1], e)), corners);
    }
  }
  const std::vector<platform::Vector2> points = detail_SlgDistrictsRenderer::DealPoints(corners);
  centroid = platform::Vector2();
  for (const platform::Vector2& p : points) centroid = centroid + p;
  // With no corners left the centroid stays at zero instead of being divided by zero.
  if (!points.empty()) centroid = centroid * (1.0f / static_cast<float>(points.size()));
  return detail_SlgDistrictsRenderer::SortPolygon(DistrictId, points, centroid);
}

// Makes one quad per edge, with the last point joined back to the first. Both ends are pushed
// forward by half the width, so a strip starts beyond its own corner and fills the next one. At
// width 0.5 the edge (0, 0) to (3, 0) covers x 0.25 to 3.25, and the edge going up from (3, 0)
// begins at y 0.25, where the first strip ends.
std::vector<RectVertex> DistrictCell::LinesToVertices(const std::vector<platform::Vector2>& points, float width) {
  std::vector<RectVertex> quads;
  if (points.size() < 2) return quads;
  const float h = width / 2;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const platform::Vector2 a = points[i], b = points[(i + 1) % points.size()];
    const platform::Vector2 delta = b - a;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // Points that coincide get a zero direction instead of a division by zero; their quad has no
    // area but is still added, which keeps one quad per point.
    const platform::Vector2 d = length < 1e-5f ? platform::Vector2() : delta * (1.0f / length);
    const platform::Vector2 p(-d.y, d.x);
    quads.push_back(RectVertex{ToWorld(a + d * h + p * h), ToWorld(b + d * h + p * h), ToWorld(b + d * h - p * h),
                               ToWorld(a + d * h - p * h)});
  }
  return quads;
}

void DistrictCell::UpdateColor() {
  const float alpha = data::ClientParameterFields::SlgDistrictAlpha;
  if (Faction < 1) {
    Color = platform::Color(0, 0, 0, alpha);
    return;
  }
  // Spreads neighbouring ids over distant colours and gives a faction the same colour each time.
  // The cast comes first so that the product wraps as unsigned. Faction 1 gives 2654435761, whose
  // lower three bytes are 55, 121 and 177 for red, green and blue.
  const std::uint32_t h = static_cast<std::uint32_t>(Faction) * 2654435761u;
  Color = platform::Color(static_cast<float>((h >> 16) & 0xFF) / 255.0f, static_cast<float>((h >> 8) & 0xFF) / 255.0f,
                          static_cast<float>(h & 0xFF) / 255.0f, alpha);
}

void DistrictCell::UpdateGroundColor() { Color = platform::Color(0, 0, 0, data::ClientParameterFields::SlgDistrictGroundAlpha); }

void DistrictCell::UpdateFaction() {
  // The castle is looked up on each call until one is found and is then kept, so later calls only
  // read its faction.
  if (!_castleModel) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (agent) _castleModel = agent->Get<SlgData>().CastleStore.FindCastleByDistrict(DistrictId);
  }
  if (!_castleModel) {
    UpdateGroundColor();
    return;
  }
  if (_castleModel->FactionId() != Faction) {
    Faction = _castleModel->FactionId();
    UpdateColor();
  }
}

// ---- SlgDistrictsRenderer ----

SlgDistrictsRenderer::SlgDistrictsRenderer() {
  InitCells();
  _outlineColor =
      detail_SlgDistrictsRenderer::ParseHtmlColor(data::ClientParameterFields::SlgDistrictOutlineColor, platform::Color::White());
}

// Can be called again once the table has rows; the old cells go first, and without a loaded table
// there are none. The mesh buffer keeps its contents until the next ShowOverview or ShowDetail.
void SlgDistrictsRenderer::InitCells() {
  _cells.clear();
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgDistrictsMapTable* table = version ? version->SlgDistrictsMapTable() : nullptr;
  if (!table || !table->IsLoaded()) return;
  for (const config::SlgDistrictsMap& row : table->RawData()) _cells.emplace_back(row.Id, row.Cells);
}

void SlgDistrictsRenderer::ShowOverview() {
  _showDetail = false;
  _buffer.Clear();
  for (DistrictCell& cell : _cells) {
    // The faction has to be brought up to date before the quads are written, because the vertices
    // hold copies of the colour. The border follows its own cell's fill in the buffer.
    cell.UpdateFaction();
    for (const RectVertex& v : cell.Pieces) BuildMesh(v, cell.Color);
    for (const RectVertex& v : cell.OuterBorder) BuildMesh(v, _outlineColor);
  }
  ++_builds;
}

void SlgDistrictsRenderer::ShowDetail() {
  _showDetail = true;
  _buffer.Clear();
  for (DistrictCell& cell : _cells) {
    cell.UpdateFaction();
    for (const RectVertex& v : cell.InnerBorder) BuildMesh(v, cell.Color);
  }
  ++_builds;
}

// Appends 4 vertices, 4 colours, 4 UVs and 6 indices, so the arrays stay aligned. The start index
// is taken before the vertices go in: the second quad has s = 4 and the indices 4, 5, 6, 6, 7, 4.
// The corners go in as 1, 4, 3, 2, and the UV list follows that same order.
void SlgDistrictsRenderer::BuildMesh(const RectVertex& v, platform::Color color) {
  const auto s = static_cast<std::int32_t>(_buffer.Vertices.size());
  for (const platform::Vector2& p : {v.point1, v.point4, v.point3, v.point2}) _buffer.Vertices.emplace_back(p.x, p.y, 0.0f);
  for (std::int32_t t : {s, s + 1, s + 2, s + 2, s + 3, s}) _buffer.Triangles.push_back(t);
  for (int i = 0; i < 4; ++i) _buffer.Colors.push_back(color);
  _buffer.UV.insert(_buffer.UV.end(),
                    {platform::Vector2(0, 0), platform::Vector2(0, 1), platform::Vector2(1, 1), platform::Vector2(1, 0)});
}

// ---- RenderDistrictsSystem ----

RenderDistrictsSystem::RenderDistrictsSystem(ISlgWorld& world) : _world(world) {}

RenderDistrictsSystem::~RenderDistrictsSystem() {
  // The handler is bound to this object, so it must not stay subscribed after the object is gone.
  // After Shutdown the flag is false and nothing is left to do here.
  if (_subscribed) {
    core::EventManager::UnSubscribe(
        core::EventHandler<SlgCastleFactionChangeEvent>::Bind<&RenderDistrictsSystem::OnCastleFactionChange>(this));
  }
}

void RenderDistrictsSystem::Initialize() {
  // Makes the first Update that has a renderer and an area of interest build the mesh, whether or
  // not the level is dirty.
  _castleFactionChanged = true;
  _subscribed = core::EventManager::Subscribe(
      core::EventHandler<SlgCastleFactionChangeEvent>::Bind<&RenderDistrictsSystem::OnCastleFactionChange>(this));
}

void RenderDistrictsSystem::Shutdown() {
  core::EventManager::UnSubscribe(
      core::EventHandler<SlgCastleFactionChangeEvent>::Bind<&RenderDistrictsSystem::OnCastleFactionChange>(this));
  _subscribed = false;
}

void RenderDistrictsSystem::OnEnterWorld(SlgViewReference* viewReference) {
  if (viewReference && viewReference->districtsRenderer) {
    _renderer = viewReference->districtsRenderer;
    return;
  }
  // Made once and reused on later entries. The view receives a plain pointer, while ownership
  // stays with this system.
  if (!_owned) _owned = std::make_unique<SlgDistrictsRenderer>();
  _renderer = _owned.get();
  if (viewReference) viewReference->districtsRenderer = _renderer;
}

void RenderDistrictsSystem::OnExitWorld() {
  // The system's own overlay stays in place after leaving; only one borrowed from a view is
  // dropped.
  if (_renderer != _owned.get()) _renderer = nullptr;
}

void RenderDistrictsSystem::UpdatePos(CameraEntity& camera) {
  // The camera's y goes into z and its x is not used: a camera at (4, -7) puts the overlay at (0,
  // 0, -7).
  if (_renderer) _renderer->Position = platform::Vector3(0, 0, camera.Transform().WorldPos.y);
}

// Only marks the change, so several events between two updates cost a single rebuild.
void RenderDistrictsSystem::OnCastleFactionChange(const SlgCastleFactionChangeEvent&) { _castleFactionChanged = true; }

void RenderDistrictsSystem::Update(float) {
  AoiEntity* aoi = _world.Aoi();
  // Returning here leaves the faction flag set, so a change that arrives too early is handled by a
  // later Update.
  if (!_renderer || !aoi) return;
  if (_castleFactionChanged || aoi->DetailLevel().isDirty()) {
    const bool detail = static_cast<std::int32_t>(aoi->DetailLevel().Value) < 4;
    // 2 stands for detail and 1 for the overview; the initial 0 matches neither. Going from level
    // 1 to 2 keeps the flag at 2 and skips the rebuild, while going from 3 to 4 changes it to 1. A
    // faction change rebuilds even with the same flag.
    const std::int32_t flag = detail ? 2 : 1;
    if (_castleFactionChanged || flag != _buildFlag) {
      _buildFlag = flag;
      if (detail) {
        _renderer->ShowDetail();
      } else {
        _renderer->ShowOverview();
      }
    }
  }
  _castleFactionChanged = false;
  CameraEntity* camera = _world.Camera();
  if (camera && camera->Transform().isDirty()) UpdatePos(*camera);
}

}  // namespace worldmap

// The territory overlay: one DistrictCell per row of the version's district
// table, its geometry computed once in tile space (pieces, an outer and an
// inner outline of edge quads) and coloured by the faction of the district's
// castle. SlgDistrictsRenderer writes either the overview (filled areas with
// the outline colour along their borders) or the detail (thin faction
// outlines) into its mesh buffer; RenderDistrictsSystem rebuilds it only when
// the level crosses between the two groups (1 to 3, 4 and 5) or a castle's
// faction changes. The buffer holds what the engine's mesh is filled from.
//
//   worldmap::DistrictCell cell(7, {rectMin, 0, rectMax, 0});
//   cell.Pieces.size();   // one quad per rectangle
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector.h"
#include "replay/core/Systems.h"
#include "worldmap/world/SlgSystems.h"

namespace worldmap {

class ISlgWorld;
class SlgCastleModel;
class CameraEntity;
struct SlgCastleFactionChangeEvent;

struct RectVertex {
  platform::Vector2 point1, point2, point3, point4;
};

struct MeshBuffer {
  std::vector<platform::Vector3> Vertices;
  std::vector<std::int32_t> Triangles;
  std::vector<platform::Vector2> UV;
  std::vector<platform::Color> Colors;
  void Clear() {
    Vertices.clear();
    Triangles.clear();
    UV.clear();
    Colors.clear();
  }
};

// A rectangle in tile space.
struct TileRect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
};

class DistrictCell {
 public:
  DistrictCell(std::int32_t districtId, const std::vector<std::int32_t>& points);

  std::int32_t DistrictId = 0;
  std::int32_t Faction = 0;
  platform::Color Color;
  std::vector<RectVertex> Pieces, OuterBorder, InnerBorder;

  void UpdateFaction();
  void UpdateColor();
  void UpdateGroundColor();
  // The closed outlines in tile space.
  const std::vector<platform::Vector2>& OuterLines() const { return _outerLines; }
  const std::vector<platform::Vector2>& InnerLines() const { return _innerLines; }

  static std::vector<TileRect> GetRects(std::int32_t districtId, const std::vector<std::int32_t>& points);
  static TileRect ExpandRect(const TileRect& rect, float e);
  // The world images of the rectangle's corners; none for a zero-size rectangle.
  static bool RectToVertex(const TileRect& rect, RectVertex& vertex);
  // The gap between two rectangles that do not touch; empty (zero size) when they touch or overlap.
  static TileRect GetLinkRect(const TileRect& a, const TileRect& b);
  std::vector<platform::Vector2> BuildLines(const std::vector<TileRect>& rects, float e, platform::Vector2& centroid);
  static std::vector<RectVertex> LinesToVertices(const std::vector<platform::Vector2>& points, float width);
  // A tile-space point on the map plane.
  static platform::Vector2 ToWorld(platform::Vector2 tilePoint);

 private:
  std::vector<platform::Vector2> _innerLines, _outerLines;
  platform::Vector2 _innerCentroid, _outerCentroid;
  std::shared_ptr<SlgCastleModel> _castleModel;
};

class SlgDistrictsRenderer {
 public:
  SlgDistrictsRenderer();
  void InitCells();
  void ShowOverview();
  void ShowDetail();
  void BuildMesh(const RectVertex& v, platform::Color color);
  const MeshBuffer& Buffer() const { return _buffer; }
  std::vector<DistrictCell>& Cells() { return _cells; }
  bool ShowingDetail() const { return _showDetail; }
  // How many times the mesh was filled.
  std::int32_t Builds() const { return _builds; }
  // Where the overlay's object stands: at the map's origin, at the camera's height.
  platform::Vector3 Position;

 private:
  std::vector<DistrictCell> _cells;
  MeshBuffer _buffer;
  platform::Color _outlineColor;
  bool _showDetail = false;
  std::int32_t _builds = 0;
};

class RenderDistrictsSystem final : public replay::IInitializeSystem,
                                    public replay::IShutdownSystem,
                                    public IEnterWorldSystem,
                                    public IExitWorldSystem,
                                    public replay::IUpdateSystem {
 public:
  explicit RenderDistrictsSystem(ISlgWorld& world);
  ~RenderDistrictsSystem() override;
  void Initialize() override;
  void Shutdown() override;
  // Draws on the view's overlay when it has one; otherwise makes one and gives it to the view.
  void OnEnterWorld(SlgViewReference* viewReference) override;
  // A view's own overlay goes with the view: it is let go here.
  void OnExitWorld() override;
  void Update(float deltaTime) override;
  SlgDistrictsRenderer* Renderer() const { return _renderer; }

 private:
  void OnCastleFactionChange(const SlgCastleFactionChangeEvent& e);
  void UpdatePos(CameraEntity& camera);

  ISlgWorld& _world;
  std::unique_ptr<SlgDistrictsRenderer> _owned;
  SlgDistrictsRenderer* _renderer = nullptr;
  std::int32_t _buildFlag = 0;
  bool _castleFactionChanged = false;
  bool _subscribed = false;
};

}  // namespace worldmap

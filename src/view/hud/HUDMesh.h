// The sprite quads of the floating HUD numbers and the meshes they are drawn
// with: `HUDVertex` (one quad, from a process-wide pool), `HUDMesh` (all quads
// of one atlas and layer as one mesh), `HUDRender` (the set of meshes, recorded
// into one command buffer) and `HUD` (the screen scale against 750 x 1624).
//
//   view::HUDRender render;
//   view::HUDVertex* v = view::HUDVertex::QueryVertex();
//   v->SpriteID = 3; v->InitSprite(platform::Color::White(), 0, 0);
//   render.QueryMesh(v->AtlasID, 0)->PushHUDVertex(v);
//   render.FillMesh(); render.RenderTo(*cmd);
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/CommandBuffer.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector.h"
#include "view/hud/HudSerialize.h"

namespace view {

// A growable list whose slots keep their contents when it is cleared.
template <class T>
class BetterList {
 public:
  // Slots from size up to buffer.size() are spare and may hold old values; size alone says how
  // many items are live.
  std::vector<T> buffer;
  int size = 0;

  int Capacity() const { return static_cast<int>(buffer.size()); }
  void Add(const T& item) {
    // Doubles with a floor of 32: the first Add makes 32 slots, the 33rd item makes 64.
    if (size == Capacity()) buffer.resize(std::max<std::size_t>(32, buffer.size() * 2));
    buffer[size++] = item;
  }
  // Grows to exactly n and never shrinks. HUDMesh relies on this to see from the capacity when its
  // index buffer has to be rebuilt.
  void PreAllocate(int n) {
    if (n < 0) n = 0;
    if (Capacity() < n) buffer.resize(static_cast<std::size_t>(n));
  }
  void CleanPreWrite(int n) {
    size = 0;
    PreAllocate(n);
  }
  void Clear() { size = 0; }
  // Resets just the live slots, so values left behind by an earlier Clear stay in the buffer.
  void ClearAnSetNull() {
    std::fill(buffer.begin(), buffer.begin() + size, T{});
    size = 0;
  }
  // Keeps the order of what remains; T{} counts as null, so {3, 0, 2, 0, 1} becomes {3, 2, 1}.
  void ClearNullItem() {
    int kept = 0;
    for (int i = 0; i < size; ++i) {
      if (buffer[i] != T{}) buffer[kept++] = buffer[i];
    }
    std::fill(buffer.begin() + kept, buffer.begin() + size, T{});
    size = kept;
  }
  // An index out of range is ignored. Later items move down one place and the vacated last slot is
  // reset.
  void RemoveAt(int i) {
    if (i < 0 || i >= size || buffer.empty()) return;
    std::move(buffer.begin() + i + 1, buffer.begin() + size, buffer.begin() + i);
    buffer[size - 1] = T{};
    --size;
  }
  // Stable bubble sort, ascending by less(a, b); true when anything moved.
  template <class Less>
  bool Sort(Less less) {
    bool changed = false;
    int end = size - 1;
    while (end > 0) {
      // Nothing beyond the last swap of a pass is out of order, so the next pass can stop there; a
      // pass without a swap ends the loop.
      int lastSwap = 0;
      for (int i = 0; i < end; ++i) {
        if (less(buffer[i + 1], buffer[i])) {
          std::swap(buffer[i], buffer[i + 1]);
          lastSwap = i;
          changed = true;
        }
      }
      end = lastSwap;
    }
    return changed;
  }
  // Not checked against size: UpdateLogic writes to spare slots through it. The index must be
  // below Capacity().
  T& operator[](int i) { return buffer[static_cast<std::size_t>(i)]; }
  const T& operator[](int i) const { return buffer[static_cast<std::size_t>(i)]; }
};

class HUD {
 public:
  static constexpr float _designWidth = 750.0f;
  static constexpr float _designHeight = 1624.0f;
  static HUD& Instance();

  float ScreenScaleX = 1.0f;
  float ScreenScaleY = 1.0f;
  // From the render texture's size, or from the screen when there is none.
  void UpdateScreenScale(const platform::RenderTexture* renderTexture);
};

class HUDMesh;

class HUDVertex {
 public:
  // Link in the free list; null while the quad is in use.
  HUDVertex* m_pNext = nullptr;
  // A hidden quad keeps its place in the mesh, but FillVertex writes no vertices for it.
  bool bShow = false;
  // Corners before scaling, from (0, 0) at LU to (width, height) at RD.
  platform::Vector2 vecRU, vecRD, vecLD, vecLU;
  platform::Vector2 uvRD, uvRU, uvLU, uvLD;
  platform::Color32 clrRD, clrRU, clrLU, clrLD;
  platform::Vector3 WorldPos;
  // Offset is scaled together with the corners, whereas Move is added afterwards as it is.
  platform::Vector2 Offset;
  platform::Vector2 Move;
  float Scale = 1.0f;
  // Set this before InitSprite, which looks up the size, the texture rectangle and AtlasID by it.
  std::int32_t SpriteID = 0;
  std::int32_t AtlasID = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  // The mesh this quad was pushed into, not owned. HUDMesh does not maintain it; whoever pushes or
  // erases the quad does.
  HUDMesh* hudMesh = nullptr;
  // Last known slot in the mesh, only a hint: EraseHUDVertex checks the ID found there.
  std::int32_t m_hudVertexIndex = 0;

  std::int32_t ID() const { return m_nID; }

  static HUDVertex* QueryVertex();
  static void ReleaseVertex(HUDVertex* v);
  // Fills the quad from the registry's sprite `SpriteID`; an unknown sprite
  // leaves atlas 0 and the previous geometry.
  void InitSprite(platform::Color color, int nWidth, int nHeight);
  static HudRect ConvertToTexCoords(HudRect rect, int width, int height);
  static platform::Color32 ToColor32(platform::Color color);

 private:
  // Private, so that quads come from QueryVertex and each gets its own ID.
  explicit HUDVertex(std::int32_t id) : m_nID(id) {}
  std::int32_t m_nID;
  // Head of the free list. It is plain static state without a lock, so quads are to be taken and
  // released on one thread.
  static inline HUDVertex* s_InvalidList = nullptr;
  static inline int s_nInvalidCount = 0;
  static inline std::int32_t s_nVertexID = 0;
};

class HUDMesh {
 public:
  static inline float s_fCameraScale = 0.8f;
  // FillVertex multiplies these by the screen scales and uses the smaller product. A change
  // reaches a mesh only when it is next rebuilt.
  static inline float s_fCameraScaleX = 0.8f;
  static inline float s_fCameraScaleY = 0.8f;
  static inline float s_fNumberScale = 1.0f;

  HUDMesh() = default;
  virtual ~HUDMesh() = default;
  // Quads and HUDRender hold plain pointers to a mesh, so it has to stay at one address.
  HUDMesh(const HUDMesh&) = delete;
  HUDMesh& operator=(const HUDMesh&) = delete;

  void SetAtlasID(std::int32_t nAtlasID);
  std::int32_t AtlasID() const { return mAtlasID; }
  // Together with the atlas ID this is the key QueryMesh searches by.
  std::int32_t Layer = 0;
  void QueryTexture();
  void OnLoadHudAtlas();
  void PushHUDVertex(HUDVertex* v);
  void EraseHUDVertex(HUDVertex* v);
  // Needed after changing the fields of a pushed quad, since the mesh cannot notice such edits
  // itself.
  void VertexDirty() { mDirty = true; }
  bool IsDirty() const { return mDirty; }
  // Counts slots, including hidden quads and those erased since the last UpdateLogic.
  int SpriteNumb() const { return m_SpriteVertex.size; }
  int OldSpriteNumb() const { return m_nOldSpriteNumb; }
  void UpdateLogic();
  void UpdateMesh();
  virtual void FillVertex();
  void PrepareWrite(int nVertexNumb);
  void AdjustIndexs(int nVertexCount);
  void CleanAllVertex();
  void FastClearVertex() { CleanAllVertex(); }
  void Release();
  float GetReserveY() const;

  // Null until the first UpdateLogic and again after Release.
  const std::shared_ptr<platform::Mesh>& EngineMesh() const { return m_Mesh; }
  const std::shared_ptr<platform::Material>& Mat() const { return m_mat; }
  bool TextureQueried() const { return m_bQueryTexture; }

 private:
  std::shared_ptr<platform::Mesh> m_Mesh;
  std::shared_ptr<platform::Material> m_mat;
  // Parallel arrays: index i describes the same vertex in all four, so they are resized and padded
  // together.
  BetterList<platform::Vector3> mVerts;
  BetterList<platform::Vector2> mOffset;
  BetterList<platform::Vector2> mUvs;
  BetterList<platform::Color32> mCols;
  BetterList<std::int32_t> mIndices;
  int m_nOldSpriteNumb = 0;
  BetterList<HUDVertex*> m_SpriteVertex;
  bool m_bQueryTexture = false;
  std::int32_t mAtlasID = 0;
  bool mDirty = false;
  // Set by an erase, so that UpdateLogic compacts the quad list only when there is a gap to close.
  bool mHaveNullVertex = false;
};

class HUDRender {
 public:
  HUDRender() = default;
  ~HUDRender() { Release(); }
  HUDRender(const HUDRender&) = delete;
  HUDRender& operator=(const HUDRender&) = delete;

  HUDMesh* QueryMesh(std::int32_t nAtlasID, std::int32_t layer);
  void SortMeshList();
  void FillMesh();
  void RenderTo(platform::CommandBuffer& cmdBuffer);
  void FastClearVertex();
  void Release();

  bool MeshDirty() const { return m_bMeshDirty; }
  int DrawnCount() const { return m_ValidList.size; }
  HUDMesh* Drawn(int i) const { return m_ValidList[i]; }
  int MeshCount() const { return static_cast<int>(m_MeshList.size()); }

 private:
  // Owns the meshes, including those that are empty and waiting for reuse.
  std::vector<std::unique_ptr<HUDMesh>> m_MeshList;
  // The meshes to fill and draw, borrowed from m_MeshList. Clear or shorten this list along with
  // the owner, or it would dangle.
  BetterList<HUDMesh*> m_ValidList;
  // Raised when the recorded commands no longer match the meshes; RenderTo lowers it.
  bool m_bMeshDirty = false;
};

}  // namespace view

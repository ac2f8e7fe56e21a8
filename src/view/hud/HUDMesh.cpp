/*
 * Turns pooled sprite quads into engine meshes and draw commands. A quad is taken with
 * QueryVertex, shaped by InitSprite from the atlas registry and pushed into the HUDMesh that
 * QueryMesh returns for its atlas and layer. FillMesh then rebuilds the dirty meshes and RenderTo
 * records them, so an edit to a pushed quad shows only once its mesh is marked dirty and filled
 * again. The free list of quads and the screen scale are shared by the whole process. A quad has
 * to be erased from its mesh before it goes back to the pool.
 */
#include "view/hud/HUDMesh.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "view/hud/CAtlasMng.h"

namespace view {

// ---- HUD ----

HUD& HUD::Instance() {
  // Measured once, on first use; if no engine runs at that moment both scales stay 1 until
  // UpdateScreenScale is called again.
  static HUD hud = [] {
    HUD h;
    h.UpdateScreenScale(nullptr);
    return h;
  }();
  return hud;
}

// Scale is actual size over design size per axis: a 1500 x 1624 target gives X 2.0 and Y 1.0.
void HUD::UpdateScreenScale(const platform::RenderTexture* renderTexture) {
  if (renderTexture) {
    ScreenScaleX = static_cast<float>(renderTexture->Width()) / _designWidth;
    ScreenScaleY = static_cast<float>(renderTexture->Height()) / _designHeight;
    return;
  }
  // Without a running engine there is no screen: keep the last scale.
  if (!platform::Engine::CurrentOrNull()) return;
  ScreenScaleX = static_cast<float>(platform::Screen::Width()) / _designWidth;
  ScreenScaleY = static_cast<float>(platform::Screen::Height()) / _designHeight;
}

// ---- HUDVertex ----

namespace detail_HUDMesh {
// Owns every vertex ever made; vertices live for the process.
std::vector<std::unique_ptr<HUDVertex>>& AllVertices() {
  static std::vector<std::unique_ptr<HUDVertex>> all;
  return all;
}
}  // namespace detail_HUDMesh

// Pops the free list, or makes a vertex with the next ID. A reused vertex keeps its ID and its old
// corners, colours and Scale, so InitSprite must succeed before it is drawn.
HUDVertex* HUDVertex::QueryVertex() {
  HUDVertex* v = s_InvalidList;
  if (v) {
    s_InvalidList = v->m_pNext;
    v->m_pNext = nullptr;
    --s_nInvalidCount;
  } else {
    auto made = std::unique_ptr<HUDVertex>(new HUDVertex(++s_nVertexID));
    v = made.get();
    detail_HUDMesh::AllVertices().push_back(std::move(made));
  }
  v->bShow = true;
  return v;
}

// Must be called once per query: a second release would link the vertex into the free list twice.
// It neither erases the vertex from a mesh nor resets hudMesh; the caller does both first.
void HUDVertex::ReleaseVertex(HUDVertex* v) {
  if (!v) return;
  v->WorldPos = {};
  v->Offset = {};
  v->Move = {};
  v->SpriteID = 0;
  v->AtlasID = 0;
  v->m_pNext = s_InvalidList;
  s_InvalidList = v;
  ++s_nInvalidCount;
  v->bShow = false;
}

platform::Color32 HUDVertex::ToColor32(platform::Color color) {
  auto channel = [](float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::nearbyint(c * 255.0f));
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Pixel rows count from the top and texture rows from the bottom, so y is flipped and yMin comes
// from yMax: {0, 0, 32, 16} in 256 x 128 becomes {0, 0.875, 0.125, 1}. A zero dimension returns
// the rectangle unchanged instead of dividing by it.
HudRect HUDVertex::ConvertToTexCoords(HudRect rect, int width, int height) {
  if (width == 0 || height == 0) return rect;
  HudRect out;
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  out.xMin = rect.xMin / w;
  out.xMax = rect.xMax / w;
  out.yMin = 1.0f - rect.yMax / h;
  out.yMax = 1.0f - rect.yMin / h;
  return out;
}

void HUDVertex::InitSprite(platform::Color color, int nWidth, int nHeight) {
  // Cleared before the lookup so that a recycled quad cannot keep the atlas of its previous
  // sprite.
  AtlasID = 0;
  const CAtlasMng& registry = CAtlasMng::instance();
  const UISpriteInfo* sprite = registry.GetSpriteByID(SpriteID);
  if (!sprite) return;
  AtlasID = sprite->m_nAtlasID;
  auto size = [](float edge) {
    // Adding 0.5 and truncating rounds 31.6 to 32 and 31.4 to 31; the clamp keeps the cast to 16
    // bits in range.
    const double v = std::trunc(static_cast<double>(edge) + 0.5);
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
  };
  width = nWidth >= 1 ? static_cast<std::int16_t>(std::min(nWidth, 32767)) : size(sprite->outer.width());
  height = nHeight >= 1 ? static_cast<std::int16_t>(std::min(nHeight, 32767)) : size(sprite->outer.height());
  Scale = 1.0f;

  HudRect uv = sprite->outer;
  const UITexAtlas* atlas = registry.GetAtlasByID(sprite->m_nAtlasID);
  if (atlas && atlas->m_Coordinates == Coordinates::Pixels) {
    uv = ConvertToTexCoords(uv, atlas->m_nTexWidth, atlas->m_nTexHeight);
  }
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  vecRU = {w, 0.0f};
  vecRD = {w, h};
  vecLD = {0.0f, h};
  vecLU = {0.0f, 0.0f};
  uvRU = {uv.xMax, uv.yMin};
  uvRD = {uv.xMax, uv.yMax};
  uvLD = {uv.xMin, uv.yMax};
  uvLU = {uv.xMin, uv.yMin};
  const platform::Color32 c = ToColor32(color);
  clrRD = clrRU = clrLU = clrLD = c;
}

// ---- HUDMesh ----

float HUDMesh::GetReserveY() const {
  return platform::Engine::CurrentOrNull() && platform::Application::Platform() == platform::RuntimePlatform::IPhonePlayer ? -1.0f
                                                                                                                           : 1.0f;
}

// Also serves to rebind: calling it with the same ID fetches the atlas texture again, which
// matters when the texture loads after the mesh was made. Atlas 0 gets a material but no texture.
void HUDMesh::SetAtlasID(std::int32_t nAtlasID) {
  mAtlasID = nAtlasID;
  if (!m_mat) m_mat = std::make_shared<platform::Material>("Unlit/HUDSprite");
  if (nAtlasID != 0) {
    m_bQueryTexture = true;
    OnLoadHudAtlas();
  }
}

void HUDMesh::OnLoadHudAtlas() {
  if (mAtlasID == 0) return;  // glyph meshes: no font is ever given to a mesh here
  const UITexAtlas* atlas = CAtlasMng::instance().GetAtlasByID(mAtlasID);
  if (!atlas) return;
  m_mat->SetMainTexture(atlas->m_MainTex);
  static const int reverseY = platform::Shader::PropertyToID("_ReverseY");
  m_mat->SetFloat(reverseY, GetReserveY());
}

void HUDMesh::QueryTexture() {
  if (mAtlasID != 0 && m_mat) OnLoadHudAtlas();
}

void HUDMesh::PushHUDVertex(HUDVertex* v) {
  if (!v) return;
  // True for a mesh without a real atlas and after Release, which dropped the material; this call
  // makes it again.
  if (!m_bQueryTexture) SetAtlasID(mAtlasID);
  mDirty = true;
  v->m_hudVertexIndex = m_SpriteVertex.size;
  m_SpriteVertex.Add(v);
}

// Tries the slot remembered in the vertex, then scans from the end. IDs are compared because the
// hint may be stale; a vertex that is not in this mesh changes nothing.
void HUDMesh::EraseHUDVertex(HUDVertex* v) {
  if (!v) return;
  int slot = -1;
  const int hint = v->m_hudVertexIndex;
  if (hint >= 0 && hint < m_SpriteVertex.size && m_SpriteVertex[hint] && m_SpriteVertex[hint]->ID() == v->ID()) {
    slot = hint;
  } else {
    for (int i = m_SpriteVertex.size - 1; i >= 0; --i) {
      if (m_SpriteVertex[i] && m_SpriteVertex[i]->ID() == v->ID()) {
        slot = i;
        break;
      }
    }
  }
  if (slot < 0) return;
  // The slot is emptied, not removed, so the hints of the other quads stay right until UpdateLogic
  // compacts the list.
  m_SpriteVertex[slot] = nullptr;
  mDirty = true;
  mHaveNullVertex = true;
}

void HUDMesh::CleanAllVertex() {
  mDirty = true;
  mHaveNullVertex = false;
  m_SpriteVertex.Clear();
}

void HUDMesh::Release() {
  CleanAllVertex();
  m_Mesh.reset();
  m_mat.reset();
  m_bQueryTexture = false;
}

// Capacity never shrinks here. With nothing to write, the old contents are zeroed as well;
// UpdateLogic left size at full capacity, so this reaches each slot and the former quads collapse
// to a point.
void HUDMesh::PrepareWrite(int nVertexNumb) {
  if (nVertexNumb > 0) {
    mVerts.CleanPreWrite(nVertexNumb);
    mOffset.CleanPreWrite(nVertexNumb);
    mUvs.CleanPreWrite(nVertexNumb);
    mCols.CleanPreWrite(nVertexNumb);
  } else {
    mVerts.ClearAnSetNull();
    mOffset.ClearAnSetNull();
    mUvs.ClearAnSetNull();
    mCols.ClearAnSetNull();
  }
}

void HUDMesh::FillVertex() {
  // Counting first lets PrepareWrite size the arrays exactly, four vertices per shown quad.
  int shown = 0;
  for (int i = 0; i < m_SpriteVertex.size; ++i) {
    if (m_SpriteVertex[i] && m_SpriteVertex[i]->bShow) ++shown;
  }
  PrepareWrite(4 * shown);
  const HUD& hud = HUD::Instance();
  // The smaller axis wins, so quads keep their proportions: camera scale 0.8 with screen scales
  // 2.0 and 1.5 gives min(1.6, 1.2) = 1.2.
  const float k = std::min(s_fCameraScaleX * hud.ScreenScaleX, s_fCameraScaleY * hud.ScreenScaleY);
  for (int i = 0; i < m_SpriteVertex.size; ++i) {
    HUDVertex* v = m_SpriteVertex[i];
    if (!v || !v->bShow) continue;
    // Compaction may have moved the quad, so its hint is renewed. Hidden quads are skipped and may
    // keep a stale one.
    v->m_hudVertexIndex = i;
    const float f = k * v->Scale;
    const platform::Vector2 corners[4] = {v->vecRU, v->vecRD, v->vecLD, v->vecLU};
    const platform::Vector2 uvs[4] = {v->uvRU, v->uvRD, v->uvLD, v->uvLU};
    const platform::Color32 cols[4] = {v->clrRU, v->clrRD, v->clrLD, v->clrLU};
    for (int c = 0; c < 4; ++c) {
      mVerts.Add(v->WorldPos);
      // Move is added after scaling. With k 1.2, Scale 0.5, corner 10, Offset 12 and Move 5, x is
      // 5 + 22 x 0.6 = 18.2.
      mOffset.Add({v->Move.x + (corners[c].x + v->Offset.x) * f, v->Move.y + (corners[c].y + v->Offset.y) * f});
      mUvs.Add(uvs[c]);
      mCols.Add(cols[c]);
    }
  }
}

void HUDMesh::AdjustIndexs(int nVertexCount) {
  const int cap = mVerts.Capacity();
  mIndices.CleanPreWrite(6 * (cap / 4));
  for (int v = 0; v < nVertexCount; v += 4) {
    const int quad[6] = {v, v + 1, v + 2, v + 2, v + 3, v};
    for (int q : quad) mIndices.Add(q);
  }
  // Spare triangles name one vertex three times and so cover no area: 8 vertices with room for 12
  // leave the last six indices at 7.
  const int tail = nVertexCount > 0 ? nVertexCount - 1 : 0;
  while (mIndices.size + 6 <= mIndices.Capacity()) {
    for (int q = 0; q < 6; ++q) mIndices.Add(tail);
  }
}

void HUDMesh::UpdateLogic() {
  mDirty = false;
  if (mHaveNullVertex) {
    mHaveNullVertex = false;
    m_SpriteVertex.ClearNullItem();
  }
  // The previous build left size equal to capacity, so comparing this with the new capacity tells
  // whether the arrays grew.
  const int old = mVerts.size;
  FillVertex();
  const int n = mVerts.size;
  const int cap = mVerts.Capacity();
  // Unused slots copy the last vertex, which flattens leftover quads without changing the vertex
  // count or the indices.
  if (n >= 1) {
    for (int i = n; i < cap; ++i) {
      mVerts[i] = mVerts[n - 1];
      mOffset[i] = mOffset[n - 1];
      mUvs[i] = mUvs[n - 1];
      mCols[i] = mCols[n - 1];
    }
  }
  mVerts.size = mOffset.size = mUvs.size = mCols.size = cap;
  // FillVertex grows the arrays to exactly the count it needs, so the indices made then cover each
  // slot and stay valid when quads go and come back within that capacity.
  if (cap != old) AdjustIndexs(n);
  if (!m_Mesh) {
    m_Mesh = std::make_shared<platform::Mesh>();
    m_Mesh->name = "hud_mesh";
    m_Mesh->dynamic = true;
  } else if (cap != old || static_cast<int>(m_Mesh->Vertices().size()) != cap) {
    m_Mesh->Clear();
  }
  UpdateMesh();
  m_nOldSpriteNumb = m_SpriteVertex.size;
}

// The four vertices of a quad share one position; their spread travels in UV channel 1. Needs
// m_Mesh, which UpdateLogic creates.
void HUDMesh::UpdateMesh() {
  const auto cap = static_cast<std::size_t>(mVerts.size);
  m_Mesh->AssignVertices({mVerts.buffer.data(), cap});
  m_Mesh->AssignUVs(0, {mUvs.buffer.data(), cap});
  m_Mesh->AssignUVs(1, {mOffset.buffer.data(), cap});
  m_Mesh->AssignColors32({mCols.buffer.data(), cap});
  m_Mesh->AssignTriangles({mIndices.buffer.data(), static_cast<std::size_t>(mIndices.size)});
}

// ---- HUDRender ----

HUDMesh* HUDRender::QueryMesh(std::int32_t nAtlasID, std::int32_t layer) {
  for (int i = m_ValidList.size - 1; i >= 0; --i) {
    HUDMesh* m = m_ValidList[i];
    if (m->AtlasID() == nAtlasID && m->Layer == layer) return m;
  }
  // Not in the drawn list, but a mesh that emptied earlier may still be owned; reusing it keeps
  // its engine mesh and buffers.
  for (auto it = m_MeshList.rbegin(); it != m_MeshList.rend(); ++it) {
    HUDMesh* m = it->get();
    if (m->AtlasID() == nAtlasID && m->Layer == layer) {
      m_ValidList.Add(m);
      m->SetAtlasID(nAtlasID);
      m_bMeshDirty = true;
      return m;
    }
  }
  m_MeshList.push_back(std::make_unique<HUDMesh>());
  HUDMesh* m = m_MeshList.back().get();
  m->SetAtlasID(nAtlasID);
  m->Layer = layer;
  m_ValidList.Add(m);
  SortMeshList();
  m_bMeshDirty = true;
  return m;
}

void HUDRender::SortMeshList() {
  if (m_ValidList.size >= 2) m_ValidList.Sort([](HUDMesh* a, HUDMesh* b) { return a->Layer < b->Layer; });
}

void HUDRender::FillMesh() {
  // Runs backwards because RemoveAt shifts the later entries down.
  for (int i = m_ValidList.size - 1; i >= 0; --i) {
    HUDMesh* m = m_ValidList[i];
    if (!m->IsDirty()) continue;
    m->UpdateLogic();
    m_bMeshDirty = true;
    if (m->SpriteNumb() == 0) {
      m_ValidList.RemoveAt(i);
      // Leaves the mesh dirty, so it is rebuilt at the first fill after it rejoins the list.
      m->CleanAllVertex();
    }
  }
}

void HUDRender::RenderTo(platform::CommandBuffer& cmdBuffer) {
  m_bMeshDirty = false;
  if (m_ValidList.size == 0) return;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < m_ValidList.size; ++i) {
      HUDMesh* m = m_ValidList[i];
      // Pass 0 takes meshes with an atlas and pass 1 those with atlas 0, which therefore draw on
      // top whatever their layer.
      if ((pass == 0) != (m->AtlasID() != 0)) continue;
      if (m->SpriteNumb() < 1 || !m->EngineMesh() || m->EngineMesh()->Vertices().empty()) continue;
      cmdBuffer.DrawMesh(m->EngineMesh(), m->Mat());
    }
  }
}

void HUDRender::FastClearVertex() {
  for (int i = 0; i < m_ValidList.size; ++i) m_ValidList[i]->CleanAllVertex();
  m_ValidList.ClearAnSetNull();
}

void HUDRender::Release() {
  // Destroys the meshes, so a vertex whose hudMesh still points at one must have been erased
  // before this.
  for (auto& m : m_MeshList) m->Release();
  m_MeshList.clear();
  m_ValidList.ClearAnSetNull();
}

}  // namespace view

// The HUD sprites and atlases: their records (`UISpriteInfo`, `UITexAtlas`)
// as the atlas configuration stores them, and the process-wide registry
// `CAtlasMng` that loads "assets_all" once, numbers sprites and atlases by
// 1-based id and loads the "hud_atlas" texture.
//
//   view::CAtlasMng::instance().InitCfg();                 // not awaited
//   const view::UISpriteInfo* s = view::CAtlasMng::instance().GetSpriteByID(12);
//   if (s) { const view::UITexAtlas* a = view::CAtlasMng::instance().GetAtlasByID(s->m_nAtlasID); }
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Texture.h"
#include "platform/tasks/Task.h"
#include "view/hud/HudSerialize.h"

namespace platform {
class AssetHandle;
}

namespace view {

struct UISpriteInfo {
  std::string name;
  HudRect outer;
  HudRect inner;
  bool rotated = false;
  float paddingLeft = 0.0f;
  float paddingRight = 0.0f;
  float paddingTop = 0.0f;
  float paddingBottom = 0.0f;
  std::int32_t m_nNameID = 0;
  std::int32_t m_nAtlasID = 0;
  std::string m_szAtlasName;

  void Serailize(CSerialize& ar);
  void SerializeToTxt(SerializeText& ar);
};

enum class Coordinates : std::int32_t { Pixels = 0, TexCoords = 1 };

struct UITexAtlas {
  std::string m_szAtlasName = "Input name";
  std::string m_szTexName;
  std::string m_szShaderName;
  // Not stored in the file.
  std::shared_ptr<const platform::Texture> m_MainTex;
  std::int32_t m_nAtlasID = 0;
  Coordinates m_Coordinates = Coordinates::Pixels;
  std::int32_t m_PixelSize = 1;
  // Not stored in the file.
  std::int32_t m_PMA = -1;
  std::int32_t m_nTexWidth = 1;
  std::int32_t m_nTexHeight = 1;
  bool m_bCanLOD = false;

  const std::shared_ptr<const platform::Texture>& mainTexture() const { return m_MainTex; }
  std::int32_t texWidth() const { return m_nTexWidth; }
  std::int32_t texHeight() const { return m_nTexHeight; }
  Coordinates coordinates() const { return m_Coordinates; }

  void Serailize(CSerialize& ar);
  void SerializeToTxt(SerializeText& ar);
};

class CAtlasMng {
 public:
  static inline const std::string HUD_ATLAS_PATH = "/Res/HUD/HudAtlas/";

  static CAtlasMng& instance();

  // Starts the one-time load; returns at once.
  void InitCfg();
  // The load itself (what InitCfg starts).
  platform::Task<> InitCfgAsync();
  bool IsInit() const { return m_bInit; }

  // Run the configuration document over the archive (reading or writing).
  void Serialize(CSerialize& ar);
  void SerializeToTxt(SerializeText& ar);
  // Rebuilds both id tables; true when any sprite or atlas was renumbered.
  bool MakeSpriteAtlasID();

  const UISpriteInfo* GetSpriteByID(std::int32_t nSpriteID) const;
  const UISpriteInfo* GetSafeSpriteByID(std::int32_t nSpriteID) const { return GetSpriteByID(nSpriteID); }
  const UITexAtlas* GetAtlasByID(std::int32_t nAtlasID) const;
  UITexAtlas* GetAltas(std::string_view szAtlasName) const;
  std::int32_t AtlasNameToID(std::string_view szAtlasName) const;
  static std::string GetAtlasCfgPath(bool bLoadFromTxt, std::string_view path = {});
  void LoadAtlasByName(const std::string& atlasName);
  void ReleaseAllAssetHandle();

  std::int32_t FileVersion() const { return m_nFileVersion; }
  HudOrderedMap<UISpriteInfo>& AllSprite() { return m_AllSprite; }
  HudOrderedMap<UITexAtlas>& TexAtlas() { return m_TexAtlas; }
  // The highest sprite id in use (0 when none).
  std::int32_t MaxSpriteID() const { return m_SpritePtr.empty() ? 0 : m_SpritePtr.rbegin()->first; }

  // Forgets everything (configuration, ids, kept textures), as at start-up.
  void Clear();

 private:
  platform::Task<> LoadAtlasTextureAsync(std::string atlasName, std::uint64_t generation);

  bool m_bInit = false;
  bool m_bLoading = false;
  std::int32_t m_nFileVersion = 0;
  HudOrderedMap<UISpriteInfo> m_AllSprite;
  HudOrderedMap<UITexAtlas> m_TexAtlas;
  // Sprite ids have no upper bound, so the sprite table is sparse: id -> sprite.
  std::map<std::int32_t, UISpriteInfo*> m_SpritePtr;
  // Atlas ids never pass the atlas count + 1: slot id - 1.
  std::vector<UITexAtlas*> m_AtlasPtr;
  std::vector<std::shared_ptr<platform::AssetHandle>> _assetHandles;
  std::uint64_t generation_ = 0;
};

}  // namespace view

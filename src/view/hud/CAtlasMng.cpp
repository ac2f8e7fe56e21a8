/*
 * Reads and writes the HUD atlas configuration, gives sprites and atlases their ids and loads the
 * atlas texture. One set of functions serves both directions, with the archive deciding whether a
 * value is read or written. The dictionaries own the records, while the two id tables only point
 * into them, so MakeSpriteAtlasID has to run after the dictionaries change and before any lookup
 * by id. Loading runs in coroutines, and a generation counter raised by Clear tells a resumed load
 * that its registry contents are gone.
 */
#include "view/hud/CAtlasMng.h"

#include <exception>
#include <filesystem>

#include "core/Log.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"
#include "platform/tasks/Delay.h"

namespace view {

// ---- records ----

void UISpriteInfo::Serailize(CSerialize& ar) {
  // The binary calls carry no field names, so their order is the file format; moving one makes
  // existing files unreadable.
  ar.ReadWriteValue(name);
  ar.ReadWriteValue(outer);
  ar.ReadWriteValue(inner);
  ar.ReadWriteValue(rotated);
  ar.ReadWriteValue(paddingLeft);
  ar.ReadWriteValue(paddingRight);
  ar.ReadWriteValue(paddingTop);
  ar.ReadWriteValue(paddingBottom);
  ar.ReadWriteValue(m_szAtlasName);
  // Records older than version 1 hold no ids. A sprite then keeps name id 0, which
  // MakeSpriteAtlasID treats as a request for a free one.
  if (ar.GetVersion() >= 1) {
    ar.ReadWriteValue(m_nNameID);
    ar.ReadWriteValue(m_nAtlasID);
  }
}

void UISpriteInfo::SerializeToTxt(SerializeText& ar) {
  ar.ReadWriteValue("name", name);
  ar.ReadWriteValue("outer", outer);
  ar.ReadWriteValue("inner", inner);
  ar.ReadWriteValue("rotated", rotated);
  ar.ReadWriteValue("paddingLeft", paddingLeft);
  ar.ReadWriteValue("paddingRight", paddingRight);
  ar.ReadWriteValue("paddingTop", paddingTop);
  ar.ReadWriteValue("paddingBottom", paddingBottom);
  ar.ReadWriteValue("AtlasName", m_szAtlasName);
  if (ar.GetVersion() >= 1) {
    ar.ReadWriteValue("NameID", m_nNameID);
    ar.ReadWriteValue("AtlasID", m_nAtlasID);
  }
}

void UITexAtlas::Serailize(CSerialize& ar) {
  ar.ReadWriteValue(m_szAtlasName);
  ar.ReadWriteValue(m_szTexName);
  std::int32_t coords = m_Coordinates == Coordinates::Pixels ? 0 : 1;
  ar.ReadWriteValue(coords);
  // The enum travels as an integer. On reading, 0 means Pixels and any other number, such as 7,
  // becomes TexCoords.
  if (ar.IsLoading()) m_Coordinates = coords == 0 ? Coordinates::Pixels : Coordinates::TexCoords;
  ar.ReadWriteValue(m_PixelSize);
  ar.ReadWriteValue(m_nTexWidth);
  ar.ReadWriteValue(m_nTexHeight);
  // Each gate names the version that introduced the field, and a field missing from an older file
  // is left as it was. Version 3 changed only the document header, in CAtlasMng::Serialize.
  if (ar.GetVersion() >= 1) ar.ReadWriteValue(m_nAtlasID);
  if (ar.GetVersion() >= 2) ar.ReadWriteValue(m_szShaderName);
  if (ar.GetVersion() >= 4) ar.ReadWriteValue(m_bCanLOD);
}

void UITexAtlas::SerializeToTxt(SerializeText& ar) {
  ar.ReadWriteValue("AtlasName", m_szAtlasName);
  ar.ReadWriteValue("TexName", m_szTexName);
  std::int32_t coords = m_Coordinates == Coordinates::Pixels ? 0 : 1;
  ar.ReadWriteValue("Coordinates", coords);
  if (ar.IsLoading()) m_Coordinates = coords == 0 ? Coordinates::Pixels : Coordinates::TexCoords;
  ar.ReadWriteValue("PixelSize", m_PixelSize);
  ar.ReadWriteValue("texWidth", m_nTexWidth);
  ar.ReadWriteValue("texHeight", m_nTexHeight);
  if (ar.GetVersion() >= 1) ar.ReadWriteValue("AtlasID", m_nAtlasID);
  if (ar.GetVersion() >= 2) ar.ReadWriteValue("ShaderName", m_szShaderName);
  // The text key for m_bCanLOD is "CanScale"; renaming it to match the field would break existing
  // text files.
  if (ar.GetVersion() >= 4) ar.ReadWriteValue("CanScale", m_bCanLOD);
}

// ---- registry ----

CAtlasMng& CAtlasMng::instance() {
  static CAtlasMng registry;
  return registry;
}

void CAtlasMng::Clear() {
  // Marks loads still in flight as outdated: on resuming they compare their saved generation with
  // this one and stop before touching the registry.
  ++generation_;
  m_bInit = false;
  m_bLoading = false;
  m_nFileVersion = 0;
  m_SpritePtr.clear();
  m_AtlasPtr.clear();
  m_AllSprite.clear();
  m_TexAtlas.clear();
  ReleaseAllAssetHandle();
}

void CAtlasMng::Serialize(CSerialize& ar) {
  // A truncated file keeps the current version (the writers' 4).
  std::uint8_t version = ar.IsLoading() ? 4 : 4;
  // The version comes first because the header and both record types choose their fields by it;
  // SetVersion passes it on to the records.
  ar.ReadWriteValue(version);
  ar.SetVersion(version);
  if (version >= 3) {
    ar.ReadWriteValue(m_nFileVersion);
  } else if (ar.IsLoading()) {
    // Without this, reading an older file would leave the count of a previously loaded one in
    // place.
    m_nFileVersion = 0;
  }
  ar.SerializeDictionary(m_AllSprite, [](CSerialize& a, std::string& key, UISpriteInfo& v) {
    a.ReadWriteValue(key);
    v.Serailize(a);
  });
  ar.SerializeDictionary(m_TexAtlas, [](CSerialize& a, std::string& key, UITexAtlas& v) {
    a.ReadWriteValue(key);
    v.Serailize(a);
  });
}

void CAtlasMng::SerializeToTxt(SerializeText& ar) {
  std::uint8_t version = 4;
  ar.ReadWriteValue("Version", version);
  ar.SetVersion(version);
  if (version >= 3) {
    ar.ReadWriteValue("SaveCount", m_nFileVersion);
  } else if (ar.IsLoading()) {
    m_nFileVersion = 0;
  }
  ar.SerializeDictionary("AllSprite", m_AllSprite, [](SerializeText& a, std::string& key, UISpriteInfo& v) {
    a.ReadWriteValue("Sprite", key);
    v.SerializeToTxt(a);
  });
  ar.SerializeDictionary("AllAtlas", m_TexAtlas, [](SerializeText& a, std::string& key, UITexAtlas& v) {
    a.ReadWriteValue("Atlas", key);
    v.SerializeToTxt(a);
  });
}

// Works in two passes for each kind: records with a usable id claim it first, then the rest fill
// the gaps. This way a record without an id cannot take a number that a later record already
// holds.
bool CAtlasMng::MakeSpriteAtlasID() {
  m_SpritePtr.clear();
  m_AtlasPtr.clear();
  const auto atlasCount = static_cast<std::int64_t>(m_TexAtlas.size());
  m_AtlasPtr.reserve(m_TexAtlas.size());

  std::vector<UITexAtlas*> waitingAtlases;
  for (const auto& [key, atlas] : m_TexAtlas) {
    const std::int32_t id = atlas->m_nAtlasID;
    // An id is kept when it lies between 1 and the atlas count + 1 and is not yet taken; of two
    // equal ids the first in dictionary order wins. The limit also bounds the table: with three
    // atlases, ids 3, 0, 0 keep 3, and the others get 1 and 2.
    if (id < 1 || id > atlasCount + 1 || (static_cast<std::size_t>(id) <= m_AtlasPtr.size() && m_AtlasPtr[id - 1] != nullptr)) {
      waitingAtlases.push_back(atlas.get());
      continue;
    }
    // Growing leaves null slots for ids not claimed. With ids 3 and 1, slot 2 stays null, and
    // GetAtlasByID(2) answers null.
    if (m_AtlasPtr.size() < static_cast<std::size_t>(id)) m_AtlasPtr.resize(static_cast<std::size_t>(id), nullptr);
    m_AtlasPtr[id - 1] = atlas.get();
  }
  std::size_t cursor = 0;
  for (UITexAtlas* atlas : waitingAtlases) {
    while (cursor < m_AtlasPtr.size() && m_AtlasPtr[cursor] != nullptr) ++cursor;
    if (cursor == m_AtlasPtr.size()) m_AtlasPtr.push_back(nullptr);
    m_AtlasPtr[cursor] = atlas;
    atlas->m_nAtlasID = static_cast<std::int32_t>(cursor + 1);
    ++cursor;
  }

  std::vector<UISpriteInfo*> waitingSprites;
  for (const auto& [key, sprite] : m_AllSprite) {
    // Needs the final atlas ids, so atlases are numbered first. The stored value is overwritten,
    // and an unknown atlas name gives 0.
    sprite->m_nAtlasID = AtlasNameToID(sprite->m_szAtlasName);
    const std::int32_t id = sprite->m_nNameID;
    if (id < 1 || m_SpritePtr.contains(id)) {
      waitingSprites.push_back(sprite.get());
      continue;
    }
    m_SpritePtr.emplace(id, sprite.get());
  }
  // Waiting sprites take the first free ids, in file order.
  std::int64_t next = 1;
  for (UISpriteInfo* sprite : waitingSprites) {
    while (next <= INT32_MAX && m_SpritePtr.contains(static_cast<std::int32_t>(next))) ++next;
    // The counter is 64 bits wide so that it can step past INT32_MAX without overflow. A sprite
    // left without an id gets 0 and stays out of the table.
    if (next > INT32_MAX) {
      core::Log::Error("[CAtlasMng] no sprite id left for " + sprite->name);
      sprite->m_nNameID = 0;
      continue;
    }
    sprite->m_nNameID = static_cast<std::int32_t>(next);
    m_SpritePtr.emplace(sprite->m_nNameID, sprite);
    ++next;
  }
  return !waitingAtlases.empty() || !waitingSprites.empty();
}

const UISpriteInfo* CAtlasMng::GetSpriteByID(std::int32_t nSpriteID) const {
  auto it = m_SpritePtr.find(nSpriteID);
  return it == m_SpritePtr.end() ? nullptr : it->second;
}

const UITexAtlas* CAtlasMng::GetAtlasByID(std::int32_t nAtlasID) const {
  if (nAtlasID < 1 || static_cast<std::size_t>(nAtlasID) > m_AtlasPtr.size()) return nullptr;
  return m_AtlasPtr[nAtlasID - 1];
}

UITexAtlas* CAtlasMng::GetAltas(std::string_view szAtlasName) const {
  if (szAtlasName.empty()) return nullptr;
  // Looks up the dictionary key, not the m_szAtlasName inside the record.
  return m_TexAtlas.find(szAtlasName);
}

std::int32_t CAtlasMng::AtlasNameToID(std::string_view szAtlasName) const {
  const UITexAtlas* atlas = GetAltas(szAtlasName);
  return atlas ? atlas->m_nAtlasID : 0;
}

std::string CAtlasMng::GetAtlasCfgPath(bool bLoadFromTxt, std::string_view) {
  // The application's data folder is where the shipped files lie.
  return platform::Application::StreamingAssetsPath() + HUD_ATLAS_PATH + (bLoadFromTxt ? "assets_all.txt" : "assets_all.bytes");
}

void CAtlasMng::ReleaseAllAssetHandle() {
  for (auto& handle : _assetHandles) {
    if (handle) handle->Release();
  }
  _assetHandles.clear();
}

namespace detail_CAtlasMng {
bool InEditorWithoutPlaying() {
  using platform::RuntimePlatform;
  const RuntimePlatform p = platform::Application::Platform();
  const bool editor = p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::LinuxEditor;
  return editor && !platform::Application::IsPlaying();
}

}  // namespace detail_CAtlasMng

void CAtlasMng::LoadAtlasByName(const std::string& atlasName) {
  UITexAtlas* atlas = GetAltas(atlasName);
  // Does nothing for an atlas the configuration lacks, so the configuration has to be loaded
  // first.
  if (!atlas || atlas->m_MainTex) return;
  LoadAtlasTextureAsync(atlasName, generation_).Forget();
}

// Takes the name by value because the coroutine can outlive the caller's string.
platform::Task<> CAtlasMng::LoadAtlasTextureAsync(std::string atlasName, std::uint64_t generation) {
  auto handle = co_await platform::LoadAssetAsync(atlasName);
  if (!handle) co_return;
  if (generation != generation_) {
    handle->Release();
    co_return;
  }
  // The handle is kept for the process, so the texture stays loaded.
  _assetHandles.push_back(handle);
  // Looked up only after the wait, since a pointer taken before it could refer to a record removed
  // meanwhile.
  UITexAtlas* atlas = GetAltas(atlasName);
  auto texture = handle->As<platform::Texture>();
  if (!texture) {
    core::Log::Warn("[CAtlasMng] " + atlasName + " loaded without a texture");
    co_return;
  }
  if (atlas) atlas->m_MainTex = std::move(texture);
}

void CAtlasMng::InitCfg() {
  if (m_bInit || m_bLoading) return;
  InitCfgAsync().Forget();
}

platform::Task<> CAtlasMng::InitCfgAsync() {
  if (m_bInit || m_bLoading) co_return;
  // Set before the first suspension, so a second call made during the load returns at once.
  m_bLoading = true;
  const std::uint64_t generation = generation_;
  try {
    if (detail_CAtlasMng::InEditorWithoutPlaying()) {
      const std::string path = GetAtlasCfgPath(true);
      std::error_code ec;
      // With the error_code overload, a path that cannot be checked counts as missing instead of
      // throwing.
      if (std::filesystem::exists(path, ec)) {
        SerializeText ar(SerializeType::read, path);
        SerializeToTxt(ar);
        MakeSpriteAtlasID();
      }
    } else {
      co_await platform::Yield();
      // Leaves m_bLoading alone: Clear has already reset it, and a newer load may have set it
      // again.
      if (generation != generation_) co_return;
      auto handle = platform::AssetManager::Current().LoadText("assets_all");
      if (handle) {
        const auto bytes = handle->Bytes();
        CSerialize ar(SerializeType::read, bytes.data(), static_cast<std::int32_t>(bytes.size()));
        Serialize(ar);
        MakeSpriteAtlasID();
        handle->Release();
      } else {
        core::Log::Warn("[CAtlasMng] assets_all is missing; no HUD sprites");
      }
    }
    // Also reached when the configuration is missing, so the registry then counts as loaded but
    // empty and is not tried again until Clear.
    m_bInit = true;
    m_bLoading = false;
    // Must come before the texture load, or it could release the handle that load has just stored.
    ReleaseAllAssetHandle();
    LoadAtlasByName("hud_atlas");
  } catch (const std::exception& e) {
    // m_bInit stays false, so a later InitCfg may try again.
    m_bLoading = false;
    core::Log::Error(std::string("[CAtlasMng] loading the HUD atlas configuration failed: ") + e.what());
  }
}

}  // namespace view

/*
 * Builds one fixed sprite atlas and hands it to tests in two forms: written straight into the
 * shared registry, or serialized to bytes and registered with the asset manager beside its
 * texture. Both forms go through the same Fill, so ids, names and rectangles agree. Style cells
 * refer to the sprites by id alone.
 */
#include "view/hud/testing/HudAtlasFixture.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/assets/AssetManager.h"
#include "platform/engine/Texture.h"

namespace view::testing {

namespace detail_HudAtlasFixture {
// The inner rectangle equals the outer one, so there is no border between them. The registry key
// is the name; the id travels inside the entry.
void AddSprite(CAtlasMng& reg, std::int32_t id, const std::string& name, HudRect outer) {
  UISpriteInfo s;
  s.name = name;
  s.outer = outer;
  s.inner = outer;
  s.m_nNameID = id;
  s.m_szAtlasName = "hud_atlas";
  reg.AllSprite().set(name, s);
}

void Fill(CAtlasMng& reg) {
  UITexAtlas atlas;
  atlas.m_szAtlasName = "hud_atlas";
  atlas.m_szTexName = "hud_atlas";
  atlas.m_nAtlasID = 1;
  atlas.m_nTexWidth = 256;
  atlas.m_nTexHeight = 128;
  reg.TexAtlas().set("hud_atlas", atlas);
  for (int d = 0; d < 10; ++d) {
    // Digit 3 gets id 4 and spans x 30 to 40. The ten digits end at x 100, where the minus sprite
    // starts.
    const float x = 10.0f * static_cast<float>(d);
    AddSprite(reg, kHudDigit0 + d, "num_" + std::to_string(d), {x, 0.0f, x + 10.0f, 16.0f});
  }
  AddSprite(reg, kHudMinus, "minus", {100, 0, 108, 4});
  AddSprite(reg, kHudPlus, "plus", {108, 0, 116, 8});
  AddSprite(reg, kHudDot, "dot", {116, 0, 120, 4});
  AddSprite(reg, kHudHead, "head", {0, 16, 20, 36});
  AddSprite(reg, kHudUnit, "unit", {20, 16, 32, 32});
}
}  // namespace detail_HudAtlasFixture

void InstallHudTestAtlas() {
  CAtlasMng& reg = CAtlasMng::instance();
  // Clearing first keeps sprites of an earlier test from mixing with these.
  reg.Clear();
  detail_HudAtlasFixture::Fill(reg);
  reg.MakeSpriteAtlasID();
}

std::string HudTestAtlasBytes() {
  // A local registry is filled and written here, not the shared one.
  CAtlasMng reg;
  detail_HudAtlasFixture::Fill(reg);
  CSerialize ar(SerializeType::write, nullptr, 0);
  reg.Serialize(ar);
  const auto bytes = ar.Bytes();
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::shared_ptr<HudFloatSettingCell> MakeHudTestStyle(HUDAlignType align) {
  auto cell = std::make_shared<HudFloatSettingCell>();
  cell->spriteGap = 2;
  cell->alignType = align;
  cell->animSetting.duration = 1.0f;
  cell->headIdList = {kHudHead};
  cell->minusId = kHudMinus;
  // No sprite of this atlas has id 0, so the style does not use the atlas's plus sprite.
  cell->plusId = 0;
  for (int d = 0; d < 10; ++d) cell->numberIdList.push_back(kHudDigit0 + d);
  cell->dotId = kHudDot;
  cell->unitId = {kHudUnit};
  return cell;
}

void RegisterHudTestPackage(const std::string& address, int styles) {
  platform::AssetManager& assets = platform::AssetManager::Current();
  assets.RegisterText("assets_all", HudTestAtlasBytes());
  assets.RegisterAsset("hud_atlas", std::make_shared<platform::Texture>("hud_atlas", 256, 128));
  auto table = std::make_shared<HudFloatSetting>(address);
  // A count of zero or less leaves the table without cells.
  for (int i = 0; i < styles; ++i) table->cells.push_back(MakeHudTestStyle(HUDAlignType::AlignCenter));
  assets.RegisterAsset(address, std::move(table));
}

}  // namespace view::testing

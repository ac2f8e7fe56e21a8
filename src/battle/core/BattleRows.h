// The rows of the data tables that the battle core reads, with the columns it
// uses (named as the tables name them), and the map's parameter table. Rows
// keep the process configuration parsed from their CanvasParam in ConfigIns,
// so that every record made from a row shares one config object for as long
// as the row lives.
//
//   const battle::MapRow* map = world.Tables().GetMap(world.battleParam1);
//   if (map && map->ParameterTable) float t = map->ParameterTable->BattleStartActTime;
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace battle {

class IProcessConfig;
class Attribute;

// Combines a row's tag list into one bit set.
std::int32_t CombineTags(const std::vector<std::int32_t>& tagList);

struct SkillRow {
  std::int32_t ID = 0;
  std::int32_t BaseID = 0;
  std::string Name;
  std::int32_t HeroID = 0;
  std::int32_t UnlockStar = 0;
  std::int32_t UnlockGrade = 0;
  std::vector<std::int32_t> TagList;
  std::string Blueprint;
  std::string Canvas;
  std::string CanvasParam;
  std::vector<std::string> GlobalCanvas;
  mutable std::shared_ptr<const IProcessConfig> ConfigIns;

  std::int32_t Tags() const { return CombineTags(TagList); }
};

struct BuffRow {
  std::int32_t ID = 0;
  std::int32_t BaseID = 0;
  std::string Name;
  std::string Blueprint;
  std::string Canvas;
  std::string CanvasParam;
  std::vector<std::int32_t> TagList;
  // StatusTag indexes raised per layer.
  std::vector<std::int32_t> StatusList;
  float Delay = 0;
  float Duration = 0;
  float Interval = 0;
  std::int32_t MaxCount = 0;
  std::vector<std::int32_t> ExtendId;
  // AttackType bits, ORed into AtkType().
  std::vector<std::int32_t> AtkTypeList;
  float DamageRatio = 0;
  std::int32_t DamageDisplay = 0;
  std::string VFX;
  // Offset height factor, scale factor (both times the owner's radius).
  std::vector<float> VFXParams;
  std::string EndVFX;
  mutable std::shared_ptr<const IProcessConfig> ConfigIns;
  // The row's attribute block (the Attrib row of reference type Buff); set on
  // the battle's cached copies, which mods change.
  std::shared_ptr<Attribute> cachedAttribute;

  std::int32_t Tags() const { return CombineTags(TagList); }
  std::int32_t AtkType() const { return CombineTags(AtkTypeList); }
};

struct BulletRow {
  std::int32_t ID = 0;
  std::int32_t BaseID = 0;
  std::string Blueprint;
  std::vector<std::string> Canvas;
  std::string CanvasParam;
  // BulletTag and AttackType bits; Tags and AtkType are their ORs, which the
  // battle's cached copies keep (mods only ever add tags).
  std::vector<std::int32_t> TagList;
  std::vector<std::int32_t> AtkTypeList;
  std::int32_t Tags = 0;
  std::int32_t AtkType = 0;
  float DamageRatio = 0;
  float DamageFinal = 0;
  float Duration = 0;
  float Speed = 0;
  float Radius = 0;
  float HalfHeight = 0;
  float Interval = 0;
  std::int32_t HitMax = 0;
  std::int32_t BounceMax = 0;
  float EffectRange = 0;
  float HitFinal = 0;
  float CriticalFinal = 0;
  std::vector<std::int32_t> ExtraBullets;
  float PushRate = 0;
  float PushRange = 0;
  float PushDamageRatio = 0;
  float PushDebuffRate = 0;
  std::vector<std::int32_t> PushDebuffList;
  float HitDebuffRate = 0;
  std::vector<std::int32_t> HitDebuffList;
  float Mass = 0;
  std::string Model;
  std::string AttachModel;
  float Rotation = 0;
  std::string HitVFX;
  std::string HitSFX;
  std::int32_t DamageDisplay = 0;
  mutable std::shared_ptr<const IProcessConfig> ConfigIns;

  // Sets Tags and AtkType from the lists (a row is built, then combined once).
  void CombineLists() {
    Tags = CombineTags(TagList);
    AtkType = CombineTags(AtkTypeList);
  }
};

struct NpcRow {
  std::int32_t ID = 0;
  std::string Name;
  std::vector<std::int32_t> TagList;
  std::string Blueprint;
  std::string Canvas;
  std::string CanvasParam;
  std::vector<std::int32_t> SkillList;
  std::string Model;
  mutable std::shared_ptr<const IProcessConfig> ConfigIns;

  std::int32_t Tags() const { return CombineTags(TagList); }
};

// The parameter rows of one map (name → value text) with the typed values the battle reads.
class MapParameterTable {
 public:
  MapParameterTable() = default;
  explicit MapParameterTable(std::map<std::string, std::string, std::less<>> values);

  // The text of the row `name`, or none.
  std::optional<std::string_view> Get(std::string_view name) const;

  // Seconds of the opening act, during which models keep animating under a pause.
  float BattleStartActTime = 0;
  float WallEnergySpeed = 0;
  float WallEnergyInitValue = 0;
  float WallEnergyMaxValue = 0;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

struct MapRow {
  std::int32_t ID = 0;
  std::string Name;
  std::vector<std::int32_t> EnemyList;
  std::string TileRes;
  float Duration = 0;
  std::int32_t MapStyle = 0;
  std::vector<std::int32_t> PlayerBuffList;
  std::vector<std::int32_t> EnemyBuffList;
  double EnemyAttack = 0;
  double EnemyHPMax = 0;
  std::string EnemyDrop;
  std::string BossDrop;
  std::string WallRes;
  float Ratio = 0;
  // The map's own parameter table; none when the map has no parameter rows.
  std::shared_ptr<const MapParameterTable> ParameterTable;
};

struct MapStyleRow {
  std::int32_t ID = 0;
  std::vector<float> BattlePos;
  std::vector<float> CameraOffset;
  std::vector<float> CameraDist;
  std::vector<float> MapSize;
  std::vector<float> TileSize;
  std::vector<float> WallPos;
  std::vector<float> BoxPos;
  std::vector<std::int32_t> MapNpc;
  std::string ChestModel;
  std::string BGM;
  std::string Ambient;
  std::string ReplaceBG;
};

struct WallSkinRow {
  std::int32_t ID = 0;
  std::string Model;
  std::int32_t MapStyle = 0;
};

struct SkillBuildRow {
  std::int32_t ID = 0;
};

}  // namespace battle

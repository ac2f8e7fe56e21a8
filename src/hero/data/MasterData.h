// Masters: account-wide ranks earned from a total the server keeps per field (hero levels,
// equipment, artifact levels, the camp level). MasterData keeps one model per kind, created on
// first request; MasterHelper sends the upgrade request and answers the red dots.
//
//   hero::MasterModel* m = agent.Get<hero::MasterData>().GetMaster(pbproto::MasterType::MasterHeroLevel);
//   if (m && m->IsCanUpgrade()) hero::MasterHelper::UpgradeRequest(pbproto::MasterType::MasterHeroLevel);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/GameDataNode.h"
#include "net/messages/master.pb.h"

namespace hero {

enum class MasterState : std::int32_t { None = 0, Upgrade = 1, Max = 2 };

class MasterModel {
 public:
  explicit MasterModel(pbproto::MasterType type) : Type(type) {}
  virtual ~MasterModel() = default;

  const pbproto::MasterType Type;
  bool IsDirty = false;
  std::int32_t Grade = 0;
  std::int32_t Level = 0;

  void Reset();
  void HandleNotify(const pbproto::MasterInfo& info);
  void ClearDirty() { IsDirty = false; }
  // NeedValue of the next grade's row; -1 when there is none.
  std::int32_t GetCondition() const;
  std::int32_t GetMaxGrade() const;
  bool IsMaxGrade() const { return Grade >= GetMaxGrade(); }
  MasterState GetState() const;
  bool IsCanUpgrade() const;
  virtual std::string GetLevelProgressDesc(std::int32_t level) const = 0;
  virtual std::string GetConditionDesc() const = 0;
};

class HeroLevelMasterModel : public MasterModel {
 public:
  HeroLevelMasterModel() : MasterModel(pbproto::MasterType::MasterHeroLevel) {}
  std::string GetLevelProgressDesc(std::int32_t level) const override;
  std::string GetConditionDesc() const override;
};

class EquipMasterModel : public MasterModel {
 public:
  EquipMasterModel() : MasterModel(pbproto::MasterType::MasterEquip) {}
  std::string GetLevelProgressDesc(std::int32_t level) const override;
  std::string GetConditionDesc() const override;
};

class ArtifactLevelMasterModel : public MasterModel {
 public:
  ArtifactLevelMasterModel() : MasterModel(pbproto::MasterType::MasterArtifactLevel) {}
  std::string GetLevelProgressDesc(std::int32_t level) const override;
  std::string GetConditionDesc() const override;
};

class SlbMasterModel : public MasterModel {
 public:
  SlbMasterModel() : MasterModel(pbproto::MasterType::MasterSlgCampLevel) {}
  std::string GetLevelProgressDesc(std::int32_t level) const override;
  std::string GetConditionDesc() const override;
};

class MasterData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // Null for a type outside 1 to 4.
  MasterModel* GetMaster(pbproto::MasterType type);
  void HandleNotify(const pbproto::MasterNotify& notify);
  bool AnyCanUpgrade(pbproto::MasterType butType) const;
  bool CheckCanUpgrade(pbproto::MasterType type);
  void OnReset() override;

 protected:
  void OnClearDirty() override;

 private:
  std::map<pbproto::MasterType, std::unique_ptr<MasterModel>> _masters;
};

class MasterHelper {
 public:
  static void UpgradeRequest(pbproto::MasterType type);
  static bool AnyCanUpgrade();
  // type + 103; a type outside 1 to 4 is a programming error (std::invalid_argument).
  static std::int32_t GetSystemUnlockIDByType(pbproto::MasterType type);
};

}  // namespace hero

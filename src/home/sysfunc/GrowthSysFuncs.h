// Feature entry handlers of the daily and growth entries: the line-up entry's new-hero dot, the
// mini-game entry with its two effects until the first tap, the bag with its red-packet special
// dot, the rank entry's top-list request, the idle rewards (free quick rewards, the pop-up after
// CValue1 minutes) and the skin quests, which lock with the model's award.
//
//   auto rank = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::Rank, 0);
//   rank->OnClicked({});   // RankEntryDialog, then one RankTopRequest of eight types
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "unlock/DefaultSysFunc.h"
#include "unlock/IPopup.h"

namespace platform {
class GLoader3D;
}

namespace home {

class GroupSysFunc : public unlock::DefaultSysFunc {
 public:
  static constexpr std::int32_t BattleSection = 1;
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool force) override;
};

class MiniGameSysFunc : public unlock::DefaultSysFunc {
 public:
  static constexpr const char* BackEffect = "M:vfx_ui_icon_hero5star_back";
  static constexpr const char* FrontEffect = "M:vfx_ui_star_up02";
  MiniGameSysFunc();
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool force) override;

  bool isInit = false;
  std::shared_ptr<platform::GLoader3D> vfxback;
  std::shared_ptr<platform::GLoader3D> vfxfront;
  std::string Key;

 private:
  void TryInit();
};

class BagSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
  bool firstInTime = false;
};

class RankSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool force) override;
};

// Free quick idle rewards left today.
class TrainingQuickSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
  // TrainingHelper.GetQuickMaxFreeCount: the daily free count plus its addition.
  static std::int32_t GetQuickMaxFreeCount();
};

class TrainingSysFunc : public unlock::DefaultSysFunc, public unlock::IPopup {
 public:
  // Idle rewards running for more than CValue1 minutes.
  bool CanPop(const config::SystemPopup& cfg) override;
};

class SkinQuestSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

}  // namespace home

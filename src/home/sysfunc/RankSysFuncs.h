// Feature entry handlers of the rank activities and the collections: the seven-day rank and
// the season and city ranks (the first running, unclosed activity of the row's group decides
// by its season), the halidom entry with its one-time marker, and the relic entry.
//
//   auto rank = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::SevenRank, 0);
//   rank->CheckUnlock();   // an activity of group Param[0] with Season 1 is running
#pragma once

#include <cstdint>
#include <optional>

#include "unlock/DefaultSysFunc.h"

namespace config {
class Activity;
}

namespace home {

class SevenRankSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;

 protected:
  // The row's activity group (Param[0]); none (logged once) without a Param.
  std::optional<std::int32_t> Group();
  // The first running activity of the group, with an Activity row, whose ClosedTime is ahead.
  const config::Activity* FindOpenActivity(std::int32_t group) const;
  // The unlock for an activity found, by its season.
  virtual bool SeasonFits(std::int32_t season) const { return season <= 1; }

 private:
  bool loggedNoParam_ = false;
};

// The season rank: the same search, for activities of season 2 or more.
class SeasonRankSysFunc : public SevenRankSysFunc {
 protected:
  bool SeasonFits(std::int32_t season) const override { return season >= 2; }
};

class CityRankSysFunc : public SeasonRankSysFunc {};

// Halidoms: dotted until the first tap of the unlocked entry (a per-user mark), then by the
// halidoms' own progress.
class HalidomSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool force) override;
};

// Relics: asks for tutorial group 2001 while the main screen is open.
class RelicSysFunc : public unlock::DefaultSysFunc {
 public:
  static constexpr std::int32_t GuideGroup = 2001;
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class BeautySysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class StudentSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class MarrySysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class CampSkinSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  void UpdateRedPoint(bool force) override;
};

}  // namespace home

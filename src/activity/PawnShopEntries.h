// The entries of the pawn shop and the treasure bowl: each keeps the activity's own window in
// front of its base's rule. The pawn shop opens "StarTime" seconds after the season's start and its
// play page locks "EndAheadTime" seconds before the season closes; the treasure bowl's pot phase
// stops "TreasurePotDuration" seconds before the season's end. After play, a tap on either play
// entry is handed to the season's OutTimeMain page.
//
//   unlock::SysFuncImplAttribute::Register<activity::ActivityPawnShopSysFunc>({config::SystemUnlockID::ActivityPawnShop});
#pragma once

#include <cstdint>
#include <optional>

#include "activity/TemplatePageSysFuncs.h"

namespace activity {

class ActivityPawnShopSysFunc : public TemplatePlaySysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  // Before the opening: ActivityNotOpen; during play the play page's tap; after EndTime the
  // OutTimeMain page's answer.
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool CheckUnlock() override;
};

// The pawn shop's stamina entry: open until the season's end; dotted while stamina is full.
class ActivityPawnShopSys2Func : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class ActivityPawnShopQuestSysFunc : public TemplateQuestSysFunc {
 public:
  bool CheckUnlock() override;
};

class ActivityPawnShopGiftSysFunc : public TemplateGiftSysFunc {
 public:
  bool CheckUnlock() override;
};

// The pawn shop's rank: the row check after the opening; never a dot of its own.
class ActivityPawnShopRankSysFunc : public TemplateRankSysFunc {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// The treasure bowl: dotted while the season plays and one pot opening is held.
class ActicityTreasureBowlSysFunc : public ActBaseSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// The treasure bowl's play entry: the play page during the pot phase, then the OutTimeMain page.
class ActicityTreasureBowlEnterSysFunc : public TemplatePlaySysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool CheckUnlock() override;
  // The "not yet open" look only before the pot phase ends (always without a duration).
  bool CheckUnopen() override;
};

class ActivityTreasureBowlGiftSysFunc : public TemplateGiftSysFunc {
 public:
  bool CheckUnlock() override;
};

class ActivityTreasureBowlShopSysFunc : public TemplateShopSysFunc {
 public:
  bool CheckUnlock() override;
};

// The "TreasurePotDuration" of a season read as an int32; nullopt when missing or no number.
std::optional<std::int32_t> TreasurePotDuration(std::int32_t season);

void RegisterPawnShopEntries();

}  // namespace activity

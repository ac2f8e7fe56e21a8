// Feature entry handlers of the championship: the main entry that routes a tap to the screen
// of the current stage, the sign-up, battle, schedule, bet, worship and qualifier-record
// entries with their dots, and the award preview, shop, bet record and rank buttons. The
// stage times come from the championship node (HomeServices::champ.times); "now" is the
// server clock.
//
//   auto champ = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::Champ, 0);
//   champ->OnClicked({});   // ChampBattleDialog for a signed-up player past the sign-up end
#pragma once

#include <cstdint>

#include "unlock/DefaultSysFunc.h"

namespace home {

class ChampSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
};

class ChampSignUpSysFunc : public unlock::DefaultSysFunc {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class ChampBattleSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

// Asks for the schedule while the rounds run, then the base tap.
class ChampScheduleSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool force) override;
};

class ChampGuessSysFunc : public ChampScheduleSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class ChampWorshipSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// The qualifier records: opens the record dialog, then clears the server's new-record flag.
class ChampQualifyRecordSysFunc : public unlock::DefaultSysFunc {
 public:
  static constexpr std::int32_t RecordFlagSubType = 2;
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool force) override;
};

class ChampPreviewAwardSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
};

class ChampShopSysFunc : public unlock::DefaultSysFunc {
 public:
  static constexpr int ShopJumpId = 48;
  bool OnClicked(ui::UIDialog::Args arg) override;
};

class ChampRecordSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
};

class ChampRankSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
};

}  // namespace home

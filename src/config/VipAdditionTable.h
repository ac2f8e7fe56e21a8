// The VIP additions (VipAddition rows, several per ID; registered as Tables::VipAddition), with
// the row that grants automatic battle.
//
//   const config::VipAddition* row = config::VipAdditionTable::Instance().autoBattle();   // null when none
#pragma once

#include "config/gen/VipAdditionTableGen.h"

namespace config {

class VipAdditionTable : public VipAdditionTableGen {
 public:
  // The first row whose AdditionType is AdditionAutoBattle.
  const VipAddition* autoBattle() const { return autoBattle_; }

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  const VipAddition* autoBattle_ = nullptr;
};

}  // namespace config

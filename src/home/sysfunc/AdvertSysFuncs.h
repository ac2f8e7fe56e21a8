// Feature entry handlers that the main screen's automatic pop-ups show (unlock::IPopup): the
// directly configured advert with its countdown, the seven-day rank advert, and the
// championship's advert, new-bet advert and invitation. The scheduler (SystemPopupSysFunc)
// asks CanPop for a SystemPopup row, taps the handler with the row's Param, and waits for
// IsClose (ICustomPopup) or for the main screen to be on top again.
//
//   auto advert = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::DirectAdv, 0);
//   dynamic_cast<unlock::IPopup&>(*advert).CanPop(row);   // inside the row's window
#pragma once

#include <cstdint>

#include "unlock/DefaultSysFunc.h"
#include "unlock/IPopup.h"

namespace config {
class SystemPopup;
}

namespace home {

// One dialog class (DirectAdvDialog) serves the three advert ids: it counts down to the
// pop-up row's endTime and keeps the handler's row.
class DirectAdvFunc : public unlock::DefaultSysFunc, public unlock::IPopup, public unlock::ICustomPopup {
 public:
  bool CanPop(const config::SystemPopup& cfg) override;
  // Over once its dialog is neither opening nor open.
  bool IsClose() override;
  void OnOpenDialog(ui::UIDialog::Args args) override;

  const config::SystemPopup* _cfg = nullptr;
};

class SevenRankAdSysFunc : public unlock::DefaultSysFunc, public unlock::IPopup {
 public:
  platform::Task<bool> WaitReady() override;
  // The base unlock, and a running, unclosed activity whose group equals CValue1 exactly.
  bool CanPop(const config::SystemPopup& cfg) override;
};

// The new-bet advert: refused (its flag still cleared) while the bet screen is visible.
class ChampGuessAdFunc : public unlock::DefaultSysFunc, public unlock::IPopup, public unlock::ICustomPopup {
 public:
  bool CanPop(const config::SystemPopup& cfg) override;
  bool IsClose() override;
  bool OnClicked(ui::UIDialog::Args arg) override;

 private:
  bool _data = false;  // the championship player node was asked for at a CanPop
};

// The invitation of a paired player: silent for two days after it popped.
class ChampInviteFunc : public unlock::DefaultSysFunc, public unlock::IPopup {
 public:
  static constexpr const char* PoppedKey = "ChampInvite_popped";
  bool CanPop(const config::SystemPopup& cfg) override;
  bool OnClicked(ui::UIDialog::Args arg) override;
};

class ChampADFunc : public unlock::DefaultSysFunc, public unlock::IPopup {
 public:
  bool CanPop(const config::SystemPopup& cfg) override;
};

// The central castle's commendation advert: while a lord's pop-up message waits.
class SlgCommendationAdvertisementFunc : public unlock::DefaultSysFunc, public unlock::IPopup, public unlock::ICustomPopup {
 public:
  bool CanPop(const config::SystemPopup& cfg) override;
  bool IsClose() override;
};

// A newly obtained camp flag's announcement.
class CampNewFlagFunc : public unlock::DefaultSysFunc, public unlock::IPopup, public unlock::ICustomPopup {
 public:
  bool CanPop(const config::SystemPopup& cfg) override;
  bool IsClose() override;
};

}  // namespace home

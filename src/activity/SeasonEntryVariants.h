// The variants of the season entry (ActEnterSysFunc) bound to further entry ids: most change only
// what lights the entry's dot; the chicken-farm entry marks the farm checked before the jump, the
// gift-chain preview locks once its chain is fully taken, and the season preview and gift-chain
// preview can be offered by the login pop-up sequence.
//
//   unlock::SysFuncImplAttribute::Register<activity::ActivityXDJSysFunc>({config::SystemUnlockID::ActivityXDJ});
#pragma once

#include "activity/ActBaseSysFunc.h"
#include "unlock/IPopup.h"

namespace activity {

class ActivityTemplate1SysFunc : public ActEnterSysFunc {};
class ActivityTemplate2SysFunc : public ActEnterSysFunc {};
class ActivityTemplate3SysFunc : public ActEnterSysFunc {};
class ActivityTemplate4SysFunc : public ActEnterSysFunc {};
class ActivityTemplate7SysFunc : public ActEnterSysFunc {};
class TemplateSeasonBoxSysFunc : public ActEnterSysFunc {};
class TemplateHalloweenBPSysFunc : public ActEnterSysFunc {};
class ActHuntingSysFunc : public ActEnterSysFunc {};
class TemplateMultiPassSysFunc : public ActEnterSysFunc {};
class TemplateCollectionSysFunc : public ActEnterSysFunc {};

// The chicken-farm season: a tap marks the farm checked and re-dots the entry before the jump.
class ActivityTemplate5SysFunc : public ActEnterSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args args) override;
};

// The collection season: the collection's own rewards first, then the season's rewards.
class ActivityTemplate8SysFunc : public ActEnterSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// The season preview: its daily award dot; popped while the pop-up row's activity runs.
class ActSeasonPreviewSysFunc : public ActEnterSysFunc, public unlock::IPopup {
 public:
  void UpdateRedPoint(bool force) override;
  bool CanPop(const config::SystemPopup& cfg) override;
};

// The gift-chain preview: locked once every reward is taken; dotted by a free item.
class GiftChainPreviewSysFunc : public ActEnterSysFunc, public unlock::IPopup {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
  bool CanPop(const config::SystemPopup& cfg) override;
};

// The collection sign-in: dotted while a begun day is unclaimed.
class ActSignInSysFunc : public ActEnterSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// A reduced season entry: the season's rewards without its free shop items or collection.
class ActivityXDJSysFunc : public ActEnterSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// The 30-day sign-in: dotted by its paid lines; off once the season closed.
class ActivityAct30SignInSysFunc : public ActEnterSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// Whether a pop-up row naming an activity by CValue1 may pop: the activity runs a season that has
// not closed.
bool SeasonOfPopupRuns(const config::SystemPopup& cfg);

// The season's reward nodes changed this frame, with those of the activities built later (pass,
// treasure dig, paradise): what the season entries' dots recompute on.
bool SeasonEntryNodesDirty();

// Registers the variants for their entry ids. Run at start-up, with the other entry handlers.
void RegisterSeasonEntryVariants();

}  // namespace activity

// The character-collection event's daily sign-in: one cell per day of the season, plus a final-day
// cell where the layout has one. A day is claimable from its 00:00 UTC+8 and stays so; a cell
// claims its day, a reward of a cell not claimable shows the item's tip. Claims are the server's.
//
//   ui::UIHelper::OpenDialog<activity::ParadiseSignInDialog>("ParadiseSignInDialog", std::any(ActParam(id))).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace config {
class ActivitySignIn;
}

namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace item {
class UnitItem;
}

namespace activity {

// One day: its rewards (three slots), titles, 0 locked / 1 claimed / 2 claimable, the final look.
class ParaItemSignIn : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr int _loopTime = 3;

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ParaItemSignIn"; }
  const char* TypeName() const override { return "ParaItemSignIn"; }

  void Assign(std::int32_t seasonId, const config::ActivitySignIn* awardInfo, std::int32_t index);
  void SetState(std::int32_t stateIndex) { _stateInt = stateIndex; }
  void SetFinallyType(int index);
  // A click on reward k (or -1 for the whole cell).
  void ClickReward(int k);

  platform::GTextField* _title = nullptr;
  platform::GTextField* _title2 = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _finally = nullptr;
  platform::Controller* _showtype = nullptr;
  platform::GObject* _click = nullptr;
  platform::GObject* _clickitem = nullptr;
  platform::GObject* _clickitem2 = nullptr;
  platform::GObject* _clickitem3 = nullptr;
  // The day of the cell's sign-in row (its key; 0 for none), looked up in its season's table when
  // the cell is tapped, so a tap after a reload reads the new load's rewards.
  std::int32_t _day = 0;
  // The cell's row as its season's sign-in table holds it now; null when gone.
  const config::ActivitySignIn* Award() const;
  std::int32_t _stateInt = 0;
  std::int32_t _index = 0;
  std::int32_t _seasonId = 0;
  std::vector<item::UnitItem*> _list;

 protected:
  // The skin's steps: reward slots beyond the row's rewards hidden, the page of a row of three
  // rewards or more, and the claim of this cell's day.
  virtual bool HidesSpareSlots() const { return true; }
  virtual bool HasThreeRewardPage() const { return true; }
  virtual void SendClaim();
};

// The second skin's day cell: slots beyond the row's rewards left as they are, no page of its own
// for three rewards, and the claim naming the activity and turn of the last sign-in push.
class AliceParaItemSignIn : public ParaItemSignIn {
 public:
  static void Register(const std::string& url);
  std::string BindClassName() const override { return "AliceParaItemSignIn"; }
  const char* TypeName() const override { return "AliceParaItemSignIn"; }

 protected:
  bool HidesSpareSlots() const override { return false; }
  bool HasThreeRewardPage() const override { return false; }
  void SendClaim() override;
};

class ParadiseSignInDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ParadiseSignInDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Refresh();

  platform::GComponent* _widget = nullptr;
  platform::GList* _award = nullptr;
  platform::GButton* _close = nullptr;
  ParaItemSignIn* _finaward = nullptr;
  platform::GObject* _vfx = nullptr;
  ActParam _actParam;
  std::int64_t _creatTime = 0;
  // The days (the rows' keys) of the season's sign-in rows in file order; each row is looked up
  // when it is drawn.
  std::vector<std::int32_t> _keyList;
  std::vector<std::int32_t> _hadGetAward;

 protected:
  // Seconds from the season's start to the day whose start unlocks the final cell.
  virtual std::int64_t FinalUnlockOffset(int rows) const;
  virtual void AfterRefresh() {}
  std::int32_t StateOf(std::int64_t dayStart, std::int32_t day) const;
  std::int64_t DayStartOf(int index) const;
  // The season's sign-in row of that day as its table holds it now; null when gone.
  const config::ActivitySignIn* DayRow(std::int32_t day) const;

 private:
  void RenderDay(int index, platform::GObject* cell);
};

// The second skin: the days left as a number, fixed day cells "awardItem1".."awardItemN" filled
// like list cells, and the final cell unlocked on the season's last row day.
class AliceParadiseSignInDialog : public ParadiseSignInDialog {
 public:
  std::string BindClassName() const override { return "AliceParadiseSignInDialog"; }
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;

  platform::GTextField* _dayTime = nullptr;
  std::vector<AliceParaItemSignIn*> _awardItemsLst;
  std::int32_t actSeasonId = 0;

 protected:
  std::int64_t FinalUnlockOffset(int rows) const override;
  void AfterRefresh() override;
};

}  // namespace activity

// The one screen that shows what the player has just received: one item cell per
// reward (the cell class picked by the item's Style), an entry sound and transition,
// and on the dismiss tap the flight of every icon into the bag button, a fade-out and
// the close. On the way out it announces a VIP level change since the last announcement.
// A reward dialog replaced by a newer one still runs its close callback and VIP check.
//
//   co_await ui::UIHelper::OpenGetRewardDialog(notify.infoList, [] { OnRewardsSeen(); });
//   dialog->ClickBack();   // the mask tap: VIP check, callback, flight, fade, close
#pragma once

#include <array>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "net/messages/item.pb.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace platform {
class GList;
}

namespace home {

// The VIP level-up dialog ("VIPLevelUpDialog"), built by the cash store.
using IVIPLevelUpDialog = ui::IVIPLevelUpDialog;

// The golden-carrot activity's reward cell ("GoldenCarrot_Item"), as that activity builds it:
// it shows the item and picks its state page by the value's parameter.
class IGoldenCarrotItem {
 public:
  virtual ~IGoldenCarrotItem() = default;
  virtual void SetItem(const item::ItemWrapInfo& info, bool showNum) = 0;
};

class GetRewardDialog : public ui::UIDialog, public ui::IGetRewardDialog {
 public:
  static constexpr int kFitItems = 12;
  // The checks of other features that may open a dialog of their own over the rewards, filled at
  // start-up and run in this order whatever order they were filled in: a hero skin obtained for the
  // first time, a new housekeeper skin, a camp flag obtained for the first time.
  enum class RewardCheck : std::size_t { NewHeroSkin, NewHouseKeeperSkin, NewCampFlag, Count };
  using RewardCheckFn = std::function<void(const std::vector<item::ItemWrapInfo>&)>;
  static std::array<RewardCheckFn, static_cast<std::size_t>(RewardCheck::Count)>& RewardChecks();
  static RewardCheckFn& RewardCheckSlot(RewardCheck check) { return RewardChecks()[static_cast<std::size_t>(check)]; }

  void OnClickMask() override { ClickBack(); }
  void OnOpen() override;
  void OnClose() override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GetRewardDialog"; }

  void Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()> onCloseClick) override;
  // The golden-carrot variant: each reward with its cell state, in that activity's own cells.
  void AssignByGoldenCarrot(const std::vector<std::pair<pbproto::ItemShowInfo, std::int32_t>>& rewards,
                            std::function<void()> onCloseClick);
  static constexpr const char* kGoldenCarrotItem = "ui://Activity1023_GoldenCarrotTracking/GoldenCarrot_Item";
  // Assign with the rewards of the last reward push.
  void ShowShopRewards(std::function<void()> onCloseClick);
  void ClickBack();

  const std::vector<item::ItemWrapInfo>& ItemInfos() const { return _itemInfos; }
  // How many cells the list is sized to show without scrolling.
  int FitCount() const { return fitCount_; }
  bool IsCloseing() const { return Closeing; }

  platform::GList* _list = nullptr;
  platform::Transition* _in = nullptr;
  platform::Controller* showBag = nullptr;
  platform::GObject* _style = nullptr;
  platform::GObject* _bagBtn = nullptr;
  platform::GObject* _start = nullptr;

 private:
  void OnRenderItem(int index, platform::GObject* cell);
  void OnRenderGoldenCarrot(int index, platform::GObject* cell);
  void FillList();
  std::string ProvideItem(int index) const;
  // The VIP level-up announcement and the caller's callback, once per dialog.
  void RunCloseSteps();
  void FlyItems(float interval, float flyTime, float alpha, std::function<void()> finish);
  void DoClose();

  std::function<void()> onCloseClick;
  std::vector<item::ItemWrapInfo> _itemInfos;
  bool Closeing = false;
  bool closeStepsRun_ = false;
  int fitCount_ = 0;
};

}  // namespace home

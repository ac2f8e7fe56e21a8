// The material pickers: HeroSelectDialog fills one material slot of a star rise or an
// awakening with heroes of one star (copies of one hero, one race, or any race; hero-card
// items of that star stand in for heroes in the last two, one entry per unit), editing the
// caller's uid list in place and raising OnFinish once when it closes; HeroSelectDialog2
// picks from the whole roster with race tabs and the caller's filter. Data is one candidate.
//
//   auto d = co_await ui::UIHelper::OpenDialog<hero::HeroSelectDialog>();
//   d->AssignSameRare(exclude, 2, 5, race, inputs);
//   d->AddOnFinish([&] { RedrawSlots(); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/HeroRules.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace hero {

// One candidate: an owned hero, or one unit of a hero-card item (units of one bag entry share
// its uid). An item unit counts as 3 stars; its race is that of the Hero row named by the
// card's Value1, 0 without one.
class Data {
 public:
  explicit Data(HeroWrapInfo hero);
  explicit Data(item::ItemWrapInfo itemUnit);

  bool IsHero = false;
  HeroWrapInfo heroWrapInfo;
  item::ItemWrapInfo itemWrapInfo;

  const std::string& UID() const { return IsHero ? heroWrapInfo.UID() : itemWrapInfo.UID(); }
  std::int32_t Star() const { return IsHero ? heroWrapInfo.Star() : 3; }
  std::int64_t Force() const { return IsHero ? heroWrapInfo.Force() : 0; }
  std::int32_t TypeSort() const { return IsHero ? 1 : 0; }
  std::int32_t Level() const { return IsHero ? heroWrapInfo.Level() : 0; }
  std::uint32_t CreateTime() const { return IsHero ? heroWrapInfo.CreateTime() : 0; }
  std::int32_t Race() const { return race_; }
  std::int32_t Quality() const { return quality_; }

 private:
  std::int32_t race_ = 0;
  std::int32_t quality_ = 0;
};

class HeroSelectDialog : public ui::UIDialog, public IHeroSelectDialog {
 public:
  enum class Source : std::int32_t { Role = 0, SameRare = 1, ALL = 2 };

  std::string BindClassName() const override { return "HeroSelectDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnClickMask() override { DoClose(); }
  void InitComponent() override;

  void AssignSameHero(const std::vector<std::string>& butHeroUID, std::int32_t needNum, std::int32_t star, std::int32_t heroID,
                      Uids result) override;
  void AssignSameRare(const std::vector<std::string>& butHeroUID, std::int32_t needNum, std::int32_t star, std::int32_t rare,
                      Uids result) override;
  void AssignAllRare(const std::vector<std::string>& butHeroUID, std::int32_t needNum, std::int32_t star, Uids result) override;
  void AddOnFinish(std::function<void()> onFinish) override;

  void Refresh();
  // Negative: x first.
  static int SortAsCandidate(const Data& x, const Data& y);
  void OnRenderItem(int index, platform::GObject* comp);
  void OnClickEntry(int index);
  bool CanEat(const HeroWrapInfo& info, pbproto::HeroHeldFlag flag, const std::string& tipKey, std::function<void()> callback);
  void ChooseHero(int index);
  void RefreshNums();
  void OnClickOK();
  void DoClose();
  void OnClickChoose();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _chooseBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _enough = nullptr;
  platform::GTextField* _num = nullptr;

  std::int32_t _needNum = 0;
  Source _source = Source::Role;
  std::int32_t _heroID = 0;
  std::int32_t _star = 0;
  std::int32_t _rare = 0;
  std::vector<std::string> _butHeroUIDs;
  Uids _selectUIDs = std::make_shared<std::vector<std::string>>();
  std::vector<int> _selectIndex;
  std::vector<Data> _dataList;

 private:
  void Assign(Source source, const std::vector<std::string>& butHeroUID, std::int32_t needNum, std::int32_t star,
              std::int32_t heroID, std::int32_t rare, Uids result);
  void RaiseFinish();
  bool IsMarked(int index) const;

  std::vector<std::function<void()>> onFinish_;
};

class HeroSelectDialog2 : public ui::UIDialog, public IHeroSelectDialog2 {
 public:
  std::string BindClassName() const override { return "HeroSelectDialog2"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // Closes without raising OnFinish.
  void OnClickMask() override { Close(); }
  void InitComponent() override;

  void Assign(std::int32_t needNum, std::shared_ptr<std::vector<std::string>> selectUIDs,
              std::function<bool(const HeroWrapInfo&)> func) override;
  void AddOnFinish(std::function<void()> onFinish) override { onFinish_.push_back(std::move(onFinish)); }

  void InitTabs();
  void Refresh();
  void RefreshNums();
  void OnRenderItem(int index, platform::GObject* comp);
  void OnClickHero(const std::string& uid);
  // OK and close both keep the selection.
  void Finish();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _tabList = nullptr;
  platform::Controller* _enough = nullptr;
  platform::GTextField* _num = nullptr;

  std::int32_t _page = 0;
  std::int32_t _needNum = -1;
  std::shared_ptr<std::vector<std::string>> _selectUIDs = std::make_shared<std::vector<std::string>>();
  std::vector<HeroWrapInfo> _wrapInfos;
  std::function<bool(const HeroWrapInfo&)> _wrapInfoFunc;

 private:
  std::vector<std::function<void()>> onFinish_;
};

}  // namespace hero

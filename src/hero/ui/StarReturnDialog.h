// The hero reset: a level reset back to level 1 (page 0) or a star reset back to a lower star
// (page 1). It shows the hero before and after, the items the server returns (asked for when
// the dialog becomes ready), the gem cost by the number of resets already made, and a confirm
// button that sends the reset and closes. The opener sets StarReturnReqHeroUID() first.
//
//   hero::StarReturnReqHeroUID() = uid;
//   hero::OpenDialogAs<hero::IHeroAssginDialog>("StarReturnDialog",
//                                               [hero](auto& d) { d.Assgin(hero, 1); });  // level page
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemWrapInfo.h"
#include "net/messages/herolist.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace widget {
class UnitConsumeAsset;
}

namespace hero {

class RoleCamp;

class StarReturnDialog : public ui::UIDialog, public IHeroAssginDialog {
 public:
  enum class Page : std::int32_t { ReturnLevel = 0, ReturnStar = 1 };

  std::string BindClassName() const override { return "StarReturnDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  // A page other than 0 opens on the level page (the opener's `true`), 0 on the star page.
  void Assgin(const HeroWrapInfo& hero, std::int32_t levelOrStarPage) override;
  void Assign(const HeroWrapInfo& hero, bool levelOrStarPage);
  void SendStarReturnInfos(const std::string& heroUID);
  void Refresh();
  // No list: the shown list stays.
  void SetData(const std::vector<pbproto::HeroResetReturnInfo>* list);
  void OnRenderItem(int index, platform::GObject* item);
  void SetConsumeItems();
  void OnClicked();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _useBtn = nullptr;
  platform::GButton* _chooseBtn = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _isLow = nullptr;
  platform::Controller* _numItem = nullptr;
  platform::Controller* _state = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset1;
  std::shared_ptr<widget::UnitConsumeAsset> _asset2;
  std::shared_ptr<RoleCamp> _role1;
  std::shared_ptr<RoleCamp> _role2;
  platform::GList* _list = nullptr;

  HeroWrapInfo _wrapInfo;
  Page _tabPage = Page::ReturnLevel;
  std::optional<pbproto::HeroResetReturnNotify> _notify;
  std::shared_ptr<std::vector<item::ItemWrapInfo>> _itemWrapInfos = std::make_shared<std::vector<item::ItemWrapInfo>>();
  std::map<std::int32_t, std::int64_t> needItems;
  bool checkItemsOK = false;
  bool _canDo = false;

 private:
  void ShowStars(RoleCamp& camp, std::int32_t star, std::int32_t spcStar, std::int32_t subStar, std::int32_t awake);
  // Expires with the dialog, so that a late answer finds it gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hero

// The screen of one companion: its figure, name, quality, title, base and extra aptitude,
// intimacy and knowledge with their gift limits and the title bonus steps. The player gives
// gift items (one or ten at once), browses the companions of the list the hub sorted last and
// opens the companion's title, skill and pastime screens. Redraws on a companion push in its
// per-frame step; a skill push redraws only the two red dots.
//
//   auto dialog = co_await ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("BeautyCultivateDialog"), {});
//   if (auto* view = dynamic_cast<companion::IBeautyCultivateView*>(dialog.get())) view->Assign(12);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "companion/beauty/BeautyScreens.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class Beauty;
class BeautyGoodAddition;
}  // namespace config
namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
}

namespace companion {

class UnitBeautyQualityItem;
class UnitBeautyQualityNameItem;
class UnitBeautySelectItem;
class UnitBeautyValueItem;
class UnitBeautyValueTips;
class UnitBeautyAptitudeTips;
class UnitGoodNameValueTips;

class BeautyCultivateDialog : public ui::UIDialog, public IBeautyCultivateView {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BeautyCultivateDialog"; }
  void InitComponent() override;
  void OnUpdate() override;

  void Assign(std::int32_t beautyId) override;
  void Refresh();
  void RefreshRedDots();
  // step -1: the previous companion of the list, +1: the next, both wrapping.
  void Browse(int step);
  void RenderGift(int index, platform::GObject* item);
  void ChooseGift(UnitBeautySelectItem* cell, std::int32_t itemId);
  void RefreshSendState();
  void OnClickSend();
  void OnClickBeautyName();
  void ShowValueTips(bool knowledge);

  platform::GButton* _backBtn = nullptr;
  platform::Controller* _showBtn = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;
  platform::Controller* _limit = nullptr;
  platform::Controller* _tips = nullptr;
  platform::Controller* _tips2 = nullptr;
  platform::Controller* _effect = nullptr;
  platform::Controller* _wholeShow = nullptr;
  platform::GLoader* _beautyLoader = nullptr;
  platform::GLoader3D* _beautySpine = nullptr;
  platform::GButton* _btnSend = nullptr;
  platform::GButton* _btnLeft = nullptr;
  platform::GButton* _btnRight = nullptr;
  platform::GButton* _btnJump = nullptr;
  platform::GButton* _btnTravel = nullptr;
  platform::GButton* _btnChoose = nullptr;
  platform::GButton* _btnAptitude = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnSkill;
  std::shared_ptr<widget::ButtonWithRedDot> _btnBeautyName;
  platform::GTextField* _seasonText = nullptr;
  platform::GTextField* _aptitude = nullptr;
  platform::GTextField* _exAptitude = nullptr;
  UnitBeautyValueItem* _love = nullptr;
  UnitBeautyValueItem* _flower = nullptr;
  UnitBeautyQualityItem* _quality = nullptr;
  UnitBeautyQualityNameItem* _beautyName = nullptr;
  UnitGoodNameValueTips* _showProp = nullptr;
  UnitBeautyValueTips* _showValueTips = nullptr;
  UnitBeautyAptitudeTips* _aptitudeTips = nullptr;
  platform::GList* _itemList = nullptr;

  std::int32_t curBeautyId = 0;
  std::int32_t curIndex = -1;
  // The ids of the hub's sorted list when the screen was assigned, which the arrows browse.
  std::vector<std::int32_t> beautyIds;
  // The shown companion's Beauty row and its title steps (BeautyGoodAddition rows) as the tables
  // hold them now, looked up from curBeautyId on each use: a reload between the drawing and a tap
  // is read afresh.
  const config::Beauty* Config() const;
  std::vector<const config::BeautyGoodAddition*> GoodAdditions() const;
  std::int32_t curChooseItemId = 0;
  std::int32_t chooseIndex = 0;
  bool chooseFirst = true;
  bool isTenSend = false;
  UnitBeautySelectItem* lastItem = nullptr;
  bool playLoveVfx = false;
  bool playFlowerVfx = false;

 private:
  // The add-value effect of a gift of the kind (1 intimacy, 2 knowledge), for one second.
  void PlayAddValueEffect(std::int32_t kind);
};

}  // namespace companion

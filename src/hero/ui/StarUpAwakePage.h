// The awakening page of the star tab (shown once a hero has the top star) and its result.
// StarUpAwakePage shows the hero now and after the next awakening level, the attribute gains,
// the level-cap bonus before and after, the item cost and one cell per material card (the
// same-hero card pre-filled with the weakest free copies), and sends HeroAwakeRequest; its info
// button toggles the level-cap tips, which close on the next tap anywhere. RoleComprehendDialog
// shows the step taken and refreshes the page through its callback when it closes.
//
//   page->Refresh(hero);       // the host, when it shows the page for another hero
//   page->OpenResult();        // the host, when the hero push lands
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/data/StarRiseHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class HeroAwake;
}
namespace widget {
class ButtonWithRedDot;
}

namespace hero {

class UnitRole;

// The level-cap bonus an awakening row gives the hero (by the hero row's AwakeType); 0 without
// the row or a matching pair.
std::int32_t AwakeUpLevel(const config::HeroAwake* row, const HeroWrapInfo& hero);
// The package's text with its "{value}" (or "{value=...}") slot filled; a text without the slot
// gives the number alone.
std::string WithValueVar(const std::string& text, std::int32_t value);

class StarUpAwakePage : public ui::UIObjectWrap<platform::GComponent> {
 public:
  StarUpAwakePage() = default;
  ~StarUpAwakePage() override;
  StarUpAwakePage(const StarUpAwakePage&) = delete;
  StarUpAwakePage& operator=(const StarUpAwakePage&) = delete;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "StarUpAwakePage"; }
  void InitComponent() override;
  void Dispose() override;

  void Refresh(const HeroWrapInfo& wrapInfo);
  // Opens the result when the hero's record shows a higher awakening level than the page's copy.
  void OpenResult();
  void OnUpClicked();
  void ClickInfo();
  void OnClickedMask();
  bool CheckCardFull() const;
  bool SetConsumeItems();
  void CountCardList();
  void AutoFillHeroCards(StarRiseCard& card);
  void OpenHeroSelectDialog(std::size_t cardIndex);
  void UpCards();
  std::int32_t GetUpLevel(const config::HeroAwake* row) const;
  void SetDesc();
  std::string ListItemProvider(int index) const;
  std::string RoleItemProvider(int index) const;
  void OnRenderAttrLine(int index, platform::GObject* row);
  void OnRenderAttrUpLine(int index, platform::GObject* row);
  void OnRenderRoleItem(int index, platform::GObject* cell);
  // The material cards with the inputs chosen so far.
  std::vector<StarRiseCard> Cards() const;
  bool HoldsHero() const { return !_heroUID.empty(); }
  const std::string& HeroUID() const { return _heroUID; }

  platform::Controller* _isMax = nullptr;
  platform::Controller* _itemNum = nullptr;
  platform::Controller* _tips = nullptr;
  UnitRole* _role1 = nullptr;
  UnitRole* _role2 = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _upBtn;
  platform::GButton* _showinfo = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _awake1 = nullptr;
  platform::GTextField* _awake2 = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _desc1 = nullptr;
  platform::GComponent* _asset1 = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _roleList = nullptr;
  platform::GObject* _info = nullptr;

  std::vector<HeroWrapInfo> _heroInfos;
  std::vector<StarRiseCard> _cardList;
  // Each card's inputs, shared with the selection dialog that edits them in place.
  std::vector<std::shared_ptr<std::vector<std::string>>> _cardInputs;
  std::map<std::int32_t, std::int64_t> _needItems;
  bool _checkItemsOK = false;
  bool _isMaxAwake = false;
  std::int32_t nextAwake = 0;
  std::string _heroUID;
  HeroWrapInfo _heroWrapInfo;
  const config::HeroAwake* _heroAwakeCfg = nullptr;
  std::vector<player::AttrCell> _attrDatas;
  int _visibleFrame = -1;

 private:
  void SetUpButtonState(bool withRedDot);
  int stageClickId_ = 0;
  std::string _descText, _desc1Text;
  // Expires with the page, so that a selection finishing later finds it gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class RoleComprehendDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RoleComprehendDialog"; }
  void InitComponent() override;
  void OnClickMask() override { DoClose(); }
  // Runs the callback once, then closes.
  void DoClose();

  void Assgin(const HeroWrapInfo& wrapInfo, const HeroWrapInfo& newWrapInfo, std::function<void()> callback);
  void OnRenderAttrUpLine(int index, platform::GObject* row);
  std::int32_t GetUpLevel(const config::HeroAwake* row) const;

  std::int32_t awake1 = 0, awake2 = 0;
  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  UnitRole* _role1 = nullptr;
  UnitRole* _role2 = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _desc1 = nullptr;
  platform::GList* _list = nullptr;
  HeroWrapInfo _heroWrapInfo;
  std::vector<player::AttrCell> _attrDatas;
  std::function<void()> _callback;
  std::string _descText, _desc1Text;
};

}  // namespace hero

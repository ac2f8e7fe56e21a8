// The new-hero promotion's draw page: the season's first draw pool drawn once or in a batch of
// its UpTimes draws (paid with the pool's cost item, or free when a free draw is due), the
// counted draws against the pool's cap, the pity texts, the featured hero (model, icon, name,
// race, PVE and PVP skills), the feed of this season's draw announcements, the shop and gift
// shortcuts, the probability list and the choice of the featured hero. The server decides every
// prize; the page sends the request, plays the wish effect with input blocked, and the shared
// reward display shows the result. ActivityNewHeroDrawDialog2 is the same page under a second
// layout; ActivityNewHeroDrawDialog3 adds a countdown and result effects.
//
//   ui::UIHelper::OpenDialog<activity::ActivityNewHeroDrawDialog>("ActivityNewHeroDrawDialog",
//   std::any(activity::ActParam(71))).Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/TemplateDialog.h"
#include "hero/data/HeroWrapInfo.h"
#include "net/messages/draw.pb.h"
#include "social/chat/ChatData.h"
#include "ui/UIControlBinding.h"
#include "widget/PopupWindow.h"

namespace commerce {
class DrawBtn;
}
namespace config {
class ActivityDrawPool;
class ActivityDrawSelectHero;
class ActivitySeason;
class CombatSkill;
class Skill;
}  // namespace config
namespace platform {
class GButton;
class GList;
class GLoader;
class GLoader3D;
class GObject;
class GTextField;
class Controller;
class Transition;
}  // namespace platform
namespace widget {
class MoneyResWidget;
class SysFuncActButton;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

// The hero-information popup of the draw page.
class ActDrawHeroInfoTips : public widget::PopupWindow {
 public:
  static constexpr const char* kUrl = "ui://ActivityNewHeroDraw/ActDrawHeroInfoTips";
  static void Register(const std::string& url);
  const char* TypeName() const override { return "ActDrawHeroInfoTips"; }
};

class ActivityNewHeroDrawDialog : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "ActivityNewHeroDrawDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  // The end of every full refresh; nothing here.
  virtual void Refresh() {}

  // The full refresh from the tables and the pool's draw record.
  void Assgin();
  void SetSkill();
  void SetPvpSkill();
  void ShowDrawBtn();
  void ShowNum();
  void ShowLimitState();
  void ShowLookUp();
  void ShowUpBtn();
  void ShowChat();
  void ShowBtn();
  void ClickDrawOne();
  void ClickDrawTen();
  void DrawCallSer(std::int32_t count, pbproto::DrawUseType useType);
  platform::Task<> Probability();
  // A name link of the feed: "uid_region" opens that player's profile; anything else is dropped.
  void OpenLink(const std::string& data);
  // Splits "uid_region" at the first "_": a uid of letters, digits and '-' and a decimal region.
  static std::optional<std::pair<std::string, std::int32_t>> ParseLink(const std::string& data);

  // Owned amount of the cost item: the currency amount for Type 100, else the bag count.
  std::int64_t Owned(std::int32_t itemId) const;
  std::int32_t DrawNum() const;
  bool FreeDue() const;

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _btnInfo = nullptr;
  platform::GButton* _UpBtn = nullptr;
  platform::GButton* _chooseBtn = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GList* _skills = nullptr;
  platform::GList* _skillTabList = nullptr;
  platform::GList* _chat = nullptr;
  std::shared_ptr<commerce::DrawBtn> _oneBtn;
  std::shared_ptr<commerce::DrawBtn> _tenBtn;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GTextField* _text2 = nullptr;
  platform::GTextField* _name = nullptr;
  platform::Controller* _limit = nullptr;
  platform::Controller* _state = nullptr;
  ActDrawHeroInfoTips* _info = nullptr;
  platform::Transition* _rolechange = nullptr;
  platform::GButton* _storeBtn = nullptr;
  platform::GButton* _giftBtn = nullptr;
  std::shared_ptr<widget::SysFuncActButton> _store;
  std::shared_ptr<widget::SysFuncActButton> _gift;
  platform::GLoader3D* _modelLoader = nullptr;
  platform::GLoader3D* _vfxwish = nullptr;
  platform::GLoader3D* _switch = nullptr;
  platform::GLoader* _skillbg = nullptr;
  platform::GLoader* _race = nullptr;
  platform::GLoader* _heroIcon = nullptr;

  // The ids of the featured hero's shown skills and of its combat skills, made on each refresh;
  // the skill list looks each row up when it draws it, so a reload of the skill tables is read at
  // the next draw.
  std::vector<std::int32_t> _skillIds;
  std::vector<std::int32_t> _combatSkillIds;
  const config::ActivityDrawSelectHero* Select = nullptr;
  std::int32_t HeroId = 0;
  std::string HeroModel;
  // The id of the season's first pool, taken on each refresh; the pool's row and the season's are
  // looked up on each use (null when gone), so a tap after a reload reads the new load's cost and
  // cap, and a pool the reload took away draws nothing.
  std::int32_t _drawPoolId = 0;
  const config::ActivityDrawPool* DrawPool() const;
  const config::ActivitySeason* Season() const;
  std::int32_t ActivityId = 0;
  bool isMax = false;
  hero::HeroWrapInfo _wrapInfo;
  std::vector<social::ChatDataItem> chatData;
  std::int32_t skillTabState = 0;
  std::vector<std::string> _skillTabInfo{"PveSkillTabName", "PvpSkillTabName"};
  ActParam _actParam;
  std::string curHeroModel;
  // Times the wish effect was started (each draw sent or refused by the cap).
  std::int32_t wishPlays = 0;

 private:
  void RenderSkill(int index, platform::GObject* cell);
  void RenderChat(int index, platform::GObject* row);
  void ClickTab(std::int32_t index);
};

class ActivityNewHeroDrawDialog2 : public ActivityNewHeroDrawDialog {
 public:
  std::string BindClassName() const override { return "ActivityNewHeroDrawDialog2"; }
};

class ActivityNewHeroDrawDialog3 : public ActivityNewHeroDrawDialog {
 public:
  std::string BindClassName() const override { return "ActivityNewHeroDrawDialog3"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void Refresh() override;
  void SetEndTime(std::int64_t startTime, std::int64_t endTime);

  platform::GComponent* _group = nullptr;
  platform::GLoader3D* _vfxwishNor = nullptr;
  platform::GLoader3D* _house = nullptr;
  platform::GLoader3D* _vfxwishHero = nullptr;
  platform::GLoader3D* _leaf = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GTextField* _timeTitle = nullptr;
  // Result effects started (one per reward push seen while shown).
  std::int32_t resultPlays = 0;
};

// The choice of the featured hero: every choice row with a model; OK sends the choice.
class HeroChooseNoticeDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "HeroChooseNoticeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  void Assgin();
  void ClickOk();

  platform::GList* _list = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  ActParam _actParam;
  std::int32_t ActivityID = 0;
  std::int32_t Turn = 0;
  std::int32_t _drawPoolId = 0;
  // The Index of the choice picked (the one in force until a row is tapped); -1 for none. The
  // choice rows have no key of their own: the list and a tap read them from the season's table as
  // it is then, so a reload is read at the next draw or tap.
  std::int32_t _selectIndex = -1;
  // The choice rows with a model, as the season's table holds them now.
  std::vector<const config::ActivityDrawSelectHero*> Rows() const;
  // The hero of each choice's item, made once per item.
  std::map<std::int32_t, std::shared_ptr<hero::HeroWrapInfo>> _heroes;

 private:
  void RenderRow(int index, platform::GObject* cell);
};

// The draw pages and the choice dialog under their row names, and the popup's class.
std::vector<ui::DialogType> NewHeroDrawPageTypes();
void RegisterNewHeroDrawPageComponents();

}  // namespace activity

// The player's own profile: the information page (name, head, card, power, uid, clan,
// server, stage, season, likes and the heroes of one line-up sorted and ranked) and the
// settings page, with a season popup (population and main-city level of the season).
// It asks the server for the player's own detail each time it opens.
//
//   ui::UIHelper::OpenDialog<social::PlayerMessageDialog>("PlayerMessageDialog").Forget();
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/player.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "widget/IconLoader.h"
#include "widget/PopupWindow.h"

namespace hero {
class UnitRole;
}
namespace widget {
class Unit_OutPutList;
}

namespace social {

class SettingPage;
class UnitHead;

// One information row of the own profile: its text, a copy button and a server tips button.
class InfoCamp : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://PlayerMessage/InfoCamp";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "InfoCamp"; }
  const char* TypeName() const override { return "InfoCamp"; }

  void SetText(const std::string& text);
  // Puts the row's text on the clipboard and tips "CopiedToClipboard".
  void OnCopyClicked();

  platform::Controller* _type = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GButton* _copyBtn = nullptr;
  platform::GButton* _btnTips = nullptr;
};

// One hero of the own profile's line-up with its global rank.
class RoleRank : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://PlayerMessage/RoleRank";
  // The page of ranks above 2, which shows the number.
  static constexpr int SpRank = 4;
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RoleRank"; }
  const char* TypeName() const override { return "RoleRank"; }

  void Assign(const pbproto::HeroDetailInfo& heroInfo, std::int32_t rank,
              std::function<void(const pbproto::HeroDetailInfo&)> click);
  void SetRank(std::int32_t rank);

  hero::UnitRole* role = nullptr;
  platform::Controller* _rank = nullptr;
  platform::GTextField* _rankText = nullptr;
  std::function<void(const pbproto::HeroDetailInfo&)> _onClick;
  std::shared_ptr<const pbproto::HeroDetailInfo> _heroInfo;
};

// The season popup: the season's name, population and main-city level with their caps.
class PlayerSeasonInformation : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://PlayerMessage/PlayerSeasonInformation";
  static void Register();
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PlayerSeasonInformation"; }
  const char* TypeName() const override { return "PlayerSeasonInformation"; }

  void Assign();

  platform::GTextField* _seasonName = nullptr;
  platform::GTextField* _population = nullptr;
  platform::GTextField* _populationCap = nullptr;
  platform::GTextField* _cityLevel = nullptr;
  platform::GTextField* _cityLevelCap = nullptr;
};

class InfoPage : public ui::UIObjectWrap<platform::GComponent> {
 public:
  enum class InfoType : std::int32_t { ID = 0, Guild = 1, Region = 2, Section = 3 };

  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "InfoPage"; }

  void Refresh();
  // Refreshes in a frame where the profile, the detail node or the decorations changed.
  void OnUpdate();
  InfoCamp* GetCamp(InfoType type) const;
  // Seated heroes first by seat, then power descending, rank descending, hero id ascending.
  static void Sort(std::vector<pbproto::HeroDetailInfo>& heroes);
  void OnRenderItem(int index, platform::GObject* item);
  void OnPlanClicked();

  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _fight = nullptr;
  UnitHead* _player = nullptr;
  platform::Controller* _redDot = nullptr;
  std::shared_ptr<widget::IconLoader> _card;
  std::array<InfoCamp*, 4> _infos{};
  platform::GButton* _changeNameBtn = nullptr;
  platform::GButton* _changeHeadBtn = nullptr;
  platform::GComboBox* _combo = nullptr;
  platform::GList* _list = nullptr;
  pbproto::PlanDefine _planType = pbproto::PlanDefine::PlaneDefineBattle;
  platform::GTextField* _planName = nullptr;
  platform::GButton* _forceDetailBtn = nullptr;
  widget::Unit_OutPutList* _forceTips = nullptr;
  platform::GLoader* _medal = nullptr;
  platform::GTextField* _seasonText = nullptr;
  // A copy of my own detail record, its heroes sorted.
  std::optional<pbproto::PlayerDetailInfo> _detailInfo;
  platform::Controller* _liked = nullptr;
  platform::GButton* _btnLike = nullptr;
  platform::GTextField* _numLike = nullptr;
  platform::GComponent* _likeComp = nullptr;
  platform::GTextField* _clanName = nullptr;
};

class PlayerMessageDialog : public ui::UIDialog {
 public:
  enum class Page : std::int32_t { Info = 0, Setting = 1 };

  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override { Refresh(); }
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PlayerMessageDialog"; }

  void Refresh();
  void OpenSeasonDetails();
  void DoClose() { Close(); }

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _seasonBtn = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _branch = nullptr;
  std::shared_ptr<InfoPage> _infoPage;
  std::shared_ptr<SettingPage> _settingPage;
  PlayerSeasonInformation* _seasonInformation = nullptr;
};

// The season's name from `SeasonNames`, the season clamped into the list; an empty list
// gives the empty text (logged).
std::string SeasonName(std::int32_t season);

}  // namespace social

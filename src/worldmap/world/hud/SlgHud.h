// The world map's HUD widgets (components of the "SlgHud" package, each named
// after its class) and their root. SlgHudRoot holds the pool (at most 30 idle
// widgets per component) and four panels; a process takes a widget with
// GetIcon/GetLabel/GetTitle/GetMovable, assigns unit data, places it, and
// gives it back with Release. Controller pages are set only when the page
// exists. Player-written names go in as plain text.
//
//   auto title = root.GetTitle<worldmap::CastleTitle>("CastleTitle");
//   title->UpdateToRefresh(model, now, true);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "worldmap/model/SlgCombatUtil.h"
#include "worldmap/world/HudPart.h"

namespace core {
class SinglePkgGUIPool;
}

namespace pbproto {
class ISlgDefenseInfo;
class ISlgUnitInfo;
class SlgAoiCampUnitInfoNotify;
class SlgAoiResourceUnitInfoNotify;
class SlgAoiStrongholdUnitInfoNotify;
class SlgAoiTempCampUnitInfoNotify;
class SlgCoachInfoNotify;
class SlgCombatTinyShowInfoNotify;
class SlgCombatTinyShowPlayerInfo;
class SlgMarkInfo;
}  // namespace pbproto

namespace widget {
class IconLoader;
}

namespace worldmap {

class ISlgWorld;
class SlgCastleModel;
class SlgCoachModel;
class SlgData;

// What the HUD reaches of the world-map screens, filled by them at start-up.
struct SlgHudServices {
  // Opens the march group screen on a team index.
  std::function<void(std::int32_t coachIndex)> openCoachGroup;
  // Recalls a returning march at once (with its cost check).
  std::function<void(std::int32_t coachIndex)> immediatelyBack;
  // Opens another player's profile (the profile screen's own opener: player, region, line-up
  // plan and system module). Empty: nothing opens (logged).
  std::function<void(const std::string& playerUid, std::int32_t regionId, std::int32_t plan, std::int32_t module)> showPlayerInfo;
  // Shows a fighter's head from its decoration value (a monster's or a player's) on the head
  // widget of a map fight's title. Empty: the head stays as it is.
  std::function<void(platform::GObject& head, const std::string& decoration)> assignCombatHead;
  // The card frame resource a player's decoration value names (the decoration rules' own
  // reading). Empty: the camp labels' frames stay empty.
  std::function<std::string(const std::string& decoration)> cardFrame;
  static SlgHudServices& Get();
};

class IClickableHud {
 public:
  virtual ~IClickableHud() = default;
  // True when the tap was consumed.
  virtual bool OnClick() = 0;
};
class IClanChangeHud {
 public:
  virtual ~IClanChangeHud() = default;
  virtual void OnClanChange() = 0;
};
class IUnitInfoChangeHud {
 public:
  virtual ~IUnitInfoChangeHud() = default;
  virtual void OnUnitInfoChange(const std::shared_ptr<const pbproto::ISlgUnitInfo>& info) = 0;
};

// Selects the page when the controller exists and has it.
void SelectPage(platform::Controller* controller, int page);

class SlgHudRoot : public platform::GComponent {
 public:
  SlgHudRoot();
  ~SlgHudRoot() override;
  // Makes the HUD widget classes known to the toolkit (idempotent).
  static void RegisterWidgets();

  void ConstructFromResource() override;
  void SetWorld(ISlgWorld* world) { _world = world; }
  template <class T>
  std::shared_ptr<T> Get(const std::string& componentName, platform::GComponent* panel) {
    return std::dynamic_pointer_cast<T>(Take(componentName, panel));
  }
  template <class T>
  std::shared_ptr<T> GetIcon(const std::string& name) {
    return Get<T>(name, _iconPanel);
  }
  template <class T>
  std::shared_ptr<T> GetLabel(const std::string& name) {
    return Get<T>(name, _labelPanel);
  }
  template <class T>
  std::shared_ptr<T> GetTitle(const std::string& name) {
    return Get<T>(name, _titlePanel);
  }
  template <class T>
  std::shared_ptr<T> GetMovable(const std::string& name) {
    return Get<T>(name, _movablePanel);
  }
  void Dispose() override;

 private:
  std::shared_ptr<HudPart> Take(const std::string& componentName, platform::GComponent* panel);

  std::unique_ptr<core::SinglePkgGUIPool> _pool;
  platform::GComponent* _iconPanel = nullptr;
  platform::GComponent* _labelPanel = nullptr;
  platform::GComponent* _titlePanel = nullptr;
  platform::GComponent* _movablePanel = nullptr;
  ISlgWorld* _world = nullptr;
};

class HudButton : public platform::GButton, public IClickableHud {
 public:
  std::function<bool()> OnClickEvent;
  bool OnClick() override { return OnClickEvent ? OnClickEvent() : false; }
};

class UnitIcon : public HudPart, public IClanChangeHud, public IUnitInfoChangeHud {
 public:
  void ConstructFromResource() override;
  void Assign(std::shared_ptr<const pbproto::ISlgUnitInfo> info);
  void SetIcon();
  void OnClanChange() override { SetIcon(); }
  void OnUnitInfoChange(const std::shared_ptr<const pbproto::ISlgUnitInfo>& info) override { Assign(info); }
  void Clear() override;
  platform::GLoader* IconLoader() const { return _icon; }

 private:
  platform::GLoader* _icon = nullptr;
  std::shared_ptr<const pbproto::ISlgUnitInfo> _info;
};

class CastleLabel : public HudPart, public IClanChangeHud, public IUnitInfoChangeHud {
 public:
  void ConstructFromResource() override;
  void Assign(std::shared_ptr<const SlgCastleModel> model);
  void Refresh();
  void RefreshFaction();
  void OnClanChange() override { RefreshFaction(); }
  void OnUnitInfoChange(const std::shared_ptr<const pbproto::ISlgUnitInfo>& info) override;
  void Clear() override { _model = nullptr; }

 protected:
  platform::GTextField* _name = nullptr;
  platform::Controller* _factionState = nullptr;
  std::shared_ptr<const SlgCastleModel> _model;
};

class CastleOverviewLabel : public CastleLabel, public IClickableHud {
 public:
  void ConstructFromResource() override;
  void Assign(std::shared_ptr<const SlgCastleModel> model);
  void OnUnitInfoChange(const std::shared_ptr<const pbproto::ISlgUnitInfo>& info) override;
  void OnLevelChange();
  bool OnClick() override;

 private:
  void RefreshOverview();
  platform::GTextField* _level = nullptr;
  platform::GLoader* _unitIcon = nullptr;
  platform::GLoader* _clanTag = nullptr;
  platform::Controller* _state = nullptr;
};

// The castle's state bar: page 0 counting down to the unlock, 1 in combat with
// defenders, 2 in combat without, 3 after combat (prosperity), 4 temporarily
// occupied, 5 unlocking more than a year away.
class CastleTitle : public HudPart {
 public:
  void ConstructFromResource() override;
  void UpdateToRefresh(const SlgCastleModel* model, std::int64_t now, bool force);
  void SetProgress(platform::GProgressBar* bar, std::int64_t value, std::int64_t max);
  void Clear() override;
  int Page() const;
  const std::string& TimeText() const;

 private:
  platform::Controller* _state = nullptr;
  platform::GProgressBar* _hpBar = nullptr;
  platform::GProgressBar* _defendersBar = nullptr;
  platform::GTextField* _barValue = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GTextField* _txtGiveUp = nullptr;
  std::int64_t _lastRefreshTime = -1;
  platform::GProgressBar* _lastBar = nullptr;
  std::int64_t _lastBarMax = -1, _lastBarValue = -1;
};

class CoachTitle : public HudPart, public IClickableHud, public IClanChangeHud, public IUnitInfoChangeHud {
 public:
  void ConstructFromResource() override;
  void Assign(std::shared_ptr<const pbproto::SlgCoachInfoNotify> info);
  void RefreshFaction();
  void UpdateTime(std::int64_t now, const pbproto::SlgCoachInfoNotify* info);
  bool OnClick() override;
  void OnClanChange() override { RefreshFaction(); }
  void OnUnitInfoChange(const std::shared_ptr<const pbproto::ISlgUnitInfo>& info) override;
  void Clear() override;

 private:
  platform::GTextField* _name = nullptr;
  platform::GTextField* _power = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GProgressBar* _progress = nullptr;
  platform::Controller* _factionState = nullptr;
  std::int64_t _lastUpdateTime = -1;
  std::shared_ptr<const pbproto::SlgCoachInfoNotify> _info;
};

class CoachOptions : public HudPart {
 public:
  void ConstructFromResource() override;
  void SetCoach(std::shared_ptr<SlgCoachModel> coach);
  bool OnClickDetail();
  bool OnClickBack();
  void Clear() override { _coach = nullptr; }
  HudButton* DetailButton() const { return _btnDetail; }
  HudButton* BackButton() const { return _btnBack; }

 private:
  HudButton* _btnDetail = nullptr;
  HudButton* _btnBack = nullptr;
  platform::Controller* _state = nullptr;
  std::shared_ptr<SlgCoachModel> _coach;
};

// A monster's or resource's title; the protected page while a protected resource is collected.
class NpcLabel : public HudPart, public IClanChangeHud, public IUnitInfoChangeHud {
 public:
  void ConstructFromResource() override;
  void Assign(std::shared_ptr<const pbproto::ISlgUnitInfo> info);
  void RefreshProtected(const pbproto::SlgAoiResourceUnitInfoNotify* resInfo);
  void OnClanChange() override {}
  void OnUnitInfoChange(const std::shared_ptr<const pbproto::ISlgUnitInfo>& info) override { Assign(info); }
  void Clear() override { _info = nullptr; }
  const std::string& Name() const;

 private:
  platform::GTextField* _name = nullptr;
  platform::Controller* _c1 = nullptr;
  std::shared_ptr<const pbproto::ISlgUnitInfo> _info;
};

// A player camp's, temporary camp's or stronghold's name, gate level and faction.
template <class Info>
class PlayerLabel : public HudPart, public IClanChangeHud, public IUnitInfoChangeHud {
 public:
  void ConstructFromResource() override;
  void Assign(std::shared_ptr<const Info> info);
  void Refresh();
  void RefreshFaction();
  void OnClanChange() override { RefreshFaction(); }
  void OnUnitInfoChange(const std::shared_ptr<const pbproto::ISlgUnitInfo>& info) override {
    Assign(std::dynamic_pointer_cast<const Info>(info));
  }
  void Clear() override {
    _refreshedLevel = -1;
    _info = nullptr;
  }
  const std::string& Name() const;
  // The frame loader's address (empty without the loader).
  std::string FrameIcon() const;

 protected:
  platform::GTextField* _level = nullptr;
  platform::GTextField* _name = nullptr;
  platform::Controller* _factionState = nullptr;
  std::shared_ptr<widget::IconLoader> _frame;
  std::int32_t _refreshedLevel = -1;
  std::string _refreshedDecoration;
  std::shared_ptr<const Info> _info;
};
class CampLabel : public PlayerLabel<pbproto::SlgAoiCampUnitInfoNotify> {};
class TempCampLabel : public PlayerLabel<pbproto::SlgAoiTempCampUnitInfoNotify> {};
// Its level always reads "1".
class StrongholdLabel : public PlayerLabel<pbproto::SlgAoiStrongholdUnitInfoNotify> {
 public:
  void ConstructFromResource() override;
};

// The defence bar of a damaged camp; a temporary camp's build countdown (page 1).
class DefenseTitle : public HudPart {
 public:
  void ConstructFromResource() override;
  void UpdateToRefresh(const pbproto::ISlgDefenseInfo* defenseInfo, const pbproto::ISlgUnitInfo* unit, std::int64_t now);
  void Clear() override { _lastRefreshTime = _lastValue = _lastMax = -1; }
  int Page() const { return _controller ? _controller->SelectedIndex() : -1; }

 private:
  platform::GProgressBar* _hpBar = nullptr;
  platform::GTextField* _barValue = nullptr;
  platform::GTextField* _time = nullptr;
  platform::Controller* _controller = nullptr;
  std::int64_t _lastRefreshTime = -1, _lastValue = -1, _lastMax = -1;
};

// The player's own shielded camp: the time its shield has left.
class InvincibleTitle : public HudPart {
 public:
  void ConstructFromResource() override;
  void UpdateToRefresh(const pbproto::SlgAoiCampUnitInfoNotify* info, std::int64_t now);
  void Clear() override { _lastRefreshTime = -1; }

 private:
  platform::GTextField* _time = nullptr;
  std::int64_t _lastRefreshTime = -1;
};

class ResCollectingIcon : public HudPart {};

// A map mark's tag icon; a tap on it goes on to the map.
class MarkIcon : public HudPart, public IClickableHud {
 public:
  void ConstructFromResource() override;
  void Assign(const pbproto::SlgMarkInfo* markInfo);
  bool OnClick() override { return false; }

 private:
  platform::GLoader* _icon = nullptr;
};

// A map mark's text (the player's own, shown as plain text) and the time it announces.
class MarkLabel : public HudPart {
 public:
  void ConstructFromResource() override;
  void Assign(const pbproto::SlgMarkInfo* markInfo);
  const std::string& Desc() const;

 private:
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _time = nullptr;
};

// One side of a map fight's title (a sub-component of CombatShowTitle): the
// fighter's name as plain text, head and health bar, full at the health before the fight.
class HudCombatTitle {
 public:
  void Bind(platform::GComponent* view);
  void Assign(const pbproto::SlgCombatTinyShowPlayerInfo* info);
  // The bar shows that fraction of the health before the fight.
  void RefreshHpBar(double pct);
  platform::GComponent* View() const { return _view; }
  platform::GProgressBar* HpBar() const { return _hpBar; }
  platform::GTextField* Name() const { return _txtName; }

 private:
  platform::GComponent* _view = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GProgressBar* _hpBar = nullptr;
  platform::GObject* _unitHead = nullptr;
  std::int64_t _maxValue = 0;
};

// The title of a fight on the map: the attacker on the left, the defender on
// the right. A turn's hit lands on its side's bar 400 ms after it is played,
// with the damage floating up from that side.
class CombatShowTitle : public HudPart {
 public:
  static constexpr double HitDelaySeconds = 0.4;
  void ConstructFromResource() override;
  // The lists are the show's own (they shrink as turns are played); they must outlive the title's use.
  void Assign(const pbproto::SlgCombatTinyShowInfoNotify* info, const std::vector<SlgCombatTurnDamageInfo>* atkTurnList,
              const std::vector<SlgCombatTurnDamageInfo>* defTurnList);
  void RefreshHaveCombat();
  // Starts the delayed hit of one turn on the attacker's (left) or the defender's (right) side.
  void RefreshHpBar(const SlgCombatTurnDamageInfo& info, bool isAttacker);
  bool HaveCombat() const { return _haveCombat; }
  HudCombatTitle& Left() { return _left; }
  HudCombatTitle& Right() { return _right; }
  void Clear() override {}

 private:
  platform::Task<void> HitLater(std::weak_ptr<platform::GObject> self, std::uint32_t assigned, SlgCombatTurnDamageInfo info,
                                bool isAttacker);

  HudCombatTitle _left;
  HudCombatTitle _right;
  const std::vector<SlgCombatTurnDamageInfo>* _atkTurnList = nullptr;
  const std::vector<SlgCombatTurnDamageInfo>* _defTurnList = nullptr;
  double _dt = 0;
  bool _haveCombat = false;
  std::uint32_t _assigned = 0;  // counts assignments, so a late hit of an earlier fight is dropped
};

}  // namespace worldmap

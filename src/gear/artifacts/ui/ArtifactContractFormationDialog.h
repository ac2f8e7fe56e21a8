// The contract formation screen: every contract slot as a row (opened slots first, each group
// by ID) with a captain and a member cell, and a race-filtered hero list below. Tapping a
// position and then a hero sets that one slot (one set request); dragging a hero from one
// cell onto another cell of any slot rearranges contracts in one multi-slot request, after
// the drop table of the contract rules. Every request is fire-and-forget; the screen redraws
// from the contract push.
//
//   hero::OpenDialogByName("ArtifactContractFormationDialog", {});
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "net/messages/artifact.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ArtifactContract;
}
namespace hero {
class UnitRole;
}

namespace gear {

// The head over a row's captain or member cell: 0 a hero stands here, 1 empty, 2 locked.
class ArtifactContractFormationItemHead : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ArtifactContractFormationItemHead"; }
  std::string BindClassName() const override { return "ArtifactContractFormationItemHead"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("_state", _state); }
  void SetHasAdd();
  void SetAdd();
  void SetLock();
  platform::Controller* _state = nullptr;
};

class ArtifactContractFormationItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "ArtifactContractFormationItem"; }
  std::string BindClassName() const override { return "ArtifactContractFormationItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assgin(const config::ArtifactContract& cfg, const std::optional<pbproto::ArtifactContractInfo>& info,
              std::function<void()> unLockClick);
  void SetCapChoose();
  void SetMemberChoose();
  void SetNoChoose();
  void SetRoleInfo(const std::string& uid, hero::UnitRole* role);
  void SetDragEffectState(bool show);

  ArtifactContractFormationItemHead* _captain = nullptr;
  ArtifactContractFormationItemHead* _member = nullptr;
  platform::GLoader3D* _capEffect = nullptr;
  platform::GLoader3D* _memberEffect = nullptr;
  hero::UnitRole* _captainRole = nullptr;
  hero::UnitRole* _memberRole = nullptr;
  platform::GTextField* _lv = nullptr;
  platform::GTextField* _star = nullptr;
  platform::GTextField* _progress = nullptr;
  platform::GTextField* _lockDesc = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _click = nullptr;
  platform::Controller* _link = nullptr;
  platform::Controller* _choose = nullptr;
  platform::Controller* _state2 = nullptr;
  std::optional<pbproto::ArtifactContractInfo> info;
};

class ArtifactContractFormationDialog : public ui::UIDialog {
 public:
  static constexpr const char* kEffect = "M:vfx_ui_xiangqian";

  ~ArtifactContractFormationDialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ArtifactContractFormationDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void ShowUI();
  void FreshHeroLst();
  void OnClickPosition(ArtifactContractFormationItem& row, bool captain);
  void OnClickHero(const std::string& uid);
  void OnArrow();
  // The drag start of a row's draggable hero cell (a finger down on it, platform::touch): the
  // cell dims and gives its touch to the drag agent, which carries the hero.
  void BeginDrag(ArtifactContractFormationItem& row, bool captain, int touchId);
  void OnDrop(ArtifactContractFormationItem& target, bool captainCell);
  void AfterDrop();
  // The row showing slot `no`, or null.
  ArtifactContractFormationItem* Row(std::int32_t no) const;

  platform::GComponent* _widget = nullptr;
  platform::GList* _artifactList = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::GButton* _arrow = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _heroList = nullptr;
  platform::GComponent* _tabList = nullptr;

  std::vector<hero::HeroWrapInfo> _wrapInfos;
  int _curChooseRace = 0;
  std::optional<pbproto::ArtifactContractInfo> _curSoltInfo;
  bool _isClickCaptain = false;
  std::string _curCapSelectUid, _curFollowerSelectUid;
  ArtifactContractFormationItem* _curChooseItem = nullptr;
  platform::GLoader3D* _curDragEffect = nullptr;
  bool _isArrowUp = false;
  bool _freshEffect = false;
  // The contract slots' numbers in display order (open slots first), made again on each showing;
  // the list looks each slot's row up when it draws it, so a reload is read afresh.
  std::vector<std::int32_t> _slotIds;

 private:
  void RenderRow(int index, platform::GObject* obj);
  void ShowCurDragEffect();
  void ShowActivationConfirm(const std::string& uid);
  void PlayEffect(platform::GLoader3D* effect);
  int dragEndListener_ = 0;
};

}  // namespace gear

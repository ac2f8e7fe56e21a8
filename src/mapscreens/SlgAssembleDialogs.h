// Rallies: SlgAssembleTimeDialog starts one on a target (the waiting time and "depart when full",
// then the order sheet); SlgAssembleDialog lists the rallies in two tabs (rallies, ignored) with
// the block toggle; SlgAssembleTeamDetailDialog shows one rally and its members. A rally cell
// (SlgAssembleTeamItem) shows both sides (UnitAssembleTeamPlayer), the countdown and the buttons
// the viewer may use; every request goes through SlgAssembleHelper.
//
//   worldmap::SlgViewHelper::OpenAssembleDialog(world, castleDetail);       // the time dialog
//   ui::UIHelper::OpenDialog<mapscreens::SlgAssembleDialog>("SlgAssembleDialog").Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mapscreens/SlgAssembleCoachItem.h"
#include "net/messages/slgmobilize.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"
#include "worldmap/model/SlgAssembleData.h"
#include "worldmap/world/hud/SlgDialogViews.h"

namespace clan {
class ClanFlag;
}

namespace platform {
class Controller;
class GLoader3D;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}

namespace mapscreens {

// Closes the rally list and the rally detail.
void CloseAssembleDialogs();

// One waiting time of the rally start: its minutes.
class SlgAssembleTimeItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgAssembleTimeItem"; }
  void Assign(std::int32_t minutes);

  platform::GTextField* _text = nullptr;
  platform::Controller* Controller = nullptr;

 private:
};

class SlgAssembleTimeDialog : public ui::UIDialog, public worldmap::ISlgAssembleTimeView {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgAssembleTimeDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& data, worldmap::ISlgWorld& world) override;
  // The rally as the go button hands it to the order sheet.
  worldmap::SlgAssembleInfo BuildInfo() const;
  void OnClickGo();

  platform::GButton* _btnBack = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _powerDesc = nullptr;
  platform::GTextField* _txtMaxLevel = nullptr;
  std::vector<std::int32_t> _times;
  platform::GButton* _btnChoose = nullptr;
  std::shared_ptr<const pbproto::ISlgUnitDetailInfo> _info;
  platform::GButton* _btnGo = nullptr;
  worldmap::ISlgWorld* _world = nullptr;
  bool _fullDreGo = false;

 private:
  std::map<platform::GObject*, std::shared_ptr<SlgAssembleTimeItem>> cells_;
};

// One side of a rally: a player (with or without clan), a monster or a castle, and its position link.
class UnitAssembleTeamPlayer : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitAssembleTeamPlayer"; }
  void InitComponent() override;
  void Assign(const worldmap::SlgAssembleTeamCamp& teamCamp);
  // The tapped position link: the rally screens close and the camera moves there.
  void OnClickLink();

  worldmap::SlgAssembleTeamCamp _teamCamp;
  platform::Controller* _c1 = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtServer = nullptr;
  platform::GTextField* _txtTribe = nullptr;
  platform::GRichTextField* _txtPos = nullptr;
  platform::GObject* _playerHead = nullptr;
  platform::GObject* _monster = nullptr;
  // The player's clan flag, from the clan's decoration.
  std::shared_ptr<clan::ClanFlag> _tribeFlag;
  platform::GLoader3D* _spCastle = nullptr;
  std::int32_t tileIndex = 0;

 private:
  void ShowPosition(std::int32_t tile);
};

class SlgAssembleTeamItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgAssembleTeamItem"; }
  void InitComponent() override;
  void Update() override;
  void Assign(const pbproto::SlgMobilizeInfo& info, bool isIgnore,
              std::function<void(const pbproto::SlgMobilizeInfo&)> clickFunc);

  void OnClickDismiss();
  void OnClickIgnore();
  void OnClickGo();
  void OnClickJoin();

  std::optional<pbproto::SlgMobilizeInfo> _teamInfo;
  worldmap::SlgAssembleTeamCamp _attacker;
  worldmap::SlgAssembleTeamCamp _defender;
  platform::Controller* _c1 = nullptr;
  platform::Controller* _c2 = nullptr;
  platform::Controller* _c3 = nullptr;
  platform::Controller* _c4 = nullptr;
  std::shared_ptr<UnitAssembleTeamPlayer> _playerL;
  std::shared_ptr<UnitAssembleTeamPlayer> _playerR;
  std::shared_ptr<widget::TimeFieldCountDown> _txtCd;
  platform::GProgressBar* _pbCd = nullptr;
  platform::GTextField* _txtMember = nullptr;
  platform::GObject* _txtFullGo = nullptr;
  platform::GTextField* _txtIgnore = nullptr;
  platform::GObject* _bg = nullptr;
  platform::GButton* _btnGo = nullptr;
  platform::GButton* _btnDismiss = nullptr;
  platform::GButton* _btnIgnore = nullptr;
  platform::GButton* _btnJoin = nullptr;
  std::int64_t _totalTime = 0;
  bool _isIgnore = false;
  std::function<void(const pbproto::SlgMobilizeInfo&)> _clickFunc;

 private:
  bool IsMember() const;
  platform::Task<void> Join(pbproto::SlgMobilizeInfo info);
};

class SlgAssembleDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgAssembleDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { OnClickBack(); }

  void ShowTab(int index);
  void OnClickBack();
  void OnClickBlock();
  int ShownCount() const { return _teamList ? static_cast<int>(_teamList->size()) : 0; }

  platform::GList* _listTeams = nullptr;
  platform::GList* _tab = nullptr;
  platform::GButton* _selectBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GObject* _block = nullptr;
  platform::Controller* _c1 = nullptr;
  int _curIdx = -1;
  const std::vector<pbproto::SlgMobilizeInfo>* _teamList = nullptr;
  worldmap::SlgAssembleData* _dataAgent = nullptr;
  std::uint32_t _ignoreEndTime = 0;

 private:
  void Refresh();
  std::map<platform::GObject*, std::shared_ptr<SlgAssembleTeamItem>> cells_;
};

class SlgAssembleTeamDetailDialog : public ui::UIDialog, public worldmap::ISlgAssembleTeamDetailView {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgAssembleTeamDetailDialog"; }
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Assign(const pbproto::SlgMobilizeInfo& info, bool isIgnore) override;

  std::shared_ptr<SlgAssembleTeamItem> _teamItem;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _listCoach = nullptr;
  std::optional<pbproto::SlgMobilizeInfo> _teamInfo;
  bool _isIgnore = false;
  std::string _teamID;
  std::vector<std::string> _roleIds;

 private:
  std::map<platform::GObject*, std::shared_ptr<SlgAssembleCoachItem>> cells_;
};

}  // namespace mapscreens

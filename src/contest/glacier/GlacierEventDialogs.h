// The small screens the glacier cell handlers open, each given its cell record (the node's own,
// updated in place by the season push) once open: the confirmation before a cell is entered, the
// award notice after an event, the battle preview with enemies and awards, the buff choice with its
// advert-paid refresh, and the random choice among paid options.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<contest::GlacierBuffDialog>(contest::GlacierBuffDialog::DialogName);
//   if (dialog) dialog->Assign(cell, [cell] { PlayBuffEffect(cell); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ItemEntity.h"
#include "contest/glacier/GlacierData.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class Npc;
}
namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace widget {
class MoneyResWidget;
}

namespace contest {

// The icon frame of a buff or skill: its child loader "icon".
class GlacierSkillIcon : public platform::GComponent {
 public:
  static void Register(const std::string& url);
  void SetIcon(const std::string& url);
};

// Assign runs only once the dialog is open, so until then cellInfo is null and onConfirm is empty.
class GlacierConfirmDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "GlacierConfirmDialog";
  std::string BindClassName() const override { return "GlacierConfirmDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  // Closing by the mask sends no request, so the cell stays unentered and a later tap starts again
  // with the confirmation.
  void OnClickMask() override { Close(); }
  void Assign(GlacierCellRef cellInfo, std::function<void()> onConfirm);
  void OnConfirm();

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GButton* _btnConfirm = nullptr;
  // The first confirm hands this on, so a second tap while the dialog is still closing finds no
  // record and sends nothing.
  GlacierCellRef cellInfo;
  // May be empty: a gift cell passes null, because its confirmation does no more than send the
  // selection.
  std::function<void()> onConfirm;
};

class GlacierAwardDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "GlacierAwardDialog";
  std::string BindClassName() const override { return "GlacierAwardDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // This is the ordinary way on, not a cancel: the close it causes leads to onClose.
  void OnClickMask() override { Close(); }
  void OnClose() override;
  void Assign(const GlacierCellRef& cellInfo, std::function<void()> onClose);

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _desc = nullptr;
  // Runs when the notice closes, which is when buff and recover events play their effect; it is
  // empty for an awards event.
  std::function<void()> onClose;
};

class GlacierMonsterItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GlacierMonsterItem"; }
  void Assign(const config::Npc& npcConfig);

  platform::GTextField* _name = nullptr;
  platform::GList* _anitag = nullptr;
  platform::GLoader* _icon = nullptr;
  std::vector<std::int32_t> tags;
};

class GlacierChallengeDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "GlacierChallengeDialog";
  std::string BindClassName() const override { return "GlacierChallengeDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(GlacierCellRef cellInfo);
  // A battle has no confirmation before it, so for a newly entered cell this is where the
  // selection goes out, along with the battle start. A double tap must still send each of them
  // once.
  void OnChallenge();

  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnChallenge = nullptr;
  platform::GList* _listAwards = nullptr;
  platform::GList* _listMonsters = nullptr;
  std::vector<std::int32_t> enemyIds;
  std::vector<config::ItemEntity> awards;
  GlacierCellRef cellInfo;
};

class GlacierBuffItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GlacierBuffItem"; }
  void Assign(std::int32_t buffId);

  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  GlacierSkillIcon* _icon = nullptr;
  // Zero-based place in the list, and the value a choice sends; the buff id itself is not sent.
  std::int32_t position = 0;
};

class GlacierBuffDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "GlacierBuffDialog";
  std::string BindClassName() const override { return "GlacierBuffDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;
  // The screen closes only through a choice.
  void OnClickMask() override {}
  void Assign(GlacierCellRef cellInfo, std::function<void()> onClose);
  void FillList();
  // The count and the advert state come from server data that can change while the screen is open,
  // so they must be worked out again after a push, not just in Assign.
  void SetAdState();
  // Both buttons act alike. With refreshes left, an ad-free player asks the server at once, and
  // others must first earn the advert. With none left, the tap shows a tip if there is no extra
  // allowance and is silent if there is one.
  void OnRefresh();
  // Sends the position, plays the buff effect and closes. The close action from the buff handler
  // plays the effect again, so one choice gives two effects.
  void OnChoose(std::int32_t position);
  // max(0, extra + 1 − used): one refresh per season plus the extra allowance.
  std::int32_t RefreshesLeft() const;

  // Pages in use: 1 when refreshes need no advert, 2 when an advert pays, 3 when the single
  // refresh is spent, 0 when an extra allowance is spent as well.
  platform::Controller* _adState = nullptr;
  platform::Controller* _adTip = nullptr;
  platform::GButton* _adBtn = nullptr;
  platform::GButton* _refreshBtn = nullptr;
  platform::GList* _list = nullptr;
  std::vector<std::int32_t> buffIds;
  GlacierCellRef cellInfo;
  std::function<void()> onClose;
};

class GlacierRandomItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GlacierRandomItem"; }
  void Assign(GlacierCellRef cellInfo, std::int32_t index, std::int32_t eventId);
  // An option the player can't pay for sends no request; the sources of the missing item open
  // instead.
  void OnSelect();

  platform::GTextField* _desc = nullptr;
  platform::GTextField* _tip = nullptr;
  platform::GButton* _btnSelect = nullptr;
  GlacierCellRef cellInfo;
  std::int32_t index = 0;
  std::int32_t eventId = 0;
};

// The server may answer a choice by turning the cell into another kind of event, such as a battle.
// This dialog then closes and the handler of the new kind takes over.
class GlacierRandomDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "GlacierRandomDialog";
  std::string BindClassName() const override { return "GlacierRandomDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  // The event stays open after this close, so tapping the cell again resumes here without a
  // confirmation.
  void OnClickMask() override { Close(); }
  void Assign(GlacierCellRef cellInfo);
  void Refresh();

  platform::GTextField* _title = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _moneyRes;
  std::vector<std::int32_t> optionIds;
  GlacierCellRef cellInfo;
};

}  // namespace contest

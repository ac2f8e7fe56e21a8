// The battle pass page of an activity season: one row per level of the current season's pass
// table (ActivityBattlePass), each with a free reward and the rewards of the paid line, the buy
// button of the paid line and the claims of every reached level of a line. The page keeps no
// pass state: the records come from the pass pushes (BattlePassData) and the page redraws in
// the frame of one. HalloweenBPDialog is its pop-up form with an idling model, which closes
// itself once the season's play has ended.
//
//   ui::UIHelper::OpenDialog<activity::BattlePassTemplate>("BattlePassTemplate", std::any(activity::ActParam(11, 1, 3)));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/TemplateDialog.h"
#include "net/messages/battlepass.pb.h"
#include "net/messages/enums.pb.h"
#include "ui/UIControlBinding.h"

namespace config {
class ActivityBattlePass;
class ActivitySeason;
}  // namespace config
namespace platform {
class Controller;
class GList;
class GLoader3D;
}  // namespace platform
namespace commerce {
class BpProgress;
class BpUnitItem;
}  // namespace commerce
namespace widget {
class CommonCashBuyBtn;
}  // namespace widget

namespace activity {

namespace pass_parts {
// A pass level row's key: the pass id and the level's Index (the table holds one row per level of
// a pass id). The pages keep these and look the rows up on each use, so a reload of the season's
// pass table between the drawing and a render or a tap reads the new load's rows.
struct PassKey {
  std::int32_t id = 0;
  std::int32_t index = 0;
  friend bool operator==(const PassKey&, const PassKey&) = default;
};
// Season `seasonId`'s pass row of that key as its table holds it now; none without the season,
// its loaded pass table or the row.
const config::ActivityBattlePass* PassRow(std::int32_t seasonId, const PassKey& key);
// The rows of `keys` in their order, those a reload took away left out.
std::vector<const config::ActivityBattlePass*> PassRows(std::int32_t seasonId, const std::vector<PassKey>& keys);
}  // namespace pass_parts

// One level row: the free cell, the two paid cells and three progress segments.
class TemplateBattlePassItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TemplateBattlePassItem"; }
  const char* TypeName() const override { return "TemplateBattlePassItem"; }

  void Assign(const config::ActivityBattlePass& row);
  void Init();
  void Show();
  // Claim every reached, unclaimed level of the free or the paid line.
  void ClickLeft();
  void ClickRight();

  platform::Controller* _state = nullptr;
  std::shared_ptr<commerce::BpUnitItem> _item1, _item2, _item3;
  std::shared_ptr<commerce::BpProgress> _pro1, _pro2, _pro3;
  std::shared_ptr<commerce::BpProgress> _pros[3];
  const config::ActivityBattlePass* _pass = nullptr;

 protected:
  // The row's free-line state by the general pass rule (2 claimed, else 3 for the activity kinds).
  std::int32_t GeneralFreeState() const;
  // _pros from the three segments; _pro2 shows the row's level threshold.
  void InitPros();
  void ShowPro2();
  // Claim every reached, unclaimed level of a line of the row's pass.
  void Claim(pbproto::BattlePassReqType line) const;

 private:
  std::int32_t State(bool isRight) const;
  void ShowItem();
  void ShowItem2();
  void ShowProList();
};

class BattlePassTemplate : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "BattlePassTemplate"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override;
  void OnUpdate() override;
  void InitComponent() override;

  void Assign();
  void Show();
  void ClickBuy();
  platform::Task<> OpenBuyBPDialog();
  // The goods of the paid line: the last activity-pass goods (store type 12) of the season's
  // activity; empty when none.
  std::string PassGoods() const;

  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn;
  platform::GList* _list = nullptr;
  platform::GComponent* _Func = nullptr;
  platform::Controller* _state = nullptr;
  platform::GObject* _closeBtn = nullptr;
  std::int32_t _id = 0;
  // The keys of the page's pass rows in table order; each row is looked up when used.
  std::vector<pass_parts::PassKey> _passKeys;
  pbproto::BattlePassType _type = pbproto::BattlePassType::BattlePassActivity;

 protected:
  // The page's own season (its open argument's), else the current one.
  const config::ActivitySeason* CurrentSeason() const;

 private:
  void ShowState();
  void ShowList();
  void ShowBuyBtnText();
  void RenderPassItem(int index, platform::GObject* cell);
};

// The model and VIP steps the pass pages' pop-up forms share.
namespace pass_parts {
// The background's child "modelLoader" when it is a model loader, set to "idle" looping; or null.
platform::GLoader3D* ShowModel(TemplateBgItem& bgItem);
// Plays "relax" once with "idle" looping behind; the device second of the next break (the whole
// part of the animation's length and a random wait between the idle parameters after now).
std::int64_t PlayRelax(platform::GLoader3D& model);
// A VIP level above the one last acknowledged opens VIPLevelUpDialog; the level is acknowledged.
void CheckVipLevelUp();
}  // namespace pass_parts

class HalloweenBPDialog : public BattlePassTemplate {
 public:
  std::string BindClassName() const override { return "HalloweenBPDialog"; }
  void OnCreate(const Args& args) override;
  void OnClickMask() override;
  void OnUpdate() override;
  void InitComponent() override;

  void ShowSpine(TemplateBgItem& bgItem);

  platform::GLoader3D* _modelLoader = nullptr;
  ActParam _actParam;
  std::int64_t _nextRelax = 0;
};

}  // namespace activity

// The pawn shop's small dialogs and goods widgets: the deal dialog announces a closed trade, the
// settlement dialog plays the opening of a bought blind box and then shows the figure found, the
// shelf lists the goods the player keeps with the details of the chosen one, and the newspaper
// shows the market news. Closing a deal or settlement dialog lets a waiting newspaper open.
//
//   activity::PawnShopHelper::OpenSettlement();   // the deal or the settlement dialog
//   ui::UIHelper::OpenDialog<activity::PawnShopShelfDialog>("PawnShopShelfDialog", std::any(std::string(uid))).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/pawnshop.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GList;
class GTweener;
class SkeletonAnimation;
}  // namespace platform

namespace activity {

class PawnShopData;

// A goods icon with its quality colour.
class PawnShopGoodsIcon : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PawnShopGoodsIcon"; }
  const char* TypeName() const override { return "PawnShopGoodsIcon"; }
  void SetIcon(const std::string& url);
  // Colour page quality - 1; none for quality 0.
  void SetQuality(std::int32_t quality);

  platform::Controller* _color = nullptr;
  platform::GLoader* _icon = nullptr;
};

// One goods cell: icon, name, chosen mark and the price when shown.
class PawnShopGoodsItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PawnShopGoodsItem"; }
  const char* TypeName() const override { return "PawnShopGoodsItem"; }
  void Assign(const pbproto::PawnShopItem* item, bool showPrice);
  void Assign(const pbproto::PawnShopInventoryItem* item);
  void SetSelect(int i);

  PawnShopGoodsIcon* _goods = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::Controller* _pick = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::GTextField* _txt = nullptr;
};

// A quality, condition or weight label.
class PawnShopLabel : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PawnShopLabel"; }
  const char* TypeName() const override { return "PawnShopLabel"; }
  void AssignQuality(std::int32_t qualityID, const std::string& qualityName);
  void AssignState(const std::string& state, std::int32_t stateID);
  void AssignWeight(std::int32_t weight);

  platform::Controller* _c1 = nullptr;
  platform::Controller* _color = nullptr;
  platform::GTextField* _txt = nullptr;
};

class PawnShopDealDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PawnShopDealDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }
  void OnClose() override;
  void Assign();

  PawnShopGoodsIcon* _goods = nullptr;
  platform::GRichTextField* _txt = nullptr;
  platform::Controller* _state = nullptr;
  platform::GComponent* _widget = nullptr;
};

class PawnShopSettlementDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PawnShopSettlementDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void ReOpen(const Args& args) override;
  void OnUpdate() override;
  // Tapped outside: closes once the result panel shows or 10 s have passed.
  void OnClickMask() override;
  void OnClose() override;
  void Play();
  void Assign();

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _title = nullptr;
  PawnShopLabel* _rare = nullptr;
  PawnShopLabel* _state = nullptr;
  PawnShopLabel* _weight = nullptr;
  platform::GTextField* _txtPrice = nullptr;
  platform::GLoader3D* _loader = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::SkeletonAnimation* _skeletonAnimation = nullptr;
  bool _canClose = false;
  std::shared_ptr<platform::GTweener> _tweener;
  std::shared_ptr<platform::GTweener> _tweener2;
  bool _startPlay = false;
  bool _isPlayed = false;
  float _dt = 0;

 private:
  void KillCalls();
};

class PawnShopShelfDialog : public ui::UIDialog {
 public:
  // args: the UID of the shelf item to select first (a std::string), or none.
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PawnShopShelfDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void RefreshView();
  void OnListRender(int index, platform::GObject* item);
  void OnSelect(int index);
  void RefreshBottom(const pbproto::PawnShopInventoryItem& item);
  std::string ItemProvider(int index) const;

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _txtDesc = nullptr;
  PawnShopLabel* _rare = nullptr;
  PawnShopLabel* _state = nullptr;
  PawnShopLabel* _weight = nullptr;
  platform::GTextField* _txtPrice1 = nullptr;
  platform::GTextField* _txtPrice2 = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::Controller* _c2 = nullptr;
  platform::GButton* _close = nullptr;
  std::string _tarUid;
  std::vector<pbproto::PawnShopInventoryItem> _pawnShopItems;
  // The shelf item whose details show; -1 for none.
  int _selected = -1;
};

class PawnShopNewspaperDialog : public ui::UIDialog {
 public:
  PawnShopNewspaperDialog();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PawnShopNewspaperDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }
  void Assign();

  platform::GTextField* _desc1 = nullptr;
  platform::GTextField* _desc2 = nullptr;
  platform::GTextField* _desc3 = nullptr;
  platform::GTextField* _desc4 = nullptr;
  platform::GComponent* _widget = nullptr;
  PawnShopData* _data = nullptr;
};

}  // namespace activity

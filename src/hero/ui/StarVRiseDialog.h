// The star rise of one hero by several stars in one request: plus and minus move the target,
// the material slots of every step between the hero's star and the target are merged by source
// and star and filled by a one-key choice (a slot can be changed in the material selection),
// and the OK button sends one HeroStarUpRequest with the target star. Every hero, item or money
// push rebuilds the slots and runs the one-key choice again.
//
//   auto dialog = co_await hero::OpenDialogByName("StarVRiseDialog");
//   if (auto* rise = dynamic_cast<hero::IStarVRiseDialog*>(dialog.get())) rise->Assign(uid);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/data/StarRiseHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroSelectDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace widget {
class SysFuncButton;
class UnitConsumeAsset;
}  // namespace widget

namespace hero {

class UnitRole;
class UnitStarQuality;

class StarVRiseDialog : public ui::UIDialog, public IStarVRiseDialog {
 public:
  // The plus and minus buttons: page 1 of `grey` shows them greyed.
  class GreyBtn : public platform::GButton, public ui::IBindable {
   public:
    static void Register();
    void ConstructFromResource() override;
    const char* TypeName() const override { return "StarVRiseDialog.GreyBtn"; }
    std::string BindClassName() const override { return "StarVRiseDialog.GreyBtn"; }
    void DescribeFields(ui::BindFieldList& f) override;
    void SetGrey(bool value);
    platform::Controller* grey = nullptr;
  };

  std::string BindClassName() const override { return "StarVRiseDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(const std::string& heroUId) override;
  void Refresh();
  void AddStar();
  void MinusStar();
  void ShowStar();
  void SetRoleList();
  void OneKeySelect();
  void ShowConsume();
  int SetConsumeItems();
  bool CheckCardFull();
  void UpCards();
  void OnUpClicked();
  void CallSer();
  void OpenHeroSelectDialog(std::size_t cardIndex);
  void OnRenderRoleItem(int index, platform::GObject* item);
  void OnRenderInputItem(int index, platform::GObject* item);
  // Negative: x first.
  static int SortAsCandidate(const Data& x, const Data& y);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _helpBtn = nullptr;
  GreyBtn* _addBtn = nullptr;
  GreyBtn* _minusBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  widget::SysFuncButton* _batchBtn = nullptr;
  UnitRole* _role = nullptr;
  UnitStarQuality* _stars = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _roleList = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _asset1;
  std::shared_ptr<widget::UnitConsumeAsset> _asset2;
  platform::Controller* _numItem = nullptr;

  std::string _HeroUId;
  HeroWrapInfo _hero;
  std::int32_t _curStar = 0;
  // Each slot's inputs are shared with the material dialog, which edits them in place.
  std::vector<StarRiseCard> _cardList;
  std::vector<std::shared_ptr<std::vector<std::string>>> _cardInputs;
  std::vector<Data> _inputDatas;
  std::map<std::int32_t, std::int64_t> _needItems;
  // _needItems in the order the step rows first name the items: the order the cost shows in.
  std::vector<std::pair<std::int32_t, std::int64_t>> _needItemsInOrder;
  bool _checkItemsOK = false;
  bool needTips = false;

 private:
  bool AtUpperLimit() const;
  void ShowButtons();
  std::vector<StarRiseCard> CardsWithInputs() const;
  void RebuildInputDatas();
  // Expires with the dialog, so that a selection finishing later finds it gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace hero

// The appointment of one contract slot: the captain and member cells at the top (the selected
// one is the side being filled), a race-filtered list of the heroes that may stand in the
// slot, and OK, which hands the pending pair to the contract screen and sends it in one set
// request. The contract rules are tested as heroes are tapped, each refusal with its tip; a
// choice that would drop the pending member asks first (ArtifContRemoveDialog).
//
//   d->SetSelected(false);                                           // the member side
//   d->Assign(2, record, &gear::ArtifactContractHelper::CheckHeroLstScreenFunc, onContract);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gear/artifacts/ui/ArtifactContractDialog.h"
#include "hero/data/HeroWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace gear {

class AltarCellItem;

// Asks before the pending member is dropped; OK runs its action once.
class ArtifContRemoveDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ArtifContRemoveDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(const std::string& followerSelectUid, std::function<void()> onClickOk);
  void OnOk();

  AltarCellItem* _altar = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::function<void()> _onClickOk;
};

class ArtifContAppointDialog : public ui::UIDialog, public IArtifContAppointDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ArtifContAppointDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void SetSelected(bool isSelectCap) override { _defaultSelectCap = isSelectCap; }
  void Assign(std::int32_t canSelectNum, const std::optional<pbproto::ArtifactContractInfo>& curSoltInfo, ScreenFunc screenFunc,
              OnContract onClickContract) override;
  void RefreshList();
  void RefreshNums();
  void OnClickHero(const std::string& uid);
  void OnClickContract();
  bool CaptainSide() const;

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GComponent* _tabList = nullptr;  // one button per race, its index the race filter
  AltarCellItem* _capAltar = nullptr;
  AltarCellItem* _followerAltar = nullptr;

  pbproto::ArtifactContractInfo _curSoltInfo;
  ScreenFunc _wrapInfoFunc;
  OnContract _onClickContract;
  std::int32_t _canSelectNum = -1;
  bool _defaultSelectCap = true;
  AltarCellItem* _curAltarSelected = nullptr;
  int _page = 0;
  std::string _curCapSelectUid, _curFollowerSelectUid;
  hero::HeroWrapInfo _curCapHeroWrapInfo, _curFollowerHeroWrapInfo;
  std::vector<hero::HeroWrapInfo> _wrapInfos;
  std::vector<int> dict;

 private:
  void SelectSide(AltarCellItem* cell);
  void AskRemove(std::function<void()> onOk);
  void ShowActivationConfirm(const std::string& uid);
};

}  // namespace gear

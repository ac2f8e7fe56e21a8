// The artifact contract screen: one cell per contract slot (ArtifContItem, the root's children
// "brand1".."brandN", N = ArtifactContractNum), the selected slot's captain and member with
// the captain's artifact level, star and awakening, and the ways to the appointment (a second
// tap on the selected slot, or a tap on a side), the formation screen and, once a link the
// player confirmed here forms, the contract result. A locked slot explains how it opens or
// starts its purchase; it opens only when the server's contract push brings its record.
//
//   hero::OpenDialogByName("ArtifactContractDialog", {});   // the ArtifactContract feature entry
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gear/artifacts/ArtifactContractHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace hero {
class HeroWrapInfo;
}
namespace platform {
class TimerHandle;
}

namespace gear {

class AltarCellItem;

// Slots the contract screen reads from features above this library.
struct ArtifactScreenServices {
  // PayInfoData changed this frame (a purchase record arrived).
  std::function<bool()> payInfoChanged;
  // Opens VIPLevelUpDialog for a VIP level change.
  std::function<void(std::int32_t oldLevel, std::int32_t newLevel)> openVipLevelUp;
  static ArtifactScreenServices& Get();
};

// The appointment dialog (ArtifContAppointDialog), opened by row name.
class IArtifContAppointDialog {
 public:
  using ScreenFunc = std::function<bool(core::GameAgentBase&, const hero::HeroWrapInfo&, const pbproto::ArtifactContractInfo*)>;
  using OnContract = std::function<void(const std::string& capUid, const std::string& followerUid)>;
  virtual ~IArtifContAppointDialog() = default;
  // true: the captain side is chosen, false: the member side.
  virtual void SetSelected(bool captain) = 0;
  virtual void Assign(std::int32_t type, const std::optional<pbproto::ArtifactContractInfo>& info, ScreenFunc screen,
                      OnContract onContract) = 0;
};

class ArtifContItem : public platform::GComponent, public ui::IBindable {
 public:
  using Click = std::function<void(const std::optional<pbproto::ArtifactContractInfo>&, const config::ArtifactContract*,
                                   ArtifContItem&, ContractSlotState)>;
  ~ArtifContItem() override;
  void ConstructFromResource() override;
  const char* TypeName() const override { return "ArtifContItem"; }
  std::string BindClassName() const override { return "ArtifContItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void Dispose() override;

  void Assign(std::int32_t slotIndex, Click clickEvent);
  void SetSelect(bool selected);
  bool GetSelectedState() const;
  void OnClick();

  std::optional<pbproto::ArtifactContractInfo> _dataInfo;
  // The slot's contract row as the table holds it now (looked up by `_curSlotIndex` on each use, so
  // a reload between the drawing and a tap is read afresh); none when gone.
  const config::ArtifactContract* Row() const;
  std::optional<pbproto::HeroInfo> _capHeroDataInfo;
  std::optional<pbproto::ArtifactInfo> _heroArtifactInfo;
  std::int32_t _curSlotIndex = 0;
  ContractSlotState _curSlotState = ContractSlotState::Lock;
  bool _showVfx = false;
  Click _onClick;

  platform::GLoader3D* _modelLoader = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _select = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GTextField* _star = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GObject* _clickMask = nullptr;
  platform::GComponent* _icon = nullptr;

 private:
  void Refresh();
  void LockDisplay();
  void ContractDisplay();
};

class ArtifactContractDialog : public ui::UIDialog, public item::IJumpIndexDialog {
 public:
  ~ArtifactContractDialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ArtifactContractDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClose() override;
  void JumpIndex(const std::string&) override {}

  void Refresh();
  void OnContract(const std::string& capUid, const std::string& followerUid);
  void OnClick(const std::optional<pbproto::ArtifactContractInfo>& record, const config::ArtifactContract* row,
               ArtifContItem& cell, ContractSlotState state);
  void RefreshLinkPanel(const std::optional<pbproto::ArtifactContractInfo>& record);
  // sideCaptain: none for a tap on the selected cell (the dialog's default side).
  void OpenAppoint(std::optional<bool> sideCaptain);

  platform::GComponent* _widget = nullptr;
  platform::GButton* _helpBtn = nullptr;
  platform::Controller* _state = nullptr;
  AltarCellItem* _capAltar = nullptr;
  AltarCellItem* _followerAltar = nullptr;
  platform::GComponent* _levelText = nullptr;
  platform::GComponent* _starText = nullptr;
  platform::GComponent* _stageText = nullptr;
  platform::GLoader3D* _linkVfx = nullptr;
  platform::GLoader3D* _textVfx = nullptr;
  platform::GButton* _formation = nullptr;
  platform::GRichTextField* _text3 = nullptr;
  platform::GComponent* _tips = nullptr;
  platform::Controller* _isOpenFormation = nullptr;
  platform::Controller* _state2 = nullptr;

  std::vector<ArtifContItem*> _artifContList;
  std::vector<const config::ArtifactContract*> _tableList;
  std::int32_t _curSlotNo = 1;
  std::optional<pbproto::ArtifactContractInfo> _curSoltInfo;
  std::optional<pbproto::ArtifactInfo> _capSelectArtifactInfo, _followerSelectArtifactInfo;

 private:
  void AssignCells();
  void Select(ArtifContItem& cell);
  void OnContractChanged();
  std::vector<std::shared_ptr<platform::TimerHandle>> later_;
};

}  // namespace gear

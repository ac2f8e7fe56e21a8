// The new-year red packets: the season-activity kind of the server-wide red packets. The screens
// are those of the server-wide packets with the activity's differences: the send screen takes the
// packet's item id from the bag; the result screen counts a new-year packet's grabs against the
// season's grab limit (NewYearGetRedPacketLimit) and flies the diamonds once it opens. The packet
// list, the grabs and the pop-up rule stay with RegionRedPacketHelper, which opens these by name.
//
//   RegionRedPacketHelper::OpenNewYearGetRedPacketDialogAsync(uid).Forget();   // after a grab push
#pragma once

#include <cstdint>
#include <string>

#include "hero/ui/HeroScreenCells.h"
#include "social/redpacket/RedPacketScreens.h"

namespace activity {

// Sends a held new-year packet item to the whole server; closes when the item expires.
// The bag hands it the packet's item id (hero::IIdAssignDialog) as it does the region kind.
class NewYearSendRedPacketDialog : public social::RegionSendRedPacketDialog {
 public:
  std::string BindClassName() const override { return "NewYearSendRedPacketDialog"; }
};

// The pop-up of a live new-year packet: grabbable after two seconds; the tap closes it and the
// grab goes one frame later.
class NewYearRedPacketDownDialog : public social::RegionRedPacketDownDialog {
 public:
  std::string BindClassName() const override { return "NewYearRedPacketDownDialog"; }
  void InitComponent() override;
  void OnGrabTap();
};

// The result of a successful grab with the grabbers and the flying diamonds.
class NewYearGetRedPacketDialog : public social::RegionGetRedPacketDialog {
 public:
  std::string BindClassName() const override { return "NewYearGetRedPacketDialog"; }
  void OnOpen() override;
  void OnUpdate() override;
  void SetRedPacketUID(const std::string& uid) override;
  // The back button and the mask only close; closing, however it comes, looks for the next packet
  // to pop up.
  void OnClickMask() override;
  void OnClose() override;
  // The server-wide packet's figures, then for a new-year packet item the player's grabs of the
  // season against its limit (no running season leaves that text as it was).
  void Fill();
  // NewYearGetRedPacketLimit of the season; 0 without the row or its parameters.
  static std::int32_t GetRedPacketLimit(std::int32_t seasonId);

 private:
  void ShowFlyDiamond();
};

// The packets' rank screen: no behaviour of its own.
class NerwYearRedPacketRankDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "NerwYearRedPacketRankDialog"; }
};

}  // namespace activity

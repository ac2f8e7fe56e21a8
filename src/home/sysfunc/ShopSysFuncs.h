// Feature entry handlers of the purchase side: the first-recharge bonus and its three tiers
// (each on the main screen before season FirstBounsInShopSeason and in the shop from it; only
// the lowest running offer shows), the cash shop's tabs and main entry, the summon entry, and
// the currency shops, whose taps the shop screen handles itself.
//
//   auto tier = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::FirstBonus198, 0);
//   tier->CheckUnlock();   // offer 3 runs and no lower offer does, before the shop season
#pragma once

#include <cstddef>
#include <cstdint>

#include "unlock/DefaultSysFunc.h"
#include "unlock/IPopup.h"

namespace home {

class FirstBonusSysFunc : public unlock::DefaultSysFunc, public unlock::IPopup {
 public:
  static constexpr std::int32_t GuideGroup = 500;
  platform::Task<bool> WaitReady() override;
  bool RecheckLock() const override { return true; }
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
  // While the first-recharge offer was never bought, or a day reward of it waits.
  bool CanPop(const config::SystemPopup& cfg) override;

 protected:
  // The player's season has moved the family into the shop.
  static bool InShop();
  // The first-bonus entry's own test (base, offer 0 running, before the shop season).
  bool FirstBonusUnlock();
  // A tier's test: base, the shop side, and `index` the lowest running offer.
  bool TierUnlock(std::size_t index, bool inShop);
};

class FirstBonus30SysFunc : public FirstBonusSysFunc {
 public:
  bool CheckUnlock() override { return TierUnlock(1, false); }
};
class FirstBonus68SysFunc : public FirstBonusSysFunc {
 public:
  bool CheckUnlock() override { return TierUnlock(2, false); }
};
class FirstBonus198SysFunc : public FirstBonusSysFunc {
 public:
  bool CheckUnlock() override { return TierUnlock(3, false); }
};
class ShopFirstBonus : public FirstBonusSysFunc {
 public:
  bool CheckUnlock() override;
};
class ShopFirstBonus30SysFunc : public FirstBonusSysFunc {
 public:
  bool CheckUnlock() override { return TierUnlock(1, true); }
};

// The shop's tiers 68 and 198: dotted until their first tap (a per-user mark under Key).
class ShopFirstBonus68SysFunc : public FirstBonusSysFunc {
 public:
  static constexpr const char* Key = "ShopFirstBonus68";
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool CheckUnlock() override { return TierUnlock(2, true); }
  void UpdateRedPoint(bool force) override;
};
class ShopFirstBonus198SysFunc : public FirstBonusSysFunc {
 public:
  static constexpr const char* Key = "ShopFirstBonus198";
  bool OnClicked(ui::UIDialog::Args arg) override;
  bool CheckUnlock() override { return TierUnlock(3, true); }
  void UpdateRedPoint(bool force) override;
};

class MoneyShopSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
};

class ShopGiftSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class ShopPassSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class ShopCardSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
};

class ShopVipSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class ShopCostSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
};

class ShopCashSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
};

class GachaCombineSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// A currency shop's tab: the shop screen handles its tap; dotted for a free refresh of the
// shop named by Param[0].
class CoinSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool force) override;
};

class CoinArenaSysFunc : public CoinSysFunc {};
class CoinDailySysFunc : public CoinSysFunc {};
class CoinEquipSysFunc : public CoinSysFunc {};
class CoinClanSysFunc : public CoinSysFunc {};
class CoinFriendSysFunc : public CoinSysFunc {};
class CoinHeroSysFunc : public CoinSysFunc {};
class CoinRaceSysFunc : public CoinSysFunc {};
class CoinIceSysFunc : public CoinSysFunc {};
class CoinLodeSysFunc : public CoinSysFunc {};
class CoinChampSysFunc : public CoinSysFunc {};
class CoinAccessorySysFunc : public CoinSysFunc {};
class CoinContributionSysFunc : public CoinSysFunc {};

// The game-play group of shops: unlocked once one child shop of its shop's tab group is.
class CoinCoinGamePlaySysFunc : public CoinSysFunc {
 public:
  bool CheckUnlock() override;

 private:
  bool asking_ = false;  // a group that lists itself is not asked again
};

class CoinActiveSysFunc : public CoinCoinGamePlaySysFunc {};

}  // namespace home

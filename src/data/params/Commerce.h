// The client parameters read in src/activity/draws, src/bench, src/commerce, src/contest/champ, src/gear/relics,
// src/home/housekeeper, src/home/sysfunc, src/widget, src/worldmap/world. Declarations only: the built-in defaults are in
// data/ClientParameterList.inc, so that a changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

// The parameter headers share one namespace, so a name reused here with another type fails to
// compile wherever both headers are included. These are mutable globals without a lock: an
// assignment changes the value for the whole process.
extern std::int32_t DefineDrawMoneyNum;
extern std::int32_t DefineRaceDrawMoneyNum;
extern std::int32_t RacePointItemId;
extern std::int32_t MonthTowerCardId;
extern std::int32_t TemplePrivilegeCardId;
extern std::int32_t SeasonTargetTabCount;
extern std::int32_t SeasonTargetTabCountS4;
extern std::int32_t SeasonRewardMaxPage;
extern std::int32_t SeasonRewardMaxPageS4;
extern std::int32_t OnePageLivenessValue;
extern std::int32_t BeautySeasonTargetShow;
extern std::int32_t PopUpCardJumpId;
extern float DrawEffectFlyTime;
extern float GacheDisableInputTime;
// Strings, and the vectors below, can be constructed during start-up in no fixed order relative to
// globals in other source files, so another global's initializer must not read them.
extern std::string FormatTimeDayHour;
extern std::string MonthCardFree;
extern std::string FirstBonusSpineId;
extern std::string RelicRuleTitle;
extern std::string DrawAdUid;
// The type fixes no length, and operator[] does no bounds check, so an index must stay below
// size(); an empty list has no valid index.
extern CpIntArray DefaultDrawPool;
extern CpIntArray RaceDrawPool;
extern CpIntArray RaceDrawPointPool;
extern CpIntArray DefaultDrawMoneyList;
extern CpIntArray DefaultAdvDrawMoneyList;
extern CpIntArray RaceDrawMoneyList;
extern CpIntArray BattlePassTab;
extern CpIntArray RelicDrawMoneyList;
extern CpIntArray RelicDrawId;
extern CpIntArray CashMoneyList;
extern CpIntArray OneKeyBagFilterUse;
extern CpIntArray PopUpCardList;
extern CpIntArray HouseCard;
extern CpStringArray DefaultDrawRule;
extern CpStringArray RaceDrawRule;
extern CpStringArray MonthCardShow;
extern CpStringArray FirstBonusGoodsId;
extern CpStringArray FirstBonusGoodsSystemUnlockNames;
extern CpStringArray FirstBonusHeroModel;
extern CpStringArray DailyOfferSeasonNewIds;
extern CpStringArray DailyOfferSeasonOldIds;
extern CpStringArray RelicRuleLastContent;
extern CpStringArray DrawTitle;
extern CpStringArray SeasonTargetTabName;
extern CpStringArray SeasonTargetTabS4Name;
extern CpStringArray SeasonTargetTabS8Name;
extern CpStringArray SeasonCardShow;
extern CpStringArray RelicDrawVfx;
// QuestSubType is only forward-declared with a std::int32_t base, which is enough for this vector;
// code that names its enumerators needs the full enum definition.
extern CpQuestSubTypeList SeasonTargetQuestSubType;
extern CpQuestSubTypeList SeasonS8TargetQuestSubType;

}  // namespace data::ClientParameterFields

/*
 * Turns a building's id and level into display rows that pair a value now with the value one level
 * later. GetAttrList finds the building's kind, GetAttrListByType sends the call to that kind's
 * row builder, and the builder reads the rows for level and level + 1, applies the player's
 * bonuses and formats the numbers as text. Plain rows are appended with AttrIdx 0, while rows
 * built from (key, value) pairs are merged by AttrIdx in two passes, one for each level. The rest
 * reads upgrade conditions and costs, works out factory storage and opens help pages. Nothing is
 * cached here, so a caller must ask again after a level or bonus changes.
 */
#include "camp/buildings/SlgBuildingViewHelper.h"

#include <span>
#include <string_view>

#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/AttributeTextTable.h"
#include "config/CampBarrackLevelTable.h"
#include "config/CampCityHouseLevelTable.h"
#include "config/CampCityLevelTable.h"
#include "config/CampCoachLevelTable.h"
#include "config/CampFactoryChildLevelTable.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampFactoryLevelTable.h"
#include "config/CampHospitalLevelTable.h"
#include "config/CampIcuLevelTable.h"
#include "config/CampLevelAttrTable.h"
#include "config/CampLevelTable.h"
#include "config/CampRampartLevelTable.h"
#include "config/CampTable.h"
#include "config/CampTrainerLevelTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "net/messages/campbarrack.pb.h"
#include "platform/engine/Debug.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace camp {

namespace {

using Attr = SlgBuildingUpgradeAttr;
using player::UITextHelper;
using AT = pbproto::AdditionType;

// The player's summed bonus of a kind for an id (0 for the general bonus); 0 without an agent.
double A(AT type, std::int32_t id) {
  // Without an agent the bonus is 0, so callers that build a factor as 1 + A(...) fall back to the
  // plain table value.
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, type, id) : 0.0;
}

// With both an int64 and a double overload, a bare int32 argument would be ambiguous and not
// compile. This is why callers cast table integers to int64 first, while bonus products arrive as
// double.
std::string Whole(std::int64_t v) { return UITextHelper::GetMoney(v); }
// A figure grown by the server's additions is shown held at the int64's ends (NaN as 0), silently.
std::string Whole(double v) { return UITextHelper::GetMoney(core::ServerNumber::HeldForDisplay<std::int64_t>(v)); }
// Hands the double to GetMoney unconverted, with false as its second argument, unlike Whole, which
// makes it an int64 first. Used for child storage, hospital capacity and plunder limits, where a
// bonus factor can leave a fraction.
std::string Fraction(double v) { return UITextHelper::GetMoney(v, false); }
// Fills a format that takes one argument. The span only views the local array, so the array has to
// live until Format returns.
std::string Fill(std::string_view format, std::string arg) {
  const core::FormatArg args[] = {core::FormatArg(std::move(arg))};
  return core::CompositeFormat::Format(format, std::span<const core::FormatArg>(args));
}

// The label of a row: the kind's name, the suffix and, when given, an id.
std::string Label(pbproto::CampType kind, std::string_view suffix, std::int32_t id = 0) {
  // The key is plain concatenation: CampFactory, OutputLimit and id 10301 give
  // CampFactoryOutputLimit10301. An id of 0 means no id and adds nothing, so a key that must end
  // in 0 cannot be built here.
  std::string key(pbproto::EnumName(kind));
  key += suffix;
  if (id != 0) key += std::to_string(id);
  return UITextHelper::GetStr(key);
}

// AttrIdx stays 0, which marks the row as not merged from pairs. GetSoldierAttrIndex would match
// such a row for key 0, so the pair lists merged into the same list need nonzero keys.
void Row(SlgBuildingViewHelper::Attrs& out, std::string name, std::string before, std::string after) {
  out.push_back(Attr{std::move(name), std::move(before), std::move(after), 0});
}

// A row of the kind's level field: the whole form of the value at both levels (0 without a row).
template <class R, class F>
void FieldRow(SlgBuildingViewHelper::Attrs& out, pbproto::CampType kind, std::string_view suffix, const R* cur, const R* next,
              F field) {
  // A missing row shows as 0 in its column, so at the top level the right column reads 0 rather
  // than blank. The casts choose the int64 overload of Whole.
  Row(out, Label(kind, suffix), Whole(static_cast<std::int64_t>(cur ? field(*cur) : 0)),
      Whole(static_cast<std::int64_t>(next ? field(*next) : 0)));
}

void CityRows(SlgBuildingViewHelper::Attrs& out, std::int32_t level, bool needCur, bool needAdd) {
  const auto* cur = SlgBuildingViewHelper::TableCampCityLevel(level);
  const auto* next = SlgBuildingViewHelper::TableCampCityLevel(level + 1);
  const pbproto::CampType kind = pbproto::CampType::CampCity;
  // The bonus is a fraction on top of 1: with 0.2, a table value of 500 is shown as 600 in both
  // columns.
  const double people = 1 + A(AT::AdditionCampCityTempMaxPeople, 0);
  auto temp = [&](const config::CampCityLevel* r) { return Whole(r ? r->TempMaxPeople * people : 0.0); };
  Row(out, Label(kind, "TempMaxPeople"), temp(cur), temp(next));
  // The daily output row appears only when the caller does not ask for the present-state view.
  if (!needCur) {
    const std::string format = Label(kind, "PeopleOutputDay");
    auto perDay = [&](const config::CampCityLevel* r) {
      // Scales the output of one interval to a day of 1440 minutes: 5 people every 30 minutes
      // gives 5 * 48 = 240. Writing 1440.0 keeps the division in floating point, so an interval
      // that does not divide 1440 is not cut short, and the zero test prevents a division by zero.
      const double v = r && r->OutputMinute != 0 ? r->PeopleOutput * (1440.0 / r->OutputMinute) : 0.0;
      return Fill(format, Whole(v));
    };
    Row(out, Label(kind, "PeopleOutput"), perDay(cur), perDay(next));
  }
  // The pass for the current level runs first, so its attributes lead the list and those found
  // only at the next level follow. A missing current row is passed as null, which the merge
  // ignores.
  SlgBuildingViewHelper::FillCampSoldierAttrs(out, cur ? &cur->AttrAddition : nullptr, true, needAdd);
  if (next) SlgBuildingViewHelper::FillCampSoldierAttrs(out, &next->AttrAddition, false, needAdd);
}

void FactoryRows(SlgBuildingViewHelper::Attrs& out, std::int32_t id, std::int32_t level, bool needScore) {
  const auto* cur = SlgBuildingViewHelper::TableCampFactoryLevel(id, level);
  const auto* next = SlgBuildingViewHelper::TableCampFactoryLevel(id, level + 1);
  const pbproto::CampType kind = pbproto::CampType::CampFactory;
  // The factory's own bonus and the general one (id 0) are added before scaling, not multiplied:
  // 0.10 and 0.05 give 1.15.
  const double f = 1 + A(AT::AdditionCampFactoryBagCountMax, id) + A(AT::AdditionCampFactoryBagCountMax, 0);
  // The score view compares the factory's own limit at two levels. The other view shows one total
  // over the factory and its children, with a fixed "0" on the right.
  if (needScore) {
    auto limit = [&](const config::CampFactoryLevel* r) { return Whole(r ? f * static_cast<double>(r->OutputLimit) : 0.0); };
    Row(out, Label(kind, "OutputLimit", id), limit(cur), limit(next));
  } else {
    double t = cur ? static_cast<double>(cur->OutputLimit) : 0.0;
    double s = 0;
    if (const std::vector<std::int32_t>* children = config::CampFactoryChildTable::Instance().GetMainIdList(id)) {
      for (std::int32_t child : *children) {
        // Each child is read at its own current level, not at the level passed for the main
        // factory. A child without a level row adds nothing.
        const auto* row = SlgBuildingViewHelper::TableCampFactoryChildLevel(child, SlgBuildingHelper::GetCampLevel(child));
        if (!row) continue;
        t += row->MaxOutput;
        // The child's own bonus is collected apart from t, because t is later multiplied by the
        // main factory's factor and this part must not be.
        s += A(AT::AdditionCampFactoryBagCountMax, child) * row->MaxOutput;
      }
    }
    // The flat addition joins the stored amounts before the factor applies. Example: a limit of
    // 1000, one child holding 200 with a 0.1 bonus, a flat 50 and f = 1.15 give s = 20, t = 1200
    // and a total of 20 + 1.15 * 1250 = 1457.5.
    const double total = s + f * (t + static_cast<double>(core::ServerNumber::Or<std::int32_t>(
                                          A(AT::AdditionCampFactoryItemCountLimit, id), 0, "factory item limit addition")));
    Row(out, Label(kind, "OutputLimitTotal", id), Whole(total), "0");
  }
  // Protection uses only the bonus of this factory's id. The general id 0 is not consulted here,
  // unlike for the storage limit.
  const double protect = 1 + A(AT::AdditionCampFactoryProtect, id);
  auto prot = [&](const config::CampFactoryLevel* r) { return Whole(r ? protect * static_cast<double>(r->ProtectOutput) : 0.0); };
  Row(out, Label(kind, "ProtectOutput", id), prot(cur), prot(next));
  FieldRow(out, kind, "MaxWorker", cur, next, [](const config::CampFactoryLevel& r) { return r.MaxWorker; });
}

void FactoryChildRows(SlgBuildingViewHelper::Attrs& out, std::int32_t id, std::int32_t level) {
  const auto* cur = SlgBuildingViewHelper::TableCampFactoryChildLevel(id, level);
  const auto* next = SlgBuildingViewHelper::TableCampFactoryChildLevel(id, level + 1);
  const pbproto::CampType kind = pbproto::CampType::CampFactoryChild;
  const config::CampFactoryChild* child = config::CampFactoryChildTable::Instance().Get(id);
  // The main factory's id serves twice below: its efficiency bonus is added to the child's, and it
  // ends the label keys.
  const std::int32_t m = child ? child->MainCampId : 0;
  const double eff = A(AT::AdditionCampFactoryOutputEfficient, m) + A(AT::AdditionCampFactoryOutputEfficient, id);
  auto efficient = [&](const config::CampFactoryChildLevel* r) {
    // Efficiencies are fractions that add up: bonuses of 0.10 and 0.05 with a row value of 0.25
    // give 0.40, which P1 writes as a percentage with one decimal. Without a row the bonuses alone
    // are shown.
    return core::CompositeFormat::Format("{0:P1}", eff + (r ? r->Efficient : 0.0f));
  };
  // The main factory's id always ends the key, 0 too for a child without its row.
  auto label = [&](std::string_view suffix) {
    std::string key(pbproto::EnumName(kind));
    key += suffix;
    key += std::to_string(m);
    return UITextHelper::GetStr(key);
  };
  Row(out, label("Efficient"), efficient(cur), efficient(next));
  const std::string minuteFormat = UITextHelper::GetStr(config::SystemTipID::TextMinute);
  // The bonus is counted in hours and the table column in minutes, hence the factor 60. A bonus of
  // 2 hours on a row of 480 minutes shows 600.
  const std::int64_t extra = core::ServerNumber::Or<std::int64_t>(A(AT::AdditionCampFactoryChildMaxOutputHour, id) * 60, 0,
                                                                  "factory output hours addition");
  auto minute = [&](const config::CampFactoryChildLevel* r) {
    return Fill(minuteFormat, Whole(core::ServerNumber::HeldSum<std::int64_t>(extra, r ? r->MaxOutputMinute : 0)));
  };
  Row(out, label("MaxOutputMinute"), minute(cur), minute(next));
  // Only the child's own bonus scales its storage, the same rule as in GetBuildingCurSaveMaxValue.
  // If one changes, the other has to follow or the screens will disagree.
  const double bag = 1 + A(AT::AdditionCampFactoryBagCountMax, id);
  auto max = [&](const config::CampFactoryChildLevel* r) { return Fraction(r ? r->MaxOutput * bag : 0.0); };
  Row(out, label("MaxOutput"), max(cur), max(next));
}

void BarrackRows(SlgBuildingViewHelper::Attrs& out, std::int32_t level, bool needCur) {
  const auto* cur = SlgBuildingViewHelper::TableCampBarrackLevel(level);
  const auto* next = SlgBuildingViewHelper::TableCampBarrackLevel(level + 1);
  // The plunder limits are merged while the list is still empty, so the search by item id meets
  // only rows made from these pairs, and they stand above the plain rows added below.
  SlgBuildingViewHelper::FillCampBarrackAttrs(out, cur ? &cur->WeekRobLimit : nullptr, true, needCur);
  if (next) SlgBuildingViewHelper::FillCampBarrackAttrs(out, &next->WeekRobLimit, false, needCur);
  // The barrack's own rows carry the war college's kind name in their keys.
  const pbproto::CampType kind = pbproto::CampType::CampAcademy;
  using R = config::CampBarrackLevel;
  FieldRow(out, kind, "FixStamina", cur, next, [](const R& r) { return r.FixStamina; });
  FieldRow(out, kind, "CoachFreeFixCount", cur, next, [](const R& r) { return r.CoachFreeFixCount; });
  // In the present-state view the row stays hidden until the current level grants at least 1. The
  // other view lists it regardless, so a first gain such as 0 to 1 is visible.
  if (!needCur || (cur && cur->EagleCount >= 1)) {
    FieldRow(out, kind, "EagleCount", cur, next, [](const R& r) { return r.EagleCount; });
  }
}

void RampartRows(SlgBuildingViewHelper::Attrs& out, std::int32_t level, bool needScore) {
  const auto* cur = SlgBuildingViewHelper::TableCampRampartLevel(level);
  const auto* next = SlgBuildingViewHelper::TableCampRampartLevel(level + 1);
  const pbproto::CampType kind = pbproto::CampType::CampRampart;
  using R = config::CampRampartLevel;
  FieldRow(out, kind, "Hp", cur, next, [](const R& r) { return r.Hp; });
  const std::string secFormat = UITextHelper::GetStr("AutoBattleSeconds");
  // The seconds are put into a translated format that is looked up once and used for both columns.
  // A missing level is shown as 0 seconds.
  auto sec = [&](const R* r) { return Fill(secFormat, Whole(static_cast<std::int64_t>(r ? r->CDHealSec : 0))); };
  Row(out, Label(kind, "CDHealSec"), sec(cur), sec(next));
  FieldRow(out, kind, "HealHp", cur, next, [](const R& r) { return r.HealHp; });
  FieldRow(out, kind, "MaxEachHeroSoldier", cur, next, [](const R& r) { return r.MaxEachHeroSoldier; });
  // The attribute row needs a full (type, value) pair at the next level, so it is absent at the
  // top level. The size test has to come before entries 0 and 1 are read.
  if (needScore && next && next->AttrAddition.size() >= 2) {
    const bool curHas = cur && cur->AttrAddition.size() >= 2;
    // One type names the row and formats both values. It comes from the current level when that
    // has a pair, otherwise from the next level, and the left value is then 0.
    const auto type = static_cast<std::int32_t>(curHas ? cur->AttrAddition[0] : next->AttrAddition[0]);
    Row(out, UITextHelper::GetAttrName(type, false),
        UITextHelper::GetAttrValue(type, curHas ? core::FormatArg(cur->AttrAddition[1]) : core::FormatArg(0)),
        UITextHelper::GetAttrValue(type, core::FormatArg(next->AttrAddition[1])));
  }
}

void CoachRows(SlgBuildingViewHelper::Attrs& out, std::int32_t level, bool needAdd, bool needScore) {
  const config::CampCoachLevel* cur = config::CampCoachLevelTable::Instance().Get(level);
  const config::CampCoachLevel* next = config::CampCoachLevelTable::Instance().Get(core::ServerNumber::HeldSum(level, 1));
  if (!cur) {
    // A coach camp not built yet (level 0) has no level of its own to show.
    if (level != 0) platform::Debug::LogError("[SlgBuildingViewHelper] no CampCoachLevel row for level " + std::to_string(level));
    // The list is left without rows, even if the next level exists. The code below relies on cur
    // being set and tests only next.
    return;
  }
  const pbproto::CampType kind = pbproto::CampType::CampCoach;
  // Takes a pointer to member so that one lambda serves several columns. Unlike FieldRow, a
  // missing next level leaves the right cell empty instead of showing 0.
  auto field = [&](std::string_view suffix, std::int32_t config::CampCoachLevel::*member) {
    Row(out, Label(kind, suffix), Whole(static_cast<std::int64_t>(cur->*member)),
        next ? Whole(static_cast<std::int64_t>(next->*member)) : std::string());
  };
  field("MaxEachHeroSoldier", &config::CampCoachLevel::MaxEachHeroSoldier);
  field("MaxStamina", &config::CampCoachLevel::MaxStamina);
  field("Speed", &config::CampCoachLevel::Speed);
  SlgBuildingViewHelper::FillCampSoldierAttrs(out, &cur->AttrAddition, true, needAdd);
  // The next level's attributes are merged only for the score view. In the other view these rows
  // keep an empty After, though the three fields above still show their next value.
  if (next && needScore) SlgBuildingViewHelper::FillCampSoldierAttrs(out, &next->AttrAddition, false, needAdd);
}

void IcuRows(SlgBuildingViewHelper::Attrs& out, std::int32_t level) {
  const auto* cur = SlgBuildingViewHelper::TableCampIcuLevel(level);
  const auto* next = SlgBuildingViewHelper::TableCampIcuLevel(level + 1);
  // The next level decides which attributes are listed, so newly gained ones appear. At the top
  // level the current row takes its place, and both columns then show the same values.
  const config::CampIcuLevel* shown = next ? next : cur;
  if (!shown || shown->AttrList.size() < 2) return;
  const std::vector<double>& list = shown->AttrList;
  for (std::size_t k = 0; k < list.size() / 2; ++k) {
    const auto x = static_cast<std::int32_t>(list[2 * k]);
    // Values are matched by position, not by attribute index, so both levels must list their
    // attributes in the same order. Current {7, 10} and next {7, 15, 8, 5} give 10 to 15 for
    // attribute 7 and 0 to 5 for attribute 8.
    const bool curHas = cur && 2 * k + 1 < cur->AttrList.size();
    Row(out, UITextHelper::GetMixedAttrName(x, false),
        UITextHelper::GetMixedAttrValue(x, curHas ? core::FormatArg(cur->AttrList[2 * k + 1]) : core::FormatArg(0)),
        UITextHelper::GetMixedAttrValue(x, core::FormatArg(list[2 * k + 1])));
  }
}

}  // namespace

// ---- Level rows ----

const config::CampLevel* SlgBuildingViewHelper::TableCampLevel(std::int32_t id, std::int32_t level) {
  return config::CampLevelTable::Instance().Get(id, level);
}
// Looked up by level alone, as are the trainer, hospital, barrack, rampart and ICU rows. The house
// and factory tables also need the building's id.
const config::CampCityLevel* SlgBuildingViewHelper::TableCampCityLevel(std::int32_t level) {
  return config::CampCityLevelTable::Instance().Get(level);
}
const config::CampCityHouseLevel* SlgBuildingViewHelper::TableCampHouseLevel(std::int32_t campId, std::int32_t level) {
  return config::CampCityHouseLevelTable::Instance().Get(campId, level);
}
const config::CampFactoryLevel* SlgBuildingViewHelper::TableCampFactoryLevel(std::int32_t id, std::int32_t level) {
  return config::CampFactoryLevelTable::Instance().Get(id, level);
}
const config::CampFactoryChildLevel* SlgBuildingViewHelper::TableCampFactoryChildLevel(std::int32_t id, std::int32_t level) {
  return config::CampFactoryChildLevelTable::Instance().Get(id, level);
}
const config::CampTrainerLevel* SlgBuildingViewHelper::TableCampTrainerLevel(std::int32_t level) {
  return config::CampTrainerLevelTable::Instance().Get(level);
}
const config::CampHospitalLevel* SlgBuildingViewHelper::TableCampHospitalLevel(std::int32_t level) {
  return config::CampHospitalLevelTable::Instance().Get(level);
}
const config::CampBarrackLevel* SlgBuildingViewHelper::TableCampBarrackLevel(std::int32_t level) {
  return config::CampBarrackLevelTable::Instance().Get(level);
}
const config::CampRampartLevel* SlgBuildingViewHelper::TableCampRampartLevel(std::int32_t level) {
  return config::CampRampartLevelTable::Instance().Get(level);
}
const config::CampIcuLevel* SlgBuildingViewHelper::TableCampIcuLevel(std::int32_t level) {
  return config::CampIcuLevelTable::Instance().Get(level);
}

// ---- Conditions and costs ----

const std::vector<std::int32_t>* SlgBuildingViewHelper::GetUpLevelConditionList(std::int32_t slgBuildingId,
                                                                                std::int32_t curLevel) {
  const config::CampLevel* row = TableCampLevel(slgBuildingId, curLevel);
  // Points into the table's own row, so the caller must neither free nor keep it beyond the life
  // of the table data.
  return row ? &row->UpgradeCondition : nullptr;
}

bool SlgBuildingViewHelper::CheckUpLevelCondition(std::int32_t slgBuildingId, std::int32_t curLevel) {
  const std::vector<std::int32_t>* cond = GetUpLevelConditionList(slgBuildingId, curLevel);
  // A level without a row counts as not met, while a row with an empty condition list passes.
  if (!cond) return false;
  for (std::size_t i = 0; i + 1 < cond->size(); i += 2) {
    // The first pair that falls short decides. With {10101, 3, 10205, 2} and those buildings at
    // levels 3 and 1, the first pair passes and the second returns false.
    if (SlgBuildingHelper::GetCampLevel((*cond)[i]) < (*cond)[i + 1]) return false;
  }
  return true;
}

std::vector<std::int64_t> SlgBuildingViewHelper::GetNextLvUpCostAttr(std::int32_t slgBuildingId, std::int32_t curLevel) {
  // The cost comes from the row of curLevel + 1, whereas the condition methods read the row of
  // exactly the level they are given. Mind the difference when passing one level to both.
  const config::CampLevel* row = TableCampLevel(slgBuildingId, curLevel + 1);
  return row ? row->UpgradeCost : std::vector<std::int64_t>();
}

std::vector<std::int32_t> SlgBuildingViewHelper::GetNextLvUpCostAttrInt(std::int32_t slgBuildingId, std::int32_t curLevel) {
  std::vector<std::int32_t> out;
  // The cast keeps only the low 32 bits, so 4294967297 becomes 1. Costs that may exceed the int32
  // range need the 64-bit method.
  for (std::int64_t v : GetNextLvUpCostAttr(slgBuildingId, curLevel)) out.push_back(static_cast<std::int32_t>(v));
  return out;
}

// ---- Display rows ----

SlgBuildingViewHelper::Attrs SlgBuildingViewHelper::GetAttrList(std::int32_t buildingId, std::int32_t level, bool needScore,
                                                                bool needCur, bool needAdd) {
  Attrs out;
  const config::Camp* camp = config::CampTable::Instance().Get(buildingId);
  if (!camp) return out;
  const config::CampLevel* cur = TableCampLevel(buildingId, level);
  const config::CampLevel* next = TableCampLevel(buildingId, level + 1);
  // One of the two level rows is enough: an unbuilt building may have only the next, a finished
  // one only the current. With neither, the list is empty, as it is for an unknown building.
  if (!cur && !next) return out;
  if (needScore) {
    Row(out, UITextHelper::GetStr(config::SystemTipID::SlgCampScore), UITextHelper::GetFight(cur ? cur->Score : 0),
        UITextHelper::GetFight(next ? next->Score : std::int64_t{0}));
    // The order on screen is the order of appending: score, the kind's rows, then the master
    // attributes. The kind's rows are built into a list of their own, so their merging by AttrIdx
    // never meets the score row.
    for (Attr& a : GetAttrListByType(buildingId, level, camp->Type, needCur, needAdd, true)) out.push_back(std::move(a));
    for (Attr& a : GetHeroAttrList(buildingId, level, needAdd)) out.push_back(std::move(a));
  } else {
    out = GetAttrListByType(buildingId, level, camp->Type, needCur, needAdd, false);
  }
  return out;
}

SlgBuildingViewHelper::Attrs SlgBuildingViewHelper::GetAttrListByType(std::int32_t buildingId, std::int32_t level,
                                                                      pbproto::CampType type, bool needCur, bool needAdd,
                                                                      bool needScore) {
  using K = pbproto::CampType;
  Attrs out;
  // The type is trusted to fit buildingId and is not looked up again. A kind without a case gives
  // an empty list.
  switch (type) {
    case K::CampCity:
      CityRows(out, level, needCur, needAdd);
      break;
    case K::CampHouse:
      // House rows are found by building id and level, so different houses can grow differently.
      FieldRow(out, type, "TempMaxPeople", TableCampHouseLevel(buildingId, level), TableCampHouseLevel(buildingId, level + 1),
               [](const config::CampCityHouseLevel& r) { return r.TempMaxPeople; });
      break;
    case K::CampFactory:
      FactoryRows(out, buildingId, level, needScore);
      break;
    case K::CampFactoryChild:
      FactoryChildRows(out, buildingId, level);
      break;
    case K::CampTrainer: {
      const auto* cur = TableCampTrainerLevel(level);
      const auto* next = TableCampTrainerLevel(level + 1);
      using R = config::CampTrainerLevel;
      FieldRow(out, type, "MaxSoldierLv", cur, next, [](const R& r) { return r.MaxSoldierLv; });
      FieldRow(out, type, "MaxSoldier", cur, next, [](const R& r) { return r.MaxSoldier; });
      FieldRow(out, type, "EachMaxSoldier", cur, next, [](const R& r) { return r.EachMaxSoldier; });
      break;
    }
    case K::CampHospital: {
      const double add = A(AT::AdditionCampHospitalCapacity, 0);
      const double pct = 1 + A(AT::AdditionCampHospitalCapacityPct, 0);
      // The flat bonus is added before the percentage applies: (500 + 100) * 1.2 = 720. A missing
      // level counts as capacity 0 but still shows the bonuses.
      auto cap = [&](const config::CampHospitalLevel* r) { return Fraction(((r ? r->Capacity : 0) + add) * pct); };
      Row(out, Label(type, "Capacity"), cap(TableCampHospitalLevel(level)), cap(TableCampHospitalLevel(level + 1)));
      // The healing share is fixed text in both columns and does not depend on level or bonuses.
      Row(out, Label(type, "HealPct"), "100%", "100%");
      break;
    }
    case K::CampBarrack:
      BarrackRows(out, level, needCur);
      break;
    case K::CampRampart:
      RampartRows(out, level, needScore);
      break;
    case K::CampCoach:
      CoachRows(out, level, needAdd, needScore);
      break;
    case K::CampAcademy: {
      // Pairs each label suffix with the group number passed to GetGroupCompeleteLevel. The suffix
      // becomes part of the text key, so changing it changes which text is looked up.
      const std::pair<const char*, std::int32_t> groups[] = {
          {"BaseSkillLevel", 1}, {"WarCoachLevel", 2}, {"CountryLevel", 4}, {"StudyLevel", 5}};
      for (const auto& [suffix, group] : groups) {
        const std::string v = std::to_string(SlgBuildingHelper::GetGroupCompeleteLevel(group));
        // The group levels do not depend on the level argument, so the same value stands in both
        // columns.
        Row(out, Label(type, suffix), v, v);
      }
      break;
    }
    case K::CampIcu:
      IcuRows(out, level);
      break;
    default:
      break;
  }
  return out;
}

SlgBuildingViewHelper::Attrs SlgBuildingViewHelper::GetHeroAttrList(std::int32_t buildingId, std::int32_t level, bool needAdd) {
  Attrs out;
  const config::CampLevelAttr* cur = config::CampLevelAttrTable::Instance().Get(buildingId, level);
  // The current level decides which attributes are listed, the reverse of the ICU rows. One that
  // only the next level has is not shown, and a level without a full pair gives no rows.
  if (!cur || cur->AttrList.size() < 2) return out;
  const config::CampLevelAttr* next = config::CampLevelAttrTable::Instance().Get(buildingId, level + 1);
  const std::string format = UITextHelper::GetStr(config::SystemTipID::MasterAttrName);
  const std::string p = needAdd ? "+" : "";
  for (std::size_t k = 0; k < cur->AttrList.size() / 2; ++k) {
    const auto t = static_cast<std::int32_t>(cur->AttrList[2 * k]);
    // The next value is taken from the same position, so both rows must keep their attributes in
    // the same order. Where the next level is missing or its list is shorter, 0 is shown.
    const bool nextHas = next && 2 * k + 1 < next->AttrList.size();
    Row(out, Fill(format, UITextHelper::GetAttrName(t, false)),
        p + UITextHelper::GetAttrValueByAttrIdx(t, core::FormatArg(cur->AttrList[2 * k + 1])),
        p + UITextHelper::GetAttrValueByAttrIdx(t, nextHas ? core::FormatArg(next->AttrList[2 * k + 1]) : core::FormatArg(0)));
  }
  return out;
}

void SlgBuildingViewHelper::FillCampSoldierAttrs(Attrs& list, const std::vector<double>* array, bool beforeOrAfter,
                                                 bool needAdd) {
  // A list of odd length is skipped whole, as its pairs cannot be relied on. The condition check
  // differs: it drops just the last entry.
  if (!array || array->size() % 2 != 0) return;
  const std::string p = needAdd ? "+" : "";
  for (std::size_t i = 0; i + 1 < array->size(); i += 2) {
    const auto x = static_cast<std::int32_t>((*array)[i]);
    const std::int32_t index = GetSoldierAttrIndex(list, x);
    // Works on a copy of the existing row, so the column filled by the other pass survives when
    // the row is written back. If a key occurs twice in one list, the later value replaces the
    // earlier one.
    Attr row = index >= 0 ? list[static_cast<std::size_t>(index)] : Attr{};
    row.AttrIdx = x;
    const config::AttributeText* text = config::AttributeTextTable::Instance().GetByType(x);
    // An attribute without a text row is labelled with its index number, so the row still appears.
    const std::string label = text ? text->Name : std::to_string(x);
    const std::string value = p + UITextHelper::GetAttrValueByAttrIdx(x, core::FormatArg((*array)[i + 1]));
    // With current {7, 10} and next {7, 15, 8, 5}, the first pass makes attribute 7 with Before
    // 10. The second sets its After to 15 and adds attribute 8 going from 0 to 5. An attribute
    // only the current level has keeps an empty After.
    if (beforeOrAfter) {
      row.Name = label;
      row.Before = value;
    } else if (index >= 0) {
      row.After = value;
    } else {
      row.Name = label;
      row.Before = p + UITextHelper::GetAttrValueByAttrIdx(x, core::FormatArg(0));
      row.After = value;
    }
    if (index >= 0) {
      list[static_cast<std::size_t>(index)] = std::move(row);
    } else {
      list.push_back(std::move(row));
    }
  }
}

void SlgBuildingViewHelper::FillCampBarrackAttrs(Attrs& list, const std::vector<std::int32_t>* array, bool beforeOrAfter,
                                                 bool needCur) {
  if (!array || array->size() % 2 != 0) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // A borrowed pointer to the record held by the agent's data, used only during this call. It is
  // null without an agent or a barrack record, and the plundered counts then read 0.
  const pbproto::CampBarrackInfo* info =
      agent && agent->Get<SlgBCoachData>().campBarrackInfo ? agent->Get<SlgBCoachData>().campBarrackInfo.get() : nullptr;
  const double b = A(AT::AdditionCampSnatchLimitPct, 0);
  const std::string format = UITextHelper::GetStr(config::SystemTipID::SlgBeastCampGetTip);
  for (std::size_t i = 0; i + 1 < array->size(); i += 2) {
    const std::int32_t itemId = (*array)[i];
    const std::int32_t index = GetSoldierAttrIndex(list, itemId);
    Attr row = index >= 0 ? list[static_cast<std::size_t>(index)] : Attr{};
    row.AttrIdx = itemId;
    const config::Item* item = config::ItemTable::Instance().Get(itemId);
    const std::string label = Fill(format, item ? item->Name : std::to_string(itemId));
    // The bonus scales the weekly limit in both passes: a limit of 50 with a bonus of 0.2 shows
    // 60.
    const std::string limit = Fraction((1 + b) * (*array)[i + 1]);
    if (beforeOrAfter) {
      std::int64_t count = 0;
      if (info) {
        // Counts are looked up by item id and the first match wins. An item without an entry has a
        // count of 0.
        for (const pbproto::CampBarrackRobCount& rob : info->RobCountList) {
          if (rob.ItemID == itemId) {
            count = rob.Count;
            break;
          }
        }
      }
      row.Name = label;
      // With 12 plundered of 60 the cell reads 12/60 in the present-state view and just 60
      // otherwise.
      row.Before = needCur ? Whole(count) + "/" + limit : limit;
    } else {
      if (index < 0) {
        row.Name = label;
        // An item that only the next level offers has no current limit, so its left cell is a zero
        // in the same form as the other rows: 0/0 with counts, 0 without.
        row.Before = needCur ? "0/0" : "0";
      }
      row.After = limit;
    }
    if (index >= 0) {
      list[static_cast<std::size_t>(index)] = std::move(row);
    } else {
      list.push_back(std::move(row));
    }
  }
}

std::int32_t SlgBuildingViewHelper::GetSoldierAttrIndex(const Attrs& list, std::int32_t attrIdx) {
  // A linear scan, run once for each merged pair. The result is a position in the list as it
  // stands, and it stays valid in the merges because they replace rows or append at the end.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].AttrIdx == attrIdx) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// ---- Factories, help, bubbles ----

double SlgBuildingViewHelper::GetBuildingCurSaveMaxValue(std::int32_t buildingId) {
  const config::Camp* camp = config::CampTable::Instance().Get(buildingId);
  if (!camp) {
    platform::Debug::LogError("[SlgBuildingViewHelper] no Camp row for " + std::to_string(buildingId));
    return 0;
  }
  const std::int32_t level = SlgBuildingHelper::GetCampLevel(buildingId);
  if (camp->Type == pbproto::CampType::CampFactory) {
    const auto* row = TableCampFactoryLevel(buildingId, level);
    // The same factor as in FactoryRows, applied to the factory's own limit only. The children's
    // storage and the flat addition in the total row are left out, so the two figures can differ.
    const double f = 1 + A(AT::AdditionCampFactoryBagCountMax, buildingId) + A(AT::AdditionCampFactoryBagCountMax, 0);
    return row ? f * static_cast<double>(row->OutputLimit) : 0.0;
  }
  if (camp->Type == pbproto::CampType::CampFactoryChild) {
    const auto* row = TableCampFactoryChildLevel(buildingId, level);
    // The child's storage grows by its own bonus alone. A child without a row for its current
    // level holds 0, and no error is logged for it.
    return row ? row->MaxOutput * (1 + A(AT::AdditionCampFactoryBagCountMax, buildingId)) : 0.0;
  }
  platform::Debug::LogError("Check buildingId Type");
  return 0;
}

void SlgBuildingViewHelper::ShowSLBHelp(const ui::UIDialog& dialog, std::int32_t slgBuildingId) {
  const ui::UITemplateRow* row = ui::UITemplateSource::Find(dialog.Params.DialogName);
  if (!row) return;
  // The id is appended only to the fallback name, so a HelpKey gives one page for all buildings
  // using the dialog. Forget drops the result, so the method returns without waiting for the page.
  ui::UIHelper::ShowHelpImpl(row->HelpKey.empty() ? row->Name + std::to_string(slgBuildingId) : row->HelpKey).Forget();
}

void SlgBuildingViewHelper::OnBubbleFinishBuilding(core::GameAgentBase& /*agent*/, std::int32_t slgBuildingId) {
  (void)config::CampTable::Instance().Get(slgBuildingId);
}

}  // namespace camp

/*
 * Answers what the map asks of a unit: which model and icon to draw, how many tiles it covers, who
 * owns it and whether another copy differs from it. A call arrives through a view interface,
 * Record() steps down to the record that holds the fields, and GetSlgUnitRules() supplies the
 * rows, parameters and world facts needed to turn them into an answer. Found rows and finished
 * labels stay in mutable caches inside the unit, so const getters can write to it. Parameters,
 * alignment and the player's own uid are asked for again at each call.
 */
#include "net/messages/SlgAoiUnitExt.h"

#include "net/messages/slgaoi.pb.h"

namespace pbproto {

namespace detail_SlgAoiUnitExt {

// The returned reference points into this cache. Its text is replaced when a later call brings
// different names, so a caller that needs the old text must copy it.
const std::string& LabelCache::Get(const std::string& clan, const std::string& player) const {
  // Testing the label itself matters for a unit with two empty names: they equal the initial
  // clanName and playerName, and without this test the first call would dereference an empty
  // optional.
  if (!label || clan != clanName || player != playerName) {
    clanName = clan;
    playerName = player;
    label = GetSlgUnitRules().FormatClanNameAndPlayerName(clan, player);
  }
  return *label;
}

// Returns a plain pointer into the row the cache owns. It stays good until a lookup replaces that
// row or the cache goes away, so use it at once rather than storing it.
template <class Row, class Find>
const Row* CachedRow(const RowCache<Row>& cache, std::int32_t key, Find find) {
  // With row 7 cached, asking for 7 again does no search, while asking for 9 does. If 9 has no
  // row, the cache holds null with key 9, and the null test makes the next call search again, so a
  // row that turns up later is still found.
  if (!cache.row || cache.key != key) {
    cache.row = find(key);
    cache.key = key;
  }
  return cache.row.get();
}

// Whether a unit of `playerUid` is the player's own (an unknown own uid owns nothing).
bool IsOwn(const std::string& playerUid) {
  const std::string self = GetSlgUnitRules().GetSelfPlayerUid();
  // Without the empty test, a unit with no owner uid would count as the player's own whenever the
  // own uid is unknown, since both strings would be empty.
  return !self.empty() && playerUid == self;
}

// The general equality: the typed one against the same class, identity otherwise.
template <class T, class Ext>
bool GeneralEquals(const Ext& self, const ISlgAoiUnitInfo* other) {
  // The cast pointer has the record's exact type, so this picks the typed Equals overload and does
  // not recurse into the general one.
  if (const auto* same = dynamic_cast<const T*>(other)) return self.Equals(same);
  // Reached for a different class and for null, because dynamic_cast turns null into null. The
  // address of self is not null, so comparing with null gives false.
  return other == static_cast<const ISlgAoiUnitInfo*>(&self);
}

}  // namespace detail_SlgAoiUnitExt

// A rule of {3, 2} gives 3 by 2, {3} gives 3 by 1 and an empty rule gives 1 by 1. Elements after
// the second are ignored, and the values are passed on without a range check.
SlgTileSize SlgTileSizeOf(const std::vector<std::int32_t>& rule) {
  return {rule.size() > 0 ? rule[0] : 1, rule.size() > 1 ? rule[1] : 1};
}

// Each Ext class is a base of its record only (its constructors are private
// to the record), so the downcast always names the right object.

// --- resource ---

const SlgAoiResourceUnitInfoNotify& SlgAoiResourceUnitInfoNotifyExt::Record() const {
  return static_cast<const SlgAoiResourceUnitInfoNotify&>(*this);
}
const SlgUnitRow* SlgAoiResourceUnitInfoNotifyExt::Config() const {
  // The key is read from the record at each call, so a record whose UnitId has been overwritten
  // finds its new row without the cache being cleared by hand.
  return detail_SlgAoiUnitExt::CachedRow(config_, Record().UnitId,
                                         [](std::int32_t id) { return GetSlgUnitRules().FindResourceUnit(id); });
}
std::optional<std::string> SlgAoiResourceUnitInfoNotifyExt::GetModelRes() const {
  const SlgUnitRow* row = Config();
  // A missing row still gives an optional that holds a value, the empty string. Callers must test
  // for empty text here, whereas a camp without a skin row gives nullopt.
  return row ? row->ModelRes : std::string();
}
std::string SlgAoiResourceUnitInfoNotifyExt::GetIconRes() const {
  const SlgUnitRow* row = Config();
  return row ? row->Icon : std::string();
}
std::int32_t SlgAoiResourceUnitInfoNotifyExt::TileIndex() const { return Record().TileIndex; }
bool SlgAoiResourceUnitInfoNotifyExt::Equals(const ISlgAoiUnitInfo* other) const {
  return detail_SlgAoiUnitExt::GeneralEquals<SlgAoiResourceUnitInfoNotify>(*this, other);
}
// Compares record fields only. The cached row is left out, so a copy that has already looked up
// its row still equals one that has not.
bool SlgAoiResourceUnitInfoNotifyExt::Equals(const SlgAoiResourceUnitInfoNotify* other) const {
  if (!other) return false;
  const SlgAoiResourceUnitInfoNotify& a = Record();
  if (&a == other) return true;
  // A field left out of this comparison would let an update that changes only that field pass as
  // equal, so extend the list when the record gains one that matters.
  return a.TileIndex == other->TileIndex && a.UnitId == other->UnitId && a.IsCollecting == other->IsCollecting &&
         a.IsProtecting == other->IsProtecting;
}

// --- monster ---

const SlgAoiMonsterUnitInfoNotify& SlgAoiMonsterUnitInfoNotifyExt::Record() const {
  return static_cast<const SlgAoiMonsterUnitInfoNotify&>(*this);
}
const SlgUnitRow* SlgAoiMonsterUnitInfoNotifyExt::Config() const {
  // Monsters have their own lookup, so the same UnitId in a resource and in a monster leads to
  // separate searches.
  return detail_SlgAoiUnitExt::CachedRow(config_, Record().UnitId,
                                         [](std::int32_t id) { return GetSlgUnitRules().FindMonsterUnit(id); });
}
std::optional<std::string> SlgAoiMonsterUnitInfoNotifyExt::GetModelRes() const {
  const SlgUnitRow* row = Config();
  // As with resources, no row means a present but empty string, not nullopt.
  return row ? row->ModelRes : std::string();
}
std::string SlgAoiMonsterUnitInfoNotifyExt::GetIconRes() const {
  const SlgUnitRow* row = Config();
  return row ? row->Icon : std::string();
}
std::int32_t SlgAoiMonsterUnitInfoNotifyExt::TileIndex() const { return Record().TileIndex; }
bool SlgAoiMonsterUnitInfoNotifyExt::Equals(const ISlgAoiUnitInfo* other) const {
  return detail_SlgAoiUnitExt::GeneralEquals<SlgAoiMonsterUnitInfoNotify>(*this, other);
}
bool SlgAoiMonsterUnitInfoNotifyExt::Equals(const SlgAoiMonsterUnitInfoNotify* other) const {
  if (!other) return false;
  const SlgAoiMonsterUnitInfoNotify& a = Record();
  if (&a == other) return true;
  // Two fields decide equality here: the same UnitId on another tile is a change, and so is
  // another UnitId on the same tile.
  return a.TileIndex == other->TileIndex && a.UnitId == other->UnitId;
}

// --- camp ---

const SlgAoiCampUnitInfoNotify& SlgAoiCampUnitInfoNotifyExt::Record() const {
  return static_cast<const SlgAoiCampUnitInfoNotify&>(*this);
}
const SlgSkinRow* SlgAoiCampUnitInfoNotifyExt::SkinConfig() const {
  // The cache belongs to the camp's real SkinId. A previewed skin is looked up outside it, so
  // previewing does not push out this row.
  return detail_SlgAoiUnitExt::CachedRow(skin_, Record().SkinId, [](std::int32_t id) { return GetSlgUnitRules().FindSkin(id); });
}
// The reference lives in label_ and is subject to the rule of LabelCache::Get: a later call after
// a name change rewrites it.
const std::string& SlgAoiCampUnitInfoNotifyExt::Label() const { return label_.Get(Record().ClanName, Record().PlayerName); }
// The preview is tried first and applies only to the player's own camp; other camps keep the model
// of their SkinId while it is active. Either path gives nullopt when its skin row is missing.
std::optional<std::string> SlgAoiCampUnitInfoNotifyExt::GetModelRes() const {
  const SlgUnitRules& rules = GetSlgUnitRules();
  const std::int32_t preview = rules.PreviewCampSkinId();
  // A preview id of 0 or below means no preview is active, and the uid comparison is then skipped.
  if (preview > 0 && detail_SlgAoiUnitExt::IsOwn(Record().PlayerUid)) {
    // The local shared_ptr keeps the row alive until Model has been copied into the result.
    std::shared_ptr<const SlgSkinRow> row = rules.FindSkin(preview);
    // A preview id without a row ends here. It does not fall back to the skin the camp really
    // wears.
    if (!row) return std::nullopt;
    return row->Model;
  }
  const SlgSkinRow* row = SkinConfig();
  if (!row) return std::nullopt;
  return row->Model;
}
std::string SlgAoiCampUnitInfoNotifyExt::GetIconRes() const {
  const SlgUnitRules& rules = GetSlgUnitRules();
  const SlgUnitParameters& p = rules.Parameters();
  // Alignment is worked out from both the player and the clan uid, which is how a camp can get an
  // ally icon. Strongholds and temporary camps compare the player uid alone and know two icons.
  switch (rules.GetAlignment(Record().PlayerUid, Record().ClanUid)) {
    case SlgAlignment::Self:
      return p.SlgCampSelfIconRes;
    case SlgAlignment::Ally:
      return p.SlgCampAllyIconRes;
    // Takes in whatever alignment is neither Self nor Ally, including values added to the enum
    // later.
    default:
      return p.SlgCampOtherIconRes;
  }
}
std::int32_t SlgAoiCampUnitInfoNotifyExt::TileIndex() const { return Record().TileIndex; }
// Read from the parameters at each call and not cached, so the footprint follows the rules in
// force at that moment.
SlgTileSize SlgAoiCampUnitInfoNotifyExt::Size() const { return SlgTileSizeOf(GetSlgUnitRules().Parameters().SlgCampUnitSize); }
bool SlgAoiCampUnitInfoNotifyExt::Equals(const ISlgAoiUnitInfo* other) const {
  return detail_SlgAoiUnitExt::GeneralEquals<SlgAoiCampUnitInfoNotify>(*this, other);
}
bool SlgAoiCampUnitInfoNotifyExt::Equals(const SlgAoiCampUnitInfoNotify* other) const {
  if (!other) return false;
  const SlgAoiCampUnitInfoNotify& a = Record();
  const SlgAoiCampUnitInfoNotify& b = *other;
  if (&a == &b) return true;
  // The names are compared as well as the uids because the label is built from them: a renamed
  // player or clan must count as a change even though the uids stay the same.
  return a.TileIndex == b.TileIndex && a.PlayerUid == b.PlayerUid && a.ClanUid == b.ClanUid && a.PlayerName == b.PlayerName &&
         a.ClanName == b.ClanName && a.SkinId == b.SkinId && a.GateLevel == b.GateLevel && a.DefenseValue() == b.DefenseValue() &&
         a.DefenseMax() == b.DefenseMax() && a.DefenseDeltaValue() == b.DefenseDeltaValue() && a.DefenseCD() == b.DefenseCD() &&
         a.LastDefenseDeltaTime() == b.LastDefenseDeltaTime() && a.InvincibleEndTime() == b.InvincibleEndTime() &&
         a.BornInvincible() == b.BornInvincible() && a.Decoration() == b.Decoration();
}
// This and the next three accessors return references into the record, so they last no longer than
// the record and show later changes to its fields.
const std::string& SlgAoiCampUnitInfoNotifyExt::PlayerUid() const { return Record().PlayerUid; }
const std::string& SlgAoiCampUnitInfoNotifyExt::PlayerName() const { return Record().PlayerName; }
const std::string& SlgAoiCampUnitInfoNotifyExt::ClanUid() const { return Record().ClanUid; }
const std::string& SlgAoiCampUnitInfoNotifyExt::ClanName() const { return Record().ClanName; }
// Takes the time from the rules' clock. Use IsInvincibleAt to test several camps against one and
// the same moment.
bool SlgAoiCampUnitInfoNotifyExt::IsInvincible() const { return IsInvincibleAt(GetSlgUnitRules().UnixTimeSeconds()); }
bool SlgAoiCampUnitInfoNotifyExt::IsInvincibleAt(std::int64_t nowSeconds) const {
  const SlgAoiCampUnitInfoNotify& camp = Record();
  // This flag wins over the clock, so a camp that carries it is invincible whatever its end time
  // says.
  if (camp.BornInvincible()) return true;
  // The end second itself no longer counts: with an end time of 1000, 999 gives true and 1000
  // gives false. The cast keeps the comparison in signed 64-bit arithmetic.
  return nowSeconds < static_cast<std::int64_t>(camp.InvincibleEndTime());
}

// --- stronghold ---

const SlgAoiStrongholdUnitInfoNotify& SlgAoiStrongholdUnitInfoNotifyExt::Record() const {
  return static_cast<const SlgAoiStrongholdUnitInfoNotify&>(*this);
}
const std::string& SlgAoiStrongholdUnitInfoNotifyExt::Label() const { return label_.Get(Record().ClanName, Record().PlayerName); }
std::optional<std::string> SlgAoiStrongholdUnitInfoNotifyExt::GetModelRes() const {
  // One model serves all strongholds, so the owner shows in the icon and the label, not in the
  // model.
  return GetSlgUnitRules().Parameters().SlgStrongholdModelRes;
}
std::string SlgAoiStrongholdUnitInfoNotifyExt::GetIconRes() const {
  const SlgUnitParameters& p = GetSlgUnitRules().Parameters();
  // A clan mate's stronghold gets the other icon, since only the player uid is compared.
  return detail_SlgAoiUnitExt::IsOwn(Record().PlayerUid) ? p.SlgStrongholdSelfIconRes : p.SlgStrongholdOtherIconRes;
}
std::int32_t SlgAoiStrongholdUnitInfoNotifyExt::TileIndex() const { return Record().TileIndex; }
SlgTileSize SlgAoiStrongholdUnitInfoNotifyExt::Size() const {
  return SlgTileSizeOf(GetSlgUnitRules().Parameters().SlgStrongholdUnitSize);
}
bool SlgAoiStrongholdUnitInfoNotifyExt::Equals(const ISlgAoiUnitInfo* other) const {
  return detail_SlgAoiUnitExt::GeneralEquals<SlgAoiStrongholdUnitInfoNotify>(*this, other);
}
bool SlgAoiStrongholdUnitInfoNotifyExt::Equals(const SlgAoiStrongholdUnitInfoNotify* other) const {
  if (!other) return false;
  const SlgAoiStrongholdUnitInfoNotify& a = Record();
  const SlgAoiStrongholdUnitInfoNotify& b = *other;
  if (&a == &b) return true;
  // Equal uids are not enough: a changed player or clan name also makes the records differ, which
  // lets the label follow.
  return a.TileIndex == b.TileIndex && a.PlayerUid == b.PlayerUid && a.ClanUid == b.ClanUid && a.PlayerName == b.PlayerName &&
         a.ClanName == b.ClanName;
}
const std::string& SlgAoiStrongholdUnitInfoNotifyExt::PlayerUid() const { return Record().PlayerUid; }
const std::string& SlgAoiStrongholdUnitInfoNotifyExt::PlayerName() const { return Record().PlayerName; }
const std::string& SlgAoiStrongholdUnitInfoNotifyExt::ClanUid() const { return Record().ClanUid; }
const std::string& SlgAoiStrongholdUnitInfoNotifyExt::ClanName() const { return Record().ClanName; }

// --- temporary camp ---

const SlgAoiTempCampUnitInfoNotify& SlgAoiTempCampUnitInfoNotifyExt::Record() const {
  return static_cast<const SlgAoiTempCampUnitInfoNotify&>(*this);
}
const std::string& SlgAoiTempCampUnitInfoNotifyExt::Label() const { return label_.Get(Record().ClanName, Record().PlayerName); }
std::optional<std::string> SlgAoiTempCampUnitInfoNotifyExt::GetModelRes() const {
  return GetSlgUnitRules().Parameters().SlgTempCampModelRes;
}
std::string SlgAoiTempCampUnitInfoNotifyExt::GetIconRes() const {
  const SlgUnitParameters& p = GetSlgUnitRules().Parameters();
  // Chosen by player uid alone, as for strongholds; an unknown own uid leads to the other icon.
  return detail_SlgAoiUnitExt::IsOwn(Record().PlayerUid) ? p.SlgTempCampSelfIconRes : p.SlgTempCampOtherIconRes;
}
std::int32_t SlgAoiTempCampUnitInfoNotifyExt::TileIndex() const { return Record().TileIndex; }
SlgTileSize SlgAoiTempCampUnitInfoNotifyExt::Size() const {
  return SlgTileSizeOf(GetSlgUnitRules().Parameters().SlgTempCampUnitSize);
}
bool SlgAoiTempCampUnitInfoNotifyExt::Equals(const ISlgAoiUnitInfo* other) const {
  return detail_SlgAoiUnitExt::GeneralEquals<SlgAoiTempCampUnitInfoNotify>(*this, other);
}
bool SlgAoiTempCampUnitInfoNotifyExt::Equals(const SlgAoiTempCampUnitInfoNotify* other) const {
  if (!other) return false;
  const SlgAoiTempCampUnitInfoNotify& a = Record();
  const SlgAoiTempCampUnitInfoNotify& b = *other;
  if (&a == &b) return true;
  // BuildEndTime takes part, so a moved completion time counts as a change even when owner, tile
  // and defence values are the same.
  return a.TileIndex == b.TileIndex && a.PlayerUid == b.PlayerUid && a.ClanUid == b.ClanUid && a.BuildEndTime == b.BuildEndTime &&
         a.PlayerName == b.PlayerName && a.ClanName == b.ClanName && a.GateLevel == b.GateLevel &&
         a.DefenseValue() == b.DefenseValue() && a.DefenseMax() == b.DefenseMax() &&
         a.DefenseDeltaValue() == b.DefenseDeltaValue() && a.DefenseCD() == b.DefenseCD() &&
         a.LastDefenseDeltaTime() == b.LastDefenseDeltaTime() && a.Decoration() == b.Decoration();
}
const std::string& SlgAoiTempCampUnitInfoNotifyExt::PlayerUid() const { return Record().PlayerUid; }
const std::string& SlgAoiTempCampUnitInfoNotifyExt::PlayerName() const { return Record().PlayerName; }
const std::string& SlgAoiTempCampUnitInfoNotifyExt::ClanUid() const { return Record().ClanUid; }
const std::string& SlgAoiTempCampUnitInfoNotifyExt::ClanName() const { return Record().ClanName; }
std::uint32_t SlgAoiTempCampUnitInfoNotifyExt::BuildEndTime() const { return Record().BuildEndTime; }

}  // namespace pbproto

/*
 * Turns resource strings into shared, constant records and keeps the registry of providers that
 * make the display objects. ParseRes applies the skin, looks in the cache and calls Parse on a
 * miss; Parse reads type, name, scale and parameters from left to right and stops at the first
 * text that does not fit. ApplyParams cuts the parameter text into pairs, and ApplyParam converts
 * each value and stores it. Registry and cache live for the whole process and take no lock here,
 * so this code relies on its callers not entering it from several threads at once.
 */
#include "view/model/ModelRes.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <map>
#include <unordered_map>

#include "core/Log.h"
#include "core/StringConvert.h"
#include "ui/ModelRes.h"
#include "view/model/FrameSpriteObject.h"
#include "view/model/LineObject.h"
#include "view/model/ModelObjectManager.h"
#include "view/model/ModelPrefabObject.h"
#include "view/model/SkinHelper.h"
#include "view/model/SpineSpriteObject.h"

namespace view {

// IsDefault compares addresses with this one object, so a record with equal fields, such as a
// clone of it, does not count as the default.
const std::shared_ptr<const ModelRes>& ModelRes::Default() {
  static const std::shared_ptr<const ModelRes> record = std::make_shared<const ModelRes>();
  return record;
}

namespace detail_ModelRes {

// The type text is kept per instance and not tied to T, which lets one class serve two types: "sp"
// and "msp" both make a SpineSpriteObject and differ just in ResType.
template <class T>
class Provider final : public IModelObjectProvider {
 public:
  explicit Provider(std::string type) : type_(std::move(type)) {}
  const std::string& ResType() const override { return type_; }
  std::shared_ptr<IModelObject> Create(ModelObjectClassPool& pool) override { return pool.Get<T>(); }

 private:
  std::string type_;
};

// Being a local static, the map exists from its first use, whatever the order of static
// initialization. The map owns the providers and records point at them without owning, so an entry
// must not be removed or replaced.
std::map<std::string, std::unique_ptr<IModelObjectProvider>, std::less<>>& Providers() {
  static std::map<std::string, std::unique_ptr<IModelObjectProvider>, std::less<>> providers;
  return providers;
}

// Runs on the first lookup, not on AddProvider. A provider that a caller adds under "m" before any
// lookup therefore stays, and the built-in one is refused with a logged error.
void FillOnce() {
  static bool filled = false;
  if (filled) return;
  filled = true;
  // The empty type serves strings without a prefix.
  ModelObjectProviderFactory::AddProvider(std::make_unique<Provider<FrameSpriteObject>>(""));
  ModelObjectProviderFactory::AddProvider(std::make_unique<Provider<ModelPrefabObject>>("m"));
  ModelObjectProviderFactory::AddProvider(std::make_unique<Provider<PrefabSpriteObject>>("ms"));
  ModelObjectProviderFactory::AddProvider(std::make_unique<Provider<SpineSpriteObject>>("sp"));
  ModelObjectProviderFactory::AddProvider(std::make_unique<Provider<LineObject>>("line"));
  ModelObjectProviderFactory::AddProvider(std::make_unique<Provider<SpineSpriteObject>>("msp"));
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because tolower is undefined for negative char values
  // other than EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsParamChar(char c) {
  return IsWord(c) || c == ':' || c == ';' || c == '.' || c == ',' || c == '(' || c == ')' || c == '/' || c == '-';
}
// The semicolon ends a value, but a colon does not: "a:b:c" is key "a" with value "b:c".
bool IsValueChar(char c) { return IsParamChar(c) && c != ';'; }
bool IsNumberChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

// A decimal number as the platform reads one: digits with at most one point,
// an optional sign; nothing else.
std::optional<float> ReadFloat(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  int digits = 0, points = 0;
  for (; i < text.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++digits;
    } else if (text[i] == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  // Accepts "5.", ".5" and "-3"; refuses a lone sign or point and "1.2.3".
  if (digits == 0 || points > 1) return std::nullopt;
  // strtof needs a terminated string, which a view does not promise. The scan above has already
  // refused forms that strtof would take, such as "1e5" or "nan".
  const std::string copy(text);
  return std::strtof(copy.c_str(), nullptr);
}

std::optional<std::int32_t> ReadInt(std::string_view text) {
  // from_chars reads a minus sign but no plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing the end refuses trailing text such as "12a"; a number outside 32 bits fails through
  // the error code.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The first "(a,b,c)" anywhere in the value.
std::optional<platform::Vector3> ReadVector(std::string_view value) {
  // A bracket that does not hold three numbers is passed over and the search goes on:
  // "(1,2)(3,4,5)" fails at the first ")" and yields 3, 4, 5.
  for (std::size_t open = value.find('('); open != std::string_view::npos; open = value.find('(', open + 1)) {
    float parts[3];
    std::size_t pos = open + 1;
    bool ok = true;
    for (int k = 0; k < 3 && ok; ++k) {
      const std::size_t start = pos;
      while (pos < value.size() && IsNumberChar(value[pos])) ++pos;
      const char expected = k < 2 ? ',' : ')';
      if (pos == start || pos >= value.size() || value[pos] != expected) {
        ok = false;
        break;
      }
      // The character scan also lets through runs like "1-2"; they are refused here.
      std::optional<float> number = ReadFloat(value.substr(start, pos - start));
      if (!number) {
        ok = false;
        break;
      }
      parts[k] = *number;
      ++pos;
    }
    if (ok) return platform::Vector3(parts[0], parts[1], parts[2]);
  }
  return std::nullopt;
}

std::optional<std::int32_t> ReadPartUpMask(std::string_view value) {
  // A number is taken as the mask itself, without a check against the named values; the names must
  // match exactly and are expected in lower case.
  if (auto n = ReadInt(value)) return n;
  static const std::pair<const char*, PartUpMask> names[] = {{"none", PartUpMask::None},
                                                             {"position", PartUpMask::Position},
                                                             {"scale", PartUpMask::Scale},
                                                             {"rotation", PartUpMask::Rotation},
                                                             {"posscale", PartUpMask::PosScale},
                                                             {"posrata", PartUpMask::PosRata},
                                                             {"all", PartUpMask::ALL}};
  for (const auto& [name, mask] : names) {
    if (value == name) return static_cast<std::int32_t>(mask);
  }
  return std::nullopt;
}

// The key must arrive in lower case. An unknown key is ignored, and a number, vector or mask that
// does not convert leaves the field as it was.
void ApplyParam(ModelRes& r, const std::string& key, std::string_view rawValue) {
  const std::string value = Lower(rawValue);
  // The text counts from 1 and the record from 0: "color:1" stores 0, and "color:0" stores -1, the
  // same as no color at all.
  if (key == "color") {
    // n - 1 of the lowest int32 does not fit: that value does not convert.
    if (auto n = ReadInt(value); n && *n != std::numeric_limits<std::int32_t>::lowest()) r.colorIndex = *n - 1;
  } else if (key == "time") {
    if (auto t = ReadFloat(value)) r.duraTime = *t;
  } else if (key == "offset") {
    if (auto v = ReadVector(value)) r.offset = v;
  } else if (key == "pivot") {
    if (auto v = ReadVector(value)) r.pivot = v;
  } else if (key == "position") {
    if (auto v = ReadVector(value)) r.position = v;
  } else if (key == "action") {
    r.action = core::StringConvert::To<std::vector<std::string>>(value);
  } else if (key == "flipx") {
    // The value is not looked at; the presence of the pair sets the flip.
    r.flipX = true;
  } else if (key == "update") {
    // Repeated pairs add up: "update:position;update:scale" gives 2 | 4 = 6. For other keys a
    // later value replaces an earlier one.
    if (auto m = ReadPartUpMask(value)) r.partUpMask |= *m;
  } else if (key == "sprite") {
    r.sprite = value;
  } else if (key == "layer") {
    r.layer = value;
  } else if (key == "layersort") {
    if (auto n = ReadInt(value)) r.layerSort = *n;
  } else if (key == "hitstyle") {
    if (auto n = ReadInt(value)) r.hitStyle = *n;
  } else if (key == "timestopani") {
    if (auto n = ReadInt(value)) r.timeStopAni = *n > 0;
  } else if (key == "uiclonemat") {
    if (auto n = ReadInt(value)) r.uicloneMat = *n > 0;
  } else if (key == "hpstyle") {
    if (auto n = ReadInt(value)) r.hpStyle = *n;
  } else if (key == "maxsize") {
    if (auto n = ReadInt(value)) r.poolMaxSize = *n;
  } else if (key == "uipreset") {
    // Keeps the case of the text, unlike the other string values.
    r.uipreset = std::string(rawValue);
  } else if (key == "uipivot") {
    // The value still has to be written with three numbers; the third is dropped.
    if (auto v = ReadVector(value)) r.uipivot = platform::Vector2(v->x, v->y);
  } else if (key == "cullradius") {
    if (auto f = ReadFloat(value)) r.CullRadius = *f;
  }
}

// Every "key:value" of the parameter text, left to right, without overlap.
void ApplyParams(ModelRes& r, std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (!IsWord(text[pos])) {
      ++pos;
      continue;
    }
    std::size_t keyEnd = pos;
    while (keyEnd < text.size() && IsWord(text[keyEnd])) ++keyEnd;
    // A key needs a colon and at least one value character. In "time:;color:2" the first key is
    // dropped, and the scan goes on from its colon and still finds the color.
    if (keyEnd + 1 >= text.size() || text[keyEnd] != ':' || !IsValueChar(text[keyEnd + 1])) {
      // No match can start inside this run of word characters.
      pos = keyEnd;
      continue;
    }
    std::size_t valueEnd = keyEnd + 1;
    while (valueEnd < text.size() && IsValueChar(text[valueEnd])) ++valueEnd;
    ApplyParam(r, Lower(text.substr(pos, keyEnd - pos)), text.substr(keyEnd + 1, valueEnd - keyEnd - 1));
    pos = valueEnd;
  }
}

std::unordered_map<std::string, ModelResPtr>& Cache() {
  static std::unordered_map<std::string, ModelResPtr> cache;
  return cache;
}

}  // namespace detail_ModelRes

// Takes ownership either way: a refused provider is destroyed, so a caller must not keep a pointer
// to it. Types are compared in lower case, which makes "SP" and "sp" the same type.
bool ModelObjectProviderFactory::AddProvider(std::unique_ptr<IModelObjectProvider> provider) {
  if (!provider) return false;
  auto& providers = detail_ModelRes::Providers();
  const std::string type = detail_ModelRes::Lower(provider->ResType());
  if (providers.count(type) != 0) {
    core::Log::Error("[ModelObjectProviderFactory] a provider of type \"" + type + "\" is already registered");
    return false;
  }
  providers.emplace(type, std::move(provider));
  return true;
}

// Null for an unknown type. The pointer belongs to the registry and must not be deleted.
IModelObjectProvider* ModelObjectProviderFactory::GetProvider(std::string_view type) {
  detail_ModelRes::FillOnce();
  auto& providers = detail_ModelRes::Providers();
  auto it = providers.find(detail_ModelRes::Lower(type));
  return it == providers.end() ? nullptr : it->second.get();
}

ModelResPtr ModelResHelper::Parse(const std::string& rawRes) {
  using namespace detail_ModelRes;
  const std::string_view s = rawRes;
  std::size_t pos = 0;
  std::string_view type;
  // An optional type: letters and a colon.
  std::size_t letters = 0;
  while (letters < s.size() && std::isalpha(static_cast<unsigned char>(s[letters]))) ++letters;
  // Without the colon the letters are the start of the name: "sp_hero" is a name with no type.
  if (letters > 0 && letters < s.size() && s[letters] == ':') {
    type = s.substr(0, letters);
    pos = letters + 1;
  }
  const auto nameEnd = [&](std::size_t from) {
    while (from < s.size() && (IsWord(s[from]) || s[from] == '/')) ++from;
    return from;
  };
  pos = nameEnd(pos);
  if (pos == letters + 1 && !type.empty()) {
    // A type with no name after it ("M:"): the longest match reads the letters as the name.
    type = {};
    pos = nameEnd(0);
  }
  const std::size_t nameStart = type.empty() ? 0 : letters + 1;
  // Without a name nothing can be shown, so "#time:1" gives the default record.
  if (pos == nameStart) return ModelRes::Default();
  auto record = std::make_shared<ModelRes>();
  record->rawRes = rawRes;
  record->res = Lower(s.substr(nameStart, pos - nameStart));
  // An unknown type leaves the provider null, yet the record is not the default one; callers have
  // to check the provider separately.
  record->provider = ModelObjectProviderFactory::GetProvider(type);
  // A star without a digit or point after it ends the parse: "knight*-2#time:1" keeps scale 1 and
  // reads no parameters.
  if (pos + 1 < s.size() && s[pos] == '*' && IsNumberChar(s[pos + 1]) && s[pos + 1] != '-') {
    const std::size_t scaleStart = ++pos;
    while (pos < s.size() && (std::isdigit(static_cast<unsigned char>(s[pos])) || s[pos] == '.')) ++pos;
    std::optional<float> scale = ReadFloat(s.substr(scaleStart, pos - scaleStart));
    // A malformed scale such as "1.2.3" discards the whole string, including its name.
    if (!scale) return ModelRes::Default();
    record->scale = *scale;
  }
  if (pos + 1 < s.size() && s[pos] == '#' && IsParamChar(s[pos + 1])) {
    const std::size_t paramStart = ++pos;
    while (pos < s.size() && IsParamChar(s[pos])) ++pos;
    ApplyParams(*record, s.substr(paramStart, pos - paramStart));
  }
  return record;
}

ModelResPtr ModelResHelper::ParseRes(std::string_view rawRes, std::uint32_t skinChanel) {
  if (rawRes.empty()) return ModelRes::Default();
  // The skin comes before the lookup, so two channels that rewrite to the same text share a
  // record.
  const std::string substituted = SkinHelper::GetSkin(std::string(rawRes), skinChanel);
  auto& cache = detail_ModelRes::Cache();
  if (auto it = cache.find(substituted); it != cache.end()) return it->second;
  ModelResPtr record = Parse(substituted);
  // Unusable strings are stored too, with the default record. A record keeps the provider found at
  // its first parse, so a provider has to be registered before strings of its type are parsed.
  cache.emplace(substituted, record);
  return record;
}

void ModelResHelper::InstallUiParser() {
  ui::ModelResSource::SetParser([](std::string_view raw, int skin) -> std::optional<ui::ModelRes> {
    // A negative skin counts as channel 0, since a plain cast would turn -1 into a huge channel
    // number.
    ModelResPtr r = ParseRes(raw, static_cast<std::uint32_t>(skin < 0 ? 0 : skin));
    if (r->IsDefault()) return std::nullopt;
    ui::ModelRes out;
    out.rawRes = r->rawRes;
    // A missing provider and the frame sprite provider both come out as an empty string.
    out.provider = r->provider ? r->provider->ResType() : std::string();
    if (out.provider == "sp") out.provider = ui::ModelRes::SpineSpriteObjectProvider;
    if (out.provider == "msp") out.provider = ui::ModelRes::ModelSpineOnUIProvider;
    // Just the fields assigned here reach the dialog framework; color, time and offset, for
    // example, are not passed on.
    out.res = r->res;
    out.scale = r->scale;
    out.pivot = r->pivot;
    out.position = r->position;
    out.action = r->action;
    out.flipX = r->flipX;
    out.uicloneMat = r->uicloneMat;
    return out;
  });
}

}  // namespace view

// Graph actions that read a tuning value by name: a client parameter or a
// parameter of the battle's map. The name is resolved once when the task is
// initialised for its agent; each run reads the member's current value.
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "battle/core/BattleRows.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/ReflectExt.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "config/ClientParameterRows.h"
#include "config/MapParameterTable.h"
#include "config/SettingFields.h"
#include "core/Log.h"
#include "data/params/All.h"

namespace battle::tasks {

namespace {

// A member found by name: its declared type and where to read it (a static's
// address, or the map parameter table's setting).
struct Member {
  std::type_index type = typeid(void);
  const void* address = nullptr;
  const config::SettingField* setting = nullptr;
};

using Directory = std::map<std::string, Member, std::less<>>;

const Directory& ClientParameterMembers() {
  static const Directory members = [] {
    Directory m;
    using namespace data;  // the list names its types as the data library declares them
#define CP_FIELD(T, Name, ...) m.emplace(#Name, Member{typeid(T), &data::ClientParameterFields::Name, nullptr});
#include "data/ClientParameterList.inc"
#undef CP_FIELD
    return m;
  }();
  return members;
}

// A setting's value type, told by the conversion its table declared for it
// (void for a type no lookup reads).
std::type_index SettingType(const config::SettingField& f) {
  if (f.convert == &config::ConvertSetting<float>) return typeid(float);
  if (f.convert == &config::ConvertSetting<std::int32_t>) return typeid(std::int32_t);
  if (f.convert == &config::ConvertSetting<bool>) return typeid(bool);
  if (f.convert == &config::ConvertSetting<std::string>) return typeid(std::string);
  return typeid(void);
}

// The map parameter table's own settings, by name.
const Directory& MapParameterMembers() {
  static const Directory members = [] {
    Directory m;
    for (const config::SettingField& f : config::MapParameterTable::Settings()) {
      m.emplace(std::string(f.name), Member{SettingType(f), nullptr, &f});
    }
    return m;
  }();
  return members;
}

// Finds `inName` (exactly, case counts) among the table's members at
// initialisation; a missing name, or a member of another type than T, fails it.
template <class T, class Table>
class ParameterLookup final : public graph::ActionTask {
 public:
  graph::BBParameter<std::string> inName;
  graph::BBParameter<T> outValue;
  void Fields(graph::TaskFields& f) override { f("inName", inName), f("outValue", outValue); }

 protected:
  std::string OnInit() override {
    const std::string name = inName.value();
    const Directory& members = Table::Members();
    const auto it = members.find(name);
    if (it == members.end()) {
      memberInfo_ = nullptr;
      return std::string(Table::kClassName) + "并没有该" + name + "成员";
    }
    if (it->second.type != typeid(T)) {
      memberInfo_ = nullptr;
      return std::string(Table::kClassName) + "." + name + " is not of the task's value type";
    }
    memberInfo_ = &it->second;
    return {};
  }

  void OnUpdate() override {
    T value{};
    if (memberInfo_) Table::Read(*this, *memberInfo_, value);
    outValue.SetValue(value);
    EndAction();
  }

 private:
  const Member* memberInfo_ = nullptr;
};

struct ClientParameters {
  static constexpr const char* kClassName = "Game.Config.ClientParameterTable";
  static const Directory& Members() { return ClientParameterMembers(); }
  template <class T>
  static void Read(const graph::Task&, const Member& m, T& value) {
    value = *static_cast<const T*>(m.address);
  }
};

struct MapParameters {
  static constexpr const char* kClassName = "Game.Config.MapParameterTable";
  static const Directory& Members() { return MapParameterMembers(); }
  // The member is of type T (checked at initialisation); a map without
  // parameter table gives T's default.
  template <class T>
  static void Read(const graph::Task& task, const Member& m, T& value) {
    const BattleWorld& world = TaskWorld(task);
    if (!world.map.mapParameter) {
      core::Log::Error("[GetMapParameter] Cannot find mapParameter");
      return;
    }
    // A setting's address is taken on the table as loading writes it; here it is only read.
    auto* table = const_cast<config::MapParameterTable*>(world.map.mapParameter.get());
    value = *static_cast<const T*>(m.setting->address(table));
  }
};

template <class T>
void RegisterLookups(graph::TaskRegistry& r, const std::string& arg) {
  r.RegisterAction<ParameterLookup<T, ClientParameters>>(kGraphTaskPrefix + "GetClientParameter<" + arg + ">");
  r.RegisterAction<ParameterLookup<T, MapParameters>>(kGraphTaskPrefix + "GetMapParameter<" + arg + ">");
}

}  // namespace

template <class TObj, class TValue>
bool ReflectExt::GetParameter(const TObj& instance, std::string_view fieldName, TValue& outValue) {
  outValue = TValue{};
  constexpr bool kClient = std::is_same_v<TObj, config::ClientParameterRows>;
  const Directory& members = kClient ? ClientParameterMembers() : MapParameterMembers();
  const auto it = members.find(fieldName);
  if (it == members.end() || it->second.type != typeid(TValue)) return false;
  if constexpr (kClient) {
    outValue = *static_cast<const TValue*>(it->second.address);
  } else {
    // A setting's address is taken on the table as loading writes it; here it is only read.
    outValue = *static_cast<const TValue*>(it->second.setting->address(const_cast<TObj*>(&instance)));
  }
  return true;
}

#define REFLECT_EXT_FOR(TObj)                                                                               \
  template bool ReflectExt::GetParameter<TObj, std::int32_t>(const TObj&, std::string_view, std::int32_t&); \
  template bool ReflectExt::GetParameter<TObj, float>(const TObj&, std::string_view, float&);               \
  template bool ReflectExt::GetParameter<TObj, bool>(const TObj&, std::string_view, bool&);                 \
  template bool ReflectExt::GetParameter<TObj, std::string>(const TObj&, std::string_view, std::string&);
REFLECT_EXT_FOR(config::ClientParameterRows)
REFLECT_EXT_FOR(config::MapParameterTable)
#undef REFLECT_EXT_FOR

void RegisterParameterTasks(graph::TaskRegistry& r) {
  RegisterLookups<std::int32_t>(r, "int");
  RegisterLookups<float>(r, "float");
  RegisterLookups<bool>(r, "bool");
  RegisterLookups<std::string>(r, "string");
}

}  // namespace battle::tasks

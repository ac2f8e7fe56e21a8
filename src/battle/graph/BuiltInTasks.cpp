// The general-purpose tasks of battle graphs: comparisons, setting and
// computing values, random values, keyed blackboard values, fixed-size lists,
// time-outs and waits, and the switch between instant and per-frame updating.
#include <algorithm>
#include <cmath>

#include "battle/core/BattleWorld.h"
#include "battle/graph/Graph.h"
#include "battle/graph/OperationTools.h"
#include "battle/graph/Task.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/TaskRegistry.h"

namespace battle::graph {

// Called at the end of InstallBuiltInGraphTasks, so one install call registers the list tasks too.
void InstallListTasks(TaskRegistry& r);

// Reads the battle world of a task, for the random tasks (an error of the graph without one).
class RandomTask {
 protected:
  // The task comes in as an argument because this helper is mixed in beside a task class and is no
  // Task itself. It throws before a number is drawn, so the calling task has written nothing by
  // then.
  static IRandomSource& RandomOf(const Task& task) {
    BattleWorld* world = task.agent();
    if (!world || !world->random) throw GraphDataError(task.typeName() + ": no battle world to draw from");
    return *world->random;
  }
};

// ---- conditions --------------------------------------------------------------

class CheckBoolean final : public ConditionTask {
 public:
  BBParameter<bool> valueA, valueB;
  void Fields(TaskFields& f) override { f("valueA", valueA), f("valueB", valueB); }

 protected:
  bool OnCheck() override { return valueA.GetValue() == valueB.GetValue(); }
};

// Consumes its trigger: a check that finds it true writes false back, so one raised trigger gives
// one passing check. If two of these conditions read the same variable, the one checked first
// takes it and the other fails.
class CheckBooleanTrigger final : public ConditionTask {
 public:
  BBParameter<bool> trigger;
  void Fields(TaskFields& f) override { f("trigger", trigger); }

 protected:
  bool OnCheck() override {
    if (!trigger.GetValue()) return false;
    trigger.SetValue(false);
    return true;
  }
};

// Exact integer comparison; there is no tolerance field here as there is in CheckFloating.
class CheckInt final : public ConditionTask {
 public:
  BBParameter<std::int32_t> valueA;
  CompareMethod checkType = CompareMethod::EqualTo;
  BBParameter<std::int32_t> valueB;
  void Fields(TaskFields& f) override { f("valueA", valueA), f("checkType", checkType), f("valueB", valueB); }

 protected:
  bool OnCheck() override { return OperationTools::Compare(valueA.GetValue(), valueB.GetValue(), checkType); }
};

template <class F>
class CheckFloating final : public ConditionTask {
 public:
  BBParameter<F> valueA;
  CompareMethod checkType = CompareMethod::EqualTo;
  BBParameter<F> valueB;
  // The tolerance handed to Compare, a fixed value of the task and not a blackboard parameter. The
  // literal is a float for both instantiations, so the double one holds 0.05f widened, about
  // 0.0500000007.
  F differenceThreshold = static_cast<F>(0.05f);
  void Fields(TaskFields& f) override {
    f("valueA", valueA), f("checkType", checkType), f("valueB", valueB), f("differenceThreshold", differenceThreshold);
  }

 protected:
  bool OnCheck() override {
    return OperationTools::Compare(valueA.GetValue(), valueB.GetValue(), checkType, differenceThreshold);
  }
};

// A half-open range: with a minimum of 1 and a maximum of 4, the values 1, 2 and 3 pass and 4
// fails. Equal bounds, or a minimum above the maximum, let nothing pass.
class CheckIntInRange final : public ConditionTask {
 public:
  BBParameter<std::int32_t> inValue, inMinInclude, inMaxUnclude;
  void Fields(TaskFields& f) override { f("inValue", inValue), f("inMinInclude", inMinInclude), f("inMaxUnclude", inMaxUnclude); }

 protected:
  bool OnCheck() override {
    const std::int32_t v = inValue.GetValue();
    return inMinInclude.GetValue() <= v && v < inMaxUnclude.GetValue();
  }
};

// Two comparisons joined by And or Or; both are always computed.
template <class P>
class LinkedCompare {
 public:
  P inValue1;
  CompareMethod checkType1 = CompareMethod::EqualTo;
  P inCompValue1;
  LinkMethod linkType = LinkMethod::And;
  P inValue2;
  CompareMethod checkType2 = CompareMethod::EqualTo;
  P inCompValue2;

  void LinkedFields(TaskFields& f) {
    f("inValue1", inValue1), f("checkType1", checkType1), f("inCompValue1", inCompValue1), f("linkType", linkType);
    f("inValue2", inValue2), f("checkType2", checkType2), f("inCompValue2", inCompValue2);
  }
  // `read` turns a parameter into the integer to compare: plain GetValue for CheckInt2, ReadEnum
  // for the boxed values of the enumeration tasks. That lets one body serve both parameter types.
  template <class Read>
  bool Linked(Read read) const {
    const bool c1 = OperationTools::Compare(read(inValue1), read(inCompValue1), checkType1);
    // Read even when c1 has already settled the result. With ReadEnum as the reader, a value of
    // the wrong kind in the second pair therefore throws under Or although the first pair holds.
    const bool c2 = OperationTools::Compare(read(inValue2), read(inCompValue2), checkType2);
    // Any link other than And counts as Or.
    return linkType == LinkMethod::And ? (c1 && c2) : (c1 || c2);
  }
};

class CheckInt2 final : public ConditionTask, public LinkedCompare<BBParameter<std::int32_t>> {
 public:
  void Fields(TaskFields& f) override { LinkedFields(f); }

 protected:
  bool OnCheck() override {
    return Linked([](const BBParameter<std::int32_t>& p) { return p.GetValue(); });
  }
};

// Reads boxed enumeration values as integers.
class EnumReader {
 protected:
  // AsInt gives a pointer, null when the box holds no 32-bit integer, so the box is kept in a
  // local until the number has been copied out. A wrong kind is an error of the graph and is not
  // read as 0.
  static std::int32_t ReadEnum(const Task& task, const BBParameter<Object>& p) {
    const Object o = p.GetValue();
    if (const std::int32_t* i = o.AsInt()) return *i;
    throw GraphDataError(task.typeName() + ": invalid cast: the value is no 32-bit enumeration value");
  }
};

class CheckEnum final : public ConditionTask, EnumReader {
 public:
  BBParameter<Object> valueA;
  CompareMethod checkType = CompareMethod::EqualTo;
  BBParameter<Object> valueB;
  void Fields(TaskFields& f) override { f("valueA", valueA), f("checkType", checkType), f("valueB", valueB); }

 protected:
  bool OnCheck() override {
    // A is read in a statement of its own, which fixes the order: if both values are of the wrong
    // kind, the error comes from A. As two arguments of one call, their order would be open.
    const std::int32_t a = ReadEnum(*this, valueA);
    return OperationTools::Compare(a, ReadEnum(*this, valueB), checkType);
  }
};

// The boxed counterpart of CheckInt2; all four values must be 32-bit integers, or the check
// throws.
class CheckEnum2 final : public ConditionTask, public LinkedCompare<BBParameter<Object>>, EnumReader {
 public:
  void Fields(TaskFields& f) override { LinkedFields(f); }

 protected:
  bool OnCheck() override {
    return Linked([this](const BBParameter<Object>& p) { return ReadEnum(*this, p); });
  }
};

class CheckEnumInRange final : public ConditionTask, EnumReader {
 public:
  BBParameter<Object> inValue, inMinInclude, inMaxUnclude;
  void Fields(TaskFields& f) override { f("inValue", inValue), f("inMinInclude", inMinInclude), f("inMaxUnclude", inMaxUnclude); }

 protected:
  bool OnCheck() override {
    const std::int32_t v = ReadEnum(*this, inValue);
    // The maximum is read only when the minimum test has passed, so a wrong kind in inMaxUnclude
    // goes unnoticed for values below the minimum. The maximum itself is outside the range.
    return ReadEnum(*this, inMinInclude) <= v && v < ReadEnum(*this, inMaxUnclude);
  }
};

// Tests the bits of two enumeration values. With A = 6 (binary 110) and B = 3 (011), the shared
// bits are 2: And fails because 2 is not 3, while the other link passes because 2 is not 0. B = 0
// passes under And whatever A is, and fails under the other link.
class CheckEnumBit final : public ConditionTask, EnumReader {
 public:
  BBParameter<Object> valueA, valueB;
  LinkMethod inLinkMethod = LinkMethod::And;
  void Fields(TaskFields& f) override { f("valueA", valueA), f("valueB", valueB), f("inLinkMethod", inLinkMethod); }

 protected:
  bool OnCheck() override {
    const std::int32_t a = ReadEnum(*this, valueA);
    const std::int32_t b = ReadEnum(*this, valueB);
    // And: every bit of B is set in A; any other link: A and B share a bit.
    return inLinkMethod == LinkMethod::And ? (a & b) == b : (a & b) != 0;
  }
};

// The strings must match exactly, including case.
class CheckString final : public ConditionTask {
 public:
  BBParameter<std::string> valueA, valueB;
  void Fields(TaskFields& f) override { f("valueA", valueA), f("valueB", valueB); }

 protected:
  bool OnCheck() override { return valueA.GetValue() == valueB.GetValue(); }
};

template <class T>
class CheckVariable final : public ConditionTask {
 public:
  BBParameter<T> valueA, valueB;
  void Fields(TaskFields& f) override { f("valueA", valueA), f("valueB", valueB); }

 protected:
  // ValueEquals is used in place of == so that one template covers each registered kind, boxed
  // objects included.
  bool OnCheck() override { return ValueEquals(valueA.GetValue(), valueB.GetValue()); }
};

class CheckVectorDistance final : public ConditionTask {
 public:
  BBParameter<platform::Vector3> vectorA, vectorB;
  CompareMethod comparison = CompareMethod::EqualTo;
  BBParameter<float> distance;
  void Fields(TaskFields& f) override {
    f("vectorA", vectorA), f("vectorB", vectorB), f("comparison", comparison), f("distance", distance);
  }

 protected:
  bool OnCheck() override {
    const float d = (vectorA.GetValue() - vectorB.GetValue()).Magnitude();
    // A threshold of 0 is passed, so no tolerance is asked for here, unlike the 0.05 default of
    // CheckFloating.
    return OperationTools::Compare(d, distance.GetValue(), comparison, 0.0f);
  }
};

// A case-sensitive substring search. An empty checkString is found at position 0 of any target, so
// the condition then passes.
class StringContains final : public ConditionTask {
 public:
  BBParameter<std::string> targetString, checkString;
  void Fields(TaskFields& f) override { f("targetString", targetString), f("checkString", checkString); }

 protected:
  bool OnCheck() override { return targetString.GetValue().find(checkString.GetValue()) != std::string::npos; }
};

class Always final : public ConditionTask {
 protected:
  bool OnCheck() override { return true; }
};

class DebugConditionText final : public ConditionTask {
 public:
  BBParameter<std::string> text;
  void Fields(TaskFields& f) override { f("text", text); }

 protected:
  bool OnCheck() override { return true; }
};

// Attaches a listener to the named variable while the condition is enabled and takes it off when
// it is disabled. The parameter serves for its name only; the variable itself is looked up in the
// task's blackboard at each enabling.
class BBVariableChanged final : public ConditionTask {
 public:
  BBParameter<Object> targetVariable;
  void Fields(TaskFields& f) override { f("targetVariable", targetVariable); }

 protected:
  // Gives the text of the problem when the parameter names no variable, and an empty string when
  // it does.
  std::string OnInit() override {
    if (!targetVariable.name() || targetVariable.name()->empty()) return "Blackboard Variable not set.";
    return {};
  }
  void OnEnable() override {
    // Cleared before the early returns: if the lookup fails this time, OnDisable must find nothing
    // and not the variable of an earlier run with an outdated listener id.
    watched_.reset();
    if (!blackboard() || !targetVariable.name()) return;
    // The map is searched directly because it hands out the shared pointer that watched_ needs;
    // GetVariable returns only a raw one.
    const auto& vars = blackboard()->variables();
    auto it = vars.find(*targetVariable.name());
    if (it == vars.end() || !it->second) return;
    watched_ = it->second;
    listener_ = it->second->AddValueChanged([] {});
  }
  void OnDisable() override {
    // The variable may have been replaced or removed while the state ran: the listener goes from
    // the very variable it was added to, if that one still exists anywhere.
    if (auto v = watched_.lock()) v->RemoveValueChanged(listener_);
    watched_.reset();
  }
  bool OnCheck() override { return false; }

 private:
  // Weak, so that watching does not keep a variable alive after the blackboard has dropped it.
  std::weak_ptr<VariableBase> watched_;
  // The id AddValueChanged returned. It has a meaning only together with the variable in watched_.
  int listener_ = 0;
};

// Passes once the time since enabling reaches the limit. The time is summed by an update call on
// the graph and not by OnCheck, so it does not matter how often the condition is checked. Without
// a graph the time stays 0, and only a limit of 0 or less passes.
class Timeout final : public ConditionTask {
 public:
  BBParameter<float> timeout;
  float currentTime = 0;
  void Fields(TaskFields& f) override { f("timeout", timeout); }

 protected:
  void OnEnable() override {
    currentTime = 0;
    if (Graph* g = ownerSystem()) {
      // The call holds raw pointers to this task and the graph, so OnDisable has to remove it
      // before either goes away.
      call_ = g->AddUpdateCall(UpdateMode::NormalUpdate, [this, g](std::int32_t) {
        // The sum is capped at the limit: with a limit of 1.0 and steps of 0.4 it goes 0.4, 0.8,
        // 1.0 and not 1.2. Reaching the cap is what makes OnCheck pass. The limit is read at each
        // step, so a change to its variable counts at once.
        currentTime = std::min(currentTime + g->deltaTime(), timeout.GetValue());
      });
    }
  }
  void OnDisable() override {
    // The mode must be the one used in AddUpdateCall, as the id is given together with it.
    if (Graph* g = ownerSystem()) g->RemoveUpdateCall(UpdateMode::NormalUpdate, call_);
    call_ = 0;
  }
  bool OnCheck() override { return currentTime >= timeout.GetValue(); }

 private:
  int call_ = 0;
};

// Draws a new number at each check, so a condition checked on many frames gets many chances to
// pass. At a probability of 0.25, a draw of 0.25 still passes and one of 0.3 fails.
class Probability final : public ConditionTask, RandomTask {
 public:
  BBParameter<float> probability = 0.5f;
  void Fields(TaskFields& f) override { f("probability", probability); }

 protected:
  bool OnCheck() override { return RandomOf(*this).NextDouble() <= probability.GetValue(); }
};

// An absent list simply contains nothing and gives false; the list actions further down report it
// as an error instead.
class IntListContains final : public ConditionTask {
 public:
  BBParameter<IntList> refList;
  BBParameter<std::int32_t> inValue;
  void Fields(TaskFields& f) override { f("refList", refList), f("inValue", inValue); }

 protected:
  bool OnCheck() override {
    IntList l = refList.GetValue();
    return l && std::find(l->begin(), l->end(), inValue.GetValue()) != l->end();
  }
};

// ---- actions -----------------------------------------------------------------

enum class BoolSetModes : std::int32_t { False = 0, True = 1, Toggle = 2 };
enum class LogMode : std::int32_t { Log = 0, Warning = 1, Error = 2 };

// The current value is read only for Toggle. Otherwise the result is true for True and false for
// any other mode. The action ends inside OnExecute, so it needs no update to finish.
class SetBoolean final : public ActionTask {
 public:
  BBParameter<bool> boolVariable;
  BoolSetModes setTo = BoolSetModes::True;
  void Fields(TaskFields& f) override { f("boolVariable", boolVariable), f("setTo", setTo); }

 protected:
  void OnExecute() override {
    boolVariable.SetValue(setTo == BoolSetModes::Toggle ? !boolVariable.GetValue() : setTo == BoolSetModes::True);
    EndAction(true);
  }
};

// No behaviour was ever given to it; it writes a fair random boolean.
class SetBooleanRandom final : public ActionTask, RandomTask {
 public:
  BBParameter<bool> boolVariable;
  void Fields(TaskFields& f) override { f("boolVariable", boolVariable); }

 protected:
  void OnExecute() override {
    // Strictly below, so a draw of exactly 0.5 gives false.
    boolVariable.SetValue(RandomOf(*this).NextDouble() < 0.5);
    EndAction(true);
  }
};

// Combines the two values by Operation and writes the result back into valueA, which is both first
// operand and target.
class SetInt final : public ActionTask {
 public:
  BBParameter<std::int32_t> valueA;
  OperationMethod Operation = OperationMethod::Set;
  BBParameter<std::int32_t> valueB;
  void Fields(TaskFields& f) override { f("valueA", valueA), f("Operation", Operation), f("valueB", valueB); }

 protected:
  void OnExecute() override {
    valueA.SetValue(OperationTools::Operate(valueA.GetValue(), valueB.GetValue(), Operation));
    EndAction(true);
  }
};

// Writes only while valueA is 0, so a value that has been set stays: 7 remains 7 whatever valueB
// holds. It ends with success in both cases, so the graph cannot tell from the status whether
// anything was written.
class TrySetInt final : public ActionTask {
 public:
  BBParameter<std::int32_t> valueA;
  OperationMethod Operation = OperationMethod::Set;
  BBParameter<std::int32_t> valueB;
  void Fields(TaskFields& f) override { f("valueA", valueA), f("Operation", Operation), f("valueB", valueB); }

 protected:
  void OnExecute() override {
    const std::int32_t a = valueA.GetValue();
    // The first operand is 0 here, and Operation works from that.
    if (a == 0) valueA.SetValue(OperationTools::Operate(a, valueB.GetValue(), Operation));
    EndAction(true);
  }
};

template <class F>
class SetFloating final : public ActionTask {
 public:
  BBParameter<F> valueA;
  OperationMethod Operation = OperationMethod::Set;
  BBParameter<F> valueB;
  void Fields(TaskFields& f) override { f("valueA", valueA), f("Operation", Operation), f("valueB", valueB); }

 protected:
  void OnExecute() override {
    // The last argument is the place where SetTSVector3 passes its frame time; 1 applies valueB in
    // full at each run.
    valueA.SetValue(OperationTools::Operate(valueA.GetValue(), valueB.GetValue(), Operation, F(1)));
    EndAction(true);
  }
};

// The same computation as the float SetFloating, but the result goes to OutValue and valueA is not
// written.
class SetFloat2 final : public ActionTask {
 public:
  BBParameter<float> valueA;
  OperationMethod Operation = OperationMethod::Set;
  BBParameter<float> valueB, OutValue;
  void Fields(TaskFields& f) override {
    f("valueA", valueA), f("Operation", Operation), f("valueB", valueB), f("OutValue", OutValue);
  }

 protected:
  void OnExecute() override {
    OutValue.SetValue(OperationTools::Operate(valueA.GetValue(), valueB.GetValue(), Operation, 1.0f));
    EndAction(true);
  }
};

class SetFloatAdd final : public ActionTask {
 public:
  BBParameter<float> outValue, baseValue, addValue;
  void Fields(TaskFields& f) override { f("outValue", outValue), f("baseValue", baseValue), f("addValue", addValue); }

 protected:
  void OnExecute() override {
    // Both operands are read before the write, so outValue may be bound to the same variable as
    // one of them: base 2 and add 3 give 5 even when the result replaces the base.
    outValue.SetValue(baseValue.GetValue() + addValue.GetValue());
    EndAction(true);
  }
};

class SetTSVector3 final : public ActionTask {
 public:
  BBParameter<platform::Vector3> valueA;
  OperationMethod operation = OperationMethod::Set;
  BBParameter<platform::Vector3> valueB;
  // When set, the operation gets the graph's frame time as its factor, for changes given per
  // second.
  bool perSecond = false;
  void Fields(TaskFields& f) override {
    f("valueA", valueA), f("operation", operation), f("valueB", valueB), f("perSecond", perSecond);
  }

 protected:
  void OnExecute() override {
    // A task without a graph falls back to a factor of 1, as if perSecond were off.
    const float delta = perSecond && ownerSystem() ? ownerSystem()->deltaTime() : 1.0f;
    valueA.SetValue(OperationTools::Operate(valueA.GetValue(), valueB.GetValue(), operation, delta));
    EndAction(true);
  }
};

// Copies the box as it is, without the kind check of ReadEnum. A value that is no 32-bit integer
// passes through here and makes an enumeration condition throw later.
class SetEnum final : public ActionTask {
 public:
  BBParameter<Object> valueA, valueB;
  void Fields(TaskFields& f) override { f("valueA", valueA), f("valueB", valueB); }

 protected:
  void OnExecute() override {
    valueA.SetValue(valueB.GetValue());
    EndAction(true);
  }
};

// Takes over valueB unchanged; there is no operation to choose, which lets it serve kinds without
// arithmetic such as strings.
template <class T>
class SetVariable final : public ActionTask {
 public:
  BBParameter<T> valueA, valueB;
  void Fields(TaskFields& f) override { f("valueA", valueA), f("valueB", valueB); }

 protected:
  void OnExecute() override {
    valueA.SetValue(valueB.GetValue());
    EndAction(true);
  }
};

// Writes the text of a variable, found in three steps: the one the parameter already refers to,
// else one looked up by name, else the parameter's own value.
class GetToString final : public ActionTask {
 public:
  BBParameter<Object> variable;
  BBParameter<std::string> toString;
  void Fields(TaskFields& f) override { f("variable", variable), f("toString", toString); }

 protected:
  void OnExecute() override {
    // A named variable of any kind gives its own text; an absent value "NULL".
    VariableBase* v = variable.varRef();
    // The lookup ignores the kind on purpose: the parameter is declared as Object, and a search
    // for that kind would miss, for example, an int variable of the same name.
    if (!v && variable.name() && !variable.name()->empty() && variable.bb()) v = variable.bb()->GetVariable(*variable.name());
    toString.SetValue(v ? v->ValueText() : ValueToText<Object>(variable.GetValue()));
    EndAction(true);
  }
};

// Chooses one of two integers by an enumeration comparison. A value of the wrong kind throws
// before outValue is written, so the old result then stays.
class GetEnumToInt final : public ActionTask, EnumReader {
 public:
  BBParameter<Object> valueA;
  CompareMethod checkType = CompareMethod::EqualTo;
  BBParameter<Object> valueB;
  BBParameter<std::int32_t> ifTrueValue, ifFalseValue, outValue;
  void Fields(TaskFields& f) override {
    f("valueA", valueA), f("checkType", checkType), f("valueB", valueB);
    f("ifTrueValue", ifTrueValue), f("ifFalseValue", ifFalseValue), f("outValue", outValue);
  }

 protected:
  void OnExecute() override {
    const bool holds = OperationTools::Compare(ReadEnum(*this, valueA), ReadEnum(*this, valueB), checkType);
    // Only the chosen parameter is read.
    outValue.SetValue(holds ? ifTrueValue.GetValue() : ifFalseValue.GetValue());
    EndAction(true);
  }
};

// GetEnumToInt with two linked comparisons: both must hold under And, one is enough under Or.
class GetEnumToInt2 final : public ActionTask, public LinkedCompare<BBParameter<Object>>, EnumReader {
 public:
  BBParameter<std::int32_t> ifTrueValue, ifFalseValue, outValue;
  void Fields(TaskFields& f) override {
    LinkedFields(f);
    f("ifTrueValue", ifTrueValue), f("ifFalseValue", ifFalseValue), f("outValue", outValue);
  }

 protected:
  void OnExecute() override {
    const bool holds = Linked([this](const BBParameter<Object>& p) { return ReadEnum(*this, p); });
    outValue.SetValue(holds ? ifTrueValue.GetValue() : ifFalseValue.GetValue());
    EndAction(true);
  }
};

// Turns an enumeration value into its position in a list: with the list 3, 5, 8 the value 5 gives
// index 1. It can also copy the list itself to an output.
class RemapEnum final : public ActionTask {
 public:
  BBParameter<Object> inEnum;
  BBParameter<ObjectList> inRemapList;
  BBParameter<std::int32_t> outRemapIndex;
  BBParameter<ObjectList> outRemapList;
  void Fields(TaskFields& f) override {
    f("inEnum", inEnum), f("inRemapList", inRemapList), f("outRemapIndex", outRemapIndex), f("outRemapList", outRemapList);
  }

 protected:
  std::string OnInit() override {
    ObjectList l = inRemapList.GetValue();
    if (!l) return "the remap list is absent";
    // Each entry is compared with those before it, so every pair is tested once: in 3, 5, 3 the
    // repeat shows at i = 2, j = 0. The index search in OnExecute relies on entries being unique,
    // as it does not stop at the first match.
    for (std::size_t i = 0; i < l->size(); ++i)
      for (std::size_t j = 0; j < i; ++j)
        if ((*l)[i] == (*l)[j]) return "类型重复";
    return {};
  }
  void OnExecute() override {
    const Object e = inEnum.GetValue();
    ObjectList l = inRemapList.GetValue();
    // A null value or an absent list ends the action through ErrorAction, with both outputs
    // untouched.
    if (e.IsNull() || !l) {
      ErrorAction(1);
      return;
    }
    // If no entry matches, outRemapIndex keeps the value it had, and the action still ends with
    // success.
    for (std::size_t i = 0; i < l->size(); ++i)
      if ((*l)[i] == e) outRemapIndex.SetValue(static_cast<std::int32_t>(i));
    // The list output is optional: it is filled only when its parameter names a variable.
    if (outRemapList.name() && !outRemapList.name()->empty()) {
      if (ObjectList out = outRemapList.GetValue()) {
        // An existing list is refilled in place, so others holding the same list see the new
        // entries. Only an absent one is replaced by a new list.
        out->assign(l->begin(), l->end());
      } else {
        outRemapList.SetValue(NewList<Object>(*l));
      }
    }
    EndAction(true);
  }
};

// The keyed values "{key1}_{key2}_{key3}" of a chosen blackboard.
template <class T>
class KeyedBlackboardTask : public ActionTask {
 public:
  BBParameter<Object> inBlackType;
  BBParameter<std::string> inKey1;
  BBParameter<std::int32_t> inKey2, inKey3;

 protected:
  void KeyFields(TaskFields& f) { f("inBlackType", inBlackType), f("inKey1", inKey1), f("inKey2", inKey2), f("inKey3", inKey3); }
  // Finds the variable for the three keys: "hp", 3 and 0 give "hp_3_0". One that is missing is
  // created at its default, and one of that name holding another kind is replaced, so this changes
  // the blackboard even when the caller only reads. The reference belongs to the blackboard, and
  // the callers use it at once.
  Variable<T>& Keyed() {
    const Object t = inBlackType.GetValue();
    const std::int32_t* type = t.AsInt();
    // A value that is no 32-bit integer, null included, selects kind 0. A task without a graph
    // ends up in the same error as a kind that has no blackboard.
    Blackboard* bb = ownerSystem() ? ownerSystem()->GetBlackboard(static_cast<BlackboardType>(type ? *type : 0)) : nullptr;
    if (!bb) GraphError("no blackboard of kind " + std::to_string(type ? *type : 0));
    const std::string key = inKey1.GetValue() + "_" + std::to_string(inKey2.GetValue()) + "_" + std::to_string(inKey3.GetValue());
    return *bb->GetVariableFast<T>(key, true);
  }
};

// Applies an operation to a keyed value. On the first use of a key, the first operand is the
// default of the newly created variable.
template <class T>
class SetToBlackboard final : public KeyedBlackboardTask<T> {
 public:
  OperationMethod Operation = OperationMethod::Set;
  BBParameter<T> valueB;
  void Fields(TaskFields& f) override { this->KeyFields(f), f("Operation", Operation), f("valueB", valueB); }

 protected:
  void OnExecute() override {
    Variable<T>& v = this->Keyed();
    // The float call passes a trailing factor of 1 and the integer call passes none, hence the
    // compile-time choice.
    if constexpr (std::is_same_v<T, float>)
      v.SetValue(OperationTools::Operate(v.GetValue(), valueB.GetValue(), Operation, 1.0f));
    else
      v.SetValue(OperationTools::Operate(v.GetValue(), valueB.GetValue(), Operation));
    this->EndAction(true);
  }
};

// Copies a keyed value to outValue. Reading an unknown key adds it to the blackboard, so a later
// read finds it there.
template <class T>
class GetFromBlackboard final : public KeyedBlackboardTask<T> {
 public:
  BBParameter<T> outValue;
  void Fields(TaskFields& f) override { this->KeyFields(f), f("outValue", outValue); }

 protected:
  void OnExecute() override {
    outValue.SetValue(this->Keyed().GetValue());
    this->EndAction(true);
  }
};

// An element of a list that grows to hold the index.
template <class T>
class FixedListTask : public ActionTask {
 public:
  BBParameter<List<T>> refList;
  BBParameter<std::int32_t> inIndex;

 protected:
  void ListFields(TaskFields& f) { f("refList", refList), f("inIndex", inIndex); }
  // Index 4 in a list of 2 appends three default entries, which makes the size 5, and gives the
  // last one. A negative index is reported before the list is touched. The reference holds only
  // until the list grows again, as push_back may move the entries.
  T& Element() {
    List<T> l = refList.GetValue();
    if (!l) GraphError("the list is absent");
    const std::int32_t i = inIndex.GetValue();
    if (i < 0) GraphError("index " + std::to_string(i) + " is out of range");
    while (static_cast<std::int32_t>(l->size()) <= i) l->push_back(T{});
    return (*l)[static_cast<std::size_t>(i)];
  }
};

// Writes straight into the list entry; SetValue is not called on refList, since the list itself
// stays the same one.
template <class T>
class SetToFixedList final : public FixedListTask<T> {
 public:
  OperationMethod Operation = OperationMethod::Set;
  BBParameter<T> valueB;
  void Fields(TaskFields& f) override { this->ListFields(f), f("Operation", Operation), f("valueB", valueB); }

 protected:
  void OnExecute() override {
    T& e = this->Element();
    // The vector operation takes the trailing factor, here 1; the integer one is called without
    // it.
    if constexpr (std::is_same_v<T, platform::Vector3>)
      e = OperationTools::Operate(e, valueB.GetValue(), Operation, 1.0f);
    else
      e = OperationTools::Operate(e, valueB.GetValue(), Operation);
    this->EndAction(true);
  }
};

// Reads one entry. An index past the end gives a default value and leaves the list grown to hold
// it.
template <class T>
class GetFromFixedList final : public FixedListTask<T> {
 public:
  BBParameter<T> outValue;
  void Fields(TaskFields& f) override { this->ListFields(f), f("outValue", outValue); }

 protected:
  void OnExecute() override {
    // A copy, so no reference into the list is held while outValue is written.
    const T value = this->Element();
    outValue.SetValue(value);
    this->EndAction(true);
  }
};

// Sorts the list in place by one axis value of each vector. LessThan and LessOrEqualTo sort
// upwards, and every other method, the default EqualTo among them, downwards: keys 3, 1, 2 become
// 1, 2, 3 or 3, 2, 1.
class SortVector3ToFixedList final : public ActionTask {
 public:
  BBParameter<Vector3List> refList;
  CompareMethod checkType = CompareMethod::EqualTo;
  CompareAxis sortAxis = CompareAxis::Magnitude;
  void Fields(TaskFields& f) override { f("refList", refList), f("checkType", checkType), f("sortAxis", sortAxis); }

 protected:
  void OnExecute() override {
    Vector3List l = refList.GetValue();
    if (!l) GraphError("the list is absent");
    const bool ascending = checkType == CompareMethod::LessThan || checkType == CompareMethod::LessOrEqualTo;
    const CompareAxis axis = sortAxis;
    std::sort(l->begin(), l->end(), [ascending, axis](const platform::Vector3& a, const platform::Vector3& b) {
      const float ka = OperationTools::GetAxisValue(axis, a);
      const float kb = OperationTools::GetAxisValue(axis, b);
      // The comparison has to stay strict even for LessOrEqualTo: std::sort requires that equal
      // keys do not come before each other. Vectors with equal keys end up in no particular order.
      return ascending ? ka < kb : ka > kb;
    });
    EndAction(true);
  }
};

class AddToIntList final : public ActionTask {
 public:
  BBParameter<IntList> refList;
  BBParameter<std::int32_t> inValueToAdd;
  // When set, a value already present is not added again: adding 2 to 1, 2 leaves the list as it
  // is, where otherwise it becomes 1, 2, 2. The action succeeds either way.
  bool filterExist = false;
  void Fields(TaskFields& f) override { f("refList", refList), f("inValueToAdd", inValueToAdd), f("filterExist", filterExist); }

 protected:
  void OnExecute() override {
    IntList l = refList.GetValue();
    if (!l) GraphError("the list is absent");
    const std::int32_t v = inValueToAdd.GetValue();
    if (!filterExist || std::find(l->begin(), l->end(), v) == l->end()) l->push_back(v);
    EndAction(true);
  }
};

// Empties the list in place and keeps the list object, so everyone who shares it sees it empty.
class ClearIntList final : public ActionTask {
 public:
  BBParameter<IntList> refList;
  void Fields(TaskFields& f) override { f("refList", refList); }

 protected:
  void OnExecute() override {
    IntList l = refList.GetValue();
    if (!l) GraphError("the list is absent");
    l->clear();
    EndAction(true);
  }
};

class DebugLogText final : public ActionTask {
 public:
  BBParameter<std::string> log;
  LogMode logMode = LogMode::Log;
  void Fields(TaskFields& f) override { f("log", log), f("logMode", logMode); }

 protected:
  void OnExecute() override { EndAction(true); }
};

// Ends at the first update whose elapsed time reaches waitTime: with times of 0.4, 0.8 and 1.2 and
// a wait of 1, it ends at 1.2. As there is no OnExecute here, even a wait of 0 needs one update.
// The limit is read at each update, so it may change while waiting.
class Wait final : public ActionTask {
 public:
  BBParameter<float> waitTime = 1.0f;
  // Decides how the wait ends: Success gives a successful end, any other status a failed one.
  CompactStatus finishStatus = CompactStatus::Success;
  void Fields(TaskFields& f) override { f("waitTime", waitTime), f("finishStatus", finishStatus); }

 protected:
  void OnUpdate() override {
    if (elapsedTime() >= waitTime.GetValue()) EndAction(finishStatus == CompactStatus::Success);
  }
};

class SetFloatRandom final : public ActionTask, RandomTask {
 public:
  BBParameter<float> minValue, maxValue, floatVariable;
  void Fields(TaskFields& f) override { f("minValue", minValue), f("maxValue", maxValue), f("floatVariable", floatVariable); }

 protected:
  void OnExecute() override {
    const float lo = minValue.GetValue();
    const float r = static_cast<float>(RandomOf(*this).NextDouble());
    // Scales the draw onto the range: minimum 2, maximum 6 and a draw of 0.25 give 4 * 0.25 + 2 =
    // 3. The bounds may be given the other way round: 6 and 2 with the same draw give -4 * 0.25 +
    // 6 = 5.
    floatVariable.SetValue((maxValue.GetValue() - lo) * r + lo);
    EndAction(true);
  }
};

class SetIntRandom final : public ActionTask, RandomTask {
 public:
  BBParameter<std::int32_t> minValue, maxValue, intVariable;
  void Fields(TaskFields& f) override { f("minValue", minValue), f("maxValue", maxValue), f("intVariable", intVariable); }

 protected:
  void OnExecute() override {
    const std::int32_t lo = minValue.GetValue();
    const std::int32_t hi = maxValue.GetValue();
    // Unlike SetFloatRandom, swapped bounds are an error here and do not reach the random source.
    if (lo > hi) GraphError("minimum " + std::to_string(lo) + " above maximum " + std::to_string(hi));
    // Equal bounds leave no choice, so the value is written without a draw and the world's random
    // source is not used.
    intVariable.SetValue(lo == hi ? lo : RandomOf(*this).Next(lo, hi));
    EndAction(true);
  }
};

// Switches the running graph between instant and per-frame updating by changing its mode fields.
// Without a graph it does nothing and still ends with success.
class SetGraphInstant final : public ActionTask {
 public:
  BBParameter<bool> inIntantNext;
  void Fields(TaskFields& f) override { f("inIntantNext", inIntantNext); }

 protected:
  void OnExecute() override {
    if (Graph* g = ownerSystem()) {
      const bool instant = inIntantNext.GetValue();
      g->InstantNext = instant;
      if (instant) {
        g->updateMode = UpdateMode::Manual;
      } else {
        // The old tick registration goes before the new one is made, so running this with false
        // several times does not stack them.
        g->UnregisterTick();
        g->updateMode = UpdateMode::NormalUpdate;
        g->RegisterTick(UpdateMode::NormalUpdate);
      }
    }
    EndAction(true);
  }
};

// Gives the point at inLength from inStart in the direction of inEnd. The length counts from the
// start and not from the end: from (0,0,0) towards (3,4,0), the direction is (0.6,0.8,0), and a
// length of 10 gives (6,8,0), beyond the end.
class GetLineExtendPos final : public ActionTask {
 public:
  BBParameter<platform::Vector3> inStart, inEnd;
  BBParameter<float> inLength;
  BBParameter<platform::Vector3> outPos;
  void Fields(TaskFields& f) override { f("inStart", inStart), f("inEnd", inEnd), f("inLength", inLength), f("outPos", outPos); }

 protected:
  void OnExecute() override {
    const platform::Vector3 s = inStart.GetValue();
    const platform::Vector3 d = inEnd.GetValue() - s;
    const float m = d.Magnitude();
    // Points closer together than this have no usable direction. Zero then avoids a division by a
    // length near 0, and the result is inStart itself.
    const platform::Vector3 dir = m > 0.00001f ? platform::Vector3(d.x / m, d.y / m, d.z / m) : platform::Vector3::Zero();
    outPos.SetValue(s + dir * inLength.GetValue());
    EndAction(true);
  }
};

namespace detail_BuiltInTasks {

template <class T>
void RegisterVariableTasks(TaskRegistry& r, const std::string& arg) {
  // The type name comes as text and is not derived from T, so the caller must pair them correctly:
  // "int" gives a key ending in "CheckVariable<int>".
  r.RegisterCondition<CheckVariable<T>>("Taskweave.Tasks.Conditions.CheckVariable<" + arg + ">");
  r.RegisterAction<SetVariable<T>>("Taskweave.Tasks.Actions.SetVariable<" + arg + ">");
}

}  // namespace detail_BuiltInTasks

// Registers the tasks under their full type names. The key is a string of its own and need not
// repeat the class name: CheckFloat and CheckDouble are both CheckFloating. A new task class must
// be added here, as its definition is local to this source file.
void InstallBuiltInGraphTasks(TaskRegistry& r) {
  const std::string c = "Taskweave.Tasks.Conditions.";
  const std::string a = "Taskweave.Tasks.Actions.";
  r.RegisterCondition<CheckBoolean>(c + "CheckBoolean");
  r.RegisterCondition<CheckBooleanTrigger>(c + "CheckBooleanTrigger");
  r.RegisterCondition<CheckInt>(c + "CheckInt");
  r.RegisterCondition<CheckFloating<float>>(c + "CheckFloat");
  r.RegisterCondition<CheckFloating<double>>(c + "CheckDouble");
  r.RegisterCondition<CheckIntInRange>(c + "CheckIntInRange");
  r.RegisterCondition<CheckInt2>(c + "CheckInt2");
  r.RegisterCondition<CheckEnum>(c + "CheckEnum");
  r.RegisterCondition<CheckEnum2>(c + "CheckEnum2");
  r.RegisterCondition<CheckEnumInRange>(c + "CheckEnumInRange");
  r.RegisterCondition<CheckEnumBit>(c + "CheckEnumBit");
  r.RegisterCondition<CheckString>(c + "CheckString");
  // The same instantiation is registered again below under "CheckVariable<object>", so both keys
  // give the same behaviour.
  r.RegisterCondition<CheckVariable<Object>>(c + "CheckUnityObject");
  r.RegisterCondition<CheckVectorDistance>(c + "CheckVectorDistance");
  r.RegisterCondition<StringContains>(c + "StringContains");
  r.RegisterCondition<Always>(c + "Always");
  r.RegisterCondition<DebugConditionText>(c + "DebugConditionText");
  r.RegisterCondition<BBVariableChanged>(c + "BBVariableChanged");
  r.RegisterCondition<Timeout>(c + "Timeout");
  r.RegisterCondition<Probability>(c + "Probability");
  // The registering call decides whether a task is a condition or an action, not the prefix in its
  // key: this condition has the actions prefix, and GetLineExtendPos below is an action with the
  // conditions prefix.
  r.RegisterCondition<IntListContains>(a + "IntListContains");

  r.RegisterAction<SetBoolean>(a + "SetBoolean");
  r.RegisterAction<SetBooleanRandom>(a + "SetBooleanRandom");
  r.RegisterAction<SetInt>(a + "SetInt");
  r.RegisterAction<TrySetInt>(a + "TrySetInt");
  r.RegisterAction<SetFloating<float>>(a + "SetFloat");
  r.RegisterAction<SetFloating<double>>(a + "SetDouble");
  r.RegisterAction<SetFloat2>(a + "SetFloat2");
  r.RegisterAction<SetFloatAdd>(a + "SetFloatAdd");
  r.RegisterAction<SetTSVector3>(a + "SetTSVector3");
  r.RegisterAction<SetEnum>(a + "SetEnum");
  r.RegisterAction<GetToString>(a + "GetToString");
  r.RegisterAction<GetEnumToInt>(a + "GetEnumToInt");
  r.RegisterAction<GetEnumToInt2>(a + "GetEnumToInt2");
  r.RegisterAction<RemapEnum>(a + "RemapEnum");
  r.RegisterAction<SetToBlackboard<float>>(a + "SetFloatToBlackboard");
  // The "Get...ToBlackboard" keys stand for tasks that read from the blackboard; the
  // "Get...ToFixedList" keys below likewise read from a list.
  r.RegisterAction<GetFromBlackboard<float>>(a + "GetFloatToBlackboard");
  r.RegisterAction<SetToBlackboard<std::int32_t>>(a + "SetIntToBlackboard");
  r.RegisterAction<GetFromBlackboard<std::int32_t>>(a + "GetIntToBlackboard");
  r.RegisterAction<SetToFixedList<std::int32_t>>(a + "SetIntToFixedList");
  r.RegisterAction<GetFromFixedList<std::int32_t>>(a + "GetIntToFixedList");
  r.RegisterAction<SetToFixedList<platform::Vector3>>(a + "SetVector3ToFixedList");
  r.RegisterAction<GetFromFixedList<platform::Vector3>>(a + "GetVector3ToFixedList");
  r.RegisterAction<SortVector3ToFixedList>(a + "SortVector3ToFixedList");
  r.RegisterAction<AddToIntList>(a + "AddToIntList");
  r.RegisterAction<ClearIntList>(a + "ClearIntList");
  r.RegisterAction<DebugLogText>(a + "DebugLogText");
  r.RegisterAction<Wait>(a + "Wait");
  r.RegisterAction<SetFloatRandom>(a + "SetFloatRandom");
  r.RegisterAction<SetIntRandom>(a + "SetIntRandom");
  r.RegisterAction<SetGraphInstant>(a + "SetGraphInstant");
  r.RegisterAction<GetLineExtendPos>(c + "GetLineExtendPos");

  // Each call adds a pair, one condition and one action, for a kind of value.
  detail_BuiltInTasks::RegisterVariableTasks<bool>(r, "bool");
  detail_BuiltInTasks::RegisterVariableTasks<std::int32_t>(r, "int");
  detail_BuiltInTasks::RegisterVariableTasks<float>(r, "float");
  detail_BuiltInTasks::RegisterVariableTasks<double>(r, "double");
  detail_BuiltInTasks::RegisterVariableTasks<std::string>(r, "string");
  detail_BuiltInTasks::RegisterVariableTasks<platform::Vector3>(r, "Vector3");
  detail_BuiltInTasks::RegisterVariableTasks<Object>(r, "object");

  InstallListTasks(r);
}

}  // namespace battle::graph

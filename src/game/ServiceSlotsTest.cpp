#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/core/BattleManager.h"
#include "game/GameStartup.h"
#include "game/testing/FreshProcess.h"
#include "game/testing/ServiceSlots.h"
#include "game/testing/SourceTree.h"
#include "platform/engine/testing/TestPlayer.h"
#include "sdk/testing/SdkTestBed.h"

namespace game {
namespace {

using game::testing::InAFreshProcess;
using game::testing::ReadFile;
using game::testing::SourceDir;

// What docs/wiring.md says of the slots: those waiting, each with its feature, and the
// hooks that are no start-up slot, each with its reason.
struct WiringDoc {
  std::map<std::string, std::string> waiting;
  std::map<std::string, std::string> notSlots;
  std::vector<std::string> errors;
};

WiringDoc ReadWiringDoc(const std::string& text) {
  WiringDoc doc;
  enum class Section { Other, Waiting, NotSlots } section = Section::Other;
  std::string feature;
  std::istringstream lines(text);
  std::string line;
  const std::regex bullet(R"(^- `([^`]+)`(.*)$)");
  while (std::getline(lines, line)) {
    if (line.rfind("## ", 0) == 0) {
      section = line.find("Waiting") != std::string::npos              ? Section::Waiting
                : line.find("Not start-up slots") != std::string::npos ? Section::NotSlots
                                                                       : Section::Other;
      feature.clear();
      continue;
    }
    if (section == Section::Waiting && line.rfind("### ", 0) == 0) {
      feature = line.substr(4);
      continue;
    }
    std::smatch m;
    if (section == Section::Other || !std::regex_match(line, m, bullet)) continue;
    const std::string name = m[1];
    if (section == Section::Waiting) {
      if (feature.empty()) doc.errors.push_back(name + " waits under no feature heading");
      if (!doc.waiting.emplace(name, feature).second) doc.errors.push_back(name + " is listed twice");
    } else {
      std::string reason = m[2];
      reason.erase(0, reason.find_first_not_of(": "));
      if (reason.empty()) doc.errors.push_back(name + " is no slot, with no reason given");
      doc.notSlots.emplace(name, reason);
    }
  }
  return doc;
}

// The slots the library sources declare (headers and .cpp files alike), found by their declarations:
//
// - a slot set is a class that code reaches through a static accessor (a parameterless static
//   function, or a free one, returning a non-const reference to it: `DefaultSetup()`,
//   `Installed()`, `Services()`, `Get()`, `Instance()`, ...), or a class named ...Services, ...Hooks,
//   ...Sources, ...PushTargets or ...Cells;
// - its slots are its public function-valued members (`std::function`, an alias of one, a
//   function pointer) and its public service pointers (a `std::shared_ptr` or pointer to an
//   interface, a class that declares a pure virtual function or is named "I<Name>", or to a slot
//   set; in a set named by its suffix also any raw pointer initialised `= nullptr`), and the slots
//   of its member objects;
// - every public static member of any class that is function-valued, a service pointer, or an
//   object with slots is a slot too.
//
// Names as ServiceSlot::name: "<class>.<member>" (nested objects "<class>.<object>.<member>") and
// "<class>::<static member>", the class qualified by its namespaces (detail namespaces dropped) and
// enclosing classes.
class SlotScanner {
 public:
  void Scan(const std::string& source) {
    const std::string text = Strip(source);
    struct Scope {
      enum Kind { Namespace, Class, Skip, Init } kind;
      std::string name;
      bool isPublic = true;
      int cls = -1;
    };
    std::vector<Scope> scopes;
    std::vector<std::string> stmts(1);
    int closedClass = -1;  // the class that closed just before the statement: "struct X {...} x;"
    static const std::regex nsRe(R"(\bnamespace\s*([\w:]*)\s*$)");
    // The last class key of the statement: "template <class T> class Wrap : public Base" is Wrap.
    static const std::regex classRe(R"(^[\s\S]*\b(struct|class|union)\s+(\w+)\b[^;{()]*$)");
    static const std::regex setRe(R"(\w*(Services|Hooks|Sources|PushTargets|Cells)$)");
    static const std::regex fnRe(R"(\)\s*(const|override|final|noexcept|\s)*(->[^{]*)?$)");
    auto context = [&scopes]() {
      std::string q;
      for (const Scope& s : scopes) {
        if (s.kind != Scope::Namespace && s.kind != Scope::Class) continue;
        for (std::size_t from = 0; from < s.name.size();) {  // "a::detail_b" is a
          const std::size_t cut = std::min(s.name.find("::", from), s.name.size());
          const std::string part = s.name.substr(from, cut - from);
          if (!part.empty() && part.rfind("detail", 0) != 0) q += (q.empty() ? "" : "::") + part;
          from = cut + 2;
        }
      }
      return q;
    };
    bool inBody = false;  // in a function's body or an initialiser: only its braces matter
    auto noteBody = [&] { inBody = !scopes.empty() && (scopes.back().kind == Scope::Skip || scopes.back().kind == Scope::Init); };
    for (char ch : text) {
      if (ch != '{' && ch != '}' && ch != ';') {
        if (!inBody) stmts.back() += ch;
        continue;
      }
      std::string& stmt = stmts.back();
      if (ch == '{') {
        Scope scope{Scope::Skip, {}};
        if (!inBody) {
          const bool inClass = !scopes.empty() && scopes.back().kind == Scope::Class;
          const std::string s = Trim(Access(stmt, inClass ? &scopes.back().isPublic : nullptr));
          auto has = [&s](const char* word) { return s.find(word) != std::string::npos; };
          std::smatch m;
          if (has("namespace") && std::regex_search(s, m, nsRe)) {
            scope = {Scope::Namespace, m[1]};
          } else if (s.rfind("extern \"\"", 0) == 0) {
            scope = {Scope::Namespace, {}};
          } else if (!has("enum") && (has("class") || has("struct") || has("union")) && !has("(") &&
                     std::regex_search(s, m, classRe)) {
            Class cls;
            cls.context = context();
            cls.name = m[2];
            cls.qualified = cls.context.empty() ? cls.name : cls.context + "::" + cls.name;
            cls.nested = inClass;
            cls.suffixSet = std::regex_match(cls.name, setRe);
            scope = {Scope::Class, cls.name};
            scope.isPublic = m[1] != "class";
            scope.cls = static_cast<int>(classes_.size());
            classes_.push_back(std::move(cls));
          } else if (has("enum")) {
            scope = {Scope::Skip, {}};
          } else if (inClass && !s.empty() && (TopLevel(s, '=') || !std::regex_search(s, fnRe))) {
            scope = {Scope::Init, {}};  // a member's initialiser, a lambda's body included
          } else {
            // A function's body: a static accessor's definition, an override's.
            NoteAccessor(s, inClass, context());
          }
        }
        if (scope.kind != Scope::Init) stmt.clear();
        scopes.push_back(scope);
        stmts.emplace_back();
        noteBody();
        continue;
      }
      if (ch == '}') {
        if (scopes.empty()) continue;
        const Scope closed = scopes.back();
        scopes.pop_back();
        stmts.pop_back();
        noteBody();
        if (closed.kind == Scope::Init) {
          stmts.back() += "{}";
        } else {
          closedClass = closed.kind == Scope::Class ? closed.cls : -1;
          stmts.back().clear();
        }
        continue;
      }
      if (ch == ';') {
        if (!inBody) {
          const bool inClass = !scopes.empty() && scopes.back().kind == Scope::Class;
          const std::string s = Trim(Access(stmt, inClass ? &scopes.back().isPublic : nullptr));
          NoteAlias(s);
          if (inClass) {
            Class& cls = classes_[scopes.back().cls];
            if (s.find("virtual") != std::string::npos && (EndsWith(s, "= 0") || EndsWith(s, "=0"))) cls.abstract = true;
            if (scopes.back().isPublic) NoteMember(cls, s, closedClass);
          }
          NoteAccessor(s, inClass, context());
        }
        closedClass = -1;
        stmt.clear();
        continue;
      }
    }
  }

  // Every slot of the sources scanned so far.
  std::set<std::string> Names() const {
    Index();
    std::set<std::string> names;
    std::set<int> roots;
    for (const Accessor& a : accessors_)
      for (int c : Resolve(a.type, a.context)) roots.insert(c);
    for (int c = 0; c < static_cast<int>(classes_.size()); ++c)
      if (classes_[c].suffixSet && !classes_[c].nested) roots.insert(c);
    accessed_ = roots;
    for (int c : roots) EmitSet(c, classes_[c].qualified, names, 0);
    for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
      const Class& cls = classes_[c];
      for (const Member& m : cls.members) {
        if (!m.isStatic) continue;
        const std::string name = cls.qualified + "::" + m.name;
        if (m.kind == Member::Function || (m.kind != Member::Object && IsService(m, cls))) names.insert(name);
        if (m.kind == Member::Object)
          for (int child : Resolve(m.type, cls.qualified)) EmitSet(child, name, names, 1);
      }
    }
    return names;
  }

 private:
  struct Member {
    enum Kind { Function, Pointer, Shared, Object } kind;
    std::string name;
    std::string type;  // the pointee of a pointer
    bool isStatic = false;
    bool nullInit = false;
  };
  struct Class {
    std::string name, qualified, context;
    bool nested = false, suffixSet = false, abstract = false;
    std::vector<Member> members;
  };
  struct Accessor {
    std::string context;  // where the accessor is declared, for the look-up of its type
    std::string type;
  };

  void EmitSet(int c, const std::string& prefix, std::set<std::string>& names, int depth) const {
    if (depth > 4) return;
    const Class& cls = classes_[c];
    for (const Member& m : cls.members) {
      if (m.isStatic) continue;
      const std::string name = prefix + "." + m.name;
      if (m.kind == Member::Function) {
        names.insert(name);
      } else if (m.kind == Member::Object) {
        for (int child : Resolve(m.type, cls.qualified))
          if (child != c) EmitSet(child, name, names, depth + 1);
      } else if (IsService(m, cls) || (cls.suffixSet && m.kind == Member::Pointer && m.nullInit)) {
        names.insert(name);
      }
    }
  }

  // A pointer to an implementation: of an interface or of a slot set.
  bool IsService(const Member& m, const Class& owner) const {
    if (m.kind != Member::Pointer && m.kind != Member::Shared) return false;
    for (int c : Resolve(m.type, owner.qualified))
      if (Interface(classes_[c]) || accessed_.count(c) || classes_[c].suffixSet) return true;
    return false;
  }
  // Declares a pure virtual function, or is named as the interfaces are ("ISdkUi"): an implementation
  // of it is a service; a pointer to a concrete class (a dialog, a component) holds an instance.
  static bool Interface(const Class& cls) {
    return cls.abstract || (cls.name.size() > 1 && cls.name[0] == 'I' && std::isupper(static_cast<unsigned char>(cls.name[1])));
  }

  // The classes a type names from a scope: the innermost enclosing scope's first, as C++ looks up.
  std::vector<int> Resolve(std::string type, const std::string& context) const {
    type = BareType(type);
    if (type.empty()) return {};
    if (type.rfind("::", 0) == 0) type.erase(0, 2);
    std::string scope = context;
    while (true) {
      const auto it = byQualified_.find(scope.empty() ? type : scope + "::" + type);
      if (it != byQualified_.end()) return {it->second};
      if (scope.empty()) break;
      const std::size_t cut = scope.rfind("::");
      scope = cut == std::string::npos ? std::string() : scope.substr(0, cut);
    }
    // Reached through a using-declaration or a dropped detail namespace: the class of that name in
    // the same top namespace, else the one class of that name.
    const std::string shortName = type.substr(type.rfind(':') == std::string::npos ? 0 : type.rfind(':') + 1);
    const auto range = byName_.equal_range(shortName);
    std::vector<int> all, sameTop;
    const std::string top = context.substr(0, context.find("::"));
    for (auto it = range.first; it != range.second; ++it) {
      const Class& cls = classes_[it->second];
      if (type.find("::") != std::string::npos && !EndsWith("::" + cls.qualified, "::" + type)) continue;
      all.push_back(it->second);
      if (!top.empty() && cls.qualified.rfind(top + "::", 0) == 0) sameTop.push_back(it->second);
    }
    if (!sameTop.empty()) return sameTop;
    return all.size() == 1 ? all : std::vector<int>{};
  }
  void Index() const {
    byQualified_.clear();
    byName_.clear();
    for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
      byQualified_.emplace(classes_[c].qualified, c);
      byName_.emplace(classes_[c].name, c);
    }
  }

  // "static Setup& DefaultSetup()", "Slots& TheSlots()": a process-wide object, there from its first
  // use and filled through the reference. An accessor of a pointer finds an instance that may be
  // absent (a scene's component, an agent's node): its members are that instance's, set by its
  // owner. A const accessor only reads a set that is filled elsewhere.
  void NoteAccessor(const std::string& s, bool inClass, const std::string& context) {
    if (s.find("()") == std::string::npos && s.find("( )") == std::string::npos && s.find("(void)") == std::string::npos) return;
    static const std::regex accessorRe(
        R"(^(static\s+)?(inline\s+)?([\w:]+)\s*&\s*([\w:]+)\s*\(\s*(void)?\s*\)\s*(noexcept\s*)?$)");
    std::smatch m;
    if (!std::regex_match(s, m, accessorRe)) return;
    if (inClass && !m[1].matched) return;  // an instance's accessor: no process-wide set
    // "Foo& Bar::Self()" out of its class may be an instance's: its declaration in the class tells.
    if (m[4].str().find("::") != std::string::npos) return;
    accessors_.push_back({context, m[3]});
  }

  // "using Refresh = std::function<void()>", "typedef void (*Fn)(int)": function-valued types.
  void NoteAlias(const std::string& s) {
    if (s.rfind("using ", 0) != 0 && s.rfind("typedef ", 0) != 0) return;
    static const std::regex usingRe(R"(^using\s+(\w+)\s*=\s*(.*)$)");
    static const std::regex typedefFnRe(R"(^typedef\s+std::function<.*>\s*(\w+)$)");
    static const std::regex typedefPtrRe(R"(^typedef\s+.*\(\s*\*\s*(\w+)\s*\)\s*\(.*\)$)");
    std::smatch m;
    if (std::regex_match(s, m, usingRe)) {
      const std::string rhs = m[2];
      if (IsFunctionType(rhs) || rhs.find("(*)") != std::string::npos || rhs.find("( *)") != std::string::npos)
        aliases_.insert(m[1]);
    } else if (std::regex_match(s, m, typedefFnRe) || std::regex_match(s, m, typedefPtrRe)) {
      aliases_.insert(m[1]);
    }
  }

  void NoteMember(Class& cls, std::string s, int closedClass) {
    if (s.empty() || s.find("using ") == 0 || s.find("typedef ") == 0 || s.find("friend ") == 0 ||
        s.find("operator") != std::string::npos || s.find("template") == 0)
      return;
    Member member{Member::Object, {}, {}};
    // Declaration specifiers that do not change what the member holds.
    if (s.find("constexpr ") != std::string::npos) return;  // a constant: filled where it is declared
    for (const char* word : {"static ", "inline ", "mutable ", "thread_local "}) {
      const std::size_t at = s.find(word);
      if (at == std::string::npos || (at > 0 && s[at - 1] != ' ')) continue;
      if (std::string(word) == "static ") member.isStatic = true;
      s.erase(at, std::strlen(word));
    }
    // The initialiser out.
    std::string init;
    if (const std::size_t eq = TopLevelPos(s, '='); eq != std::string::npos) {
      init = Trim(s.substr(eq + 1));
      s = Trim(s.substr(0, eq));
    } else if (s.size() > 2 && s.compare(s.size() - 2, 2, "{}") == 0) {
      s = Trim(s.substr(0, s.size() - 2));
    }
    member.nullInit = init == "nullptr";
    if (closedClass >= 0) {  // "struct Idle { ... } idle"
      if (s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") != std::string::npos) return;
      member.name = s;
      member.type = classes_[closedClass].qualified;
      cls.members.push_back(member);
      return;
    }
    // "std::int64_t (*clock)()": the declarator's own parenthesis first (a function taking a
    // function pointer has its parameter list first).
    static const std::regex fnPtrRe(R"(^[^(]*\(\s*\*\s*(\w+)\s*\)\s*\(.*\)\s*(noexcept)?$)");
    std::smatch m;
    if (s.find('*') != std::string::npos && s.find('(') != std::string::npos && std::regex_match(s, m, fnPtrRe)) {
      member.kind = Member::Function;
      member.name = m[1];
      cls.members.push_back(member);
      return;
    }
    // A function's declaration, or a bit field or array: no slot.
    if (s.find('(', s.rfind('>') == std::string::npos ? 0 : s.rfind('>')) != std::string::npos) return;
    if (s.find(':') != std::string::npos && s.find("::") == std::string::npos) return;
    std::size_t end = s.size();
    if (end && s[end - 1] == ']') return;
    std::size_t begin = end;
    while (begin > 0 && (std::isalnum(static_cast<unsigned char>(s[begin - 1])) || s[begin - 1] == '_')) --begin;
    if (begin == end || begin == 0) return;
    member.name = s.substr(begin);
    std::string type = Trim(s.substr(0, begin));
    if (type.empty() || type.back() == ',' || type.back() == ':') return;
    if (type.rfind("const ", 0) == 0) type.erase(0, 6);
    if (IsFunctionType(type) || aliases_.count(BareType(type))) {
      member.kind = Member::Function;
    } else if (type.rfind("std::shared_ptr<", 0) == 0) {
      member.kind = Member::Shared;
      member.type = type.substr(16, type.rfind('>') - 16);
    } else if (type.back() == '*' || type.back() == '&') {
      if (type.back() == '&') return;  // a reference: bound at construction
      member.kind = Member::Pointer;
      member.type = type.substr(0, type.size() - 1);
    } else if (type.find('<') == std::string::npos && type.rfind("std::", 0) != 0) {
      const std::string bare = BareType(type);
      const std::size_t cut = bare.rfind(':');
      const char first = bare[cut == std::string::npos ? 0 : cut + 1];
      if (!std::isupper(static_cast<unsigned char>(first))) return;  // a number, a flag, a text
      member.type = bare;
    } else {
      return;
    }
    cls.members.push_back(member);
  }

  static bool IsFunctionType(const std::string& type) {
    return type.rfind("std::function<", 0) == 0 || type.rfind("std::move_only_function<", 0) == 0;
  }
  // "const battle::Foo&" is battle::Foo.
  static std::string BareType(std::string type) {
    for (const char* word : {"const ", "volatile ", "struct ", "class ", "typename "}) {
      for (std::size_t at; (at = type.find(word)) != std::string::npos;) type.erase(at, std::strlen(word));
    }
    type.erase(std::remove_if(type.begin(), type.end(), [](char c) { return c == ' ' || c == '&' || c == '*'; }), type.end());
    if (type.size() > 6 && type.compare(type.size() - 6, 6, "const") == 0) type.erase(type.size() - 6);
    return type;
  }
  // The first `c` outside brackets ("::" is no ':'), or npos.
  static std::size_t TopLevelPos(const std::string& s, char c) {
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char ch = s[i];
      if (ch == '(' || ch == '<' || ch == '[')
        ++depth;
      else if ((ch == ')' || ch == '>' || ch == ']') && depth > 0)
        --depth;
      else if (ch == c && depth == 0) {
        if (c == ':' && ((i + 1 < s.size() && s[i + 1] == ':') || (i > 0 && s[i - 1] == ':'))) continue;
        if (c == '=' && ((i + 1 < s.size() && s[i + 1] == '=') || (i > 0 && std::strchr("=!<>", s[i - 1])))) continue;
        return i;
      }
    }
    return std::string::npos;
  }
  static bool TopLevel(const std::string& s, char c) {
    return s.find("operator") == std::string::npos && TopLevelPos(s, c) != std::string::npos;
  }
  static bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  }
  // Drops the access labels of a statement, noting the last one.
  static std::string Access(const std::string& stmt, bool* isPublic) {
    if (stmt.find("public") == std::string::npos && stmt.find("private") == std::string::npos &&
        stmt.find("protected") == std::string::npos)
      return stmt;
    static const std::regex accessRe(R"(\b(public|private|protected)\s*:(?!:))");
    std::string out;
    auto begin = std::sregex_iterator(stmt.begin(), stmt.end(), accessRe);
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
      if (isPublic) *isPublic = (*it)[1] == "public";
      out += stmt.substr(last, static_cast<std::size_t>(it->position()) - last);
      last = static_cast<std::size_t>(it->position() + it->length());
    }
    return out + stmt.substr(last);
  }
  // Runs of white space as one space, none at the ends.
  static std::string Trim(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
      if (std::isspace(static_cast<unsigned char>(ch))) {
        if (!out.empty() && out.back() != ' ') out += ' ';
      } else {
        out += ch;
      }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }
  // Comments, strings, preprocessor lines and attributes out.
  static std::string Strip(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      const char ch = in[i];
      if (ch != '/' && ch != 'R' && ch != '"' && ch != '\'' && ch != '#') {
        out += ch;
        continue;
      }
      if (in.compare(i, 2, "//") == 0) {
        while (i < in.size() && in[i] != '\n') ++i;
        out += '\n';
      } else if (in.compare(i, 2, "/*") == 0) {
        const std::size_t end = in.find("*/", i + 2);
        i = end == std::string::npos ? in.size() : end + 1;
      } else if (in.compare(i, 3, "R\"(") == 0 || (in[i] == 'R' && i + 1 < in.size() && in[i + 1] == '"')) {
        // A raw string: R"delim( ... )delim".
        const std::size_t open = in.find('(', i);
        if (open == std::string::npos) break;
        const std::string close = ")" + in.substr(i + 2, open - i - 2) + "\"";
        const std::size_t end = in.find(close, open);
        i = end == std::string::npos ? in.size() : end + close.size() - 1;
        out += "\"\"";
      } else if (in[i] == '"' ||
                 (in[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(in[i - 1])) && i + 1 < in.size() &&
                                     std::isxdigit(static_cast<unsigned char>(in[i + 1]))))) {
        const char quote = in[i];
        for (++i; i < in.size() && in[i] != quote; ++i)
          if (in[i] == '\\') ++i;
        out += "\"\"";
      } else if (in[i] == '#' && (out.empty() || out.back() == '\n' || out.find_last_not_of(" \t") == std::string::npos ||
                                  out[out.find_last_not_of(" \t")] == '\n')) {
        while (i < in.size() && in[i] != '\n') {
          if (in[i] == '\\') ++i;
          ++i;
        }
        out += '\n';
      } else {
        out += in[i];
      }
    }
    return out;
  }

  std::vector<Class> classes_;
  std::vector<Accessor> accessors_;
  std::set<std::string> aliases_;
  mutable std::map<std::string, int> byQualified_;
  mutable std::multimap<std::string, int> byName_;
  mutable std::set<int> accessed_;
};

// The library sources: every header and .cpp file of src/ but the platform stand-ins (no library of
// the game) and the tests and test beds (which fill slots themselves).
bool LibrarySource(const std::string& rel) {
  if (rel.rfind("platform/", 0) == 0 || rel.find("/testing/") != std::string::npos) return false;
  const std::string file = rel.substr(rel.rfind('/') + 1);
  for (const char* marker : {"Test.cpp", "Test.h", "TestBed", "TestKit"})
    if (file.find(marker) != std::string::npos) return false;
  return true;
}

std::set<std::string> ScanLibrarySources() {
  SlotScanner scanner;
  const std::filesystem::path src = std::filesystem::path(SourceDir()) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    if (!LibrarySource(std::filesystem::relative(entry.path(), src).generic_string())) continue;
    scanner.Scan(ReadFile(entry.path()));
  }
  return scanner.Names();
}

WiringDoc LoadWiringDoc() {
  const std::string text = ReadFile(std::filesystem::path(SourceDir()) / "docs" / "wiring.md");
  EXPECT_FALSE(text.empty()) << "docs/wiring.md is missing";
  return ReadWiringDoc(text);
}

// What the slot check finds wrong in a slot list read against docs/wiring.md; empty when nothing.
std::string CheckSlots(const std::vector<ServiceSlot>& slots, const WiringDoc& doc) {
  std::string out;
  for (const std::string& error : doc.errors) out += "\ndocs/wiring.md: " + error;
  std::set<std::string> known;
  std::string empty, stale;
  for (const ServiceSlot& slot : slots) {
    if (!known.insert(slot.name).second) out += "\n" + slot.name + " is listed twice";
    const bool waits = doc.waiting.count(slot.name) > 0;
    if (!slot.filled && !waits) empty += "\n  " + slot.name;
    if (slot.filled && waits) stale += "\n  " + slot.name + " (" + doc.waiting.at(slot.name) + ")";
    if (doc.notSlots.count(slot.name)) out += "\n" + slot.name + " is a slot and listed as none";
  }
  if (!empty.empty()) out += "\nempty after start-up and not listed as waiting in docs/wiring.md:" + empty;
  if (!stale.empty()) out += "\nfilled at start-up but still listed as waiting in docs/wiring.md:" + stale;
  for (const auto& [name, feature] : doc.waiting)
    if (!known.count(name)) out += "\ndocs/wiring.md names " + name + " (" + feature + "), which is no slot";
  return out;
}

bool Filled(const std::vector<ServiceSlot>& slots, const std::string& name) {
  for (const ServiceSlot& slot : slots)
    if (slot.name == name) return slot.filled;
  return false;
}

// The start-up alone, as the client runs it: an engine, then GameStartup::Install, no test bed;
// the slots as they are after it.
std::vector<ServiceSlot> BareStartUpSlots() {
  platform::TestPlayer player;
  GameStartup::Settings().uiPackageIndex = "testdata/ui/client_fui.json";
  GameStartup::Install();
  return ServiceSlots::List();
}

WiringDoc ReadWiringDocIn(std::string* wrong) {
  const std::string text = ReadFile(std::filesystem::path(SourceDir()) / "docs" / "wiring.md");
  if (text.empty()) *wrong += "\ndocs/wiring.md is missing";
  return ReadWiringDoc(text);
}

TEST(ServiceSlotsTest, EverySlotIsFilledAtABareStartUpOrWaitsForANamedFeature) {
  InAFreshProcess([] {
    std::string wrong;
    const WiringDoc doc = ReadWiringDocIn(&wrong);
    return wrong + CheckSlots(BareStartUpSlots(), doc);
  });
}

// A hook that only a test bed fills is empty at the bare start-up, so the check sees it: the SDK
// test bed (which the boot test bed holds) fills the SDK layer's screens, and whatever it fills
// that the start-up leaves empty fails the check unless it waits for a named feature.
TEST(ServiceSlotsTest, AHookOnlyATestBedFillsIsEmptyAtTheBareStartUp) {
  InAFreshProcess([] {
    std::string wrong;
    WiringDoc doc = ReadWiringDocIn(&wrong);
    const std::vector<ServiceSlot> bare = BareStartUpSlots();
    std::vector<ServiceSlot> withBed;
    {
      sdk::SdkTestBed bed;
      withBed = ServiceSlots::List();
    }
    if (!Filled(withBed, "sdk::SdkHooks::SetUi")) wrong += "\nthe SDK test bed does not fill SetUi";
    // Without the waiting lines of what only the bed fills, the bare check names each of them.
    std::vector<std::string> bedOnly;
    for (const ServiceSlot& slot : withBed) {
      if (slot.filled && !Filled(bare, slot.name)) {
        bedOnly.push_back(slot.name);
        doc.waiting.erase(slot.name);
      }
    }
    const std::string seen = CheckSlots(bare, doc) + "\n";
    for (const std::string& name : bedOnly)
      if (seen.find("\n  " + name + "\n") == std::string::npos) wrong += "\nthe bare check misses " + name;
    return wrong;
  });
}

// A slot added to a library's slot set (or a new static hook, or a new set behind a static
// accessor) must join ServiceSlots::List, so that the check above sees it.
TEST(ServiceSlotsTest, EverySlotTheLibrariesDeclareIsListed) {
  const std::set<std::string> declared = ScanLibrarySources();
  ASSERT_FALSE(declared.empty());
  const WiringDoc doc = LoadWiringDoc();
  std::set<std::string> listed;
  for (const ServiceSlot& slot : ServiceSlots::List()) {
    listed.insert(slot.name);
    if (!slot.heldIn.empty()) listed.insert(slot.heldIn);
  }
  std::string missing;
  for (const std::string& name : declared) {
    if (!listed.count(name) && !doc.notSlots.count(name)) missing += "\n  " + name;
  }
  EXPECT_TRUE(missing.empty()) << "declared in the sources but neither in ServiceSlots::List (src/game/testing/ServiceSlots.cpp) "
                                  "nor under \"Not start-up slots\" in docs/wiring.md:"
                               << missing;
  for (const auto& [name, reason] : doc.notSlots)
    EXPECT_TRUE(declared.count(name)) << "docs/wiring.md calls " << name << " no slot, but no source declares it";
}

TEST(ServiceSlotsTest, TheScannerFindsSetMembersNestedSetsAndPublicStaticHooks) {
  SlotScanner scanner;
  scanner.Scan(R"(
    #include <functional>
    namespace a::b {
    namespace detail_x { inline int Helper() { return 1; } }
    // struct FakeServices { std::function<void()> commented; };
    struct ThingServices {
      std::function<void()> plain;
      std::function<int(int)>
          wrapped;
      std::map<int, std::string> urls = {{1, "x;y"}};
      std::function<void()> afterInit;
      int* counter = nullptr;
      struct Idle {
        std::function<void(bool)> refresh;
      } idle;
      static ThingServices& Get();
      int Count() const { return plain ? 1 : 0; }
     private:
      std::function<void()> hidden;
    };
    class Helper {
     public:
      static inline std::function<void()> hook;
      std::function<void()> instanceCallback;
     private:
      static std::function<void()> internal_;
    };
    }
  )");
  EXPECT_EQ(scanner.Names(),
            (std::set<std::string>{"a::b::ThingServices.plain", "a::b::ThingServices.wrapped", "a::b::ThingServices.afterInit",
                                   "a::b::ThingServices.counter", "a::b::ThingServices.idle.refresh", "a::b::Helper::hook"}));
}

// The kinds a set of any name holds behind a static accessor, in a header or a .cpp file: a
// reintroduced test-only `Setup::load` is seen, as are aliases, function pointers and service
// pointers; instances (found by a pointer), constants, read-only views and concrete objects are not.
TEST(ServiceSlotsTest, TheScannerSeesEveryKindOfSlotBehindAStaticAccessor) {
  SlotScanner scanner;
  scanner.Scan(R"(
    namespace battle {
    class IBattleAudio { public: virtual ~IBattleAudio() = default; virtual void Play(int id) = 0; };
    struct Rows { int count = 0; };
    struct BattleServices {
      std::shared_ptr<IBattleAudio> audio;
      std::shared_ptr<const Rows> rows;
    };
    class BattleManager : public platform::Component {
     public:
      struct Setup {
        std::function<platform::Task<>(const BattleInitData&)> load;
        BattleServices services;
      };
      static Setup& DefaultSetup();
      void Configure(Setup setup) { setup_ = std::move(setup); }
      std::function<void()> onFrame;
     private:
      std::optional<Setup> setup_;
    };
    using Clock = std::int64_t (*)();
    using Refresh = std::function<void(bool)>;
    struct Watch {
      Clock clock = nullptr;
      Refresh refresh;
      void (*tick)(int) = nullptr;
      Dialog* open = nullptr;
      std::vector<std::function<void()>> many;
      static constexpr Ops kOps = {&Add};
      static Watch& Get() { static Watch w; return w; }
    };
    class Helper {
     public:
      static std::int64_t (*Now)();
      static inline Refresh changed;
      static std::vector<int> Sort(std::vector<int> list, std::int64_t (*key)(int));
    };
    class Scene { public: static Scene* Current(); std::function<void()> onLoad; };
    struct View { std::function<void()> drawn; };
    const View& TheView();
    }
    // A .cpp file's own holder behind a setter.
    namespace net {
    namespace detail_SessionHooks {
    struct Slots { std::shared_ptr<ISessionUi> ui; std::shared_ptr<Rows> rows; };
    Slots& TheSlots() { static Slots slots; return slots; }
    }
    namespace { struct Local { std::function<void()> done; }; Local& Held() { static Local l; return l; } }
    class ISessionUi { public: virtual ~ISessionUi() = default; };
    }
  )");
  EXPECT_EQ(
      scanner.Names(),
      (std::set<std::string>{"battle::BattleManager::Setup.load", "battle::BattleManager::Setup.services.audio",
                             "battle::BattleServices.audio", "battle::Watch.clock", "battle::Watch.refresh", "battle::Watch.tick",
                             "battle::Helper::Now", "battle::Helper::changed", "net::Slots.ui", "net::Local.done"}));
}

// The filled state of `Setup::load` is what the start-up check reads: a load that only a test
// assigns reads empty after the start-up, and the check names it unless it waits for its feature.
TEST(ServiceSlotsTest, TheBattleScenesLoadIsASlotTheCheckReads) {
  SlotScanner scanner;
  scanner.Scan(ReadFile(std::filesystem::path(SourceDir()) / "src" / "battle" / "core" / "BattleManager.h"));
  EXPECT_TRUE(scanner.Names().count("battle::BattleManager::Setup.load"));

  auto& load = battle::BattleManager::DefaultSetup().load;
  const auto saved = load;
  WiringDoc doc = LoadWiringDoc();
  doc.waiting.erase("battle::BattleManager::Setup.load");
  load = nullptr;
  const std::vector<ServiceSlot> empty = ServiceSlots::List();
  EXPECT_FALSE(Filled(empty, "battle::BattleManager::Setup.load"));
  EXPECT_NE(CheckSlots(empty, doc).find("\n  battle::BattleManager::Setup.load"), std::string::npos);
  load = [](const battle::BattleInitData&) -> platform::Task<> { co_return; };
  EXPECT_TRUE(Filled(ServiceSlots::List(), "battle::BattleManager::Setup.load"));
  load = saved;
}

}  // namespace
}  // namespace game

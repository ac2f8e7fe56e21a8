// The flags of a program (client, harness, devserver): each flag is declared once with the name of
// its value, what it does and its default, and that one list both reads the arguments and prints the
// help. `--help` and `-h` print one line a flag (exit 0); an unknown flag, a missing value or a value
// its reader refuses is named ("client: unknown option --frobnicate", "client: --frames: not a
// number: abc") and the program exits 2.
//
//   core::CommandLine flags("client", "the game client");
//   int frames = 0;
//   flags.Option("--frames", "N", "run at most N frames", "0: until stopped",
//                core::CommandLine::Number(frames, 0, 2000000000));
//   if (const int exit = flags.ParseOrExit(argc, argv); exit >= 0) return exit;
#pragma once

#include <charconv>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace core {

class CommandLine {
 public:
  // Reads one flag's value into its place: an empty text when it takes it, else why it refuses it
  // ("not a number: abc").
  using Reader = std::function<std::string(std::string_view value)>;

  // What a parse ended with: go on and run, the help was asked for, or an argument was refused
  // (Error() names it).
  enum class Outcome { Run, Help, Refused };

  CommandLine(std::string program, std::string summary);

  // A flag with a value. `defaultText` is what the help gives as its default (empty: none shown).
  CommandLine& Option(std::string name, std::string valueName, std::string help, std::string defaultText, Reader read);
  // A flag after which every further argument is handed on unread (the local server's flags).
  CommandLine& Rest(std::string name, std::string valueName, std::string help,
                    std::optional<std::vector<std::string_view>>& rest);

  Outcome Parse(const std::vector<std::string_view>& args);
  // "unknown option --frobnicate", "--frames: not a number: abc": what refused the last parse.
  const std::string& Error() const { return error_; }
  // The usage line and one line a flag with what it does and its default, "--help" last.
  std::string Help() const;
  // Parses argv after the program's name: -1 to run; else the exit code after printing the help
  // (0, on standard output) or the refusal with the program's name (2, on standard error).
  int ParseOrExit(int argc, char** argv);

  // A whole number from `min` to `max`.
  template <class T>
  static Reader Number(T& out, T min = std::numeric_limits<T>::lowest(), T max = std::numeric_limits<T>::max()) {
    return [&out, min, max](std::string_view value) -> std::string {
      T read{};
      const char* end = value.data() + value.size();
      const auto [last, ec] = std::from_chars(value.data(), end, read);
      if (value.empty() || last != end || ec == std::errc::invalid_argument) return "not a number: " + std::string(value);
      if (ec == std::errc::result_out_of_range || read < min || read > max) {
        return "out of range (" + NumberText(min) + " to " + NumberText(max) + "): " + std::string(value);
      }
      out = read;
      return {};
    };
  }
  // Any text (an empty one too).
  static Reader Text(std::string& out);
  // One of the given words, handed to `take`.
  static Reader OneOf(std::vector<std::string> words, std::function<void(std::string_view)> take);
  // A comma-separated list (empty items dropped), added to `out`.
  static Reader List(std::vector<std::string>& out);

 private:
  template <class T>
  static std::string NumberText(T n) {
    char text[40];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, n);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
  }

  struct Flag {
    std::string name;
    std::string valueName;
    std::string help;
    std::string defaultText;
    Reader read;
    std::optional<std::vector<std::string_view>>* rest = nullptr;
  };
  const Flag* Find(std::string_view name) const;

  std::string program_;
  std::string summary_;
  std::vector<Flag> flags_;
  std::string error_;
};

}  // namespace core

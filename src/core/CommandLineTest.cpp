/*
 * Declares a small set of flags covering the kinds of reader and checks parsing, refusals and help
 * text against it. Each test builds its own Flags, whose constructor binds the readers to its
 * members, and then parses literal arguments. The table test compares outcome and error text; the
 * others look at the members afterwards, so both the message and the effect of an argument are
 * covered.
 */
#include "core/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace core {
namespace {

// The flags of a small program, as the client declares its own.
struct Flags {
  int frames = 6000;
  std::uint64_t seed = 0;
  double seconds = 0;
  std::string clock = "realtime";
  std::string account;
  std::vector<std::string> only;
  std::optional<std::vector<std::string_view>> peers;
  // The readers registered below hold references to the members above, and one holds `this`, so a
  // Flags object must stay where it was built: a copy's parser would write into the original.
  CommandLine line{"client", "a test program"};

  Flags() {
    line.Option("--frames", "N", "run at most N frames", "6000", CommandLine::Number(frames, 1, 2000000000))
        .Option("--seed", "N", "the seed", "", CommandLine::Number(seed))
        .Option("--seconds", "S", "stop after S seconds", "0", CommandLine::Number(seconds, 0.0, 1000.0))
        .Option("--clock", "simulated|realtime", "the clock", "realtime",
                CommandLine::OneOf({"simulated", "realtime"}, [this](std::string_view v) { clock = v; }))
        .Option("--account", "NAME", "log in as NAME", "", CommandLine::Text(account))
        .Option("--only", "A,B", "only these", "", CommandLine::List(only))
        .Rest("--peers", "ARGS...", "the rest are the peers' flags", peers);
  }
};

TEST(CommandLineTest, EachArgumentIsTakenOrRefusedByName) {
  struct Case {
    std::vector<std::string_view> args;
    CommandLine::Outcome outcome;
    const char* error;
  };
  using O = CommandLine::Outcome;
  // The number cases reach different checks. "12x" stops before its end and "-1" has a sign an
  // unsigned number does not take, so both are not numbers. 99999999999 is all digits but too
  // large for an int, and 0 fits but lies below the minimum of 1, so both are out of range.
  const Case cases[] = {
      {{}, O::Run, ""},
      {{"--frames", "12"}, O::Run, ""},
      {{"--help"}, O::Help, ""},
      {{"-h"}, O::Help, ""},
      // The help wins over what comes before it, even a flag that would be refused after it.
      {{"--frames", "12", "--help", "--frobnicate"}, O::Help, ""},
      {{"--frobnicate"}, O::Refused, "unknown option --frobnicate"},
      {{"stray"}, O::Refused, "unexpected argument stray"},
      {{"--frames"}, O::Refused, "--frames: needs a value (N)"},
      {{"--frames", "abc"}, O::Refused, "--frames: not a number: abc"},
      {{"--frames", ""}, O::Refused, "--frames: not a number: "},
      {{"--frames", "12x"}, O::Refused, "--frames: not a number: 12x"},
      {{"--frames", "0"}, O::Refused, "--frames: out of range (1 to 2000000000): 0"},
      {{"--frames", "99999999999"}, O::Refused, "--frames: out of range (1 to 2000000000): 99999999999"},
      {{"--seed", "-1"}, O::Refused, "--seed: not a number: -1"},
      {{"--seconds", "-0.5"}, O::Refused, "--seconds: out of range (0 to 1000): -0.5"},
      {{"--clock", "wall"}, O::Refused, "--clock: not one of simulated, realtime: wall"},
      // After the rest flag nothing is read: a flag of the peers is theirs to judge.
      {{"--peers", "--port", "0", "--frobnicate"}, O::Run, ""},
  };
  for (const Case& c : cases) {
    // A new Flags for each case keeps values and errors of one row out of the next.
    Flags f;
    std::string joined;
    for (std::string_view a : c.args) joined += " " + std::string(a);
    EXPECT_EQ(f.line.Parse(c.args), c.outcome) << joined;
    EXPECT_EQ(f.line.Error(), c.error) << joined;
  }
}

TEST(CommandLineTest, ValuesReachTheirPlaces) {
  Flags f;
  // The seed is the largest 64-bit unsigned value, which would be lost if it were read through a
  // signed or floating type.
  ASSERT_EQ(f.line.Parse({"--frames", "12", "--seed", "18446744073709551615", "--seconds", "2.5", "--clock", "simulated",
                          "--account", "ann", "--only", "A,,B", "--only", "C", "--peers", "--port", "0"}),
            CommandLine::Outcome::Run);
  EXPECT_EQ(f.frames, 12);
  EXPECT_EQ(f.seed, 18446744073709551615ULL);
  EXPECT_DOUBLE_EQ(f.seconds, 2.5);
  EXPECT_EQ(f.clock, "simulated");
  EXPECT_EQ(f.account, "ann");
  // The empty item in "A,,B" is dropped, and the second `--only` adds to the list instead of
  // replacing it.
  EXPECT_EQ(f.only, (std::vector<std::string>{"A", "B", "C"}));
  ASSERT_TRUE(f.peers.has_value());
  // The argument vector is gone by now; the views stay valid because they point at string
  // literals.
  EXPECT_EQ(*f.peers, (std::vector<std::string_view>{"--port", "0"}));
}

TEST(CommandLineTest, ARefusedValueLeavesItsPlaceAsItWas) {
  Flags f;
  EXPECT_EQ(f.line.Parse({"--frames", "0"}), CommandLine::Outcome::Refused);
  // The reader stores a number only after its checks have passed, so the default survives the
  // refusal.
  EXPECT_EQ(f.frames, 6000);
  EXPECT_FALSE(f.peers.has_value());
}

TEST(CommandLineTest, HelpGivesEveryFlagOneLineWithItsDefault) {
  Flags f;
  const std::string help = f.line.Help();
  // rfind with position 0 can match only at the start, so this tests how the text begins.
  EXPECT_EQ(help.rfind("usage: client", 0), 0u) << help;
  for (const char* want : {"--frames N", "run at most N frames (default: 6000)", "--clock simulated|realtime",
                           "the clock (default: realtime)", "--peers ARGS...", "--help, -h"}) {
    EXPECT_NE(help.find(want), std::string::npos) << want << "\n" << help;
  }
  // A flag without a default says none.
  EXPECT_EQ(help.find("log in as NAME (default"), std::string::npos) << help;
  // The usage line, seven flags and --help: one line each.
  EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 1 + 7 + 1) << help;
}

}  // namespace
}  // namespace core

/*
 * Pins down how command line arguments turn into AppOptions. The tests cover values given as a
 * separate argument and after an equals sign, the defaults of an empty command line, and the
 * CommandLineError raised for bad input. Errors are checked through their text, because that text
 * must tell the user which option was wrong.
 */
#include "engine/app/command_line.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

AppOptions Parse(std::vector<std::string_view> arguments) { return ParseCommandLine(arguments); }

TEST(CommandLine, ReadsEveryOption) {
  const auto options = Parse({"--headless", "--frames", "120", "--autoplay", "--screenshot", "out.png", "--level",
                              "3", "--seed", "42", "--store", "/tmp/s.db", "--platform", "desktop", "--editor", "proj",
                              "--ads", "none", "--verbose"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 120);
  EXPECT_TRUE(options.autoplay);
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_EQ(options.level, 3);
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.store, "/tmp/s.db");
  EXPECT_EQ(options.platform, PlatformId::Desktop);
  EXPECT_EQ(options.editorProject, "proj");
  EXPECT_EQ(options.ads, AdAnswers::None);
  EXPECT_TRUE(options.verbose);
}

// Only the first equals sign splits name from value, so --store=/tmp/a=b.db yields the path
// /tmp/a=b.db. Both forms may be mixed in one command line, as --seed 42 shows.
TEST(CommandLine, TakesAValueAfterAnEqualsSignToo) {
  const auto options = Parse({"--frames=120", "--level=3", "--seed", "42", "--store=/tmp/a=b.db", "--platform=desktop",
                              "--screenshot=out.png", "--editor=proj", "--ads=fail", "--headless"});
  EXPECT_EQ(options.frames, 120);
  EXPECT_EQ(options.level, 3);
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.store, "/tmp/a=b.db");
  EXPECT_EQ(options.platform, PlatformId::Desktop);
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_EQ(options.editorProject, "proj");
  EXPECT_EQ(options.ads, AdAnswers::Fail);
  EXPECT_TRUE(options.headless);
}

TEST(CommandLine, DefaultsPlayInAWindowAsThePhone) {
  const auto options = Parse({});
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.frames.has_value());
  EXPECT_EQ(options.platform, PlatformId::Android);
  EXPECT_EQ(options.ads, AdAnswers::Friendly);
  EXPECT_FALSE(options.verbose);
}

// The cases cover missing, empty, malformed and out-of-range values, unknown options, and flags
// that are given a value. 99999999999 lies above 4294967295, the largest 32-bit number. To SQLite,
// :memory: and file: names can mean something other than a plain path, and they are refused as
// stores.
TEST(CommandLine, RejectsBadInputWithTheOptionNamed) {
  const std::vector<std::vector<std::string_view>> bad = {
      {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--level", "0"}, {"--level", "3x"},
      {"--seed", "99999999999"}, {"--platform", "ios"}, {"--fly"}, {"--fly=3"}, {"--store", ""}, {"--store="},
      {"--screenshot", ""}, {"--editor="}, {"--level=0"}, {"--frames="}, {"--headless=1"}, {"--autoplay=", "3"},
      {"--verbose=yes"}, {"--ads", "x"}, {"--ads"}, {"--store", ":memory:"}, {"--store", "file:/tmp/s.db"},
      {"--store=file:x.db?mode=memory"}};
  for (const auto& arguments : bad) {
    // Without an equals sign find returns npos and substr keeps the whole argument; --store= is
    // cut to --store.
    const std::string_view option = arguments[0].substr(0, arguments[0].find('='));
    try {
      Parse(arguments);
      // Reached only when Parse returns normally; the failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted " << arguments[0];
    } catch (const CommandLineError& error) {
      EXPECT_NE(std::string(error.what()).find(option), std::string::npos) << error.what();
    }
  }
}

TEST(CommandLine, AnUnknownOptionIsNamedWithoutAHint) {
  try {
    Parse({"--bogus"});
    ADD_FAILURE() << "accepted --bogus";
  } catch (const CommandLineError& error) {
    // The program adds the one hint to --help.
    EXPECT_EQ(std::string(error.what()), "unknown option \"--bogus\"");
  }
}

}  // namespace
}  // namespace eng

/*
 * Turns the argument list into an Options value in two stages: a loop reads the arguments and
 * checks each value on its own, then a row of checks looks at combinations. The combinations wait
 * until the end so that the order of the arguments does not matter. The first problem found fills
 * error and gives nullopt, so no half-filled Options gets out. Values are fetched through one
 * lambda that moves the loop's index on, and numbers go through ParseNumber. Given twice, an
 * option with a single value keeps the later one, while --use-kit and --prop add up.
 */
#include "app/Options.h"

#include <charconv>

namespace {

// Seconds of game time a headless run lasts at most.
constexpr float kLongestRun = 100.0f;

// The entire text must be one number of type T. from_chars skips no leading spaces, takes no plus
// sign and ignores the locale, and comparing ptr with end turns down trailing text: "12" succeeds,
// "12x" stops at the x and fails, and an empty string fails too. A value too large for T fails
// instead of wrapping. After "12x" out already holds 12, so use it only when the result is true.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  // options.runs starts at 1, so its value cannot tell a missing --runs from "--runs 1"; the check
  // after the loop needs to know.
  bool runsGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the option's value and steps i past it, so the loop does not read
    // it as an option. For "--seed 7 --run" with i at 0 it returns "7" and leaves i at 1, and the
    // loop goes on with "--run". The value is taken whatever it looks like, which lets "--kit -1"
    // work. arg stays bound to the option's own element, so later messages still name the option.
    // Call it once per option, as each call uses up an argument.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a bad argument further along still ends in an error.
      options.help = true;
    } else if (arg == "--data-dir") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      // An empty dataDir stands for "no --data-dir", so an empty argument would quietly select the
      // default folder instead.
      if (v->empty()) {
        error = "--data-dir wants a folder, not an empty name";
        return std::nullopt;
      }
      options.dataDir = *v;
    } else if (arg == "--seed") {
      const std::string* v = value();
      std::uint64_t seed = 0;
      if (!v) return std::nullopt;
      // An unsigned target makes from_chars refuse a minus sign, so "-1" fails here without a
      // range check.
      if (!ParseNumber(*v, seed)) {
        error = "--seed wants a non-negative integer, not '" + *v + "'";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--frames") {
      const std::string* v = value();
      long frames = 0;
      if (!v) return std::nullopt;
      // long is signed, so "-5" parses and only the second test turns it down; 0 passes.
      if (!ParseNumber(*v, frames) || frames < 0) {
        error = "--frames wants a non-negative integer, not '" + *v + "'";
        return std::nullopt;
      }
      options.frames = frames;
    } else if (arg == "--screenshot") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--screenshot wants a file name, not an empty one";
        return std::nullopt;
      }
      options.screenshot = *v;
    } else if (arg == "--run") {
      options.run = true;
    } else if (arg == "--versus") {
      options.versus = true;
    } else if (arg == "--level" || arg == "--doll" || arg == "--vehicle" || arg == "--kit") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      // -1 means "none" for a vehicle or a kit, while a level and a doll are required: "--kit -1"
      // passes and "--doll -1" fails.
      const int lowest = arg == "--level" || arg == "--doll" ? 0 : -1;
      int id = 0;
      if (!ParseNumber(*v, id) || id < lowest) {
        error =
            arg + " wants an integer of at least " + std::to_string(lowest) + ", not '" + *v + "'";
        return std::nullopt;
      }
      // A reference lets one parse and one check serve four options. The last arm has no test of
      // its own, so an option added to the branch condition but not to this chain and the next
      // would be stored as the kit.
      int& target = arg == "--level"     ? options.level
                    : arg == "--doll"    ? options.doll
                    : arg == "--vehicle" ? options.vehicle
                                         : options.kit;
      target = id;
      // Remembers that the option was given, because its value may equal the default: "--doll 0"
      // leaves doll at 0 but sets dollChosen, which main.cpp reads to decide whether to override
      // the player's doll.
      bool& chosen = arg == "--level"     ? options.levelChosen
                     : arg == "--doll"    ? options.dollChosen
                     : arg == "--vehicle" ? options.vehicleChosen
                                          : options.kitChosen;
      chosen = true;
    } else if (arg == "--power" || arg == "--autolaunch") {
      const std::string* v = value();
      float power = 0.0f;
      if (!v) return std::nullopt;
      // The range test is written as a negated "inside" because from_chars accepts "nan" and each
      // comparison with NaN is false; "power < 0 || power > 1" would let it through.
      if (!ParseNumber(*v, power) || !(power >= 0.0f && power <= 1.0f)) {
        error = arg + " wants a number from 0 to 1, not '" + *v + "'";
        return std::nullopt;
      }
      if (arg == "--power")
        options.power = power;
      else
        options.autoLaunch = power;
    } else if (arg == "--use-kit") {
      const std::string* v = value();
      float at = 0.0f;
      if (!v) return std::nullopt;
      // NaN fails here in the same way as for --power. The 100 in the message is kLongestRun
      // written out, so the two change together.
      if (!ParseNumber(*v, at) || !(at >= 0.0f && at <= kLongestRun)) {
        error = "--use-kit wants seconds after the launch, from 0 to 100, not '" + *v + "'";
        return std::nullopt;
      }
      // Times keep the order of the command line, unsorted and with duplicates.
      options.useKitAt.push_back(at);
    } else if (arg == "--prop") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      const std::size_t colon = v->find(':');
      int slot = -1;
      int id = -1;
      // "2:15" gives slot 2 and id 15. Splitting at the first colon leaves "2:3" as the id of
      // "1:2:3", which fails as a number, and so does an empty half as in "4:". The missing colon
      // is tested first because colon + 1 would wrap to 0 for npos.
      if (colon == std::string::npos || !ParseNumber(v->substr(0, colon), slot) ||
          !ParseNumber(v->substr(colon + 1), id) || slot < 0 || id < 0) {
        error = "--prop wants SLOT:ID, two non-negative integers, not '" + *v + "'";
        return std::nullopt;
      }
      options.props.emplace_back(slot, id);
    } else if (arg == "--runs") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      // Parses straight into the field; that is fine because a failure discards the whole Options.
      if (!ParseNumber(*v, options.runs) || options.runs < 1) {
        error = "--runs wants a positive integer, not '" + *v + "'";
        return std::nullopt;
      }
      runsGiven = true;
    } else if (arg == "--ads-demo") {
      options.adsDemo = true;
    } else if (arg == "--dev") {
      options.dev = true;
    } else if (arg == "--map" || arg == "--map-thumbnail") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = arg + " wants the name of a saved map";
        return std::nullopt;
      }
      (arg == "--map" ? options.map : options.mapThumbnail) = *v;
    } else if (arg == "--scene") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      // Only the empty name is refused here, since it stands for the boot scene. Whether the scene
      // exists is settled later by StartSceneIndex, once the scenes are registered.
      if (v->empty()) {
        error = "--scene wants the name of a scene of the build list";
        return std::nullopt;
      }
      options.scene = *v;
    } else if (arg == "--ads-no-fill") {
      options.adsNoFill = true;
    } else if (arg == "--ads-fail") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, options.adsFailLoads) || options.adsFailLoads < 0) {
        error = "--ads-fail wants a non-negative integer, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (arg == "--offline") {
      options.offline = true;
    } else if (arg == "--consent-required") {
      options.consentRequired = true;
    } else if (arg == "--leaderboard") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if ((v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0) ||
          v->find_first_of(" \t\r\n") != std::string::npos || v->size() <= 8) {
        error =
            "--leaderboard wants a service address such as http://127.0.0.1:8080, not '" + *v + "'";
        return std::nullopt;
      }
      options.leaderboard = *v;
    } else {
      // Names are compared whole, so "--seed=5" ends up here too; the value has to be a separate
      // argument.
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  // Needs only --run at this point; "--use-kit 3 --run" without --headless is caught by the --run
  // check below.
  if ((!options.useKitAt.empty() || !options.props.empty()) && !options.run) {
    error = "--use-kit and --prop play a headless run; add --headless --run";
    return std::nullopt;
  }
  // Tests whether the optional holds a value, not the value itself, so "--autolaunch 0 --runs 3"
  // is accepted.
  if (runsGiven && !options.autoLaunch) {
    error = "--runs counts autolaunched runs; add --autolaunch P";
    return std::nullopt;
  }
  // main tries --run before --versus, so with both given the match would never be played.
  if (options.versus && (!options.headless || options.run)) {
    error = "--versus plays one match headless: add --headless, without --run";
    return std::nullopt;
  }
  if (options.versus && (options.kitChosen || !options.useKitAt.empty() || !options.props.empty() ||
                         !options.map.empty())) {
    error = "--versus plays a level with a doll, a vehicle and a power; no kit, prop or map";
    return std::nullopt;
  }
  if (options.run && !options.headless) {
    error = "--run plays headless; add --headless";
    return std::nullopt;
  }
  // --run has been found to come with --headless by now, so testing for --run covers both.
  if (!options.map.empty() && !options.run) {
    error = "--map plays a saved map with --headless --run";
    return std::nullopt;
  }
  if (!options.mapThumbnail.empty() && (!options.headless || options.run)) {
    error = "--map-thumbnail draws a thumbnail with --headless, without --run";
    return std::nullopt;
  }
  // These modes return from main before a scene is chosen, so the name would be ignored without a
  // word.
  if (!options.scene.empty() && (options.run || options.versus || !options.mapThumbnail.empty())) {
    error = "--scene opens a scene; --run, --versus and --map-thumbnail do not open one";
    return std::nullopt;
  }
  return options;
}

// Returns a string literal, valid for the life of the program and not to be freed. Nothing ties
// the text to ParseOptions, so a new option or default has to be entered in both.
const char* UsageText() {
  return "usage: tumbra [options]\n"
         "  --headless       run without a window or sound device\n"
         "  --data-dir DIR   keep the player's files in DIR\n"
         "  --seed N         seed the random source (same seed, same run)\n"
         "  --frames N       run N frames, then quit\n"
         "  --screenshot F   save the last frame as the PNG file F\n"
         "  --run            with --headless: play one run and print its score sheet\n"
         "  --versus         with --headless: play one versus match (--level, --doll, --vehicle,\n"
         "                   --power, --seed) and print both sheets, the winner, cups and coins\n"
         "  --level N        the run's level id (default 0); without --run, play it at once\n"
         "  --doll N         the run's doll id (default 0; without --run, the player's)\n"
         "  --vehicle N      the run's vehicle id, -1 for none (default; without --run, the\n"
         "                   player's)\n"
         "  --kit N          the run's kit id, -1 for none (default; without --run, the player's)\n"
         "  --power P        the launch power, 0 to 1 (default 1)\n"
         "  --use-kit T      with --run: press the use-kit button T seconds after the launch\n"
         "                   (repeatable)\n"
         "  --prop SLOT:ID   with --run: put prop ID on the level's prop slot SLOT, from 0\n"
         "                   (repeatable)\n"
         "  --map NAME       with --run: play the saved map NAME instead of a level\n"
         "  --map-thumbnail NAME  with --headless: draw the saved map NAME's thumbnail again\n"
         "  --scene NAME     open the scene NAME of the build list (window or headless)\n"
         "  --autolaunch P   launch every run at power P, quit once its end screen has paid\n"
         "  --runs N         with --autolaunch: play N runs in a row, replaying, then quit\n"
         "  --dev            developer keys in the run: P screenshot, U HUD off/on (unlocks\n"
         "                   every doll and vehicle), B invisible bomb, space/W/Q launch\n"
         "  --ads-demo       interstitial, banner and app-open ads show too (by default only\n"
         "                   the rewarded ads the player asks for)\n"
         "  --ads-no-fill    every ad load fails with \"no fill\"\n"
         "  --ads-fail N     the first N loads of each ad kind fail\n"
         "  --offline        run as if there were no network\n"
         "  --consent-required  ask for consent before any ad loads\n"
         "  --leaderboard URL   share the versus board of the tumbra-leaderboard service at URL\n"
         "                   (default: a board kept in the data folder, local to this machine)\n"
         "  --help           show this text\n";
}

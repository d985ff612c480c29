/*
 * Holds ReadJson to the behaviour of nlohmann's parser, which serves as the reference, so the
 * cases carry no expected results. AgreesWithNlohmann runs both on one text and accepts either two
 * refusals or two equal values, compared strictly by Same. It is fed hand-picked texts, seeded
 * random edits of a document, and the content files on disk. Nesting depth is tested apart, as a
 * limit of ReadJson's own.
 */
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/core/JsonReader.h"

namespace {

using nlohmann::json;

// The same value with the same types all the way down: 1 and 1u and 1.0 differ here, and so
// do 0.0 and -0.0.
bool Same(const json& a, const json& b) {
  // Checked first because nlohmann's == calls 1 and 1.0 equal.
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case json::value_t::object: {
      if (a.size() != b.size()) return false;
      // Both objects iterate in sorted key order, so walking them in step pairs equal keys. The
      // size check above keeps `y` from running past its end.
      for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x.key() != y.key() || !Same(*x, *y)) return false;
      return true;
    }
    case json::value_t::array:
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i])) return false;
      return true;
    case json::value_t::number_float:
      // Compares bits because 0.0 == -0.0 holds for doubles, which would hide a lost sign.
      return std::bit_cast<std::uint64_t>(a.get<double>()) ==
             std::bit_cast<std::uint64_t>(b.get<double>());
    default:
      return a == b;
  }
}

// ReadJson agrees with nlohmann's own parser on `text`: both refuse it, or both read the
// same value.
testing::AssertionResult AgreesWithNlohmann(const std::string& text) {
  // The last argument turns exceptions off; refused text then gives a discarded value.
  const json expected = json::parse(text, nullptr, false);
  const auto actual = engine::ReadJson(text);
  if (expected.is_discarded() && !actual) return testing::AssertionSuccess();
  // Two refusals have been dealt with above, so `actual` holds a value here and can be dumped.
  if (expected.is_discarded())
    return testing::AssertionFailure() << "read " << actual->dump() << " from refused text";
  if (!actual) return testing::AssertionFailure() << "refused " << expected.dump();
  if (!Same(*actual, expected))
    return testing::AssertionFailure() << "read " << actual->dump() << ", not " << expected.dump();
  return testing::AssertionSuccess();
}

TEST(JsonReader, ReadsAndRefusesWhatNlohmannDoes) {
  // Many cases sit on either side of a limit. 18446744073709551615 is the largest unsigned 64-bit
  // value, and one more has to be read as a double; 1.7976931348623157e308 is the largest double,
  // and 1e309 is past it. Among the strings, C0 AF is an overlong form, ED A0 80 an encoded
  // surrogate, and F4 90 80 80 a code point above U+10FFFF, none of them valid UTF-8.
  const char* cases[] = {
      // Values and layout.
      "{}",
      "[]",
      " \t\r\n[ 1 , 2 ]\n",
      "null",
      "true",
      "false",
      "\"\"",
      "{\"a\": {\"b\": [[]]}}",
      "\xEF\xBB\xBF{\"bom\": 1}",
      "\xEF\xBB{}",
      "{\"a\": 1, \"a\": 2}",
      "{\"b\": 1, \"a\": [2]}",
      // Numbers: whole, signed, overflowing into a double, fractions, exponents, extremes.
      "0",
      "-0",
      "7",
      "-7",
      "0.5",
      "-0.0",
      "1e2",
      "1E+2",
      "2.5e-3",
      "18446744073709551615",
      "18446744073709551616",
      "-9223372036854775808",
      "-9223372036854775809",
      "123456789012345678901234567890",
      "1.7976931348623157e308",
      "1e309",
      "-1e400",
      "4e-324",
      "2e-324",
      "1e-400",
      "-1e-400",
      "0.000001e-320",
      "1000000000000000000000e-330",
      "100000e300",
      "01",
      "-",
      "1.",
      ".5",
      "1e",
      "1e+",
      "+1",
      "0x10",
      "1.5.2",
      "-01",
      "NaN",
      "Infinity",
      // Strings: escapes, surrogates, UTF-8 and control characters.
      "\"a\\\"b\\\\c\\/d\\be\\ff\\ng\\rh\\ti\"",
      "\"\\u00e9\\u20AC\\uD83D\\uDE00\"",
      "\"\\u0000\"",
      "\"\\uD83D\"",
      "\"\\uDE00\"",
      "\"\\uD83D\\u0041\"",
      "\"\\u12\"",
      "\"\\x\"",
      "\"tab\there\"",
      "\"caf\xC3\xA9\"",
      "\"\xE2\x82\xAC \xF0\x9F\x98\x80\"",
      "\"\xC0\xAF\"",
      "\"\xE0\x80\xAF\"",
      "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"",
      "\"\xF5\x80\x80\x80\"",
      "\"\x80\"",
      "\"\xC3\"",
      "\"\x7F\"",
      "\"unterminated",
      // Structure.
      "",
      " ",
      "{",
      "[1,]",
      "{\"a\":1,}",
      "[1 2]",
      "{\"a\" 1}",
      "{a: 1}",
      "{1: 2}",
      "[1]]",
      "[1] x",
      "{} {}",
      "tru",
      "nul",
      "truex",
      "// no\n{}",
      "/* no */ {}",
      "[\"a\"\x01]",
      "'a'",
  };
  for (const char* text : cases) EXPECT_TRUE(AgreesWithNlohmann(text)) << '\'' << text << '\'';
}

TEST(JsonReader, AgreesWithNlohmannOnMangledDocuments) {
  // Seeded edits of a document with every kind of value: bytes replaced, dropped and doubled,
  // from an alphabet of the characters that matter to the grammar.
  const std::string base =
      "{\"name\": \"Wave \\u00e9\", \"list\": [0, -1, 2.5e3, true, false, null, {}, []],"
      " \"deep\": {\"x\": [[1], {\"y\": \"\xC3\xA9\xF0\x9F\x98\x80\"}]}, \"n\": -0.0}";
  const std::string alphabet = "{}[]\",:\\/0123456789.-+eEtrufalsn \t\nu\x01\x7F\xC3\xA9\xED\xF0";
  // The fixed seed, with plain remainders instead of library distributions, gives the same texts
  // on every run, so a failure can be repeated.
  std::mt19937 random(1234);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = base;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      // At most four edits are made to a much longer text, so it can't become empty and the
      // remainder never divides by zero.
      const std::size_t at = random() % text.size();
      const char c = alphabet[random() % alphabet.size()];
      switch (random() % 3) {
        case 0:
          text[at] = c;
          break;
        case 1:
          text.erase(at, 1);
          break;
        default:
          text.insert(at, 1, c);
          break;
      }
    }
    refused += json::parse(text, nullptr, false).is_discarded() ? 1 : 0;
    // Stops at the first disagreement and prints the text that caused it.
    ASSERT_TRUE(AgreesWithNlohmann(text)) << '\'' << text << '\'';
  }
  // Both sides were exercised.
  EXPECT_GT(refused, 500);
  // Together the bounds demand over 500 refused and over 100 accepted texts out of 3000; without
  // them, edits that nearly always broke the document would test refusal alone.
  EXPECT_LT(refused, 2900);
}

TEST(JsonReader, ReadsEveryShippedContentFileAsNlohmannDoes) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TUMBRA_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // The braces matter: with parentheses this line would declare a function. The binary mode
    // above keeps the bytes as they are on disk.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(AgreesWithNlohmann(text)) << entry.path();
    ++files;
  }
  // Guards against an empty or wrong folder, where the loop would check nothing and still pass.
  EXPECT_GT(files, 20);
}

TEST(JsonReader, RefusesNestingPastItsDepth) {
  // nested(3) gives "[[[]]]", which is valid JSON at any depth, so a refusal can only come from
  // the limit.
  const auto nested = [](int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
  };
  // The limit itself is still allowed; one level more is refused.
  EXPECT_TRUE(engine::ReadJson(nested(engine::kMaxJsonDepth)));
  EXPECT_FALSE(engine::ReadJson(nested(engine::kMaxJsonDepth + 1)));
  EXPECT_FALSE(engine::ReadJson(std::string(100000, '{')));
}

}  // namespace

/*
 * Parses JSON in one forward pass by recursive descent, building the nlohmann value in place.
 * ReadJson runs a Parser whose cursor at_ moves towards end_; Document calls Value, which picks a
 * routine by the next character, and Object and Array call Value again for what they hold. A false
 * from a routine passes straight up and becomes an empty optional, so a half-built value never
 * reaches the caller. The text is a view that need not end in a null, so reads are bounded by
 * end_.
 */
#include "engine/core/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {
namespace {

using nlohmann::json;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Puts the top bits in the lead byte and six bits in each following one: U+00E9 becomes C3 A9.
// Escape has ruled out surrogates and values above U+10FFFF before calling.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Whether a number that a double cannot hold is too small (it reads as zero) rather than too
// large (refused): its decimal exponent, from the digits and the exponent, is below zero.
bool Underflows(const char* at, const char* end) {
  // Relies on Number having checked the grammar of the range, so the sign and exponent are read
  // with few tests. magnitude ends as the power of ten of the first nonzero digit: 123 gives 2,
  // 0.001 gives -3.
  if (*at == '-') ++at;
  long long magnitude = 0;
  bool seen = false;  // a nonzero digit
  for (; at != end && IsDigit(*at); ++at)
    if (seen || *at != '0') {
      if (seen) ++magnitude;
      seen = true;
    }
  if (at != end && *at == '.')
    for (++at; at != end && IsDigit(*at); ++at)
      if (!seen) {
        --magnitude;
        seen = *at != '0';
      }
  long long exponent = 0;
  bool negative = false;
  if (at != end && (*at == 'e' || *at == 'E')) {
    ++at;
    if (*at == '+' || *at == '-') negative = *at++ == '-';
    // The cap keeps an exponent of any length from overflowing, and is still far larger than the
    // digit count of a realistic text can offset.
    for (; at != end; ++at) exponent = std::min(exponent * 10 + (*at - '0'), 1LL << 40);
  }
  // For 0.001e-400 this is -3 - 400, below zero, so it reads as zero; 1e400 gives 400 and is
  // refused.
  return magnitude + (negative ? -exponent : exponent) < 0;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool Document(json& out) {
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (Rest().starts_with(kBom)) at_ += kBom.size();
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    // Anything left after the value fails the whole text, so "1 2" is refused.
    return at_ == end_;
  }

 private:
  std::string_view Rest() const { return {at_, static_cast<std::size_t>(end_ - at_)}; }

  void SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  // Past `c` and the space after it; false when the next character is not `c`.
  bool Take(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    SkipSpace();
    return true;
  }

  // Expects leading space to be skipped already and leaves trailing space to the caller. depth
  // counts the arrays and objects around this value; scalars do not add to it.
  bool Value(json& out, int depth) {
    if (at_ == end_) return false;
    switch (*at_) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        return Literal("true", out, json(true));
      case 'f':
        return Literal("false", out, json(false));
      case 'n':
        return Literal("null", out, json(nullptr));
      default:
        // Every other character lands here, and Number refuses what is not a digit or a minus.
        // That is also how the "]" after a trailing comma in an array fails.
        return Number(out);
    }
  }

  bool Literal(std::string_view word, json& out, json value) {
    if (!Rest().starts_with(word)) return false;
    at_ += word.size();
    out = std::move(value);
    return true;
  }

  bool Object(json& out, int depth) {
    // Bounds the recursion, and with it the stack that nested input can use. The outermost
    // container has depth 1, so 512 levels pass and the 513th fails.
    if (depth > kMaxJsonDepth) return false;
    ++at_;
    SkipSpace();
    out = json::object();
    // out must already hold an object, as get_ref throws on a type mismatch. Filling the map
    // directly skips the type check on each insert.
    auto& members = out.get_ref<json::object_t&>();
    // The empty object is accepted only here; after a comma the loop insists on a quote, which
    // refuses a trailing comma.
    if (Take('}')) return true;
    for (;;) {
      std::string key;
      if (at_ == end_ || *at_ != '"' || !String(key)) return false;
      SkipSpace();
      if (!Take(':')) return false;
      // An equal key yields the existing element, which Value then overwrites, so the last one
      // wins.
      if (!Value(members[std::move(key)], depth)) return false;
      SkipSpace();
      if (Take('}')) return true;
      if (!Take(',')) return false;
    }
  }

  bool Array(json& out, int depth) {
    if (depth > kMaxJsonDepth) return false;
    ++at_;
    SkipSpace();
    out = json::array();
    auto& items = out.get_ref<json::array_t&>();
    if (Take(']')) return true;
    for (;;) {
      // The reference to the new element stays valid during the call because nested values grow
      // their own arrays, not this one.
      if (!Value(items.emplace_back(), depth)) return false;
      SkipSpace();
      if (Take(']')) return true;
      if (!Take(',')) return false;
    }
  }

  // A string from its opening quote; plain runs are copied whole.
  bool String(std::string& out) {
    ++at_;
    for (;;) {
      const char* run = at_;
      while (at_ != end_) {
        const auto c = static_cast<unsigned char>(*at_);
        // Stops at whatever needs a decision: the closing quote, an escape, a raw control
        // character (refused below) or a byte of a multi-byte sequence.
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++at_;
      }
      out.append(run, static_cast<std::size_t>(at_ - run));
      if (at_ == end_) return false;
      const auto c = static_cast<unsigned char>(*at_);
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c < 0x20) return false;
      if (!(c == '\\' ? Escape(out) : Utf8(out))) return false;
    }
  }

  bool Hex4(std::uint32_t& cp) {
    if (end_ - at_ < 4) return false;
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigit(*at_++);
      if (digit < 0) return false;
      cp = cp * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
  }

  bool Escape(std::string& out) {
    // Steps over the backslash; the switch then consumes the letter, leaving the cursor on the
    // first hex digit for "u".
    if (++at_ == end_) return false;
    switch (*at_++) {
      case '"':
        out += '"';
        return true;
      case '\\':
        out += '\\';
        return true;
      case '/':
        out += '/';
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    std::uint32_t cp = 0;
    // A low surrogate cannot come first.
    if (!Hex4(cp) || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // A high surrogate must come with its low one.
      std::uint32_t low = 0;
      if (!Rest().starts_with("\\u")) return false;
      at_ += 2;
      if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, cp);
    return true;
  }

  // One UTF-8 sequence of two to four bytes, shortest form, no surrogates, up to U+10FFFF.
  bool Utf8(std::string& out) {
    const auto lead = static_cast<unsigned char>(*at_);
    int follow = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 are left out because they could only encode values below 0x80, which fit one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
      // The narrowed second byte does the remaining checks: E0 and F0 raise the floor against
      // overlong forms, ED lowers the ceiling to keep out surrogates, and F4 stops at U+10FFFF.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // The lead byte counts too, so follow + 1 bytes must remain.
    if (end_ - at_ <= follow) return false;
    for (int i = 1; i <= follow; ++i) {
      const auto c = static_cast<unsigned char>(at_[i]);
      if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return false;
    }
    out.append(at_, static_cast<std::size_t>(follow + 1));
    at_ += follow + 1;
    return true;
  }

  bool Digits() {
    if (at_ == end_ || !IsDigit(*at_)) return false;
    while (at_ != end_ && IsDigit(*at_)) ++at_;
    return true;
  }

  bool Number(json& out) {
    const char* start = at_;
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    // A leading zero stands alone: for "01" the cursor stops at the 1, which the caller then
    // refuses.
    if (at_ != end_ && *at_ == '0')
      ++at_;
    else if (!Digits())
      return false;
    bool whole = true;
    if (at_ != end_ && *at_ == '.') {
      ++at_;
      whole = false;
      if (!Digits()) return false;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      ++at_;
      whole = false;
      if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (!Digits()) return false;
    }
    // whole is false once a fraction or exponent was seen, so 1.0 and 1e2 become doubles even
    // though their values are integers.
    if (whole) {
      // A whole number that overflows its type is read as a double, as below.
      if (negative) {
        std::int64_t value = 0;
        if (std::from_chars(start, at_, value).ec == std::errc()) {
          out = value;
          return true;
        }
      } else {
        std::uint64_t value = 0;
        // 18446744073709551615 still fits here; one more fails and falls through to the double.
        if (std::from_chars(start, at_, value).ec == std::errc()) {
          out = value;
          return true;
        }
      }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(start, at_, value);
    // from_chars reports the same error for too large and too small, so Underflows tells them
    // apart. A tiny negative number keeps its sign as -0.0.
    if (error == std::errc::result_out_of_range && Underflows(start, at_))
      value = negative ? -0.0 : 0.0;
    else if (error != std::errc() || end != at_ || !std::isfinite(value))
      return false;
    out = value;
    return true;
  }

  const char* at_;
  const char* end_;
};

}  // namespace

std::optional<nlohmann::json> ReadJson(std::string_view text) {
  json value;
  if (!Parser(text).Document(value)) return std::nullopt;
  return value;
}

}  // namespace engine

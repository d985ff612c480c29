/*
 * Checks three compact text codecs: one digit per face slot, Base64 for bytes, and integer arrays
 * carried as Base64. The array tests build bad input with the Base64 encoder and watch the log,
 * since a failed decode returns an empty array just as a valid empty one does.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/save/codec/Base64.h"
#include "foundation/save/codec/FaceSlotText.h"
#include "foundation/save/codec/IntArrayText.h"
#include "tests/support/EngineTest.h"  // LogCapture

namespace {

TEST(FaceSlotText, ReadsDigitsAndPadsShortTexts) {
  EXPECT_EQ(FaceSlotAt(kDefaultFaceSlots, 0), SlotState::Used);
  EXPECT_EQ(FaceSlotAt(kDefaultFaceSlots, 2), SlotState::None);
  EXPECT_EQ(FaceSlotAt("21", 1), SlotState::JustBought);
  EXPECT_EQ(FaceSlotAt("2", 5), SlotState::None);
  // An unreadable digit, a position past the end and a negative index all read as None.
  EXPECT_EQ(FaceSlotAt("2x", 1), SlotState::None);
  EXPECT_EQ(FaceSlotAt(kDefaultFaceSlots, -1), SlotState::None);
  EXPECT_EQ(PadFaceSlots("22"), "22000000000000");
  EXPECT_EQ(PadFaceSlots("222222222222222"), "222222222222222");
}

TEST(FaceSlotText, WritesOneDigit) {
  EXPECT_EQ(WithFaceSlot(kDefaultFaceSlots, 5, SlotState::JustBought), "22000100000000");
  // Writing None gives the digit 1, the same text as JustBought.
  EXPECT_EQ(WithFaceSlot(kDefaultFaceSlots, 5, SlotState::None), "22000100000000");
  EXPECT_EQ(WithFaceSlot(kDefaultFaceSlots, 13, SlotState::Used), "22000000000002");
  EXPECT_EQ(WithFaceSlot("2", 3, SlotState::Used), "20020000000000");
  // The default text has 14 digits, so 13 is the last valid index and 14 leaves it unchanged.
  EXPECT_EQ(WithFaceSlot(kDefaultFaceSlots, 14, SlotState::Used), kDefaultFaceSlots);
}

TEST(Base64, KnownVectorsAndRejects) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  const Case cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(EncodeBase64(bytes), c.text);
    EXPECT_EQ(DecodeBase64(c.text), bytes) << c.text;
  }
  // Zh== has valid characters and padding but is refused because its unused low bits are not zero;
  // Zg== is the accepted spelling.
  for (const char* text : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zh==", "Zm8=Zm8=", "Zg=A"})
    EXPECT_FALSE(DecodeBase64(text)) << text;
}

class IntArrayTest : public ::testing::Test {
 protected:
  testing_support::LogCapture log_;
};

TEST_F(IntArrayTest, FourZerosHaveTheKnownText) {
  const std::vector<std::int32_t> zeros(4, 0);
  EXPECT_EQ(EncodeIntArray(zeros), "AQAAAAAAAAAAAAAAAAAAAAA=");
  EXPECT_EQ(DecodeIntArray("AQAAAAAAAAAAAAAAAAAAAAA="), zeros);
}

TEST_F(IntArrayTest, RoundTripsSignedValues) {
  // The minimum is written as a subtraction because 2147483648 does not fit in an int literal.
  const std::vector<std::int32_t> values{1, 0, -1, 2147483647, -2147483647 - 1};
  EXPECT_EQ(DecodeIntArray(EncodeIntArray(values)), values);
  EXPECT_TRUE(DecodeIntArray(EncodeIntArray({})).empty());
  EXPECT_FALSE(log_.Contains("malformed"));
}

TEST_F(IntArrayTest, MalformedTextsReadEmptyWithAnErrorLine) {
  const std::vector<std::uint8_t> wrongType{2, 0, 0, 0, 0};
  const std::vector<std::uint8_t> shortElement{1, 0, 0, 0};
  for (const std::string& text :
       {std::string("not base64!"), EncodeBase64(wrongType), EncodeBase64(shortElement)}) {
    // Cleared on each pass so that an error line from an earlier text can't satisfy the check.
    log_.Clear();
    EXPECT_TRUE(DecodeIntArray(text).empty()) << text;
    EXPECT_TRUE(log_.Contains("malformed")) << text;
  }
  // Empty text also gives an empty array, but without the error line.
  log_.Clear();
  EXPECT_TRUE(DecodeIntArray("").empty());
  EXPECT_FALSE(log_.Contains("malformed"));
}

}  // namespace

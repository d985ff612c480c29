/*
 * Exercises a text field from focus to the end of the edit. A tap focuses the field, fed text and
 * key presses are picked up by the next frame, and the field's two events are collected in lists
 * for comparison. Text is UTF-8, so several tests turn on the difference between characters and
 * bytes.
 */
#include <gtest/gtest.h>

#include "engine/render/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::InputField;
using engine::KeyCode;
using engine::TextInput;

class InputFieldTest : public ui_test::UiTest {
 protected:
  InputFieldTest() {
    engine::RectTransform& box = Target("Name", {0, 0}, {600, 120});
    field_ = &box.gameObject().AddComponent<InputField>();
    field_->textComponent =
        &Box("Text", {0, 0}, {580, 100}, &box).gameObject().AddComponent<engine::Text>();
    field_->placeholder =
        &Box("Hint", {0, 0}, {580, 100}, &box).gameObject().AddComponent<engine::Text>();
    field_->onValueChanged.Subscribe([this](const std::string& t) { changes_.push_back(t); });
    field_->onEndEdit.Subscribe([this](const std::string& t) { ends_.push_back(t); });
    Target("Elsewhere", {0, 500}, {300, 120});
    // Places the boxes, so that a test's first tap finds the field.
    Frames(1);
  }
  // The engine goes first: a focused field ends its edit when it is torn down, and the
  // listeners write into this fixture.
  ~InputFieldTest() override { engine_.reset(); }

 public:
  using UiTest::Tap;
  // Public, like Type and Tap, because the lambdas in the end-of-edit test call them on a plain
  // InputFieldTest reference, through which protected members of the base are out of reach.
  void Key(KeyCode key) {
    engine::Input::KeyDown(key);
    Frames(1);
    engine::Input::KeyUp(key);
    Frames(1);
  }
  // Runs one frame per call, so each accepted call shows up as one change: "Tom" and " Ü" give two
  // entries, each with the whole text so far.
  void Type(std::string_view text) {
    TextInput::Feed(text);
    Frames(1);
  }

 protected:
  std::string shown() const { return field_->textComponent->text; }

  InputField* field_ = nullptr;
  std::vector<std::string> changes_, ends_;
};

TEST_F(InputFieldTest, TypedTextArrivesOnlyWhileFocused) {
  // Text fed without focus is dropped and not kept for later: the first change after the tap is
  // "Tom" alone.
  Type("ignored");
  EXPECT_EQ(field_->text(), "");
  EXPECT_TRUE(field_->placeholder->enabled());
  Tap({0, 0});
  ASSERT_TRUE(field_->isFocused());
  Type("Tom");
  Type(" Ü");
  EXPECT_EQ(field_->text(), "Tom Ü");
  EXPECT_EQ(shown(), "Tom Ü");
  EXPECT_FALSE(field_->placeholder->enabled());
  Key(KeyCode::Backspace);  // the last character, both of its bytes
  EXPECT_EQ(field_->text(), "Tom ");
  EXPECT_EQ(changes_, (std::vector<std::string>{"Tom", "Tom Ü", "Tom "}));
  EXPECT_TRUE(ends_.empty());
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharactersNotBytes) {
  field_->SetCharacterLimit(4);
  Tap({0, 0});
  Type("ab");
  Type("çdé");  // only "çd" fit
  // Four characters but five bytes, as ç takes two.
  EXPECT_EQ(field_->text(), "abçd");
  Type("x");
  EXPECT_EQ(field_->text(), "abçd");
  // Lowering the limit cuts the present text at once, and SetText obeys the limit too.
  field_->SetCharacterLimit(2);
  EXPECT_EQ(field_->text(), "ab");
  field_->SetText("long name");
  EXPECT_EQ(field_->text(), "lo");
}

TEST_F(InputFieldTest, ControlCharactersAndBrokenBytesAreDropped) {
  Tap({0, 0});
  Type("a\tb\x01\x7f\xc3");
  // The literal is split because a hex escape takes all the hex digits after it, and c is one. The
  // lead byte that ended the previous call must not swallow this c either.
  Type(
      "\xff"
      "c\n");
  EXPECT_EQ(field_->text(), "abc");
}

TEST_F(InputFieldTest, ReturnEscapeOrAPressElsewhereEndsTheEdit) {
  struct Case {
    const char* name;
    std::function<void(InputFieldTest&)> end;
  };
  const Case cases[] = {
      {"return", [](InputFieldTest& t) { t.Key(KeyCode::Return); }},
      {"escape", [](InputFieldTest& t) { t.Key(KeyCode::Escape); }},
      {"a press elsewhere",
       [](InputFieldTest& t) {
         t.Tap({0, 500});
       }},
      {"a press on nothing",
       [](InputFieldTest& t) {
         t.Tap({0, -700});
       }},
  };
  for (const Case& c : cases) {
    ends_.clear();
    // Clears the text left by the previous case; the case's name is then typed as the new content.
    field_->SetText("");
    Tap({0, 0});
    Type(c.name);
    c.end(*this);
    EXPECT_FALSE(field_->isFocused()) << c.name;
    // One entry means the edit ended once, with the typed text. Escape keeps that text as well.
    EXPECT_EQ(ends_, std::vector<std::string>{c.name}) << c.name;
    Type("more");
    EXPECT_EQ(field_->text(), c.name);
  }
}

}  // namespace

/*
 * Checks two on-screen readouts: an overlay that shows logged errors in red and fades them out,
 * and a counter that passes the frame rate to a text once a second. A logged message reaches the
 * overlay at once, while the fade and the counter advance with the harness's frames, so step
 * counts stand for exact times.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/harness.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/time.hpp"
#include "engine/render/overlay.hpp"
#include "engine/ui/text.hpp"
#include "game/hud/exception_handler.hpp"
#include "game/hud/fps_counter.hpp"

namespace {

class ErrorOverlay : public ::testing::Test {
 protected:
  ErrorOverlay() { overlay = eng::SceneObject::Create(u"ExceptionHandler")->AddComponent<ExceptionHandler>(); }

  // Visibility is judged by the text colour's alpha, which the fade lowers from 1 to 0.
  float Alpha() const { return overlay->style.normal.textColor.a; }

  eng::Harness harness;
  eng::Ref<ExceptionHandler> overlay;
};

TEST_F(ErrorOverlay, NothingIsVisibleAtStart) {
  harness.Step(1);
  EXPECT_TRUE(overlay->error.empty());
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(ErrorOverlay, AnErrorIsShownInRedAndIsHalfVisibleAfterHalfTheFade) {
  harness.Step(1);
  eng::Log::Write(eng::LogType::Error, u"boom", nullptr, false);
  harness.Step(1);
  EXPECT_EQ(overlay->error, u"Error: boom\n");
  EXPECT_EQ(overlay->style.fontSize, 30);
  EXPECT_GT(Alpha(), 0.99f);
  EXPECT_EQ(overlay->style.normal.textColor.r, 1);
  // With the step before, 90 frames or 1.5 s of the 3 s fade have passed, so alpha is 1 - 1.5 / 3
  // = 0.5. The tolerance is smaller than one frame's change of about 0.0056.
  harness.Step(89);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-3f);
  // This makes 190 frames, past the 180 of the fade: alpha stops at 0 and dt at 3.
  harness.Step(100);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FLOAT_EQ(overlay->dt, 3);
}

TEST_F(ErrorOverlay, WarningsAndPlainLinesLeaveItUnchanged) {
  harness.Step(1);
  eng::Log::Warning(u"careful");
  eng::Log::Info(u"note");
  harness.Step(1);
  EXPECT_TRUE(overlay->error.empty());
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(ErrorOverlay, TheLastOfTwoMessagesWinsAndExceptionsFromCallbacksAreShown) {
  eng::Log::Error(u"first");
  eng::Log::Error(u"second");
  EXPECT_EQ(overlay->error.substr(0, 13), u"Error: second");
  // The exception must not leave Step; it is shown with a prefix of its own.
  struct Thrower : Mb {
    void OnFrame() override { throw std::runtime_error("kaput"); }
  };
  eng::SceneObject::Create(u"Thrower")->AddComponent<Thrower>();
  harness.Step(1);
  EXPECT_EQ(overlay->error.substr(0, 11), u"Exception: ");
  EXPECT_NE(overlay->error.find(u"kaput"), eng::String::npos);
}

TEST_F(ErrorOverlay, TheEditorAndADisabledOverlayShowNothing) {
  eng::Platform::SetEditor(true);
  eng::Log::Error(u"in the editor");
  EXPECT_TRUE(overlay->error.empty());
  // Out of the editor again, so that only the disabled component can explain the empty text.
  eng::Platform::SetEditor(false);
  overlay->SetEnabled(false);
  eng::Log::Error(u"while disabled");
  EXPECT_TRUE(overlay->error.empty());
}

TEST_F(ErrorOverlay, FillTextureColoursEveryPixel) {
  // Unequal sides would reveal swapped dimensions; alpha 0.5 is 127.5 of 255, rounded up to 128.
  const auto texture = ExceptionHandler::FillTexture(3, 2, eng::Color(0, 0, 1, 0.5f));
  ASSERT_EQ(texture->Width(), 3);
  ASSERT_EQ(texture->Height(), 2);
  for (const eng::Color32& pixel : texture->GetPixels32()) EXPECT_EQ(pixel, eng::Color32(0, 0, 255, 128));
}

class FrameCounter : public ::testing::TestWithParam<int> {};

TEST_P(FrameCounter, PassesTheRateOnceASecond) {
  const int rate = GetParam();
  eng::Harness harness;
  auto text = eng::SceneObject::Create(u"Fps");
  auto fps = text->AddComponent<FormatTxt>();
  fps->txt = text->AddComponent<eng::Text>();
  auto counter = eng::SceneObject::Create(u"FpsCounter")->AddComponent<FpsCounter>();
  counter->fps = fps;
  // The harness runs at 60 frames a second; a time scale stretches each frame for the other rates.
  eng::Time::SetScale(60.0f / static_cast<float>(rate));
  // At rate 30 the scale is 2, so 29 frames make 29/30 s and the text stays empty. The 30th
  // completes the second, fills the text and clears n and dt.
  harness.Step(rate - 1);
  EXPECT_TRUE(fps->txt->GetText().empty());
  EXPECT_EQ(counter->n, rate - 1);
  harness.Step(1);
  EXPECT_FALSE(fps->txt->GetText().empty());
  EXPECT_EQ(counter->n, 0);
  EXPECT_FLOAT_EQ(counter->dt, 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameCounter, ::testing::Values(60, 30));

}  // namespace

#pragma once
// The level bar. Bar mode: level numbers, caption, progress text, best and current fills with their pointers,
// and the next-level badge coloured once the level is full. Stage-dot mode: a centred row of stage dots,
// optionally framed by a current-level and a next-level dot, filled up to the progress.
#include "engine/core/text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/hud/stage.hpp"
#include "toolkit/scene/mb.hpp"

class LevelBar : public Mb {
 public:
  eng::Ref<eng::Image> bgImg;
  eng::Ref<eng::Image> bstImg;
  eng::Ref<eng::Image> scrImg;
  eng::Ref<eng::Image> scrPtrImg;
  eng::Ref<eng::Image> bstPtrImg;
  eng::Ref<eng::Image> nxtLvlImg;
  eng::Ref<eng::Text> curLvlTxt;
  eng::Ref<eng::Text> nxtLvlTxt;
  eng::Ref<eng::Text> lvlTxt;
  eng::Ref<eng::Text> dataTxt;
  eng::String format = u"LEVEL (data)";
  bool isStage = false;
  eng::Ref<Stage> stgLvlPf;
  eng::Ref<Stage> stgPf;
  bool isCurNxtLvl = true;
  float dSpc = 95.0f;
  float spc = 80.0f;

  void Data(int level, float progressScore, float progressBest, const eng::String& progressText, int stage,
            bool isNxtLvlCol);

 private:
  void BarData(int level, float progressScore, float progressBest, const eng::String& progressText,
               bool isNxtLvlCol);
  void StageData(int level, float progressScore, int stage);
  // Takes the previous dots off the bar at once; they are destroyed at the end of the frame.
  void RemoveDots();
  eng::Ref<Stage> Dot(const eng::Ref<Stage>& pf, float x);
};

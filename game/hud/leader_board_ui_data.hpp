#pragma once
// The widgets of one leaderboard row.
#include <utility>

#include "engine/core/text.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

struct LeaderBoardUIData {
  eng::Ref<eng::Image> bgImg;
  eng::Ref<eng::Text> nameTxt;
  eng::Ref<eng::Text> scoreTxt;
  eng::Ref<eng::Text> score2Txt;

  LeaderBoardUIData(eng::Ref<eng::Image> bgImg_, eng::Ref<eng::Text> nameTxt_, eng::Ref<eng::Text> scoreTxt_,
                    eng::Ref<eng::Text> score2Txt_)
      : bgImg(std::move(bgImg_)), nameTxt(std::move(nameTxt_)), scoreTxt(std::move(scoreTxt_)),
        score2Txt(std::move(score2Txt_)) {}

  // For logging: the image's name and the texts' contents; missing parts are left out.
  eng::String ToString() const;
};

#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace eng {

// Easing curves: how a tween's progress maps to the share of the way covered. "In" curves start
// slowly, "Out" curves end slowly, "InOut" do both. Unset means "none chosen": a tween eases it as
// OutQuad, and the game uses it for "no movement" settings.
enum class Ease : uint8_t {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

template <>
struct EnumNames<Ease> {
  static constexpr std::pair<Ease, std::string_view> table[] = {
      {Ease::Unset, "Unset"},           {Ease::Linear, "Linear"},
      {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
      {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
      {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
      {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
      {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
      {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
      {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
      {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
      {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
      {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
      {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
      {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
      {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
      {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
      {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
  };
};

// The eased share for progress t: exactly 0 at t <= 0 and exactly 1 at t >= 1, so that a tween lands
// on its end value. Back and Elastic overshoot in between.
float ease(Ease curve, float t);

}  // namespace eng

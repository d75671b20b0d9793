#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// Where the catalog's side panel is.
enum class BanshiPanelShowType : int {
  show = 0,      // fully in
  halfShow = 1,  // tucked away, only its handle shows
  hide = 2,      // out of view: the catalog is closed
};

}  // namespace game

template <>
struct eng::EnumNames<game::BanshiPanelShowType> {
  static constexpr std::pair<game::BanshiPanelShowType, std::string_view> table[] = {
      {game::BanshiPanelShowType::show, "show"},
      {game::BanshiPanelShowType::halfShow, "halfShow"},
      {game::BanshiPanelShowType::hide, "hide"},
  };
};

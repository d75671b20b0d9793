/*
 * Builds the whole content of a record from its number alone, so a reader can rebuild the expected
 * record and compare, with nothing stored besides the number.
 */
#include "Records.h"

#include <string>

namespace savekill {

namespace {

constexpr game::SceneNameType kFloors[] = {game::SceneNameType::Floor1, game::SceneNameType::Floor2,
                                           game::SceneNameType::Floor3, game::SceneNameType::Floor4,
                                           game::SceneNameType::Floor5, game::SceneNameType::Floor6};

game::furnitureData piece(int n, int floor, int slot) {
  game::furnitureData f;
  f.furnitureType = game::furnitureType(n);
  f.siteType = game::FurnitureSiteType(slot);
  // Quarter steps stay exact in a float and in the file's shortest decimal form.
  const float x = static_cast<float>(n % 4096) + 0.25f * static_cast<float>(slot);
  // x repeats after 4096 records, which keeps it small: n 4097 in slot 3 gives 1.75. Path and
  // sorting order still carry the full n.
  f.pos_W = {x, -1.5f * static_cast<float>(floor), 0.5f};
  f.parentPath = "Room/Shelf" + std::to_string(slot) + "/Saved" + std::to_string(n);
  f.SortingOrder = n;
  f.endBounds = {{x, 0.25f, 0}, {1.5f, 0.75f, static_cast<float>(n % 7)}};
  return f;
}

}  // namespace

game::MyDataInfo recordFor(int n) {
  game::MyDataInfo info = game::MyDataInfo::FirstRun();
  // Record 0 must stay exactly the first-run record, so nothing is stamped on it.
  if (n == 0) return info;
  info.firstInGame = false;
  info.GetInRoom = n;
  info.OpenGameTimes = n;
  for (int floor = 0; floor < 6; ++floor) {
    std::vector<game::furnitureData>& layout = info.furnitureDatas[kFloors[floor]];
    // Between 3 and 7 pieces: on the first floor record 8 has 6, record 9 has 7 and record 10 is
    // back to 3.
    const int pieces = 3 + (n + floor) % 5;
    for (int slot = 0; slot < pieces; ++slot) layout.push_back(piece(n, floor, slot));
  }
  return info;
}

std::string describeRecord(int n) { return n < 0 ? "no record" : "record " + std::to_string(n); }

}  // namespace savekill

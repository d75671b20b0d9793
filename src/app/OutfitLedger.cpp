/*
 * Counts how many of each outfit name the node tree holds and compares the counts with those of
 * the check before. The comparison is made only when the same holders are there in the same waking
 * state; otherwise the new counts just become the baseline. One ledger must therefore be kept from
 * check to check, as its first check can only record.
 */
#include "app/OutfitLedger.h"

#include <algorithm>

#include "characters/Character.h"
#include "dressup/DragedClothes.h"
#include "dressup/SetClothes.h"
#include "dressup/UndressedClothes.h"
#include "engine/core/Runtime.h"
#include "engine/io/StateDump.h"
#include "engine/scene/Node.h"

namespace app {

std::optional<InvariantBreak> OutfitLedger::check(eng::Runtime& rt) {
  std::vector<uint64_t> holders;
  std::map<std::string, int> counts;
  std::map<std::string, const eng::Node*> someWhere;  // a place of each outfit, for the message
  auto count = [&](const std::string& outfit, const eng::Node& n) {
    if (outfit.empty()) return;
    ++counts[outfit];
    someWhere.emplace(outfit, &n);
  };
  rt.forEachNode([&](eng::Node& n) {
    if (n.isDestroyed()) return;
    // Pooled things count while they are out of the pool.
    if (auto* piece = n.getComponent<game::UndressedClothes>(); piece && !piece->isDestroyed()) {
      if (n.activeSelf()) count(piece->clothesName, n);
      return;
    }
    auto* clothes = n.getComponent<game::SetClothes>();
    if (!clothes || clothes->isDestroyed()) return;
    // Counted while active but not listed as a holder, so a preview coming or going does not
    // excuse a changed count.
    if (n.getComponent<game::DragedClothes>()) {
      if (n.activeSelf()) count(clothes->clothesName, n);
      return;
    }
    const auto* chara = n.getComponent<game::Character>();
    const bool awake = !chara || chara->hasStarted();
    // Packs index, generation and waking state into one number. A doll that starts flips bit 0, so
    // the holders differ and its newly counted outfit is no break.
    holders.push_back((uint64_t(clothes->id().index) << 33) | (uint64_t(clothes->id().generation) << 1) |
                      awake);
    if (awake) count(clothes->clothesName, n);
  });
  // Makes the comparison independent of the order of the walk.
  std::sort(holders.begin(), holders.end());

  std::optional<InvariantBreak> found;
  if (counted_ && holders == holders_ && counts != counts_) {
    for (const auto& [outfit, before] : counts_) {
      auto now = counts.find(outfit);
      const int after = now == counts.end() ? 0 : now->second;
      if (after != before) {
        const eng::Node* at = now == counts.end() ? nullptr : someWhere[outfit];
        found = InvariantBreak{"outfit-in-one-place", at ? eng::dumpPath(*at) : std::string(),
                               "the outfit \"" + outfit + "\" was worn or lying in " +
                                   std::to_string(before) + ", now in " + std::to_string(after)};
        break;
      }
    }
    if (!found)
      for (const auto& [outfit, after] : counts)
        if (!counts_.count(outfit)) {
          found = InvariantBreak{"outfit-in-one-place", eng::dumpPath(*someWhere[outfit]),
                                 "the outfit \"" + outfit + "\" appeared, now in " + std::to_string(after)};
          break;
        }
  }
  // Stored after a break too, so one lost outfit is reported once and not at every later check.
  holders_ = std::move(holders);
  counts_ = std::move(counts);
  counted_ = true;
  return found;
}

}  // namespace app

#pragma once
#include <string>
#include <vector>

namespace eng {
class Node;
}  // namespace eng

namespace game {

class Furniture;

// The working parts a furniture carries (a lamp, a cupboard and its hangers, a drawer) are the floor
// props' own components on its children. These are the few things a piece does with them as a
// furniture: it shuts its doors and drawers when the catalog opens, so that the finger takes the whole
// piece and not what is inside; it keeps the outfits on its hangers in the saved layout, and saves the
// layout when they change while it stands in the room; and a lamp deleted while dark takes back the
// share of the night's darkness it added.
namespace pieceparts {

// The outfit on each hanger below the piece, in tree order ("" for a bare one).
std::vector<std::string> HungOutfits(const eng::Node& piece);
// Puts the outfits back on the hangers, in the same order; hangers past the list keep theirs, an outfit
// a hanger cannot show is left out.
void HangOutfits(eng::Node& piece, const std::vector<std::string>& outfits);
// Ties the parts to the furniture's editing and deletion, once, as it starts.
void Bind(Furniture& piece);

}  // namespace pieceparts
}  // namespace game

/*
 * Turns the clothes layout text into outfits by name, and outfits back into text. Reading goes
 * down in levels: ReadClothesData checks the root, ReadOutfit one outfit, ReadPiece one body
 * piece. The lower two return an empty string on success, or else the end of a sentence that the
 * caller completes with the piece or outfit name. Reading an outfit stops at its first fault, so
 * it gives at most one problem line.
 */
#include "dressup/ClothesData.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace game {

namespace {

using nlohmann::json;

// Names are tried first, then a single digit: "1" gives CBody, while "6" and "01" give nothing.
std::optional<BodyEnum> PieceKey(const std::string& key) {
  if (auto named = eng::enumFromName<BodyEnum>(key)) return named;
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '5') return BodyEnum(key[0] - '0');
  return std::nullopt;
}

std::optional<clothesType> TypeOf(const json& value) {
  // Only whole numbers count here: 1 is a dress, but 1.0 is a JSON float and falls through to the
  // unknown case.
  if (value.is_number_integer()) {
    const auto n = value.get<long long>();
    if (n == 0) return clothesType::normal;
    if (n == 1) return clothesType::dress;
    return std::nullopt;
  }
  if (value.is_string()) return eng::enumFromName<clothesType>(value.get<std::string>());
  return std::nullopt;
}

// The piece, or the reason it cannot be read.
std::string ReadPiece(const json& value, ClothesPiese& piece) {
  if (!value.is_object()) return "is not an object";
  auto spr = value.find("sprName");
  if (spr == value.end() || !spr->is_string()) return "has no sprName text";
  auto pos = value.find("clothesPos");
  if (pos == value.end() || !pos->is_object()) return "has no clothesPos object";
  auto x = pos->find("x"), y = pos->find("y");
  if (x == pos->end() || y == pos->end() || !x->is_number() || !y->is_number())
    return "has a clothesPos without numbers x and y";
  const double px = x->get<double>(), py = y->get<double>();
  // Checked as doubles, before the narrowing to float. The limit itself is allowed: 100 passes,
  // 100.5 does not.
  if (!std::isfinite(px) || !std::isfinite(py) || std::abs(px) > 100 || std::abs(py) > 100)
    return "has a clothesPos out of reach";
  piece.sprName = spr->get<std::string>();
  piece.clothesPos = {float(px), float(py)};
  return {};
}

// The outfit, or the reason it cannot be read.
std::string ReadOutfit(const json& value, ClothesData& outfit) {
  if (!value.is_object()) return "is not an object";
  auto dic = value.find("clothesPosDic");
  if (dic == value.end() || !dic->is_object()) return "has no clothesPosDic object";
  for (const auto& [key, pieceValue] : dic->items()) {
    std::optional<BodyEnum> piece = PieceKey(key);
    if (!piece) return "names an unknown body piece \"" + key + "\"";
    // Two different keys can mean the same piece: "CBody" and "1" both give CBody, and neither may
    // silently win.
    if (outfit.clothesPosDic.count(*piece))
      return "lists the body piece " + std::string(eng::enumName(*piece)) + " twice";
    ClothesPiese read;
    if (std::string why = ReadPiece(pieceValue, read); !why.empty())
      return "piece " + std::string(eng::enumName(*piece)) + " " + why;
    outfit.clothesPosDic[*piece] = std::move(read);
  }
  // Every piece must be listed, even one without a picture, so code that gets an outfit from here
  // finds all six keys.
  for (BodyEnum piece : kAllBodyPieces)
    if (!outfit.clothesPosDic.count(piece)) return "has no body piece " + std::string(eng::enumName(piece));
  auto type = value.find("clothesType");
  if (type == value.end()) return "has no clothesType";
  std::optional<clothesType> kind = TypeOf(*type);
  if (!kind) return "has an unknown clothesType " + type->dump();
  outfit.clothesType = *kind;
  return {};
}

}  // namespace

ClothesDataRead ReadClothesData(std::string_view text) {
  ClothesDataRead result;
  // With exceptions turned off, bad text comes back as a discarded value, tested next.
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    result.problems.push_back("ClothesData: the text is not JSON");
    return result;
  }
  if (!root.is_object()) {
    result.problems.push_back("ClothesData: the text is not a JSON object");
    return result;
  }
  auto all = root.find("AllClothesData");
  if (all == root.end() || !all->is_object()) {
    result.problems.push_back("ClothesData: no \"AllClothesData\" object");
    return result;
  }
  // Set before the outfits are read, so it stays true even when each of them turns out broken.
  result.readable = true;
  for (const auto& [name, value] : all->items()) {
    ClothesData outfit;
    // ReadOutfit may have filled part of the outfit before failing; the local copy is dropped, so
    // no half-read outfit reaches the result.
    if (std::string why = ReadOutfit(value, outfit); !why.empty()) {
      result.problems.push_back("ClothesData: outfit \"" + name + "\" " + why + "; it is left out");
      continue;
    }
    result.data.AllClothesData[name] = std::move(outfit);
  }
  return result;
}

std::string WriteClothesData(const SerClothesData& data) {
  using ordered = nlohmann::ordered_json;
  // The ordered form keeps members as inserted, where plain json would sort them by key. Outfits
  // come out in name order and pieces in enum order, since both maps are sorted, so equal data
  // gives equal text.
  ordered all = ordered::object();
  for (const auto& [name, outfit] : data.AllClothesData) {
    ordered dic = ordered::object();
    for (const auto& [piece, p] : outfit.clothesPosDic)
      dic[std::string(eng::enumName(piece))] = ordered{
          {"sprName", p.sprName}, {"clothesPos", ordered{{"x", p.clothesPos.x}, {"y", p.clothesPos.y}}}};
    all[name] = ordered{{"clothesPosDic", dic}, {"clothesType", int(outfit.clothesType)}};
  }
  return ordered{{"AllClothesData", all}}.dump(1);
}

}  // namespace game

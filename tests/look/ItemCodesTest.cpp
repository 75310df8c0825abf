/*
 * Pins the tables that tie a doll layer to its item codes and a face feature to the places of its
 * selection strip. Item codes are what a layer shows; place labels are where the strip stands, and
 * several features have one place more than they have items. The tests start from the literal
 * codes and counts, then check that the strip places agree with both the labels and the item
 * codes. Adding an item means changing the expected numbers here as well.
 */
#include "look/ItemCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kavela {
namespace {

TEST(ItemCodes, EachLayerHasItsCodesFromZero) {
  struct Case {
    DollLayer layer;
    const char* first;
    const char* last;
    size_t count;
  };
  // Numbering starts at 00, so the count is the last number plus one: "h00f" to "h09f" makes 10.
  const Case cases[] = {
      {DollLayer::HairF, "h00f", "h09f", 10},     {DollLayer::HairB, "h00b", "h08b", 9},
      {DollLayer::Outer, "ot00", "ot09", 10},     {DollLayer::Onepeace, "on00", "on08", 9},
      {DollLayer::Tops, "t00", "t10", 11},        {DollLayer::Bottoms, "b00", "b09", 10},
      {DollLayer::Socks, "so00", "so09", 10},     {DollLayer::Shoes, "sh00", "sh10", 11},
      {DollLayer::Eyebrrows, "eb00", "eb04", 5},  {DollLayer::Eyes, "es00", "es15", 16},
      {DollLayer::EyesB, "es00", "es15", 16},     {DollLayer::EyesW, "es00", "es15", 16},
      {DollLayer::Mouth, "mth00", "mth09", 10},   {DollLayer::Effect1, "efA00", "efA03", 4},
      {DollLayer::Effect2, "efB00", "efB17", 18},
  };
  ASSERT_EQ(itemLayers().size(), std::size(cases));
  for (const Case& c : cases) {
    const WornLayer* layer = wornLayer(c.layer);
    ASSERT_NE(layer, nullptr) << c.first;
    auto codes = itemCodes(*layer);
    ASSERT_EQ(codes.size(), c.count) << c.first;
    EXPECT_EQ(codes.front(), c.first);
    EXPECT_EQ(codes.back(), c.last);
  }
  // The back hair stops at "h08b" while the front goes on to "h09f", which is why style 9 needs a
  // back of another number.
  EXPECT_FALSE(isItemCode(*wornLayer(DollLayer::HairB), "h09b"));
  EXPECT_EQ(wornLayer(DollLayer::Body), nullptr);
}

TEST(ItemCodes, HairNineWearsTheShortBack) {
  EXPECT_EQ(hairBackFor(9), "h00b");
  EXPECT_EQ(hairBackFor(3), "h03b");
}

TEST(ItemCodes, StripPositionsHaveTwoEndsWhereTheFeatureHasThem) {
  auto eb = positionLabels(Category::Eyebrows);
  // Five items give six places, because item 00 stands at both ends, as "seb00L" and "seb00R".
  // Eyes (16 items, 17 places) and mouth (10 and 11) also have one extra, while effect 2 has 18 of
  // each.
  EXPECT_EQ(eb, (std::vector<std::string>{"seb00L", "seb01", "seb02", "seb03", "seb04", "seb00R"}));
  EXPECT_EQ(positionLabels(Category::Eyes).size(), 17u);
  EXPECT_EQ(positionLabels(Category::Mouth).size(), 11u);
  EXPECT_EQ(positionLabels(Category::Effect1).front(), "sefA00");
  EXPECT_EQ(positionLabels(Category::Effect2).size(), 18u);
}

// Every place of a strip is one of its labels, and every label is one place.
TEST(ItemCodes, StripPlacesAreTheStripsLabels) {
  for (Category face : faceCategories()) {
    const CategoryInfo& info = categoryInfo(face);
    std::vector<std::string> places;
    for (const StripPosition& place : info.positions) {
      places.push_back(place.label);
      EXPECT_TRUE(isItemCode(info.layer(), place.item)) << place.label;
    }
    auto labels = positionLabels(face);
    // Sorting leaves the order of the places out of the comparison, but a missing or repeated
    // place still makes the lists differ.
    std::sort(places.begin(), places.end());
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(places, labels) << info.name;
  }
}

}  // namespace
}  // namespace kavela

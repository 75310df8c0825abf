/*
 * Pins down the item codes of each layer and the labels of the strip positions. The codes are
 * checked by count and by both ends, the positions by full list, size or first label.
 */
#include "app/ItemCodes.h"

#include <gtest/gtest.h>

namespace kavela {
namespace {

TEST(ItemCodes, EachLayerHasItsCodesFromZero) {
  struct Case {
    ItemLayer layer;
    const char* first;
    const char* last;
    size_t count;
  };
  // Codes count from zero, so a count is the last number plus one: "t10" ends a list of 11. The
  // back hair stops at "h08b", one short of the front.
  const Case cases[] = {
      {ItemLayer::HairF, "h00f", "h09f", 10}, {ItemLayer::HairB, "h00b", "h08b", 9},
      {ItemLayer::Outer, "ot00", "ot09", 10}, {ItemLayer::Onepeace, "on00", "on08", 9},
      {ItemLayer::Tops, "t00", "t10", 11},    {ItemLayer::Bottoms, "b00", "b09", 10},
      {ItemLayer::Socks, "so00", "so09", 10}, {ItemLayer::Shoes, "sh00", "sh10", 11},
      {ItemLayer::Eyebrows, "eb00", "eb04", 5}, {ItemLayer::Eyes, "es00", "es15", 16},
      {ItemLayer::Mouth, "mth00", "mth09", 10}, {ItemLayer::Effect1, "efA00", "efA03", 4},
      {ItemLayer::Effect2, "efB00", "efB17", 18},
  };
  for (const Case& c : cases) {
    auto codes = itemCodes(c.layer);
    // Stops the test on a wrong count, so `front` and `back` are not called on an unexpectedly
    // empty list.
    ASSERT_EQ(codes.size(), c.count) << c.first;
    EXPECT_EQ(codes.front(), c.first);
    EXPECT_EQ(codes.back(), c.last);
  }
  EXPECT_FALSE(isItemCode(ItemLayer::HairB, "h09b"));
}

TEST(ItemCodes, HairNineWearsTheShortBack) {
  EXPECT_EQ(hairBackFor(9), "h00b");
  EXPECT_EQ(hairBackFor(3), "h03b");
}

TEST(ItemCodes, StripPositionsHaveTwoEndsWhereTheFeatureHasThem) {
  auto eb = positionLabels("eb");
  // Item 00 stands at both ends, as "seb00L" and "seb00R", so five eyebrow items give six
  // positions. In the same way 16 eyes give 17 and 10 mouths give 11.
  EXPECT_EQ(eb, (std::vector<std::string>{"seb00L", "seb01", "seb02", "seb03", "seb04", "seb00R"}));
  EXPECT_EQ(positionLabels("es").size(), 17u);
  EXPECT_EQ(positionLabels("mth").size(), 11u);
  EXPECT_EQ(positionLabels("efA").front(), "sefA00");
  // As many positions as the layer has items: no second end here.
  EXPECT_EQ(positionLabels("efB").size(), 18u);
}

}  // namespace
}  // namespace kavela

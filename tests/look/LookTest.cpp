// The look's API that screens and panels share: a category's item and variant in a look, and
// what differs between two looks.
#include "look/Look.h"

#include <gtest/gtest.h>

namespace kavela {
namespace {

// The order is part of the contract here, not only the membership. The garments are the wardrobe's
// seven without Hair.
TEST(Categories, TheToolBarsSevenThenTheFacesFive) {
  std::vector<std::string> names;
  for (const CategoryInfo& c : categories()) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Hair", "Outer", "Onepeace", "Tops", "Bottoms", "Socks", "Shoes",
                                             "Eyebrows", "Eyes", "Mouth", "Effect1", "Effect2"}));
  EXPECT_EQ(wardrobeCategories().size(), 7u);
  EXPECT_EQ(garmentCategories(), (std::vector<Category>{Category::Outer, Category::Onepeace, Category::Tops,
                                                         Category::Bottoms, Category::Socks, Category::Shoes}));
  EXPECT_EQ(categoryInfo(Category::Shoes).variants, VariantKind::Shoes);
  EXPECT_EQ(categoryInfo(Category::Hair).variants, VariantKind::None);
}

TEST(Look, WearingAHairStyleSetsItsBackToo) {
  OutfitState look;
  wear(look, Category::Hair, 3);
  EXPECT_EQ(look.dataHf, "h03f");
  EXPECT_EQ(look.dataHb, "h03b");
  // There is no "h09b", so style 9 takes the back "h00b". Wearing 3 first makes sure that the back
  // is replaced and not left at "h03b".
  wear(look, Category::Hair, 9);
  EXPECT_EQ(look.dataHf, "h09f");
  EXPECT_EQ(look.dataHb, "h00b");
  EXPECT_EQ(itemNumber(look, Category::Hair), 9);
}

// An item's number need not be its place's number: "es02" is shown at "ses03", while "efB17" is
// shown at "sefB17". The place therefore has to be looked up, not built from the item number.
TEST(Look, WearingAFaceItemMovesItsStripToAPlaceThatShowsIt) {
  OutfitState look;
  wear(look, Category::Eyes, 2);  // shown at the place "ses03"
  EXPECT_EQ(look.dataEs, "es02");
  EXPECT_EQ(look.dataSEs, "ses03");
  wear(look, Category::Effect2, 17);
  EXPECT_EQ(look.dataEf2, "efB17");
  EXPECT_EQ(look.dataSEf2, "sefB17");
}

TEST(Look, ItemsOutsideTheCategoryAreNotWorn) {
  OutfitState look;
  const OutfitState before = look;
  // Tops run from "t00" to "t10", so 11 is the first number past the end. A refused number leaves
  // the whole look as it was.
  wear(look, Category::Tops, 11);
  wear(look, Category::Tops, -1);
  EXPECT_EQ(look, before);
  // A stored code that is no item of the category gives -1, so a caller must check the number
  // before using it as an index.
  look.dataT = "x";
  EXPECT_EQ(itemNumber(look, Category::Tops), -1);
}

TEST(Look, OnlyGarmentsTakeVariants) {
  OutfitState look;
  EXPECT_TRUE(setVariant(look, Category::Shoes, "cc4"));
  EXPECT_EQ(look.ccShFNo, "cc4");
  EXPECT_EQ(*variantOf(look, Category::Shoes), "cc4");
  // A refused variant returns false and leaves the field at its default "cc1". Hair has no
  // variants at all, and for a category without them variantOf gives null, so check it before
  // dereferencing.
  EXPECT_FALSE(setVariant(look, Category::Tops, "cc6"));
  EXPECT_EQ(look.ccTFNo, "cc1");
  EXPECT_FALSE(setVariant(look, Category::Hair, "cc2"));
  EXPECT_EQ(variantOf(look, Category::Eyes), nullptr);
}

TEST(Look, ChangedCategoriesNameWhereTwoLooksDiffer) {
  OutfitState a, b;
  EXPECT_TRUE(changedCategories(a, b).empty());
  // One differing field is enough to name a category: the back hair alone counts as Hair, and the
  // strip place alone counts as Mouth although the item shown is the same.
  b.dataHb = "h02b";
  b.ccSoFNo = "cc3";
  b.dataSMth = "smth05";
  b.dataSkC = "white";  // no category's
  EXPECT_EQ(changedCategories(a, b), (std::vector<Category>{Category::Hair, Category::Socks, Category::Mouth}));
}

}  // namespace
}  // namespace kavela

#include <set>

#include "rooms/EffectSakura.h"
#include "rooms/EffectSnow.h"
#include "support/GameFixture.h"

namespace kavela::testing {
namespace {

// The effects alone on the stage, at its origin, as the study room puts them on the root.
class Falling : public GameFixture {
 protected:
  template <typename Effect>
  Effect& addEffect() {
    return stage.add(std::make_unique<Effect>());
  }
  FallingEffect& addEffect(bool petals) {
    if (petals) return addEffect<EffectSakura>();
    return addEffect<EffectSnow>();
  }
};

struct PieceCase {
  bool petals;
  int index;
  double fall;   // pixels per tick
  double drift;  // pixels per tick to the right, besides the piece's own sway
  double turn;   // degrees per tick
};

TEST_F(Falling, PiecesFallSwayAndTurnByTheirDepth) {
  const PieceCase cases[] = {
      {true, 0, 6, 1, 2}, {true, 19, 0.3, 1, 2}, {true, 4, 1.2, 1, 2},
      {false, 0, 4, 0, 1}, {false, 19, 0.2, 0, 1}, {false, 4, 0.8, 0, 1},
  };
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(std::string(c.petals ? "petal " : "snowflake ") + std::to_string(c.index));
    FallingEffect& effect = addEffect(c.petals);
    const FallingEffect::Piece& piece = effect.pieces()[c.index];
    Clip& clip = *piece.clip;
    clip.x = 300;
    clip.y = 400;  // well inside the field: no wrap this tick
    double rotation = clip.rotation;
    ticks(1);
    EXPECT_NEAR(clip.y, 400 + c.fall, 1e-9);
    EXPECT_NEAR(clip.x, 300 + piece.vx / (c.index + 1) + c.drift, 1e-9);
    EXPECT_NEAR(clip.rotation, rotation + c.turn, 1e-9);
    stage.removeChild(effect);
    ticks(1);
  }
}

TEST_F(Falling, TwentyPiecesAtTheirDepthsAndRandomPlaces) {
  FallingEffect& effect = addEffect<EffectSakura>();
  EXPECT_TRUE(logged("Sakura初期化"));
  ASSERT_EQ(effect.pieces().size(), 20u);
  ASSERT_EQ(effect.children().size(), 20u);
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const FallingEffect::Piece& p = effect.pieces()[i];
    EXPECT_EQ(effect.children()[i].get(), p.clip);  // piece 0 beneath, piece 19 on top
    EXPECT_EQ(p.clip->kind(), "Sakura");
    EXPECT_DOUBLE_EQ(p.clip->scaleX, 1.0 / (i + 1));
    EXPECT_DOUBLE_EQ(p.clip->scaleY, 1.0 / (i + 1));
    for (double v : {p.clip->shearX.get(), p.clip->shearY.get(), p.vx}) {
      EXPECT_GE(v, -0.5);
      EXPECT_LT(v, 0.5);
    }
    EXPECT_GE(p.clip->x, 0);
    EXPECT_LT(p.clip->x, 640);
    EXPECT_GE(p.clip->y, -88);
    EXPECT_LT(p.clip->y, 960 + 88);
    EXPECT_EQ(p.clip->rotation, 0);
  }
}

// A piece comes back above the top only once it lies more than its own shown height plus
// 88 pixels below the bottom edge.
TEST_F(Falling, PieceComesBackAboveTheTopOnlyPastItsHeightBelowTheBottom) {
  for (bool petals : {true, false}) {
    for (double beyond : {-0.5, 0.5}) {
      SCOPED_TRACE(std::string(petals ? "petals " : "snow ") + std::to_string(beyond));
      FallingEffect& effect = addEffect(petals);
      Clip& clip = *effect.pieces()[0].clip;
      clip.x = 300;
      ticks(1);
      const double h = clip.height();
      ASSERT_GT(h, 0);
      // Next tick: the same turn as now, and a fall to `beyond` past the limit.
      clip.rotation -= effect.style().turn;
      clip.y = 960 + h + 88 + beyond - effect.style().fall;
      clip.x = 300;
      ticks(1);
      if (beyond < 0) {
        EXPECT_NEAR(clip.y, 960 + h + 88 + beyond, 1e-9);
      } else {
        EXPECT_NEAR(clip.y, -h - 88, 1e-9);
        EXPECT_GE(clip.x, 0);
        EXPECT_LT(clip.x, 640);
      }
      stage.removeChild(effect);
      ticks(1);
    }
  }
}

// Petals that drift out at the right come back beyond the left edge at a new height;
// snowflakes stay out.
TEST_F(Falling, OnlyPetalsComeBackAtTheLeft) {
  for (bool petals : {true, false}) {
    SCOPED_TRACE(petals ? "petals" : "snow");
    FallingEffect& effect = addEffect(petals);
    Clip& clip = *effect.pieces()[0].clip;
    clip.y = 400;
    clip.x = 640 + clip.width() + 50;
    ticks(1);
    if (petals) {
      EXPECT_NEAR(clip.x, -clip.width(), 1e-9);
      EXPECT_GE(clip.y, -88);
      EXPECT_LT(clip.y, 960 - 88);
    } else {
      EXPECT_GT(clip.x, 640 + clip.width());
      EXPECT_NEAR(clip.y, 404, 1e-9);
    }
    stage.removeChild(effect);
    ticks(1);
  }
}

// Pieces that leave the field are moved back, never made anew.
TEST_F(Falling, LongFallKeepsTheSamePieces) {
  FallingEffect& effect = addEffect<EffectSakura>();
  std::vector<Clip*> before;
  for (auto& p : effect.pieces()) before.push_back(p.clip);
  ticks(600);
  ASSERT_EQ(effect.children().size(), 20u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(effect.pieces()[i].clip, before[i]);
    EXPECT_EQ(effect.children()[i].get(), before[i]);
    EXPECT_GT(effect.pieces()[i].clip->y, -300);
    EXPECT_LT(effect.pieces()[i].clip->y, 960 + 300);
  }
}

TEST_F(Falling, TurningOffAndOnAgainBuildsNewPiecesElsewhere) {
  for (bool petals : {true, false}) {
    const std::string name = petals ? "Sakura" : "Snow";
    FallingEffect& first = addEffect(petals);
    std::set<std::pair<double, double>> places;
    for (auto& p : first.pieces()) places.insert({p.clip->x, p.clip->y});
    stage.removeChild(first);
    EXPECT_TRUE(logged(name + "リスナー解除"));
    ticks(1);
    FallingEffect& second = addEffect(petals);
    ASSERT_EQ(second.pieces().size(), 20u);
    for (auto& p : second.pieces()) EXPECT_FALSE(places.count({p.clip->x, p.clip->y}));
    stage.removeChild(second);
    ticks(1);
  }
}

}  // namespace
}  // namespace kavela::testing

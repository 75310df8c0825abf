/*
 * Builds the one shared configuration on the first call and returns the same const object from
 * then on.
 */
#include "app/GameConfig.h"

namespace kavela {

const GameConfig& gameConfig() {
  static const GameConfig config{
      {640, 960, 30, 0xFFFFF0F5},
      {"StartPage", "HouseBanner", "AtHome", "StudyRoom", "HowToPlay", "Sakura", "Snow", "WallPaper", "Body", "HairB",
       "HairF"},
      280,  // the side panel's width
  };
  return config;
}

}  // namespace kavela

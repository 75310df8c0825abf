# The rooms and their ambience: the home room, the study room, the falling snow and petals,
# the how-to-play guide. Paths are relative to src/.
set(KAVELA_ROOMS_SOURCES
  rooms/ScreenHub.cpp
  rooms/HomeMenu.cpp
  rooms/AtHome.cpp
  rooms/StudyRoom.cpp
  rooms/FallingEffect.cpp
  rooms/PulsingButton.cpp
  rooms/HowToPlay.cpp
)

#include "dressup/AtChange.h"

#include "app/Home.h"
#include "app/Main.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"

namespace kavela {

AtChange::AtChange() = default;

Clip* AtChange::layer(const char* symbol, const std::string& code) {
  if (!ArtLibrary::current().hasSymbol(symbol)) return nullptr;
  auto made = ArtLibrary::create(symbol);
  made->x = -320;
  made->y = -480;
  Clip* clip = dynamic_cast<Clip*>(&addChild(std::move(made)));
  if (clip && !code.empty()) clip->gotoAndStop(code);
  return clip;
}

void AtChange::setUp() {
  debugLog("atChange初期化");
  logMemory();
  Home& hub = *Main::root().home;
  layer("WallPaper", hub.wall);
  layer("HairB", hub.dataHb);
  layer("Body", "");
  layer("Socks", hub.dataSo);
  layer("Shoes", hub.dataSh);
  layer("Bottoms", hub.dataB);
  layer("Onepeace", hub.dataOn);
  layer("Tops", hub.dataT);
  layer("Outer", hub.dataOt);
  layer("Eyebrrows", hub.dataEb);
  layer("Eyes", hub.dataEs);
  layer("Mouth", hub.dataMth);
  layer("Effect1", hub.dataEf1);
  layer("Effect2", hub.dataEf2);
  layer("HairF", hub.dataHf);
  auto back = ArtLibrary::create("CloseButton");
  back->name = "backButton";
  back->x = 268;
  back->y = -428;
  back_ = addChild(std::move(back)).onTap.connect([&hub](const TouchEvent&) { hub.finishAtChange = true; });
  auto sound = ArtLibrary::create("SoundOnOff");
  sound->name = "sound_atChange";
  sound->x = -268;
  sound->y = -428;
  addChild(std::move(sound));
}

void AtChange::tearDown() {
  back_.reset();
  debugLog("atChangeリスナー解除");
}

}  // namespace kavela

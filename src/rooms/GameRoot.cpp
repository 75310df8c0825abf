/*
 * Fills the members that rooms and screens share, with idle channels standing in until a tune
 * plays, and registers the root for GameRoot::current().
 */
#include "rooms/GameRoot.h"

#include "platform/Services.h"
#include "platform/store/LocalStore.h"

namespace kavela {

GameRoot::GameRoot()
    : kaveSaveData(Services::current().store().open(SaveRecord::kStoreName)),
      soundChannel01(std::make_shared<IdleChannel>()),
      soundChannel02(std::make_shared<IdleChannel>()),
      music(std::make_unique<Sound>("Music02")) {
  open(this);
}

GameRoot::~GameRoot() { close(this); }

}  // namespace kavela
